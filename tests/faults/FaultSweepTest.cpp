// Faults injected into every table of the catalogue, through the tables' own revision checks:
// each allocation of a binding's construction fails in turn, and each platform call that the
// construction makes fails once, throwing a standard exception and then a plain value, with the
// table's static description unfilled and filled, with and without a transaction; each call of
// the access layer made for the binding before its registration sets the binding mode to 2 once.
// After each failure the caller has seen what the binding pattern promises, nothing is left alive
// or allocated, neither lock is held, and the next construction is complete and equal to an
// undisturbed one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "dbplatform/StandIn.h"
#include "support/Catalogue.h"
#include "support/CountingAllocator.h"
#include "support/StandInTest.h"
#include "support/TableEntry.h"
#include "support/TableProbe.h"

namespace {

using dbstandin::Call;
using dbstandin::Fault;

struct Config {
  bool unfilled;     // the static description is filled again by every construction
  bool transaction;  // the stand-in gives the binding a transaction
};

const Config kConfigs[] = {{true, false}, {true, true}, {false, false}, {false, true}};

std::string describeConfig(const Config& c) {
  return std::string(c.unfilled ? "unfilled" : "filled") +
         (c.transaction ? ", with a transaction" : ", without a transaction");
}

// How one construction ended; filling it allocates nothing.
struct Outcome {
  bool built = false;               // the revision check saw the complete binding
  bool registered = false;          // ... registered with its transaction
  int mode = 0;                     // ... and its binding mode
  bool badAlloc = false;            // std::bad_alloc reached the caller
  bool injected = false;            // an injected platform failure reached the caller
  bool value = false;               // ... as the plain value
  Call call = Call::DBtableCreate;  // which one
};

// One table and what the revision check's hook saw of its binding.
class Sweep {
 public:
  Sweep(const TableEntry& entry, const TableProbe& probe) : m_entry(entry), m_probe(probe) {
    // The transaction's list keeps its buffer, so that a registration allocates nothing.
    m_tran.addObject(nullptr);
    m_tran.removeObject(nullptr);
  }

  // Builds the binding once, through the table's own revision check.
  Outcome run(const Config& config) {
    if (config.unfilled) resetStatics(*m_probe.def);
    dbstandin::setDefaultTransaction(config.transaction ? &m_tran : nullptr);
    m_built = false;
    m_registered = false;
    m_mode = 0;
    Outcome outcome;
    try {
      m_entry.check();
    } catch (const std::bad_alloc&) {
      outcome.badAlloc = true;
    } catch (const dbstandin::InjectedFailure& e) {
      outcome.injected = true;
      outcome.call = e.call();
    } catch (const dbstandin::InjectedValue& e) {
      outcome.injected = true;
      outcome.value = true;
      outcome.call = e.call;
    }
    dbstandin::setDefaultTransaction(nullptr);
    outcome.built = m_built;
    outcome.registered = m_registered;
    outcome.mode = m_mode;
    m_describe = false;
    return outcome;
  }

  // An undisturbed construction, recorded: its description.
  std::string reference(const Config& config) {
    const long waits = classLockWaits();
    dbstandin::startRecording();
    m_describe = true;
    const Outcome outcome = run(config);
    dbstandin::stopRecording();
    if (!outcome.built || outcome.badAlloc || outcome.injected) return "construction failed";
    std::ostringstream text;
    text << m_seen << "lock waits " << classLockWaits() - waits << "\n";
    for (const dbstandin::Event& e : dbstandin::events()) {
      if (e.call == Call::ChkRevision) break;
      text << dbstandin::callName(e.call) << " " << where(e.object) << " " << where(e.pointer)
           << " [" << e.text << "] " << e.number << " " << e.count << " "
           << (e.sectionHeld ? "in section" : "") << "\n";
    }
    return text.str();
  }

  // The platform calls of an undisturbed construction, up to its revision check.
  std::vector<Call> calls(const Config& config) {
    dbstandin::startRecording();
    run(config);
    dbstandin::stopRecording();
    std::vector<Call> seen;
    for (const dbstandin::Event& e : dbstandin::events()) {
      if (e.call == Call::ChkRevision) break;
      seen.push_back(e.call);
    }
    return seen;
  }

  const void* bindingAddress() const { return m_binding; }
  DBtran& transaction() { return m_tran; }

  // Called from the revision check with the complete binding.
  int check(DBtable& table) {
    m_built = true;
    countingAllocator::disarm();  // the construction is over
    m_binding = &table;
    m_mode = table.m_bindMode;
    if (table.m_tran != nullptr) {
      const std::vector<DBtable*> registered = table.m_tran->objects();
      m_registered = std::find(registered.begin(), registered.end(), &table) != registered.end();
    }
    if (m_describe) m_seen = describeBinding(table);
    return 0;
  }

 private:
  // A pointer as what it points at: a place in the binding, the transaction, or null.
  std::string where(const void* p) const {
    if (p == nullptr) return "null";
    if (p == &m_tran) return "tran";
    const char* base = static_cast<const char*>(m_binding);
    const char* at = static_cast<const char*>(p);
    if (at >= base && at < base + m_probe.bindingSize) return "+" + std::to_string(at - base);
    return "elsewhere";
  }

  std::string describeBinding(DBtable& t) const {
    std::ostringstream s;
    s << "label " << t.m_label << "\nmode " << t.m_bindMode << "\nselect " << t.m_selectList
      << "\nkey " << t.m_keyColumn << "\nserial " << where(t.m_serialField) << " "
      << where(t.m_serialField64) << "\ntran " << where(t.m_tran) << "\nindicators "
      << where(t.m_connObject->m_extIndicators) << "\ntable " << t.m_tableName << " " << t.m_options
      << "\norder " << (t.m_orderBy ? t.m_orderBy : "(none)") << "\n";
    if (ZelDBRowBase* r = t.m_typedRow) {
      s << "typed " << r->getTableName() << " " << r->getHeaderType() << " " << r->getStructDef()
        << " " << r->getSerialColNum() << " [" << r->getPrimaryWhere() << "] " << r->m_isTyped
        << " [" << r->m_serialColumn << "]\n";
      for (std::size_t i = 0; i < r->m_columnVec.size(); ++i) {
        const ZelDBDataTypeBase* v = r->m_columnVec[i];
        s << "  " << r->getColumnName_t2(static_cast<int>(i)) << " " << v->getDataType() << " "
          << v->m_isNull << v->m_updated << " "
          << (r->m_columnMap.at(r->getColumnName_t2(static_cast<int>(i))) == v) << "\n";
      }
      s << "  map " << r->m_columnMap.size() << " keys";
      for (ZelDBDataTypeBase* k : r->getPrimaryData()) {
        for (std::size_t i = 0; i < r->m_columnVec.size(); ++i) {
          if (r->m_columnVec[i] == k) s << " " << i;
        }
      }
      s << "\n";
      for (const auto& fk : *m_probe.def->statics.foreignKeyMap) {
        s << "  fk " << fk.first;
        for (const auto& pair : fk.second) s << " " << pair.first << "=" << pair.second;
        s << "\n";
      }
    } else {
      s << "no typed row\n";
    }
    return s.str();
  }

  const TableEntry& m_entry;
  const TableProbe& m_probe;
  DBtran m_tran;
  bool m_built = false;
  bool m_registered = false;
  int m_mode = 0;
  bool m_describe = false;
  const void* m_binding = nullptr;
  std::string m_seen;
};

Sweep* g_sweep = nullptr;

const TableProbe& probeFor(const char* className) {
  for (const TableProbe& p : tableProbes()) {
    if (std::string(p.className) == className) return p;
  }
  throw std::runtime_error(std::string("no probe for ") + className);
}

// The state of a table's static description, read where the construction left it (before a
// reset): "filled" (whole), "empty" (as never filled), or "torn"; a table without a typed row
// description has none. Reading it allocates nothing.
std::string staticsState(const ZelDBTableDef& def) {
  const ZelDBStatics& s = def.statics;
  if (s.initialized == nullptr) return "none";
  if (*s.initialized) {
    const bool whole = s.columnNames->size() == static_cast<std::size_t>(def.columnCount) &&
                       *s.name == def.className && *s.type == 1;
    return whole ? "filled" : "torn";
  }
  const bool empty = *s.type == 0 && s.structSchema->empty() && s.columnNames->empty() &&
                     s.foreignKeyMap->empty() && s.name->empty();
  return empty ? "empty" : "torn";
}

// What a construction must leave: a description filled once it completed, else whole or empty.
void expectStatics(const std::string& state, const Outcome& outcome, const ZelDBTableDef& def) {
  if (def.statics.initialized == nullptr) return;
  if (outcome.built) {
    EXPECT_EQ(state, "filled") << "a completed construction fills the static description";
  } else {
    EXPECT_NE(state, "torn") << "the static description is whole or empty";
  }
}

// The platform calls of an undisturbed construction, up to its revision check, from the
// catalogue: the binding's steps, its typed row description's semaphore, its registration.
std::vector<Call> expectedCalls(const CatTable& t, bool transaction) {
  std::vector<Call> calls = {Call::DBtableCreate};
  for (const CatColumn& c : t.columns) {
    if (c.clearing == "strncpy_s") calls.push_back(Call::StrncpyS);
  }
  calls.insert(calls.end(),
               {Call::SetOrderBy, Call::DataBindClearFirstTime, Call::SetExtIndicatorArray});
  if (t.typedRow) calls.push_back(Call::SemaphoreCreate);
  if (transaction) calls.push_back(Call::AddObject);
  return calls;
}

// The calls of the access layer that are made for the binding before it registers, each of
// which may set the binding mode.
bool setsBindMode(Call call) {
  return call == Call::DBtableCreate || call == Call::SetOrderBy ||
         call == Call::DataBindClearFirstTime || call == Call::SetExtIndicatorArray;
}

const char* faultName(Fault fault) {
  switch (fault) {
    case Fault::Throw:
      return "a standard exception";
    case Fault::ThrowValue:
      return "a plain value";
    case Fault::BindMode2:
      return "mode 2";
  }
  return "?";
}

// One fault of the sweep: the nth call of `call` meets `fault`.
struct PlannedFault {
  Call call;
  int nth;
  Fault fault;
};

// The line a failed registration logs, as the catalogue gives the table's header, line and
// failure text.
std::string expectedLog(const CatTable& t, const void* binding) {
  char message[1024];
  std::snprintf(message, sizeof(message), t.failureFormat().c_str(),
                static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(binding)));
  return t.header + ":" + std::to_string(t.line) + ": " + message + "\n";
}

// Totals over the sweep, printed at its end.
struct Totals {
  long tables = 0, allocationPoints = 0, platformFaults = 0, expectedPlatformFaults = 0;
};

class FaultSweep : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    dbstandin::setRevisionCheck(
        [](const char*, const char*, DBtable& table) { return g_sweep->check(table); });
  }
  void TearDown() override {
    g_sweep = nullptr;
    StandInTest::TearDown();
  }

  // What must hold after a failed construction.
  void expectNothingLeft(const TableProbe& probe, long tables, long semaphores) {
    EXPECT_EQ(dbstandin::liveTables(), tables) << "no DBtable part is left";
    EXPECT_EQ(dbstandin::liveSemaphores(), semaphores) << "no platform semaphore is left";
    EXPECT_EQ(classLockValue(), 1) << "the class-wide lock is free";
    EXPECT_EQ(DBtable::DBCriticalSection.m_lockOwner, 0u) << "the critical section is free";
    EXPECT_NE(staticsState(*probe.def), "torn") << "the static description is whole or empty";
  }

  void sweepTable(const TableEntry& entry, Totals& totals) {
    const TableProbe& probe = probeFor(entry.className);
    const CatTable* table = catalogue().find(entry.className);
    ASSERT_NE(table, nullptr) << entry.className << " is in the catalogue";
    Sweep sweep(entry, probe);
    g_sweep = &sweep;
    ++totals.tables;
    for (const Config& config : kConfigs) {
      SCOPED_TRACE(::testing::Message() << entry.className << ", " << describeConfig(config));
      if (!config.unfilled) sweep.run({false, false});  // fills the static description
      const std::string undisturbed = sweep.reference(config);
      const long tables = dbstandin::liveTables();
      const long semaphores = dbstandin::liveSemaphores();

      // Every allocation in turn, until the construction needs no more.
      long failingAllocations = 0;
      for (long k = 0;; ++k) {
        if (config.unfilled) resetStatics(*probe.def);  // before counting: frees the last fill
        countingAllocator::start(k);
        const Outcome outcome = sweep.run(config);
        const std::string statics = staticsState(*probe.def);  // before the reset empties it
        // What a completed fill allocated stays with the class; release it while counting.
        if (config.unfilled) resetStatics(*probe.def);
        countingAllocator::stop();
        ASSERT_EQ(countingAllocator::allocations(), countingAllocator::releases())
            << "allocation " << k + 1 << ": everything allocated was released";
        expectStatics(statics, outcome, *probe.def);
        expectNothingLeft(probe, tables, semaphores);
        ASSERT_TRUE(sweep.transaction().objects().empty());
        if (outcome.built) break;
        ASSERT_TRUE(outcome.badAlloc) << "allocation " << k + 1 << ": bad_alloc reaches the caller";
        ++failingAllocations;
      }
      EXPECT_GE(failingAllocations, 1) << "the binding itself is allocated";
      totals.allocationPoints += failingAllocations;

      // Every platform call in turn, and the logger failing after a failed registration: each
      // throws both kinds; the access layer's calls before registration set mode 2 as well.
      const std::vector<Call> calls = sweep.calls(config);
      ASSERT_EQ(calls, expectedCalls(*table, config.transaction))
          << "the platform calls that are made to fail in turn";
      const long throwing = static_cast<long>(calls.size()) + (config.transaction ? 1 : 0);
      totals.expectedPlatformFaults +=
          2 * throwing + std::count_if(calls.begin(), calls.end(), setsBindMode);

      std::vector<PlannedFault> faults;
      std::map<Call, int> nth;
      for (Call call : calls) {
        const int n = ++nth[call];
        for (Fault fault : {Fault::Throw, Fault::ThrowValue}) faults.push_back({call, n, fault});
        if (setsBindMode(call)) faults.push_back({call, n, Fault::BindMode2});
      }
      if (config.transaction) {
        for (Fault fault : {Fault::Throw, Fault::ThrowValue}) {
          faults.push_back({Call::LogError, 1, fault});
        }
      }
      for (const PlannedFault& fault : faults) {
        const Call call = fault.call;
        SCOPED_TRACE(::testing::Message() << dbstandin::callName(call) << " #" << fault.nth << ", "
                                          << faultName(fault.fault));
        ++totals.platformFaults;
        if (call == Call::LogError) dbstandin::failOnCall(Call::AddObject, 1, fault.fault);
        dbstandin::failOnCall(call, fault.nth, fault.fault);
        ::testing::internal::CaptureStderr();
        if (config.unfilled) resetStatics(*probe.def);
        countingAllocator::start();
        const Outcome outcome = sweep.run(config);
        const std::string statics = staticsState(*probe.def);
        if (config.unfilled) resetStatics(*probe.def);
        countingAllocator::stop();
        const std::string logged = ::testing::internal::GetCapturedStderr();
        dbstandin::clearFailures();
        ASSERT_EQ(countingAllocator::allocations(), countingAllocator::releases())
            << "everything allocated was released";
        expectStatics(statics, outcome, *probe.def);
        expectNothingLeft(probe, tables, semaphores);
        EXPECT_TRUE(sweep.transaction().objects().empty());
        EXPECT_FALSE(outcome.badAlloc);
        if (fault.fault == Fault::BindMode2) {
          // Mode 2 skips the registration; the DBtable constructor's is overwritten by the
          // binding's own mode, 1, before it could.
          const bool overwritten = call == Call::DBtableCreate;
          EXPECT_TRUE(outcome.built);
          EXPECT_FALSE(outcome.injected);
          EXPECT_EQ(outcome.mode, overwritten ? 1 : 2);
          EXPECT_EQ(outcome.registered, overwritten && config.transaction)
              << "registered exactly when the mode is not 2";
          EXPECT_EQ(logged, "");
        } else if (call == Call::AddObject) {
          // A failed registration, whatever was thrown, is logged once and swallowed: the
          // binding is complete.
          EXPECT_TRUE(outcome.built);
          EXPECT_FALSE(outcome.injected);
          EXPECT_FALSE(outcome.registered);
          EXPECT_EQ(logged, expectedLog(*table, sweep.bindingAddress()));
        } else {
          EXPECT_FALSE(outcome.built) << "the failure reaches the caller";
          EXPECT_TRUE(outcome.injected);
          EXPECT_EQ(outcome.value, fault.fault == Fault::ThrowValue)
              << "what was thrown reaches the caller";
          EXPECT_EQ(outcome.call, call);
          EXPECT_EQ(logged, "");
        }
      }
      EXPECT_EQ(std::count(calls.begin(), calls.end(), Call::AddObject),
                config.transaction ? 1 : 0);

      EXPECT_TRUE(sectionIsFree());
      EXPECT_EQ(sweep.reference(config), undisturbed)
          << "the next construction equals an undisturbed one";
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
};

TEST_F(FaultSweep, EveryTableUnderEveryAllocationAndPlatformFault) {
  Totals totals;
  for (const TableEntry& entry : tableEntries()) {
    sweepTable(entry, totals);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(static_cast<std::size_t>(totals.tables), tableProbes().size());
  EXPECT_EQ(static_cast<std::size_t>(totals.tables), catalogue().tables.size());
  EXPECT_EQ(totals.platformFaults, totals.expectedPlatformFaults);
  EXPECT_GE(totals.allocationPoints, 4 * totals.tables);
  std::printf("swept %ld tables: %ld failing allocations, %ld failing platform calls\n",
              totals.tables, totals.allocationPoints, totals.platformFaults);
}

}  // namespace
