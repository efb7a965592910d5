// Shared test fixture: every test starts and ends with the stand-in platform in its default
// state (nothing recorded, no failure armed, every revision check 0, typed rows built).
#ifndef TESTS_STANDINTEST_H
#define TESTS_STANDINTEST_H

#include <gtest/gtest.h>

#include <vector>

#include "Db/ZelDBTable.h"
#include "dbplatform/StandIn.h"

class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override { restoreDefaults(); }
  void TearDown() override { restoreDefaults(); }
  static void restoreDefaults() {
    dbstandin::reset();
    DBtable::b_newDBBase = 1;
  }
};

// Puts a table's static description back to its state before the first construction.
void resetStatics(const ZelDBTableDef& def);

// The calls of a list of recorded events, in order.
std::vector<dbstandin::Call> callsOf(const std::vector<dbstandin::Event>& events);

// Whether another thread could take DBtable::DBCriticalSection right now.
bool sectionIsFree();

// Units left on the class-wide row-description semaphore, and how often it was waited on.
int classLockValue();
long classLockWaits();

#endif  // TESTS_STANDINTEST_H
