// The shared locks across threads: the critical section, the semaphores and the one-time fill
// of the static descriptions. Also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Db/Tbl/APP_AppCompat"
#include "Db/Tbl/APP_Client"
#include "Db/Tbl/UMUsers"
#include "Db/chkRevTables.h"
#include "support/StandInTest.h"

namespace {

// Lets a group of threads start a step together.
class Barrier {
 public:
  explicit Barrier(int count) : m_count(count) {}
  void arriveAndWait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    const int generation = m_generation;
    if (++m_arrived == m_count) {
      m_arrived = 0;
      ++m_generation;
      m_cv.notify_all();
    } else {
      m_cv.wait(lock, [&] { return generation != m_generation; });
    }
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  const int m_count;
  int m_arrived = 0;
  int m_generation = 0;
};

std::uint32_t myId() { return static_cast<std::uint32_t>(pthread_self()); }

// Polls `ready` until it holds or a few seconds have passed; whether it held.
template <class Ready>
bool waitUntil(Ready ready) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

// Whether the thread that calls it waits on `wait` for at least a short while.
void expectStillWaiting(const std::atomic<bool>& done) {
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(done.load());
}

TEST(CriticalSection, RecordsItsOwnerWhileHeld) {
  FXCriticalSection section;
  EXPECT_EQ(section.m_lockOwner, 0u);
  section.Lock();
  EXPECT_EQ(section.m_lockOwner, myId());
  section.Unlock();
  EXPECT_EQ(section.m_lockOwner, 0u);
}

TEST(CriticalSection, IsRecursiveAndTheOwnerIsNotCounted) {
  FXCriticalSection section;
  section.Lock();
  section.Lock();
  section.Unlock();
  EXPECT_EQ(section.m_lockOwner, 0u) << "cleared by every Unlock";
  std::atomic<bool> acquired{false};
  std::thread other([&] {
    section.Lock();
    acquired = true;
    EXPECT_EQ(section.m_lockOwner, myId());
    section.Unlock();
  });
  expectStillWaiting(acquired);
  section.Unlock();
  other.join();
  EXPECT_TRUE(acquired);
}

TEST(CriticalSection, ExcludesOtherThreads) {
  FXCriticalSection section;
  constexpr int kThreads = 4, kRounds = 2000;
  long counter = 0;  // guarded by the section only
  Barrier start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      start.arriveAndWait();
      for (int i = 0; i < kRounds; ++i) {
        FXCriticalSectionGuard guard(section);
        ++counter;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(counter, kThreads * kRounds);
}

TEST(Semaphore, OneUnitAdmitsOneHolder) {
  ZelSimpleDBSem sem(1);
  sem.wait();  // returns at once
  std::atomic<bool> done{false};
  std::thread other([&] {
    sem.wait();
    done = true;
  });
  expectStillWaiting(done);
  sem.release(1);
  other.join();
  EXPECT_TRUE(done);
  sem.release(5);  // always one unit
  EXPECT_EQ(sem.m_sem->m_handle->value(), 1);
}

TEST(Semaphore, DestructionReleasesTheWholeChainOnce) {
  const long before = dbstandin::liveSemaphores();
  {
    ZelSimpleDBSem sem(1);
    EXPECT_EQ(dbstandin::liveSemaphores(), before + 1);
  }
  EXPECT_EQ(dbstandin::liveSemaphores(), before);
}

std::atomic<int> g_fills{0};
// Run by the fill of CountingRow_t2 when set, after it has named the table.
std::function<void()> g_duringFill;

// A row description built by the shared code that counts how often its static description is
// filled (the fill names the table once).
class CountingRow_t2 : public ZelDBRowBase {
 public:
  CountingRow_t2();
  int getSerialColNum() override { return ZelDBSerialColNum(m_staticColumnVec, m_serialColumn); }
  std::string getTableName() override { return m_name; }
  std::string getPrimaryWhere() override { return ZelDBPrimaryWhere(m_primaryKeyVec); }
  std::vector<ZelDBDataTypeBase*> getPrimaryData() override { return ZelDBPrimaryData(*this); }
  void setTableName(std::string name) override {
    ++g_fills;
    m_name = std::move(name);
    if (g_duringFill) g_duringFill();
  }
  const char* getColumnName_t2(const int& i) const override { return m_staticColumnVec[i].c_str(); }
  void pushColumnName(const char* name) override { m_staticColumnVec.emplace_back(name); }

  static bool s_isInitialized;
  static int m_type;
  static std::string structSchema;
  static std::vector<std::string> m_staticColumnVec;
  static ZelDBForeignKeyMap m_foreignKeyMap;
  static std::string m_name;
};
DBPLATFORM_TYPED_ROW_STATICS(CountingRow_t2)

constexpr ZelDBColumnDef kCountingColumns[] = {{"id", 'i', 2}, {"name", 's', 4}, {"at", 't', 2}};
constexpr ZelDBForeignKeyDef kCountingKeys[] = {{1, "APP_Client", "id", "id"}};
constexpr const char* kCountingKey[] = {"id"};
constexpr ZelDBTableDef kCounting = {"CountingRow",
                                     "CountingRow",
                                     "Table CountingRow",
                                     "id, name, at",
                                     "1.1",
                                     "id",
                                     "id",
                                     "source/include/Db/Tbl/CountingRow",
                                     1,
                                     "CountingRow Constructor [0x%08x], caught an exception",
                                     "i|s|t|",
                                     kCountingColumns,
                                     3,
                                     nullptr,
                                     kCountingKey,
                                     1,
                                     "id",
                                     kCountingKeys,
                                     1,
                                     ZELDB_STATICS(CountingRow_t2)};
CountingRow_t2::CountingRow_t2() { ZelDBBuildTypedRow(*this, kCounting); }

TEST(OneTimeFill, ThreadsStartingTogetherFillOnce) {
  constexpr int kThreads = 8, kRounds = 200;
  Barrier start(kThreads + 1), finish(kThreads + 1);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int round = 0; round < kRounds; ++round) {
        start.arriveAndWait();
        CountingRow_t2 row;
        // A description still being filled has fewer names: the name is then not read.
        const bool named = CountingRow_t2::m_staticColumnVec.size() == 3u;
        EXPECT_TRUE(named) << "round " << round;
        if (named) {
          EXPECT_EQ(row.getColumnName(2), "at");
        }
        EXPECT_EQ(row.getSerialColNum(), 0);
        finish.arriveAndWait();
      }
    });
  }
  // The workers wait at the barriers for every round: a failed round is noted and the rounds go
  // on to the end, so that every worker finishes and is joined before the checks.
  struct Round {
    int round, fills;
    std::size_t columns, foreignKeys;
  };
  std::vector<Round> failed;
  for (int round = 0; round < kRounds; ++round) {
    resetStatics(kCounting);
    g_fills = 0;
    start.arriveAndWait();
    finish.arriveAndWait();
    const Round seen{round, g_fills.load(), CountingRow_t2::m_staticColumnVec.size(),
                     CountingRow_t2::m_foreignKeyMap.size()};
    if (seen.fills != 1 || seen.columns != 3u || seen.foreignKeys != 1u) failed.push_back(seen);
  }
  for (std::thread& t : threads) t.join();
  EXPECT_TRUE(failed.empty()) << failed.size() << " of " << kRounds << " rounds failed";
  if (!failed.empty()) {
    const Round& first = failed.front();
    EXPECT_EQ(first.fills, 1) << "round " << first.round;
    EXPECT_EQ(first.columns, 3u) << "round " << first.round;
    EXPECT_EQ(first.foreignKeys, 1u) << "round " << first.round;
  }
  EXPECT_EQ(classLockValue(), 1);
}

// The static description as a thread sees it once its row description is built.
std::string countingDescription() {
  std::string text = CountingRow_t2::m_name + ":";
  for (const std::string& name : CountingRow_t2::m_staticColumnVec) text += " " + name;
  text += "; type " + std::to_string(CountingRow_t2::m_type);
  text += "; " + std::to_string(CountingRow_t2::m_foreignKeyMap.size()) + " referenced table";
  text += CountingRow_t2::structSchema.empty() ? "; no schema" : "; a schema";
  return text;
}

// The test holds the class-wide lock while every thread reaches it, so each of them has found the
// description unfilled before one fills it; and the fill lets one more thread start before it
// completes. Every run goes through these steps in this order, with and without ThreadSanitizer.
TEST(OneTimeFill, ThreadsHeldAtTheClassLockFillOnce) {
  constexpr int kThreads = 8;
  constexpr int kLate = kThreads;  // the thread that the fill starts
  resetStatics(kCounting);
  g_fills = 0;
  std::vector<std::string> seen(kThreads + 1);
  std::vector<int> serial(kThreads + 1, -2);
  std::atomic<int> finished{0};
  std::atomic<bool> lateFinished{false};
  auto build = [&](int t) {
    CountingRow_t2 row;
    seen[t] = countingDescription();
    serial[t] = row.getSerialColNum();
    if (t == kLate) {
      lateFinished = true;
    } else {
      ++finished;
    }
  };

  ZelDBRowBase::s_semColumnVec->wait();  // the class-wide lock, now held here
  const long held = classLockWaits();
  // The first fill starts the late thread and goes on once that thread waits at the lock (or has
  // come through without it, having taken the description for filled).
  std::atomic<bool> lateStarted{false};
  std::thread late;
  bool lateWaited = false;
  g_duringFill = [&] {
    if (lateStarted.exchange(true)) return;
    late = std::thread(build, kLate);
    waitUntil([&] { return lateFinished || classLockWaits() - held == kThreads + 1; });
    lateWaited = !lateFinished && classLockWaits() - held == kThreads + 1;
  };

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(build, t);
  // Each thread counts its wait before it blocks; the lock is held, so a thread that has counted
  // one cannot come through until it is released.
  const bool reached =
      waitUntil([&] { return classLockWaits() - held == kThreads || finished == kThreads; });
  EXPECT_TRUE(reached) << "the threads neither all wait at the lock nor all came through";
  EXPECT_EQ(classLockWaits() - held, kThreads) << "threads waiting at the class-wide lock";
  EXPECT_EQ(finished.load(), 0) << "threads through while the lock was held";
  EXPECT_EQ(g_fills.load(), 0) << "fills while the lock was held";
  ZelDBRowBase::s_semColumnVec->release(1);

  for (std::thread& t : threads) t.join();
  if (late.joinable()) late.join();
  g_duringFill = nullptr;
  EXPECT_EQ(g_fills.load(), 1);
  EXPECT_TRUE(lateStarted) << "no fill ran";
  EXPECT_TRUE(lateWaited) << "the thread started during the fill did not wait at the lock";
  const std::string complete = "CountingRow: id name at; type 1; 1 referenced table; a schema";
  EXPECT_EQ(countingDescription(), complete);
  for (int t = 0; t <= kThreads; ++t) {
    EXPECT_EQ(seen[t], complete) << "thread " << t << (t == kLate ? ", started by the fill" : "");
    EXPECT_EQ(serial[t], 0) << "thread " << t;
  }
  EXPECT_EQ(classLockValue(), 1);
}

TEST(OneTimeFill, BindingsOfSeveralTablesOnManyThreads) {
  resetStatics(ZelDBTbl::UMUsers);
  resetStatics(ZelDBTbl::APP_Client);
  resetStatics(ZelDBTbl::APP_AppCompat);
  constexpr int kThreads = 6, kEach = 50;
  DBtran tran;
  Barrier start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arriveAndWait();
      for (int i = 0; i < kEach; ++i) {
        std::unique_ptr<DBtable> a(new UMUsers(&tran));
        std::unique_ptr<DBtable> b(t % 2 ? static_cast<DBtable*>(new APP_Client(&tran))
                                         : new APP_AppCompat(&tran));
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(UMUsers_t2::m_staticColumnVec.size(), ZelDBTbl::UMUsers.columnCount);
  EXPECT_EQ(APP_Client_t2::m_staticColumnVec.size(), ZelDBTbl::APP_Client.columnCount);
  EXPECT_EQ(APP_AppCompat_t2::m_staticColumnVec.size(), 2u);
  EXPECT_TRUE(tran.objects().empty()) << "every binding left its transaction";
  EXPECT_EQ(classLockValue(), 1);
  EXPECT_EQ(DBtable::DBCriticalSection.m_lockOwner, 0u);
}

TEST(OneTimeFill, RevisionChecksOnTwoThreadsAgree) {
  // Every table's check gives the same value, large enough for the sum over the tables to wrap.
  constexpr std::uint32_t kTables = 1101, kEach = 0x7654321;
  dbstandin::setRevisionCheck(
      [](const char*, const char*, DBtable&) { return static_cast<int>(kEach); });
  const unsigned long checks = dbstandin::revisionChecks();
  int sums[2] = {};
  Barrier start(2);
  std::thread a([&] {
    start.arriveAndWait();
    sums[0] = dbChkRevTbl();
  });
  std::thread b([&] {
    start.arriveAndWait();
    sums[1] = dbChkRevTbl();
  });
  a.join();
  b.join();
  dbstandin::setRevisionCheck(nullptr);
  EXPECT_EQ(sums[0], sums[1]);
  const int expected = static_cast<int>(kTables * kEach);  // modulo 2^32, as the sum wraps
  EXPECT_EQ(sums[0], expected);
  EXPECT_EQ(sums[1], expected);
  EXPECT_EQ(dbstandin::revisionChecks() - checks, 2 * kTables);
}

}  // namespace
