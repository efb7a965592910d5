// Every table of the catalogue against its generated classes: the binding's steps and fields,
// the row record's layout and clearing, and the typed row description, with the expected
// values computed from the catalogue by the test (support/Catalogue.cpp), not by the generator.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/Catalogue.h"
#include "support/StandInTest.h"
#include "support/TableProbe.h"

namespace {

using dbstandin::Call;

const TableProbe* probeFor(const std::string& className) {
  for (const TableProbe& p : tableProbes()) {
    if (className == p.className) return &p;
  }
  return nullptr;
}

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

class CatalogueTable : public StandInTest, public ::testing::WithParamInterface<const CatTable*> {
 protected:
  const CatTable& table() const { return *GetParam(); }
  const TableProbe& probe() const {
    const TableProbe* p = probeFor(table().className);
    if (p == nullptr) throw std::runtime_error("no generated classes for " + table().className);
    return *p;
  }
};

TEST_P(CatalogueTable, RowRecordLayoutAndClearing) {
  const CatTable& t = table();
  const TableProbe& p = probe();
  EXPECT_EQ(p.fieldOffsets, t.fieldOffsets());
  EXPECT_EQ(p.rowSize, t.rowSize());
  EXPECT_EQ(p.rowAlign, t.rowAlign());

  // Construct over a patterned buffer: every field must read cleared, and of a fixed text or
  // a date-time area only the first byte is written.
  std::vector<unsigned char> storage(p.rowSize + 16);
  unsigned char* at = storage.data() + (16 - reinterpret_cast<std::uintptr_t>(storage.data()) % 16);
  std::memset(at, 0xA5, p.rowSize);
  dbstandin::startRecording();
  p.constructRowAt(at);
  dbstandin::stopRecording();
  std::vector<const void*> copiedFields;
  for (const dbstandin::Event& e : dbstandin::events(Call::StrncpyS))
    copiedFields.push_back(e.object);

  std::vector<const void*> expectedCopies;
  const std::vector<std::size_t> offsets = t.fieldOffsets();
  for (std::size_t i = 0; i < t.columns.size(); ++i) {
    const CatColumn& c = t.columns[i];
    SCOPED_TRACE(c.name);
    const unsigned char* f = at + offsets[i];
    const std::vector<unsigned char> zeros(8, 0);
    if (c.fixedText()) {
      EXPECT_EQ(f[0], 0);
      if (c.clearing == "strncpy_s") expectedCopies.push_back(f);
      if (c.clearing != "strncpy_s" && c.length > 1) {
        EXPECT_EQ(f[1], 0xA5);
      }
    } else if (c.letter == 't') {
      EXPECT_EQ(std::memcmp(f, zeros.data(), 8), 0);
      EXPECT_EQ(std::memcmp(f + 8, zeros.data(), 8), 0);
      EXPECT_EQ(f[16], 0);
      EXPECT_EQ(f[17], 0xA5);
      EXPECT_EQ(f[56], 0);
      EXPECT_EQ(f[57], 0xA5);
    } else {
      EXPECT_EQ(std::memcmp(f, zeros.data(), c.size()), 0) << "a number 0 or a null text";
    }
  }
  EXPECT_EQ(copiedFields, expectedCopies) << "the fields cleared through strncpy_s, in order";
  for (const dbstandin::Event& e : dbstandin::events(Call::StrncpyS)) {
    EXPECT_EQ(e.count, e.number - 1);
    EXPECT_EQ(e.text, "");
  }
  // Heap texts set by the access layer are released by the destructor (the sanitizer build
  // reports a leak or a second release).
  for (std::size_t i = 0; i < t.columns.size(); ++i) {
    if (t.columns[i].heapText()) {
      char* text = new char[3]{'o', 'k', '\0'};
      std::memcpy(at + offsets[i], &text, sizeof(text));
    }
  }
  p.destroyRowAt(at);
}

TEST_P(CatalogueTable, BindingForEverySwitchValueWithAndWithoutTransaction) {
  const CatTable& t = table();
  const TableProbe& p = probe();
  const int serial = t.serialIndex();
  const std::size_t strncpyCount = static_cast<std::size_t>(
      std::count_if(t.columns.begin(), t.columns.end(),
                    [](const CatColumn& c) { return c.clearing == "strncpy_s"; }));

  for (unsigned char mode : {1, 0, 2}) {
    for (bool withTran : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "b_newDBBase " << int(mode)
                                        << (withTran ? ", with" : ", without") << " transaction");
      DBtable::b_newDBBase = mode;
      DBtran tran;
      dbstandin::startRecording();
      std::unique_ptr<DBtable> b(p.newBinding(withTran ? &tran : nullptr));
      dbstandin::stopRecording();
      const BindingLayout layout = p.bindingLayout(b.get());
      const char* base = reinterpret_cast<const char*>(b.get());

      std::vector<Call> calls = {Call::DBtableCreate};
      calls.insert(calls.end(), strncpyCount, Call::StrncpyS);
      calls.insert(calls.end(), {Call::SetOrderBy, Call::DataBindClearFirstTime});
      if (mode != 0) calls.push_back(Call::SetExtIndicatorArray);
      if (mode == 1) calls.push_back(Call::SemaphoreCreate);
      if (withTran) calls.push_back(Call::AddObject);
      const std::vector<dbstandin::Event> events = dbstandin::events();
      ASSERT_EQ(callsOf(events), calls);
      EXPECT_EQ(events[0].text, t.sql);
      EXPECT_EQ(events[0].number, 0);
      EXPECT_EQ(events[0].pointer, withTran ? &tran : nullptr);
      EXPECT_EQ(events[1 + strncpyCount].text, t.orderBy);
      EXPECT_EQ(events[2 + strncpyCount].text, t.className);
      if (mode != 0) {
        EXPECT_EQ(events[3 + strncpyCount].pointer, base + layout.indicators);
      }
      if (withTran) {
        EXPECT_TRUE(events.back().sectionHeld);
        EXPECT_EQ(tran.objects(), std::vector<DBtable*>{b.get()});
      }

      EXPECT_EQ(b->m_bindMode, 1);
      EXPECT_EQ(b->m_tran, withTran ? &tran : nullptr);
      EXPECT_STREQ(b->m_label, t.label().c_str());
      EXPECT_STREQ(b->m_selectList, t.selectList().c_str());
      EXPECT_STREQ(*reinterpret_cast<const char* const*>(base + layout.revision),
                   t.revision.c_str());
      ASSERT_NE(b->m_keyColumn, nullptr);
      EXPECT_STREQ(b->m_keyColumn, t.keyColumn().c_str());
      const char* serialField =
          serial < 0 ? nullptr
                     : base + layout.row + t.fieldOffsets()[static_cast<std::size_t>(serial)];
      const bool wide = serial >= 0 && t.columns[static_cast<std::size_t>(serial)].letter == 'b';
      EXPECT_EQ(reinterpret_cast<const char*>(b->m_serialField), wide ? nullptr : serialField);
      EXPECT_EQ(reinterpret_cast<const char*>(b->m_serialField64), wide ? serialField : nullptr);
      EXPECT_EQ(b->m_connObject->m_extIndicators, mode != 0 ? base + layout.indicators : nullptr);
      EXPECT_EQ(b->m_typedRow != nullptr, mode == 1);
      if (b->m_typedRow) {
        EXPECT_EQ(b->m_typedRow->getTableName(), t.className);
      }

      // m_revision, the row record, the reserved areas and the indicators follow DBtable in
      // that order, each with its natural alignment.
      EXPECT_EQ(layout.revision, alignUp(sizeof(DBtable), alignof(const char*)));
      EXPECT_EQ(layout.row, alignUp(layout.revision + sizeof(const char*), t.rowAlign()));
      std::size_t next = layout.row + t.rowSize();
      const std::vector<std::size_t> reserves = t.reserveSizes();
      ASSERT_EQ(layout.reserves.size(), reserves.size());
      for (std::size_t i = 0; i < reserves.size(); ++i) {
        EXPECT_EQ(layout.reserves[i].first, next);
        EXPECT_EQ(layout.reserves[i].second, reserves[i]);
        next += reserves[i];
      }
      EXPECT_EQ(layout.indicators, alignUp(next, 8));
      EXPECT_EQ(layout.indicatorsSize, 8 * t.columns.size());
      EXPECT_EQ(layout.size, alignUp(layout.indicators + layout.indicatorsSize, 8));
    }
  }
}

TEST_P(CatalogueTable, TypedRowDescription) {
  const CatTable& t = table();
  const TableProbe& p = probe();
  resetStatics(*p.def);
  const long waits = classLockWaits();
  std::unique_ptr<ZelDBRowBase> row(p.newTypedRow());
  std::unique_ptr<ZelDBRowBase> second(p.newTypedRow());
  EXPECT_EQ(classLockWaits(), waits + 1) << "only the first object fills, under the lock";
  EXPECT_EQ(classLockValue(), 1);

  for (ZelDBRowBase* r : {row.get(), second.get()}) {
    EXPECT_TRUE(r->m_isTyped);
    EXPECT_EQ(r->getTableName(), t.className);
    EXPECT_EQ(r->getHeaderType(), 1);
    EXPECT_EQ(r->getStructDef(), t.structSchema());
    EXPECT_EQ(r->getSerialColNum(), t.serialIndex());
    EXPECT_EQ(r->m_serialColumn, t.serial);
    EXPECT_EQ(r->getPrimaryWhere(), t.primaryWhere());
    EXPECT_EQ(r->m_primaryKeyVec, t.keys);
    ASSERT_EQ(r->m_columnVec.size(), t.columns.size());
    EXPECT_EQ(r->m_columnMap.size(), t.columns.size());
    const std::vector<ZelDBDataTypeBase*> data = r->getData();
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
      const int index = static_cast<int>(i);
      EXPECT_EQ(r->getColumnName(index), t.columns[i].name);
      EXPECT_STREQ(r->getColumnName_t2(index), t.columns[i].name.c_str());
      EXPECT_EQ(data[i], r->m_columnMap.at(t.columns[i].name));
      EXPECT_EQ(data[i]->getDataType(), t.columns[i].typeCode()) << t.columns[i].name;
      EXPECT_TRUE(data[i]->m_isNull);
    }
    std::vector<ZelDBDataTypeBase*> keyData;
    for (int index : t.keyColumnIndexes()) {
      ASSERT_GE(index, 0);
      keyData.push_back(data[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(r->getPrimaryData(), keyData);
    EXPECT_EQ(r->m_columnMap.size(), t.columns.size());
  }
  EXPECT_NE(row->m_columnVec[0], second->m_columnVec[0]) << "each object has its own values";
  EXPECT_EQ(*p.def->statics.columnNames, std::vector<std::string>([&] {
    std::vector<std::string> n;
    for (const CatColumn& c : t.columns) n.push_back(c.name);
    return n;
  }()));
  EXPECT_EQ(*p.def->statics.foreignKeyMap, t.foreignKeyMap());
}

std::string tableName(const ::testing::TestParamInfo<const CatTable*>& info) {
  return info.param->className;
}

INSTANTIATE_TEST_SUITE_P(AllTables, CatalogueTable, ::testing::ValuesIn(catalogue().visitOrder()),
                         tableName);

}  // namespace
