// dbChkRevTbl over every table of the catalogue.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Db/chkRevTables.h"
#include "support/Catalogue.h"
#include "support/StandInTest.h"
#include "support/TableProbe.h"

namespace {

using dbstandin::Call;

class RevisionCheck : public StandInTest {};

TEST_F(RevisionCheck, VisitsEveryTableOnceInTheFixedOrder) {
  std::vector<std::string> visited;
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
  EXPECT_EQ(dbstandin::liveTables(), tables);
}

TEST_F(RevisionCheck, ResultsArePassedTheirOwnRevisionStamp) {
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
  dbstandin::failOnCall(Call::ChkRevision, 3);
  EXPECT_THROW(dbChkRevTbl(), dbstandin::InjectedFailure);
  EXPECT_EQ(dbstandin::liveTables(), tables);
}

TEST_F(RevisionCheck, FillsEveryStaticDescriptionOnceAndNoneOnTheNextCall) {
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
  EXPECT_EQ(dbChkRevTbl(), first);
  EXPECT_EQ(classLockWaits(), afterFirst);
}

TEST_F(RevisionCheck, WithoutTypedRowsNoDescriptionIsBuilt) {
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
