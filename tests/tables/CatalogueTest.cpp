// Every table of the catalogue against what the library builds for it: the revision check
// constructs each binding (and its row record and typed row description), and a revision-check
// hook looks at it before it is destroyed. The expected values are computed from the catalogue
// by the test (support/Catalogue.cpp), not by the generator, and the layouts that the compiler
// gave the classes come from the probes (support/TableProbe.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Db/chkRevTables.h"
#include "support/Catalogue.h"
#include "support/CountingAllocator.h"
#include "support/StandInTest.h"
#include "support/TableProbe.h"

namespace {

using dbstandin::Call;

// Every allocation made while a run records is filled with this byte, so a row byte still equal to
// it was never written by the binding's constructor; RowRecordLayoutAndClearing relies on this to
// show that a fixed text gets only its first byte cleared.
constexpr unsigned char kPattern = 0xA5;  // what new memory holds before a constructor runs

// Searches the probes in order and returns the first whose class name matches, or null when none
// does; runRevisionCheck then skips the layout copies, and CatalogueTable::probe turns null into a
// runtime_error that carries the class name.
const TableProbe* probeFor(const std::string& className) {
  for (const TableProbe& p : tableProbes()) {
    if (className == p.className) return &p;
  }
  return nullptr;
}

// What one binding showed at its revision check.
struct Snapshot {
  // Holds the calls recorded from this binding's DBtableCreate up to, but not including, its
  // ChkRevision; runRevisionCheck cuts them out of the run's event stream after dbChkRevTbl
  // returns.
  std::vector<dbstandin::Event> events;  // its construction, from DBtable::DBtable on
  const char* base = nullptr;            // the binding's address (gone after the run)
  const char* label = nullptr;
  int bindMode = 0;
  DBtran* tran = nullptr;
  const char* selectList = nullptr;
  const int* serialField = nullptr;
  const long long* serialField64 = nullptr;
  const char* keyColumn = nullptr;
  const void* extIndicators = nullptr;
  std::string tableName;
  int options = -1;
  std::string orderBy;
  const char* revision = nullptr;       // as the revision check received it
  const char* revisionField = nullptr;  // m_revision, read at the probe's offset
  std::vector<unsigned char> row;       // the bytes of m_row
  // Owns the typed row that the hook took from the binding, so the description stays alive after
  // the binding is destroyed and can be inspected by later tests.
  std::unique_ptr<ZelDBRowBase> typedRow;
  long lockWaits = 0;  // waits on the class-wide lock while it was built
};

using CheckRun = std::map<std::string, Snapshot>;

// Runs dbChkRevTbl with DBtable::b_newDBBase set to `mode`, keeping a snapshot of every binding
// (and its typed row description). With `unfilled`, every static description starts unfilled;
// with `tran`, the stand-in gives every binding that transaction.
std::unique_ptr<CheckRun> runRevisionCheck(unsigned char mode, bool unfilled, DBtran* tran) {
  // With the static descriptions reset, the first binding of each class must fill its description;
  // TypedRowDescription counts that fill as exactly one wait on the class-wide lock.
  if (unfilled) {
    for (const TableProbe& p : tableProbes()) resetStatics(*p.def);
  }
  auto run = std::make_unique<CheckRun>();
  // waits keeps the lock counter as of the previous check, so each snapshot counts only the waits
  // during its own binding's construction; for the first binding it counts from here.
  long waits = classLockWaits();
  // dbChkRevTbl calls the hook once for each binding, passing the class name, the revision and the
  // binding itself; snapshots are keyed by class name, so a class checked twice would keep only
  // its last one.
  dbstandin::setRevisionCheck([&](const char* cls, const char* revision, DBtable& table) {
    const TableProbe* probe = probeFor(cls);
    Snapshot& s = (*run)[cls];
    s.base = reinterpret_cast<const char*>(&table);
    s.label = table.m_label;
    s.bindMode = table.m_bindMode;
    s.tran = table.m_tran;
    s.selectList = table.m_selectList;
    s.serialField = table.m_serialField;
    s.serialField64 = table.m_serialField64;
    s.keyColumn = table.m_keyColumn;
    s.extIndicators = table.m_connObject->m_extIndicators;
    s.tableName = table.m_tableName;
    s.options = table.m_options;
    // A null m_orderBy is stored as the text "(null)", so it can still be compared as a string
    // with the catalogue's order-by.
    s.orderBy = table.m_orderBy ? table.m_orderBy : "(null)";
    s.revision = revision;
    s.lockWaits = classLockWaits() - waits;
    waits = classLockWaits();
    // The snapshot takes ownership, and the member is then cleared, so the binding no longer
    // points at a description that the snapshot now owns.
    s.typedRow.reset(table.m_typedRow);
    table.m_typedRow = nullptr;
    // Without a probe the binding's layout is unknown; the revision field, the row bytes and the
    // heap texts are then skipped, and the snapshot keeps their defaults.
    if (probe != nullptr) {
      // The probe gives only a byte offset, so the pointer is copied out byte by byte;
      // BindingForEverySwitchValue compares it with the pointer that the check received.
      std::memcpy(&s.revisionField, s.base + probe->revisionOffset, sizeof(s.revisionField));
      // Copies rowSize bytes starting at rowOffset; for example, a rowOffset of 200 and a rowSize
      // of 64 keep bytes 200 to 263 of the binding.
      s.row.assign(s.base + probe->rowOffset, s.base + probe->rowOffset + probe->rowSize);
      // Heap texts as the access layer sets them; the binding's destructor must release each
      // once (the sanitizer build reports a leak or a second release).
      const CatTable* t = catalogue().find(cls);
      // When the catalogue lacks the class, t is null and the loop ends before its first pass.
      for (std::size_t i = 0; t != nullptr && i < t->columns.size(); ++i) {
        if (!t->columns[i].heapText()) continue;
        char* text = new char[3]{'o', 'k', '\0'};
        // Writes the new pointer itself into column i's field; s.row was copied before this, so it
        // still shows what the constructor left there.
        std::memcpy(reinterpret_cast<char*>(&table) + probe->rowOffset + probe->fieldOffsets[i],
                    &text, sizeof(text));
      }
    }
    // Returning 0 for every binding keeps the check's summed result at 0.
    return 0;
  });
  // The switch, the default transaction and the hook are set only for this run; the lines after
  // dbChkRevTbl put back 1, null and no hook, so later runs and tests start from the same state.
  DBtable::b_newDBBase = mode;
  dbstandin::setDefaultTransaction(tran);
  // Pattern filling and event recording both span exactly the call to dbChkRevTbl.
  countingAllocator::fillWith(kPattern);
  dbstandin::startRecording();
  dbChkRevTbl();
  dbstandin::stopRecording();
  countingAllocator::fillWith(-1);
  DBtable::b_newDBBase = 1;
  dbstandin::setDefaultTransaction(nullptr);
  dbstandin::setRevisionCheck(nullptr);

  // Splits the event stream into one slice per binding: each DBtableCreate starts a new slice and
  // drops whatever came before it, and each ChkRevision hands the slice to the snapshot of the
  // class it names. A binding's destruction after its check therefore ends up in no slice.
  std::vector<dbstandin::Event> construction;
  for (dbstandin::Event& e : dbstandin::events()) {
    if (e.call == Call::DBtableCreate) construction.clear();
    if (e.call == Call::ChkRevision) {
      (*run)[e.text].events = std::move(construction);
      construction.clear();
    } else {
      construction.push_back(std::move(e));
    }
  }
  return run;
}

// The transaction of the shared run that registers every binding.
DBtran& sharedTransaction() {
  // Allocated once and never deleted, so its address can be compared with snapshot fields for as
  // long as the test program runs.
  static DBtran* tran = new DBtran;  // outlives the runs' snapshots
  return *tran;
}

// The runs the tests share, made once: the first with every static description unfilled,
// then a second with typed rows, then the switch at 0 and at 2, then with a transaction.
constexpr int kRegisteringRun = 4;
// Runs are built on first request and always in index order: asking for run 3 first also builds
// runs 0, 1 and 2. Run 0 is therefore always the one that starts from unfilled statics, and run 1
// always finds them filled. `which` must lie between 0 and 4.
const CheckRun& sharedRun(int which) {
  static std::unique_ptr<CheckRun> runs[5];
  // Runs 0, 1 and 4 use switch value 1, run 2 uses 0 and run 3 uses 2; only run kRegisteringRun is
  // given the shared transaction.
  static const unsigned char modes[5] = {1, 1, 0, 2, 1};
  if (!runs[which]) {
    for (int i = 0; i <= which; ++i) {
      if (!runs[i]) {
        runs[i] = runRevisionCheck(modes[i], i == 0,
                                   i == kRegisteringRun ? &sharedTransaction() : nullptr);
      }
    }
  }
  return *runs[which];
}

// The probe list must equal the catalogue's visit order element by element, so a missing, extra or
// reordered class fails. Each header must then be its sql name under source/include/Db/Tbl/, and
// no sql name may appear twice.
TEST(Catalogue, EveryTableHasGeneratedClassesAndOnlyThose) {
  std::vector<std::string> expected, generated;
  for (const CatTable* t : catalogue().visitOrder()) expected.push_back(t->className);
  for (const TableProbe& p : tableProbes()) generated.push_back(p.className);
  EXPECT_EQ(generated, expected);
  EXPECT_EQ(expected.size(), catalogue().tables.size()) << "every table is in the fixed order";
  std::set<std::string> headers;
  for (const CatTable& t : catalogue().tables) {
    EXPECT_EQ(t.header, "source/include/Db/Tbl/" + t.sql) << t.className;
    EXPECT_TRUE(headers.insert(t.sql).second) << t.sql;
  }
}

// Runs once for each catalogue table. probe() and seen() throw instead of returning null, so a
// missing probe or snapshot fails the test with the class name.
class CatalogueTable : public StandInTest, public ::testing::WithParamInterface<const CatTable*> {
 protected:
  const CatTable& table() const { return *GetParam(); }
  const TableProbe& probe() const {
    const TableProbe* p = probeFor(table().className);
    if (p == nullptr) throw std::runtime_error("no probe for " + table().className);
    return *p;
  }
  const Snapshot& seen(int run) const {
    const CheckRun& r = sharedRun(run);
    auto it = r.find(table().className);
    if (it == r.end()) throw std::runtime_error("the revision check skipped " + table().className);
    return it->second;
  }
};

// First compares the compiled row layout with the one the catalogue predicts, then checks what run
// 0's constructor left in the row bytes and the strncpy_s calls it made.
TEST_P(CatalogueTable, RowRecordLayoutAndClearing) {
  const CatTable& t = table();
  const TableProbe& p = probe();
  const Snapshot& s = seen(0);
  if (!t.defined) {
    EXPECT_EQ(p.rowSize, 0u) << "a table without a definition has no row record";
    for (const dbstandin::Event& e : s.events) EXPECT_NE(e.call, Call::StrncpyS);
    return;
  }
  EXPECT_EQ(p.fieldOffsets, t.fieldOffsets());
  EXPECT_EQ(p.rowSize, t.rowSize());
  EXPECT_EQ(p.rowAlign, t.rowAlign());

  // s.row was copied using the probe's own size, so this fails only when the hook skipped the
  // probe.
  ASSERT_EQ(s.row.size(), p.rowSize);
  const std::vector<std::size_t> offsets = t.fieldOffsets();
  std::vector<const void*> expectedCopies;
  for (std::size_t i = 0; i < t.columns.size(); ++i) {
    const CatColumn& c = t.columns[i];
    SCOPED_TRACE(c.name);
    const unsigned char* f = s.row.data() + offsets[i];
    const std::vector<unsigned char> zeros(16, 0);
    if (c.fixedText()) {
      EXPECT_EQ(f[0], 0);
      EXPECT_EQ(f[1], kPattern) << "only the first byte of a fixed text is written";
      if (c.clearing == "strncpy_s") expectedCopies.push_back(s.base + p.rowOffset + offsets[i]);
    } else if (c.letter == 't') {
      EXPECT_EQ(std::memcmp(f, zeros.data(), 16), 0) << "the seven numbers";
      EXPECT_EQ(f[16], 0);
      EXPECT_EQ(f[17], kPattern);
      EXPECT_EQ(f[56], 0);
      EXPECT_EQ(f[57], kPattern);
    } else {
      // zeros holds 16 bytes, so every other column is expected to be at most 16 bytes wide here.
      EXPECT_EQ(std::memcmp(f, zeros.data(), c.size()), 0) << "a number 0 or a null text";
    }
  }
  std::vector<const void*> copies;
  // The clearing passes the field size less one as the count and an empty source text; e.g. a size
  // of 33 means a count of 32.
  for (const dbstandin::Event& e : s.events) {
    if (e.call != Call::StrncpyS) continue;
    copies.push_back(e.object);
    EXPECT_EQ(e.count, e.number - 1);
    EXPECT_EQ(e.text, "");
  }
  EXPECT_EQ(copies, expectedCopies) << "the fields cleared through strncpy_s, in column order";
  // Maps each copy's destination back to its column by offset and checks that the recorded size
  // equals that column's length. s.events[i + 1] is the i-th copy because event 0 is DBtableCreate
  // and the copies follow it directly, as BindingForEverySwitchValue asserts.
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const std::size_t field =
        static_cast<std::size_t>(static_cast<const char*>(copies[i]) - (s.base + p.rowOffset));
    const auto it = std::find(offsets.begin(), offsets.end(), field);
    ASSERT_NE(it, offsets.end());
    EXPECT_EQ(static_cast<std::size_t>(s.events[i + 1].number),
              t.columns[static_cast<std::size_t>(it - offsets.begin())].length);
  }
}

// Checks the definition's failure metadata and the binding's full layout, then, for runs 0, 2 and
// 3 (switch 1, 0 and 2), the exact call sequence and the fields the check saw.
TEST_P(CatalogueTable, BindingForEverySwitchValue) {
  const CatTable& t = table();
  const TableProbe& p = probe();
  // What a failed registration reports (the fault sweep sees it logged).
  EXPECT_STREQ(p.def->header, t.header.c_str());
  EXPECT_EQ(p.def->line, t.line);
  EXPECT_STREQ(p.def->failureFormat, t.failureFormat().c_str());
  const int serial = t.serialIndex();
  // The number of columns cleared through strncpy_s; it also gives the position of every later
  // event in the sequence.
  const std::size_t copies = static_cast<std::size_t>(
      std::count_if(t.columns.begin(), t.columns.end(),
                    [](const CatColumn& c) { return c.clearing == "strncpy_s"; }));

  // m_revision, the row record, the reserved areas and the indicators follow DBtable in that
  // order, each with its natural alignment.
  EXPECT_EQ(p.revisionOffset, alignUp(sizeof(DBtable), alignof(const char*)));
  if (t.defined) {
    EXPECT_EQ(p.rowOffset, alignUp(p.revisionOffset + sizeof(const char*), t.rowAlign()));
  }
  // next starts right after the row record, or right after m_revision when the table has no
  // definition; e.g. with m_revision at 192 and no definition, next is 200.
  std::size_t next = t.defined ? p.rowOffset + t.rowSize() : p.revisionOffset + sizeof(const char*);
  const std::vector<std::size_t> reserves = t.reserveSizes();
  ASSERT_EQ(p.reserves.size(), reserves.size());
  // The reserved areas follow one another with no padding between them, each starting where the
  // previous one ended.
  for (std::size_t i = 0; i < reserves.size(); ++i) {
    EXPECT_EQ(p.reserves[i].first, next);
    EXPECT_EQ(p.reserves[i].second, reserves[i]);
    next += reserves[i];
  }
  if (t.defined) {
    // The indicators come at the next multiple of 8, using 8 bytes per column; e.g. next 205 gives
    // offset 208, and with 3 columns next becomes 232, so the binding size is also 232.
    EXPECT_EQ(p.indicatorsOffset, alignUp(next, 8));
    EXPECT_EQ(p.indicatorsSize, 8 * t.columns.size());
    next = p.indicatorsOffset + p.indicatorsSize;
  }
  EXPECT_EQ(p.bindingSize, alignUp(next, 8));

  // These match sharedRun's first four modes; run 1 is left out because it repeats switch 1.
  const unsigned char modes[] = {1, 1, 0, 2};
  for (int run : {0, 2, 3}) {
    const unsigned char mode = modes[run];
    SCOPED_TRACE(::testing::Message() << "b_newDBBase " << int(mode));
    const Snapshot& s = seen(run);
    std::vector<Call> calls = {Call::DBtableCreate};
    calls.insert(calls.end(), copies, Call::StrncpyS);
    calls.insert(calls.end(), {Call::SetOrderBy, Call::DataBindClearFirstTime});
    if (mode != 0) calls.push_back(Call::SetExtIndicatorArray);
    // The typed row's semaphore is created only when the switch is exactly 1, so a value of 2
    // binds indicators but builds no description.
    if (mode == 1 && t.typedRow) calls.push_back(Call::SemaphoreCreate);
    ASSERT_EQ(callsOf(s.events), calls);
    EXPECT_EQ(s.events[0].text, t.sql);
    EXPECT_EQ(s.events[0].number, 0);
    EXPECT_EQ(s.events[0].pointer, nullptr);
    EXPECT_EQ(s.events[1 + copies].text, t.orderBy);
    EXPECT_EQ(s.events[2 + copies].object, s.base);
    EXPECT_EQ(s.events[2 + copies].text, t.className);
    // Without columns there is no indicator array: the connection object is handed null.
    const char* indicators = t.defined ? s.base + p.indicatorsOffset : nullptr;
    if (mode != 0) {
      EXPECT_EQ(s.events[3 + copies].pointer, indicators);
    }

    EXPECT_EQ(s.tableName, t.sql);
    EXPECT_EQ(s.options, 0);
    // Runs 0 to 3 have no default transaction, so no binding may pick one up.
    EXPECT_EQ(s.tran, nullptr);
    EXPECT_EQ(s.bindMode, 1);
    EXPECT_STREQ(s.label, t.label().c_str());
    EXPECT_STREQ(s.selectList, t.selectList().c_str());
    EXPECT_STREQ(s.revision, t.revision.c_str());
    // The field must hold the very pointer the check received, not merely equal text.
    EXPECT_EQ(s.revisionField, s.revision);
    ASSERT_NE(s.keyColumn, nullptr);
    EXPECT_STREQ(s.keyColumn, t.keyColumn().c_str());
    EXPECT_EQ(s.orderBy, t.orderBy);
    const char* serialField =
        serial < 0 ? nullptr
                   : s.base + p.rowOffset + t.fieldOffsets()[static_cast<std::size_t>(serial)];
    // A serial column with letter 'b' is reached through m_serialField64 and leaves m_serialField
    // null; any other serial column does the reverse, and without a serial column both stay null.
    const bool wide = serial >= 0 && t.columns[static_cast<std::size_t>(serial)].letter == 'b';
    EXPECT_EQ(reinterpret_cast<const char*>(s.serialField), wide ? nullptr : serialField);
    EXPECT_EQ(reinterpret_cast<const char*>(s.serialField64), wide ? serialField : nullptr);
    EXPECT_EQ(s.extIndicators, mode != 0 ? indicators : nullptr);
    EXPECT_EQ(s.typedRow != nullptr, mode == 1 && t.typedRow);
  }
}

TEST_P(CatalogueTable, RegistersWithItsTransaction) {
  // Run 4 alone gives every binding the shared transaction. AddObject records the transaction as
  // its object and the binding's address as its pointer.
  const Snapshot& s = seen(kRegisteringRun);
  EXPECT_EQ(s.tran, &sharedTransaction());
  std::vector<dbstandin::Event> registrations;
  for (const dbstandin::Event& e : s.events) {
    if (e.call == Call::AddObject) registrations.push_back(e);
  }
  ASSERT_EQ(registrations.size(), 1u) << "registered once";
  EXPECT_EQ(registrations[0].object, &sharedTransaction());
  EXPECT_EQ(registrations[0].pointer, s.base);
  EXPECT_TRUE(registrations[0].sectionHeld) << "under DBtable::DBCriticalSection";
  EXPECT_EQ(s.events.back().call, Call::AddObject) << "registration is the last step";
  EXPECT_TRUE(sharedTransaction().objects().empty()) << "each binding left it when destroyed";
}

TEST_P(CatalogueTable, TypedRowDescription) {
  const CatTable& t = table();
  const TableProbe& p = probe();
  // Run 0 starts from unfilled statics and run 1 finds them filled, so the two show a description
  // that fills and one that only reads.
  const Snapshot& first = seen(0);
  const Snapshot& second = seen(1);
  // A table without a typed row builds no description, waits on no lock, and its definition has no
  // initialized flag.
  if (!t.typedRow) {
    EXPECT_EQ(first.typedRow, nullptr) << "a table without a typed row description builds none";
    EXPECT_EQ(first.lockWaits, 0);
    EXPECT_EQ(p.def->statics.initialized, nullptr);
    return;
  }
  EXPECT_EQ(first.lockWaits, 1) << "the first description fills, under the class-wide lock";
  EXPECT_EQ(second.lockWaits, 0) << "a filled description takes no lock";
  ASSERT_NE(first.typedRow, nullptr);
  ASSERT_NE(second.typedRow, nullptr);

  std::vector<std::string> names;
  for (const CatColumn& c : t.columns) names.push_back(c.name);
  // Both descriptions must come out alike, whether they filled the statics or found them filled.
  for (ZelDBRowBase* r : {first.typedRow.get(), second.typedRow.get()}) {
    EXPECT_TRUE(r->m_isTyped);
    EXPECT_EQ(r->getTableName(), t.className);
    EXPECT_EQ(r->getHeaderType(), 1);
    EXPECT_EQ(r->getStructDef(), t.structSchema());
    EXPECT_EQ(r->getSerialColNum(), t.serialIndex());
    EXPECT_EQ(r->m_serialColumn, t.serial);
    EXPECT_EQ(r->getPrimaryWhere(), t.primaryWhere());
    EXPECT_EQ(r->m_primaryKeyVec, t.keys);
    EXPECT_EQ(r->searchForeignKey(t.className), 0);
    ASSERT_EQ(r->m_columnVec.size(), t.columns.size());
    EXPECT_EQ(r->m_columnMap.size(), t.columns.size());
    const std::vector<ZelDBDataTypeBase*> data = r->getData();
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
      const int index = static_cast<int>(i);
      EXPECT_EQ(r->getColumnName(index), names[i]);
      EXPECT_STREQ(r->getColumnName_t2(index), names[i].c_str());
      // getData and m_columnMap must hand back the same value object for each column.
      EXPECT_EQ(data[i], r->m_columnMap.at(names[i]));
      EXPECT_EQ(data[i]->getDataType(), t.columns[i].typeCode()) << names[i];
      EXPECT_TRUE(data[i]->m_isNull);
      EXPECT_EQ(data[i]->m_updated, 0);
    }
    std::vector<ZelDBDataTypeBase*> keyData;
    // Every key must name a column; a negative index fails before it is used to index data.
    for (int index : t.keyColumnIndexes()) {
      ASSERT_GE(index, 0);
      keyData.push_back(data[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(r->getPrimaryData(), keyData);
    EXPECT_EQ(r->m_columnMap.size(), t.columns.size()) << "looking up the keys adds nothing";
  }
  if (!t.columns.empty()) {
    EXPECT_NE(first.typedRow->m_columnVec[0], second.typedRow->m_columnVec[0])
        << "each description has values of its own";
  }
  // Two descriptions were built, yet the static name list holds each name once, so the second
  // build does not append to it.
  EXPECT_EQ(*p.def->statics.columnNames, names) << "each name once, after two descriptions";
  EXPECT_EQ(*p.def->statics.foreignKeyMap, t.foreignKeyMap());
  EXPECT_EQ(*p.def->statics.structSchema, t.structSchema());
  EXPECT_EQ(*p.def->statics.name, t.className);
  EXPECT_EQ(*p.def->statics.type, 1);
  EXPECT_EQ(classLockValue(), 1);
}

// Each instance of the test is named after its table's class.
std::string tableName(const ::testing::TestParamInfo<const CatTable*>& info) {
  return info.param->className;
}

// Instances follow the catalogue's visit order, the same order the revision check visits.
INSTANTIATE_TEST_SUITE_P(AllTables, CatalogueTable, ::testing::ValuesIn(catalogue().visitOrder()),
                         tableName);

}  // namespace
