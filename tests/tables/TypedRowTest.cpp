// Typed row descriptions: the one-time static description, keys and foreign keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Db/Tbl/APP_AppCompat"
#include "Db/Tbl/APP_AppTypeGroupAssoc"
#include "Db/Tbl/APP_Client"
#include "Db/Tbl/APP_VM"
#include "Db/Tbl/archAgingRuleExtended"
#include "Db/Tbl/archTask"
#include "Db/Tbl/RKMDevicePathAnswers"
#include "support/StandInTest.h"

// A table whose key items carry a tab, another letter case and blanks on both sides; its
// statics are stored here, as the platform stores those of the generated tables.
class KeyedFixture_t2 : public ZelDBRowBase {
 public:
  KeyedFixture_t2();
  ZELDB_TYPED_ROW(KeyedFixture_t2)
};
DBPLATFORM_TYPED_ROW_STATICS(KeyedFixture_t2)

namespace {
constexpr ZelDBColumnDef kKeyedColumns[] = {{"id", 'i', 2}, {"Name", 's', 4}, {"stamp", 'x', 5}};
// Each key differs from its column by a tab, letter case or blanks; lookups must still find id,
// Name and stamp, while the where clause keeps the items as written.
constexpr const char* kKeyedKeys[] = {"\tId", " name ", "stamp"};
constexpr ZelDBTableDef kKeyed = {"KeyedFixture",
                                  "keyedFixture",
                                  "Table KeyedFixture",
                                  "id, Name, stamp",
                                  "1.2",
                                  "",
                                  "",
                                  "source/include/Db/Tbl/keyedFixture",
                                  1,
                                  "KeyedFixture Constructor [0x%08x], caught an exception",
                                  "i|s|x|",
                                  kKeyedColumns,
                                  3,
                                  nullptr,
                                  kKeyedKeys,
                                  3,
                                  nullptr,
                                  nullptr,
                                  0,
                                  ZELDB_STATICS(KeyedFixture_t2)};
}  // namespace

// Only passes the object and its definition to ZelDBBuildTypedRow; the first instance of the class
// fills the statics under the class lock.
KeyedFixture_t2::KeyedFixture_t2() { ZelDBBuildTypedRow(*this, kKeyed); }

// A definition that names one column twice, which the generator refuses to write.
class TwiceFixture_t2 : public ZelDBRowBase {
 public:
  TwiceFixture_t2();
  ZELDB_TYPED_ROW(TwiceFixture_t2)
};
DBPLATFORM_TYPED_ROW_STATICS(TwiceFixture_t2)

namespace {
// Two columns share the name "id", and building a TwiceFixture_t2 throws logic_error.
constexpr ZelDBColumnDef kTwiceColumns[] = {{"id", 'i', 2}, {"id", 's', 2}};
constexpr ZelDBTableDef kTwice = {"TwiceFixture",
                                  "TwiceFixture",
                                  "Table TwiceFixture",
                                  "id, id",
                                  "1.1",
                                  "",
                                  "",
                                  "source/include/Db/Tbl/TwiceFixture",
                                  1,
                                  "TwiceFixture Constructor [0x%08x], caught an exception",
                                  "i|s|",
                                  kTwiceColumns,
                                  2,
                                  nullptr,
                                  nullptr,
                                  0,
                                  nullptr,
                                  nullptr,
                                  0,
                                  ZELDB_STATICS(TwiceFixture_t2)};
}  // namespace

TwiceFixture_t2::TwiceFixture_t2() { ZelDBBuildTypedRow(*this, kTwice); }

// Names at the edges that no table of the catalogue reaches: columns whose names are every
// letter, and the neighbours in case of '@', '[' and 0xC0; one foreign-key declaration that
// gives one local column twice, which the generator refuses to write.
class NamesFixture_t2 : public ZelDBRowBase {
 public:
  NamesFixture_t2();
  ZELDB_TYPED_ROW(NamesFixture_t2)
};
DBPLATFORM_TYPED_ROW_STATICS(NamesFixture_t2)

namespace {
// The column names sit just beside the letter ranges in case, and the single key is the whole
// alphabet in upper case, which folds to the first column.
constexpr ZelDBColumnDef kNamesColumns[] = {
    {"abcdefghijklmnopqrstuvwxyz", 'i', 26}, {"`", 'i', 1}, {"{", 'i', 1}, {"\xE0", 'i', 1}};
constexpr const char* kNamesKeys[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
// The first and third declarations both give local "k" for "Referenced", so the map ends with k
// mapped to "second" and m to "other".
constexpr ZelDBForeignKeyDef kNamesForeignKeys[] = {{1, "Referenced", "k", "first"},
                                                    {1, "Referenced", "m", "other"},
                                                    {1, "Referenced", "k", "second"}};
constexpr ZelDBTableDef kNames = {"NamesFixture",
                                  "NamesFixture",
                                  "Table NamesFixture",
                                  "abcdefghijklmnopqrstuvwxyz, `, {, \xE0",
                                  "1.1",
                                  "",
                                  "",
                                  "source/include/Db/Tbl/NamesFixture",
                                  1,
                                  "NamesFixture Constructor [0x%08x], caught an exception",
                                  "i|i|i|i|",
                                  kNamesColumns,
                                  4,
                                  nullptr,
                                  kNamesKeys,
                                  1,
                                  nullptr,
                                  kNamesForeignKeys,
                                  3,
                                  ZELDB_STATICS(NamesFixture_t2)};
}  // namespace

NamesFixture_t2::NamesFixture_t2() { ZelDBBuildTypedRow(*this, kNames); }

namespace {

class TypedRow : public StandInTest {};

// A table without a definition: the description has no columns, and deleting it through the
// base releases it once, without a lock; the static description outlives every instance.
TEST_F(TypedRow, WithoutColumnsOutlivesItsInstances) {
  resetStatics(ZelDBTbl::APP_VM);
  const long semaphores = dbstandin::liveSemaphores();
  std::unique_ptr<ZelDBRowBase> first(new APP_VM_t2);
  EXPECT_EQ(first->getTableName(), "APP_VM");
  EXPECT_EQ(first->getStructDef(), "");
  EXPECT_EQ(first->getSerialColNum(), -1);
  EXPECT_EQ(first->getPrimaryWhere(), "");
  EXPECT_TRUE(first->getPrimaryData().empty());
  EXPECT_TRUE(first->m_columnVec.empty());
  EXPECT_TRUE(APP_VM_t2::m_foreignKeyMap.empty());
  EXPECT_EQ(dbstandin::liveSemaphores(), semaphores + 1);

  const long waits = classLockWaits();
  first.reset();
  EXPECT_EQ(dbstandin::liveSemaphores(), semaphores) << "its row semaphore went with it";
  EXPECT_EQ(classLockWaits(), waits) << "destruction takes no lock";
  EXPECT_TRUE(APP_VM_t2::s_isInitialized);

  std::unique_ptr<ZelDBRowBase> later(new APP_VM_t2);
  EXPECT_EQ(classLockWaits(), waits) << "a later instance finds the description filled";
  EXPECT_EQ(later->getTableName(), "APP_VM");
  EXPECT_EQ(later->getHeaderType(), 1);
  EXPECT_TRUE(sectionIsFree());
}

TEST_F(TypedRow, AppAppCompat) {
  APP_AppCompat_t2 row;
  ASSERT_EQ(row.m_columnVec.size(), 2u);
  EXPECT_EQ(row.m_columnVec[0]->getDataType(), 1);
  EXPECT_EQ(row.m_columnVec[1]->getDataType(), 1);
  // The where clause is compared exactly, including "?AND" and the double blank before the second
  // item.
  EXPECT_EQ(row.getPrimaryWhere(), "srcAppType = ?AND  destAppType = ?");
  EXPECT_EQ(row.getPrimaryData(),
            (std::vector<ZelDBDataTypeBase*>{row.m_columnMap.at("srcAppType"),
                                             row.m_columnMap.at("destAppType")}));
  EXPECT_EQ(row.m_columnMap.size(), 2u) << "looking up a key item adds nothing";
  EXPECT_EQ(row.getSerialColNum(), -1);
  EXPECT_EQ(row.getForeignKeyMap(),
            (ZelDBForeignKeyMap{{"APP_iDAType", {{"destAppType", "type"}}}}))
      << "the later declaration naming the same table replaces the earlier one";
  EXPECT_EQ(row.getStructDef(), "i|i|");
  EXPECT_EQ(row.getTableName(), "APP_AppCompat");
  EXPECT_EQ(row.getHeaderType(), 1);
  EXPECT_TRUE(row.m_isTyped);
  EXPECT_EQ(row.searchForeignKey("APP_iDAType"), 0);
}

TEST_F(TypedRow, ALaterPairWithTheSameLocalNameReplacesTheEarlierOne) {
  NamesFixture_t2 row;
  EXPECT_EQ(row.getForeignKeyMap(),
            (ZelDBForeignKeyMap{{"Referenced", {{"k", "second"}, {"m", "other"}}}}));
}

TEST_F(TypedRow, ForeignKeyEntriesKeepTheNamesAsWritten) {
  APP_AppTypeGroupAssoc_t2 row;
  EXPECT_EQ(
      row.getForeignKeyMap(),
      (ZelDBForeignKeyMap{
          {"APP_AppTypeGroup", {{"typeOfGroup", "typeOfGroup"}, {"appGroupId", "appTypeGroupId"}}},
          {"APP_IDAType", {{"appTypeId", "type"}}}}));
}

// Items keep their tabs, blanks and case in the where clause but are matched loosely; aging's
// "copyid" finds copyId. The map size stays equal to the column count, so no lookup adds an entry.
TEST_F(TypedRow, KeyItemsFindTheirColumnWhateverTheirBlanksOrCase) {
  struct Case {
    ZelDBRowBase* row;
    std::vector<std::string> columns;  // the columns the keys name, in key order
    std::string where;
  };
  KeyedFixture_t2 keyed;
  ArchAgingRuleExtended_t2 aging;
  RKMDevicePathAnswers_t2 answers;
  const std::vector<Case> cases = {
      {&keyed, {"id", "Name", "stamp"}, "\tId = ?AND  name  = ?AND stamp = ?"},
      {&aging, {"copyId", "retentionRule"}, "copyid = ?AND  retentionRule = ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::vector<ZelDBDataTypeBase*> expected;
    for (const std::string& name : c.columns) expected.push_back(c.row->m_columnMap.at(name));
    EXPECT_EQ(c.row->getPrimaryData(), expected);
    EXPECT_EQ(c.row->getPrimaryWhere(), c.where);
    EXPECT_EQ(c.row->m_columnMap.size(), c.row->m_columnVec.size());
  }
  // For answers only the key count and the match at index 1 are checked.
  const std::vector<ZelDBDataTypeBase*> data = answers.getPrimaryData();
  ASSERT_EQ(data.size(), answers.m_primaryKeyVec.size());
  EXPECT_NE(answers.getPrimaryWhere().find(" SourceDeviceId  = ?"), std::string::npos);
  EXPECT_EQ(data[1], answers.m_columnMap.at("SourceDeviceId")) << "blank on both sides";
  // The definition's 'x' column comes back as 'b'.
  EXPECT_EQ(keyed.getStructDef(), "i|s|b|");
}

// Letter case is ignored for A to Z alone: both ends of the range fold, their neighbours and
// the bytes above 0x7F do not.
TEST_F(TypedRow, KeyItemsFoldTheLettersAToZOnly) {
  struct Case {
    const char* what;
    const char* item;
    const char* column;  // nullptr: the item names no column
  };
  const std::vector<Case> cases = {
      {"every letter", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
      {"'@' (before 'A') beside the column '`' (before 'a')", "@", nullptr},
      {"'[' (after 'Z') beside the column '{' (after 'z')", "[", nullptr},
      {"0xC0 beside the column 0xE0, its lower case in Latin-1", "\xC0", nullptr},
  };
  // Each case replaces the key list with one item; a match yields that column's value, and no
  // match throws logic_error.
  NamesFixture_t2 row;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    row.m_primaryKeyVec.assign(1, c.item);
    if (c.column != nullptr) {
      std::vector<ZelDBDataTypeBase*> found;
      EXPECT_NO_THROW(found = row.getPrimaryData());
      EXPECT_EQ(found, std::vector<ZelDBDataTypeBase*>{row.m_columnMap.at(c.column)});
    } else {
      EXPECT_THROW(row.getPrimaryData(), std::logic_error);
    }
  }
}

TEST_F(TypedRow, MalformedDefinitionsAreClearErrors) {
  KeyedFixture_t2 keyed;
  // An unknown key throws and leaves the column map at its three entries.
  keyed.m_primaryKeyVec.push_back(" nosuch");
  EXPECT_THROW(keyed.getPrimaryData(), std::logic_error);
  EXPECT_EQ(keyed.m_columnMap.size(), 3u) << "a failed lookup adds nothing either";
  const long semaphores = dbstandin::liveSemaphores();
  // The failed construction must leave the semaphore count unchanged.
  EXPECT_THROW(TwiceFixture_t2(), std::logic_error);  // the sanitizer build checks for leaks
  EXPECT_EQ(dbstandin::liveSemaphores(), semaphores);
  EXPECT_THROW(ZelDBNewColumnValue('q'), std::logic_error);
}

TEST_F(TypedRow, ALowerCaseSqlNameStillGivesTheClassName) {
  // getTableName gives "ArchTask" even though the definition's sqlName begins with a lower-case
  // letter.
  ArchTask_t2 row;
  EXPECT_EQ(row.getTableName(), "ArchTask");
  EXPECT_STREQ(ZelDBTbl::ArchTask.sqlName, "archTask");
}

TEST_F(TypedRow, TimeTokensAreStoredAsB) {
  APP_Client_t2 row;
  // Same length and no 'x' left, while the type string has one, so each 'x' is replaced one for
  // one.
  EXPECT_EQ(row.getStructDef().find('x'), std::string::npos);
  EXPECT_EQ(row.getStructDef().size(), std::string(ZelDBTbl::APP_Client.typeString).size());
  EXPECT_NE(std::string(ZelDBTbl::APP_Client.typeString).find('x'), std::string::npos);
}

TEST_F(TypedRow, OnlyTheFirstObjectOfAClassFillsUnderTheLock) {
  // Only the first instance waits on the lock; the second finds the statics filled, and the static
  // column list holds each name once.
  resetStatics(kKeyed);
  const long waits = classLockWaits();
  {
    KeyedFixture_t2 first;
    EXPECT_EQ(classLockWaits(), waits + 1);
  }
  KeyedFixture_t2 second;
  EXPECT_EQ(classLockWaits(), waits + 1) << "a filled description takes no lock";
  EXPECT_EQ(KeyedFixture_t2::m_staticColumnVec, (std::vector<std::string>{"id", "Name", "stamp"}));
  EXPECT_EQ(classLockValue(), 1);
}

TEST_F(TypedRow, PushColumnNameGrowsTheListOfEveryObject) {
  // The statics are shared by every instance: a name pushed through a appears in b's list at index
  // 3 and makes b's serial column resolvable, and renaming through b renames a. The final reset
  // keeps these changes from reaching later tests.
  resetStatics(kKeyed);
  KeyedFixture_t2 a;
  KeyedFixture_t2 b;
  b.m_serialColumn = "added";
  EXPECT_EQ(b.getSerialColNum(), -1);
  a.pushColumnName("added");
  EXPECT_EQ(b.getColumnName(3), "added");
  EXPECT_STREQ(b.getColumnName_t2(3), "added");
  EXPECT_EQ(b.getSerialColNum(), 3);
  b.setTableName("Renamed");
  EXPECT_EQ(a.getTableName(), "Renamed");
  resetStatics(kKeyed);
}

}  // namespace
