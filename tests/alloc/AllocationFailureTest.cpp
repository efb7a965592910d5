// Allocation failure at every step of building a binding with its typed row description, and
// the number of allocations a binding takes. This binary counts allocations
// (support/CountingAllocator.cpp).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include "Db/Tbl/APP_AppCompat"
#include "Db/Tbl/APP_Client"
#include "Db/Tbl/archTask"
#include "Db/Tbl/MMMountPath"
#include "Db/Tbl/UMUsers"
#include "support/CountingAllocator.h"
#include "support/StandInTest.h"

using countingAllocator::start;
using countingAllocator::stop;

namespace {

bool staticsEmpty(const ZelDBTableDef& def) {
  const ZelDBStatics& s = def.statics;
  return !*s.initialized && *s.type == 0 && s.structSchema->empty() && s.columnNames->empty() &&
         s.foreignKeyMap->empty() && s.name->empty();
}

// The least the data model needs for one binding with its typed row description once the
// table's static description exists: the binding, the description, one value and one map
// node per column (plus the node's key for names past the short-string buffer), the column
// vector, the key list with its long items, a long serial name, and the row semaphore chain.
long leastAllocations(const ZelDBTableDef& def) {
  const std::size_t shortString = std::string().capacity();
  long n = 2 + 2L * def.columnCount + 1 + 3;
  for (int i = 0; i < def.columnCount; ++i) n += std::strlen(def.columns[i].name) > shortString;
  if (def.keyCount > 0) ++n;
  for (int i = 0; i < def.keyCount; ++i) n += std::strlen(def.keys[i]) > shortString;
  if (def.serialColumn && std::strlen(def.serialColumn) > shortString) ++n;
  return n;
}

struct Table {
  const char* name;
  const ZelDBTableDef* def;
  DBtable* (*make)(DBtran*);
};

template <class T>
DBtable* make(DBtran* tran) {
  return new T(tran);
}

const Table kTables[] = {
    {"APP_AppCompat", &ZelDBTbl::APP_AppCompat, &make<APP_AppCompat>},
    {"APP_Client", &ZelDBTbl::APP_Client, &make<APP_Client>},
    {"ArchTask", &ZelDBTbl::ArchTask, &make<ArchTask>},
    {"MMMountPath", &ZelDBTbl::MMMountPath, &make<MMMountPath>},
    {"UMUsers", &ZelDBTbl::UMUsers, &make<UMUsers>},
};

class AllocationFailure : public StandInTest {};

// With the static description still to be filled (the first construction in a process) and
// with it filled: fail each allocation in turn until construction succeeds.
TEST_F(AllocationFailure, EveryFailingAllocationUnwindsCleanlyAndTheNextBuildSucceeds) {
  for (const Table& table : kTables) {
    for (bool firstInProcess : {true, false}) {
      for (bool withTran : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << table.name << (firstInProcess ? ", unfilled" : ", filled")
                     << (withTran ? ", with" : ", without") << " transaction");
        if (!firstInProcess) delete table.make(nullptr);
        long k = 0;
        for (;; ++k) {
          SCOPED_TRACE(::testing::Message() << "failing allocation " << k);
          if (firstInProcess) resetStatics(*table.def);
          DBtran tran;
          DBtable* b = nullptr;
          ::testing::internal::CaptureStderr();  // failed registrations are logged
          start(k);
          try {
            b = table.make(withTran ? &tran : nullptr);
          } catch (const std::bad_alloc&) {
          }
          stop();
          ::testing::internal::GetCapturedStderr();
          if (b != nullptr) {
            // Every allocation succeeded: the binding and its description are complete.
            ASSERT_NE(b->m_typedRow, nullptr);
            EXPECT_EQ(b->m_typedRow->m_columnVec.size(),
                      static_cast<std::size_t>(table.def->columnCount));
            EXPECT_EQ(table.def->statics.columnNames->size(),
                      static_cast<std::size_t>(table.def->columnCount));
            EXPECT_EQ(b->m_typedRow->getTableName(), table.name);
            delete b;
            break;
          }
          EXPECT_EQ(classLockValue(), 1) << "the class-wide lock is free";
          EXPECT_TRUE(sectionIsFree());
          EXPECT_TRUE(tran.objects().empty());
          if (!*table.def->statics.initialized) {
            EXPECT_TRUE(staticsEmpty(*table.def)) << "a failed fill leaves nothing half-filled";
          } else {
            EXPECT_EQ(table.def->statics.columnNames->size(),
                      static_cast<std::size_t>(table.def->columnCount));
            EXPECT_EQ(*table.def->statics.name, table.name);
          }
          // What a fill built stays with the class; everything else was released.
          if (!firstInProcess || !*table.def->statics.initialized) {
            EXPECT_EQ(countingAllocator::allocations(), countingAllocator::releases())
                << "everything allocated was released";
          }
        }
        EXPECT_GE(k, leastAllocations(*table.def)) << "every allocation was tried";
      }
    }
  }
}

TEST_F(AllocationFailure, ABindingAllocatesWhatTheDataModelNeedsAndNoMore) {
  for (const Table& table : kTables) {
    SCOPED_TRACE(table.name);
    delete table.make(nullptr);  // fills the static description
    start(-1);
    DBtable* b = table.make(nullptr);
    stop();
    EXPECT_EQ(countingAllocator::allocations(), leastAllocations(*table.def));
    delete b;

    DBtable::b_newDBBase = 0;
    start(-1);
    b = table.make(nullptr);
    stop();
    EXPECT_EQ(countingAllocator::allocations(), 1) << "without a typed row, the binding alone";
    delete b;
    DBtable::b_newDBBase = 1;
  }
}

}  // namespace
