// Recording, failures on demand and revision checks of the stand-in platform.
#include "dbplatform/StandIn.h"

#include <array>
#include <atomic>
#include <mutex>

namespace dbstandin {
namespace {

// Arrays indexed by Call are sized by the value of BindingDestroy, so any Call with a greater
// value would index past failAt and faults.
constexpr std::size_t kCalls = static_cast<std::size_t>(Call::BindingDestroy) + 1;

// Shared by every function here and guarded by its mutex; g_armed and g_hasRevisionCheck below
// track parts of it so checks outside the lock need no locking.
struct State {
  std::mutex mutex;
  std::vector<Event> events;
  std::array<int, kCalls> failAt{};  // 0: no failure armed; n: the nth next call fails
  std::array<Fault, kCalls> faults{};
  RevisionCheck revisionCheck;
};

// Constant-initialised flags keep the fast path free of locks and safe during static
// initialisation (the class-wide semaphore is created while the library loads).
std::atomic<bool> g_recording{false};
// How many slots in failAt are non-zero; active() reads it with g_recording to return early
// without locking.
std::atomic<int> g_armed{0};
std::atomic<bool> g_hasRevisionCheck{false};
std::atomic<unsigned long> g_revisionChecks{0};
std::atomic<long> g_liveTables{0};
std::atomic<long> g_liveSemaphores{0};
std::atomic<DBtran*> g_defaultTransaction{nullptr};

State& state() {
  static State* s = new State;  // never destroyed: bindings may outlive static destruction
  return *s;
}

}  // namespace

// Values outside the enumerators fall out of the switch to the final text.
const char* callName(Call call) {
  switch (call) {
    case Call::DBtableCreate:
      return "DBtable::DBtable";
    case Call::SetOrderBy:
      return "DBtable::setOrderBy";
    case Call::DataBindClearFirstTime:
      return "dataBindClearFirstTime";
    case Call::SetExtIndicatorArray:
      return "ZelSimpleDBConnObject::setExtIndicatorArray";
    case Call::AddObject:
      return "DBtran::addObject";
    case Call::LogError:
      return "log_error";
    case Call::ChkRevision:
      return "chkRevision";
    case Call::StrncpyS:
      return "strncpy_s";
    case Call::SemaphoreCreate:
      return "ZelSemaphoreH::ZelSemaphoreH";
    case Call::BindingDestroy:
      return "<table>::~<table>";
  }
  return "unknown call";
}

InjectedFailure::InjectedFailure(Call call)
    : std::runtime_error(std::string("injected failure of ") + callName(call)), m_call(call) {}

void startRecording() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().events.clear();
  g_recording = true;
}

void stopRecording() { g_recording = false; }

bool recording() { return g_recording.load(std::memory_order_relaxed); }

bool active() {
  return g_recording.load(std::memory_order_relaxed) ||
         g_armed.load(std::memory_order_relaxed) != 0;
}

std::vector<Event> events() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().events;
}

// Filters a snapshot copy, so moving matching events out leaves the recorded list untouched.
std::vector<Event> events(Call call) {
  std::vector<Event> selected;
  for (Event& e : events()) {
    if (e.call == call) selected.push_back(std::move(e));
  }
  return selected;
}

// Arming a call that is already armed replaces its countdown and fault without counting it twice
// in g_armed.
void failOnCall(Call call, int nth, Fault fault) {
  if (nth < 1) throw std::invalid_argument("failOnCall: nth counts from 1");
  // BindMode2 changes a table, and these calls pass none.
  if (fault == Fault::BindMode2 &&
      (call == Call::LogError || call == Call::StrncpyS || call == Call::SemaphoreCreate)) {
    throw std::invalid_argument(std::string("failOnCall: ") + callName(call) +
                                " is made for no table");
  }
  std::lock_guard<std::mutex> lock(state().mutex);
  int& slot = state().failAt[static_cast<std::size_t>(call)];
  if (slot == 0) ++g_armed;
  slot = nth;
  state().faults[static_cast<std::size_t>(call)] = fault;
}

// Only the countdowns are cleared; stored faults stay, and failOnCall overwrites them when it arms
// a slot again.
void clearFailures() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().failAt.fill(0);
  g_armed = 0;
}

void setRevisionCheck(RevisionCheck check) {
  std::lock_guard<std::mutex> lock(state().mutex);
  // Lets chkRevision skip the lock when no check is set; passing a null check clears it.
  g_hasRevisionCheck = static_cast<bool>(check);
  state().revisionCheck = std::move(check);
}

unsigned long revisionChecks() { return g_revisionChecks.load(); }

void setDefaultTransaction(DBtran* tran) { g_defaultTransaction = tran; }
DBtran* defaultTransaction() { return g_defaultTransaction.load(); }

long liveTables() { return g_liveTables.load(); }
long liveSemaphores() { return g_liveSemaphores.load(); }
void countTable(int delta) { g_liveTables.fetch_add(delta, std::memory_order_relaxed); }
void countSemaphore(int delta) { g_liveSemaphores.fetch_add(delta, std::memory_order_relaxed); }

// Returns the settings to their start; the live counters and the count of revision checks are left
// as they are.
void reset() {
  stopRecording();
  clearFailures();
  setRevisionCheck(nullptr);
  setDefaultTransaction(nullptr);
  std::lock_guard<std::mutex> lock(state().mutex);
  state().events.clear();
}

void enter(Call call, DBtable* table, Event&& event) {
  // Read once, so a call decides whether to record before waiting for the lock, even if recording
  // stops meanwhile.
  const bool record = g_recording.load(std::memory_order_relaxed);
  if (!active()) return;
  bool fail = false;
  Fault fault = Fault::Throw;
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    int& slot = state().failAt[static_cast<std::size_t>(call)];
    // Counts down an armed slot; with nth 3 the slot goes 3, 2, 1, 0, so the third call fails and
    // the slot ends disarmed.
    if (slot != 0 && --slot == 0) {
      --g_armed;
      fail = true;
      fault = state().faults[static_cast<std::size_t>(call)];
    }
    if (record) {
      event.call = call;
      // The owner may only be read while holding the section; the mutex is recursive, so this
      // succeeds at once when the calling thread holds it already.
      FXCriticalSection& section = DBtable::DBCriticalSection;
      // When another thread holds the section, try_lock fails and sectionOwner and sectionHeld
      // keep the values the event came with.
      if (section.m_mutex.try_lock()) {
        event.sectionOwner = section.m_lockOwner;
        section.m_mutex.unlock();
        event.sectionHeld = event.sectionOwner == static_cast<std::uint32_t>(GetCurrentThreadId());
      }
      state().events.push_back(std::move(event));
    }
  }
  // The fault acts only after the lock is released, so a throw leaves the mutex free.
  if (!fail) return;
  switch (fault) {
    case Fault::Throw:
      throw InjectedFailure(call);
    case Fault::ThrowValue:
      throw InjectedValue{call};
    // Returns normally instead of throwing: the fault only sets the table's bind mode, and does
    // nothing for a null table.
    case Fault::BindMode2:
      if (table != nullptr) table->m_bindMode = 2;
      return;
  }
}

int chkRevision(const char* className, const char* revision, DBtable& table) {
  enter(Call::ChkRevision, &table, [&](Event& e) { e.text = className; });
  // Counted after the entry, so a throw from it leaves the count unchanged; counted even when no
  // check is set, and then the result is 0.
  g_revisionChecks.fetch_add(1, std::memory_order_relaxed);
  if (!g_hasRevisionCheck.load()) return 0;
  // The check is copied under the lock and run outside it, so it may call functions here that take
  // the mutex, which is not recursive.
  RevisionCheck check;
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    check = state().revisionCheck;
  }
  return check ? check(className, revision, table) : 0;
}

void dataBindClearFirstTime(DBtable& table, const char* className) {
  enter(Call::DataBindClearFirstTime, &table, [&](Event& e) {
    e.object = &table;
    e.text = className;
  });
}

void bindingDestroy(DBtable& table, const char* className) {
  enter(Call::BindingDestroy, &table, [&](Event& e) {
    e.object = &table;
    e.text = className;
  });
}

}  // namespace dbstandin
