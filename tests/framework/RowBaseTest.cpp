/*
 * Tests ZelDBRowBase through PlainRow, a small derived row that supplies the abstract operations
 * and adds columns straight into the map and the vector. The checks cover the empty starting
 * state, and a per-row semaphore that lives and dies with the row, counted by
 * dbstandin::liveSemaphores. They also cover getData handing out the row's own objects in order,
 * the destructor deleting each non-null value once, and column names from the derived list.
 * Foreign-key search and assignment are shown to change nothing, fillForTime is checked, and the
 * class-wide lock is shown to be shared by all rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Db/ZelDBRowBase.h"
#include "dbplatform/StandIn.h"

namespace {

// Counts destructions of column values.
struct CountedInt : ZelDB_int {
  // Reset to 0 by the test that reads it, so earlier destructions do not count.
  static int destroyed;
  ~CountedInt() override { ++destroyed; }
};
int CountedInt::destroyed = 0;

// A row description that supplies only the abstract operations.
class PlainRow : public ZelDBRowBase {
 public:
  int getSerialColNum() override { return -1; }
  std::string getTableName() override { return "PlainRow"; }
  std::string getPrimaryWhere() override { return ""; }
  std::vector<ZelDBDataTypeBase*> getPrimaryData() override { return {}; }
  void setTableName(std::string) override {}
  const char* getColumnName_t2(const int& index) const override { return kNames[index]; }
  void pushColumnName(const char*) override {}

  // The same pointer goes into the map and the vector; the destruction test shows the row deletes
  // it only once.
  void add(const char* name, ZelDBDataTypeBase* value) {
    m_columnMap[name] = value;
    m_columnVec.push_back(value);
  }
  static constexpr const char* kNames[] = {"first", "second", "third"};
};

TEST(RowBase, AConstructedBaseIsEmptyWithItsOwnSemaphore) {
  // Taken as a baseline, since other rows may hold semaphores already.
  const long semaphores = dbstandin::liveSemaphores();
  {
    PlainRow row;
    EXPECT_FALSE(row.m_isTyped);
    EXPECT_TRUE(row.m_columnMap.empty());
    EXPECT_TRUE(row.m_columnVec.empty());
    EXPECT_TRUE(row.m_serialColumn.empty());
    EXPECT_TRUE(row.m_primaryKeyVec.empty());
    ASSERT_NE(row.m_rowSem, nullptr);
    // A new row's semaphore starts at 1.
    EXPECT_EQ(row.m_rowSem->m_sem->m_handle->value(), 1);
    EXPECT_EQ(row.m_reservedWords[0], nullptr);
    EXPECT_EQ(row.m_reservedWords[2], nullptr);
    EXPECT_EQ(row.getStructDef(), "");
    EXPECT_EQ(row.getHeaderType(), -1);
    EXPECT_EQ(dbstandin::liveSemaphores(), semaphores + 1);
  }
  EXPECT_EQ(dbstandin::liveSemaphores(), semaphores) << "the row's semaphore goes with it";
}

TEST(RowBase, GetDataHandsOutTheOwnedObjectsInOrder) {
  PlainRow row;
  ZelDB_int* a = new ZelDB_int;
  ZelDB_string* b = new ZelDB_string;
  row.add("a", a);
  row.add("b", b);
  // Pointers, not copies: a change through the map is seen through data.
  const std::vector<ZelDBDataTypeBase*> data = row.getData();
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0], a);
  EXPECT_EQ(data[1], b);
  EXPECT_EQ(row.m_columnMap.at("b"), data[1]);
  static_cast<ZelDB_string*>(row.m_columnMap.at("b"))->m_value = "seen";
  EXPECT_EQ(static_cast<ZelDB_string*>(data[1])->m_value, "seen");
}

TEST(RowBase, DestructionDeletesEveryValueOnceAndSkipsNullEntries) {
  CountedInt::destroyed = 0;
  {
    PlainRow row;
    row.add("a", new CountedInt);
    // A null entry sits only in the vector; destruction must skip it.
    row.m_columnVec.push_back(nullptr);
    row.add("c", new CountedInt);
  }
  // Two non-null values, each destroyed exactly once.
  EXPECT_EQ(CountedInt::destroyed, 2);
}

TEST(RowBase, ColumnNamesComeFromTheDerivedList) {
  PlainRow row;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(row.getColumnName(i), PlainRow::kNames[i]);
}

TEST(RowBase, ForeignKeySearchAndAssignmentDoNothing) {
  PlainRow target, source;
  target.add("kept", new ZelDB_int);
  target.m_serialColumn = "kept";
  target.m_primaryKeyVec = {"kept"};
  source.add("other", new ZelDB_int);
  // Assignment through the base returns the target and copies no columns, serial column or key
  // names.
  ZelDBRowBase& assigned = (static_cast<ZelDBRowBase&>(target) = source);
  EXPECT_EQ(&assigned, &target);
  EXPECT_EQ(target.m_columnVec.size(), 1u);
  EXPECT_EQ(target.m_serialColumn, "kept");
  EXPECT_EQ(target.m_primaryKeyVec, std::vector<std::string>{"kept"});
  // Returns 0 even for a column the row has.
  EXPECT_EQ(target.searchForeignKey("kept"), 0);
  EXPECT_EQ(target.searchForeignKey("APP_Client"), 0);
}

TEST(RowBase, FillForTimeWritesEveryXAsB) {
  PlainRow row;
  // Only the fields "x" become "b"; other fields and the empty text stay as given.
  EXPECT_EQ(row.fillForTime("i|i|s|s|i|x|x|i|"), "i|i|s|s|i|b|b|i|");
  EXPECT_EQ(row.fillForTime("i|s256|b|t|"), "i|s256|b|t|");
  EXPECT_EQ(row.fillForTime(""), "");
}

TEST(RowBase, TheClassWideLockIsOneUnitSharedByAllRows) {
  PlainRow one, two;
  // One static semaphore for all rows: a lock by one row and an unlock by another bring it from 1
  // to 0 and back.
  const int before = ZelDBRowBase::s_semColumnVec->m_sem->m_handle->value();
  EXPECT_EQ(before, 1);
  one.lock();
  EXPECT_EQ(ZelDBRowBase::s_semColumnVec->m_sem->m_handle->value(), 0);
  two.unLock();
  EXPECT_EQ(ZelDBRowBase::s_semColumnVec->m_sem->m_handle->value(), 1);
}

}  // namespace
