// dbChkRevTbl over every table of the catalogue.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Db/chkRevTables.h"
#include "ZelDBRevisionCheck.h"
#include "support/Catalogue.h"
#include "support/CountingAllocator.h"
#include "support/StandInTest.h"
#include "support/TableProbe.h"

namespace dbstandin {
// gtest calls PrintTo to show a Call in failure messages, so it prints as its name; it sits in
// dbstandin so that argument-dependent lookup finds it.
void PrintTo(Call call, std::ostream* os) { *os << callName(call); }
}  // namespace dbstandin

namespace {

using dbstandin::Call;
using dbstandin::Fault;

// Runs the revision check, which must throw what `fault` throws: the call that it names.
std::optional<Call> failingCall(Fault fault) {
  // Returns the call carried by the exception only when the caught kind matches `fault`. A
  // mismatched kind, or no throw at all, gives nullopt, so the caller's comparison with a Call
  // fails; any other exception type passes through.
  try {
    dbChkRevTbl();
  } catch (const dbstandin::InjectedFailure& e) {
    if (fault == Fault::Throw) return e.call();
  } catch (const dbstandin::InjectedValue& v) {
    if (fault == Fault::ThrowValue) return v.call;
  }
  return std::nullopt;
}

class RevisionCheck : public StandInTest {};

TEST_F(RevisionCheck, VisitsEveryTableOnceInTheFixedOrder) {
  std::vector<std::string> visited;
  // Each check returns 1, so the sum equals the number of tables checked.
  dbstandin::setRevisionCheck([&](const char* cls, const char*, DBtable&) {
    visited.push_back(cls);
    return 1;
  });
  const long tables = dbstandin::liveTables();
  const int sum = dbChkRevTbl();
  std::vector<std::string> expected;
  for (const CatTable* t : catalogue().visitOrder()) expected.push_back(t->className);
  EXPECT_EQ(visited, expected);
  std::vector<std::string> fixedOrder;
  for (const CatOrderEntry& e : catalogue().order) fixedOrder.push_back(e.className);
  EXPECT_EQ(visited, fixedOrder) << "every class of the fixed order is bound";
  EXPECT_EQ(visited.size(), 1101u);
  EXPECT_EQ(sum, static_cast<int>(expected.size()));
  // An unchanged live count means every binding built during the check was also destroyed.
  EXPECT_EQ(dbstandin::liveTables(), tables);
}

TEST_F(RevisionCheck, ResultsArePassedTheirOwnRevisionStamp) {
  // The hook gives 0 only when the revision equals the catalogue's, so a total of 0 shows that
  // every table got its own stamp.
  dbstandin::setRevisionCheck([](const char* cls, const char* revision, DBtable&) {
    const CatTable* t = catalogue().find(cls);
    return t != nullptr && t->revision == revision ? 0 : 1;
  });
  EXPECT_EQ(dbChkRevTbl(), 0);
  dbstandin::setRevisionCheck(nullptr);
  EXPECT_EQ(dbChkRevTbl(), 0) << "every check 0";
}

TEST_F(RevisionCheck, TheSumWrapsIn32Bits) {
  int call = 0;
  // Trace: the first check gives INT_MAX, the second adds 1 and wraps to INT_MIN, and the rest add
  // 0.
  dbstandin::setRevisionCheck([&](const char*, const char*, DBtable&) {
    ++call;
    return call == 1 ? INT_MAX : call == 2 ? 1 : 0;
  });
  EXPECT_EQ(dbChkRevTbl(), INT_MIN);
  call = 0;
  dbstandin::setRevisionCheck(
      [&](const char*, const char*, DBtable&) { return ++call <= 2 ? INT_MIN : 0; });
  EXPECT_EQ(dbChkRevTbl(), 0);
}

TEST_F(RevisionCheck, AFailingConstructorStopsTheCheckWithNothingLeftAlive) {
  const std::size_t count = catalogue().visitOrder().size();
  // Tries the first, middle and last tables: the k-th DataBindClearFirstTime throws, so exactly k
  // - 1 checks ran before it.
  for (std::size_t k : {std::size_t{1}, count / 2, count}) {
    SCOPED_TRACE(k);
    const long tables = dbstandin::liveTables();
    const unsigned long checks = dbstandin::revisionChecks();
    dbstandin::failOnCall(Call::DataBindClearFirstTime, static_cast<int>(k));
    EXPECT_THROW(dbChkRevTbl(), dbstandin::InjectedFailure);
    EXPECT_EQ(dbstandin::revisionChecks() - checks, k - 1) << "no table after the failing one";
    EXPECT_EQ(dbstandin::liveTables(), tables);
  }
}

TEST_F(RevisionCheck, AFailingCheckPropagatesAndTheBindingIsReleased) {
  const long tables = dbstandin::liveTables();
  // The third table's check throws, and its binding must still be destroyed.
  dbstandin::failOnCall(Call::ChkRevision, 3);
  EXPECT_THROW(dbChkRevTbl(), dbstandin::InjectedFailure);
  EXPECT_EQ(dbstandin::liveTables(), tables);
}

TEST_F(RevisionCheck, AThrowingDestructorStopsTheCheckWithNothingLeftAlive) {
  const std::size_t count = catalogue().visitOrder().size();
  DBtran tran;
  dbstandin::setDefaultTransaction(&tran);
  dbChkRevTbl();  // fills every static description, and the transaction's list keeps its buffer
  dbstandin::setDefaultTransaction(nullptr);
  // For each exception kind and position, the k-th destructor throws; k bindings were built,
  // checked and destroyed, and none after that.
  for (Fault fault : {Fault::Throw, Fault::ThrowValue}) {
    for (std::size_t k : {std::size_t{1}, count / 2, count}) {
      SCOPED_TRACE(::testing::Message() << "destructor " << k << ", "
                                        << (fault == Fault::Throw ? "standard" : "plain value"));
      const long tables = dbstandin::liveTables();
      dbstandin::failOnCall(Call::BindingDestroy, static_cast<int>(k), fault);
      dbstandin::startRecording();
      EXPECT_EQ(failingCall(fault), Call::BindingDestroy) << "what the destructor threw leaves";
      dbstandin::stopRecording();
      EXPECT_EQ(dbstandin::events(Call::DBtableCreate).size(), k) << "no table after it is built";
      EXPECT_EQ(dbstandin::events(Call::ChkRevision).size(), k);
      EXPECT_EQ(dbstandin::events(Call::BindingDestroy).size(), k);
      EXPECT_EQ(dbstandin::liveTables(), tables) << "its DBtable part is gone too";

      // With every binding registered, and every allocation counted: the one whose destructor
      // threw has left its transaction, and its storage and typed row are released.
      dbstandin::setDefaultTransaction(&tran);
      dbstandin::failOnCall(Call::BindingDestroy, static_cast<int>(k), fault);
      countingAllocator::start();
      EXPECT_EQ(failingCall(fault), Call::BindingDestroy);
      countingAllocator::stop();
      dbstandin::setDefaultTransaction(nullptr);
      // Equal counts show that everything allocated during the failing run, including the failed
      // binding's storage and typed row, was released.
      EXPECT_EQ(countingAllocator::allocations(), countingAllocator::releases());
      EXPECT_TRUE(tran.objects().empty());
      EXPECT_EQ(dbstandin::liveTables(), tables);
    }
  }
}

TEST_F(RevisionCheck, WhenTheCheckThrowsAndThenItsDestructorTheChecksExceptionLeaves) {
  const std::size_t count = catalogue().visitOrder().size();
  const std::pair<Fault, Fault> kinds[] = {{Fault::Throw, Fault::ThrowValue},
                                           {Fault::ThrowValue, Fault::Throw}};
  for (const auto& [check, destructor] : kinds) {
    for (std::size_t k : {std::size_t{1}, count / 2, count}) {
      SCOPED_TRACE(::testing::Message() << "table " << k << ", the check throwing "
                                        << (check == Fault::Throw ? "standard" : "plain value"));
      const long tables = dbstandin::liveTables();
      // Table k's check and its destructor both fail, with different exception kinds, so the kind
      // that leaves shows which fault won.
      dbstandin::failOnCall(Call::ChkRevision, static_cast<int>(k), check);
      dbstandin::failOnCall(Call::BindingDestroy, static_cast<int>(k), destructor);
      dbstandin::startRecording();
      EXPECT_EQ(failingCall(check), Call::ChkRevision);
      dbstandin::stopRecording();
      EXPECT_FALSE(dbstandin::active()) << "the destructor met its fault as well";
      EXPECT_EQ(dbstandin::events(Call::DBtableCreate).size(), k);
      EXPECT_EQ(dbstandin::events(Call::BindingDestroy).size(), k);
      EXPECT_EQ(dbstandin::liveTables(), tables);
    }
  }
}

// A binding of its own for the check of one table, which throws where it is told to.
struct Thrower : DBtable {
  // Passes the name "Thrower", 0 and the transaction to DBtable; the two static flags decide
  // whether the check or the destructor throws.
  explicit Thrower(DBtran* tran) : DBtable("Thrower", 0, tran) {}
  ~Thrower() override {
    if (s_destructorThrows) throw 2;
  }
  int chkRevision() {
    if (s_checkThrows) throw 1;
    return 7;
  }
  static bool s_checkThrows;
  static bool s_destructorThrows;
};
bool Thrower::s_checkThrows = false;
bool Thrower::s_destructorThrows = false;

// What one table's check gives: its result, or the int it threw.
std::pair<int, int> checkThrower() {
  try {
    return {ZelDBCheckRevision<Thrower>(), 0};
  } catch (int thrown) {
    return {0, thrown};
  }
}

TEST_F(RevisionCheck, OneTablesCheckLetsTheFirstExceptionLeave) {
  struct Case {
    bool check, destructor;
    std::pair<int, int> outcome;
  };
  // When both throw, the check's 1 leaves and not the destructor's 2.
  const Case cases[] = {
      {false, false, {7, 0}}, {true, false, {0, 1}}, {false, true, {0, 2}}, {true, true, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "check throws " << c.check << ", destructor throws " << c.destructor);
    const long tables = dbstandin::liveTables();
    Thrower::s_checkThrows = c.check;
    Thrower::s_destructorThrows = c.destructor;
    EXPECT_EQ(checkThrower(), c.outcome);
    EXPECT_EQ(dbstandin::liveTables(), tables);
  }

  // Run from a destructor while another exception is on its way, a table's destructor that
  // throws still throws out of the check.
  struct ChecksWhenDestroyed {
    std::pair<int, int>& seen;
    ~ChecksWhenDestroyed() { seen = checkThrower(); }
  };
  Thrower::s_checkThrows = false;
  Thrower::s_destructorThrows = true;
  std::pair<int, int> seen;
  try {
    ChecksWhenDestroyed checks{seen};
    throw 3;
  } catch (int) {
  }
  EXPECT_EQ(seen, (std::pair<int, int>{0, 2}));
  // Cleared so that later tests get a Thrower whose destructor returns normally.
  Thrower::s_destructorThrows = false;
}

TEST_F(RevisionCheck, FillsEveryStaticDescriptionOnceAndNoneOnTheNextCall) {
  // After the reset, each table with a typed row must fill its description exactly once during the
  // first check, so the lock waits equal the number of described tables.
  for (const TableProbe& p : tableProbes()) resetStatics(*p.def);
  const long waits = classLockWaits();
  const int first = dbChkRevTbl();
  long described = 0;
  for (const TableProbe& p : tableProbes()) {
    if (p.def->statics.initialized == nullptr) continue;  // no typed row description
    EXPECT_TRUE(*p.def->statics.initialized) << p.className;
    ++described;
  }
  EXPECT_EQ(classLockWaits() - waits, described);
  const long afterFirst = classLockWaits();
  // A second check returns the same sum and takes no lock, since every description is already
  // filled.
  EXPECT_EQ(dbChkRevTbl(), first);
  EXPECT_EQ(classLockWaits(), afterFirst);
}

TEST_F(RevisionCheck, WithoutTypedRowsNoDescriptionIsBuilt) {
  // With the switch at 0, no binding creates a semaphore, binds indicators or waits on the class
  // lock.
  DBtable::b_newDBBase = 0;
  const long waits = classLockWaits();
  dbstandin::startRecording();
  dbChkRevTbl();
  dbstandin::stopRecording();
  EXPECT_TRUE(dbstandin::events(Call::SemaphoreCreate).empty());
  EXPECT_TRUE(dbstandin::events(Call::SetExtIndicatorArray).empty());
  EXPECT_EQ(classLockWaits(), waits);
}

}  // namespace
