// Table bindings: the constructor's steps, their order, and what happens when a step fails.
#include <gtest/gtest.h>
// Defines major() and minor() as function-like macros, which columns of these names must survive.
#include <sys/sysmacros.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Db/Tbl/APP_AppCompat"
#include "Db/Tbl/APP_RKP_prop"
#include "Db/Tbl/APP_VM"
#include "Db/Tbl/APP_WorkQueueRequest"
#include "Db/Tbl/APP_iDAType"
#include "Db/Tbl/QRDevice"
#include "Db/Tbl/QRVolSnapParams"
#include "Db/Tbl/sqlVersion"
#include "support/StandInTest.h"

namespace {

using dbstandin::Call;

// The failure format prints the binding's address with %08x, so the expected text is built from
// only the address's low 32 bits.
std::uint32_t low32(const void* p) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

class Binding : public StandInTest {};

// Without a transaction the constructor makes exactly these five platform calls in this order, the
// typed row's semaphore last.
TEST_F(Binding, AppAppCompatWithoutTransaction) {
  dbstandin::startRecording();
  std::unique_ptr<APP_AppCompat> b(new APP_AppCompat(nullptr));
  dbstandin::stopRecording();
  const std::vector<dbstandin::Event> events = dbstandin::events();
  EXPECT_EQ(callsOf(events),
            (std::vector<Call>{Call::DBtableCreate, Call::SetOrderBy, Call::DataBindClearFirstTime,
                               Call::SetExtIndicatorArray, Call::SemaphoreCreate}))
      << "nothing is registered or logged without a transaction";
  // The first recorded event is the DBtable constructor, given the class name, 0 and a null
  // pointer.
  EXPECT_EQ(events[0].text, "APP_AppCompat");
  EXPECT_EQ(events[0].number, 0);
  EXPECT_EQ(events[0].pointer, nullptr);
  EXPECT_EQ(events[1].text, "srcAppType, destAppType");
  EXPECT_EQ(events[2].object, b.get());
  // The indicator array handed on is the binding's own first indicator, and the connection object
  // keeps that same address.
  EXPECT_EQ(events[3].pointer, &b->m_indicators[0]);
  EXPECT_EQ(b->m_connObject->m_extIndicators, &b->m_indicators[0]);

  EXPECT_EQ(b->m_bindMode, 1);
  EXPECT_STREQ(b->m_selectList, "srcAppType, destAppType");
  EXPECT_STREQ(b->m_revision, "1.47.210.2");
  ASSERT_NE(b->m_keyColumn, nullptr);
  // A table without a key column gets an empty string here, not a null pointer.
  EXPECT_STREQ(b->m_keyColumn, "");
  EXPECT_EQ(b->m_serialField, nullptr);
  EXPECT_EQ(b->m_serialField64, nullptr);
  EXPECT_STREQ(b->m_label, "Table APP_AppCompat");
  EXPECT_NE(dynamic_cast<APP_AppCompat_t2*>(b->m_typedRow), nullptr);
  // Two selected columns, so the indicator array takes 16 bytes here.
  EXPECT_EQ(sizeof(b->m_indicators), 2 * 8u);
  // Run after the constructor, so a section left taken by any step would show here.
  EXPECT_TRUE(sectionIsFree());
}

// b_newDBBase decides both: 0 gives neither, 1 gives both, and any other value (2, 255) forwards
// the indicators but builds no typed row.
TEST_F(Binding, TheSwitchDecidesIndicatorsAndTypedRow) {
  struct Case {
    unsigned char value;
    bool forwarded, typed;
  };
  for (const Case& c :
       {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}, Case{255, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.value));
    // Set before each construction because the constructor reads it; the fixture puts it back to
    // 1.
    DBtable::b_newDBBase = c.value;
    APP_AppCompat b(nullptr);
    EXPECT_EQ(b.m_connObject->m_extIndicators != nullptr, c.forwarded);
    EXPECT_EQ(b.m_typedRow != nullptr, c.typed);
  }
}

// A table has at most one serial pointer: the 32-bit one, the 64-bit one, or neither when it has
// no serial column.
TEST_F(Binding, KeyColumnAndSerialField) {
  APP_iDAType agentTypes(nullptr);  // key column without a serial column
  EXPECT_STREQ(agentTypes.m_keyColumn, "type");
  EXPECT_EQ(agentTypes.m_serialField, nullptr);
  EXPECT_EQ(agentTypes.m_serialField64, nullptr);
  // getSerialColNum gives -1 when no column is serial, else the column's index (0 for both serial
  // tables here).
  EXPECT_EQ(agentTypes.m_typedRow->getSerialColNum(), -1);

  APP_RKP_prop props(nullptr);  // a 32-bit serial column
  EXPECT_STREQ(props.m_keyColumn, "id");
  EXPECT_EQ(props.m_serialField, &props.m_row.id);
  EXPECT_EQ(props.m_serialField64, nullptr);
  EXPECT_EQ(props.m_typedRow->getSerialColNum(), 0);

  APP_WorkQueueRequest queue(nullptr);  // the one 64-bit serial column
  EXPECT_STREQ(queue.m_keyColumn, "workQueueId");
  EXPECT_EQ(queue.m_serialField, nullptr);
  EXPECT_EQ(queue.m_serialField64, &queue.m_row.workQueueId);
  EXPECT_STREQ(queue.m_orderBy, "workQueueId");
  EXPECT_EQ(queue.m_typedRow->getSerialColNum(), 0);
  EXPECT_EQ(queue.m_typedRow->getPrimaryWhere(), "");
  EXPECT_EQ(queue.m_typedRow->m_columnVec[0]->getDataType(), 4);

  // The one table without a definition whose key column is known: no serial field, no typed
  // row description.
  QRVolSnapParams volumeSnaps(nullptr);
  EXPECT_STREQ(volumeSnaps.m_keyColumn, "SNRVolumeId");
  EXPECT_EQ(volumeSnaps.m_serialField, nullptr);
  EXPECT_EQ(volumeSnaps.m_serialField64, nullptr);
  EXPECT_STREQ(volumeSnaps.m_selectList, "");
  EXPECT_EQ(volumeSnaps.m_typedRow, nullptr);
}

// sys/sysmacros.h defines major and minor as function-like macros, but m_row.major has no
// parenthesis after it, so the preprocessor leaves it alone.
TEST_F(Binding, ColumnsNamedLikeFunctionMacros) {
  SqlVersion version(nullptr);
  version.m_row.major = 11;
  version.m_row.minor = 2;
  EXPECT_EQ(version.m_row.major + version.m_row.minor, 13);
  ASSERT_NE(version.m_typedRow, nullptr);
  EXPECT_STREQ(version.m_typedRow->getColumnName_t2(3), "major");
  EXPECT_STREQ(version.m_typedRow->getColumnName_t2(4), "minor");
  EXPECT_EQ(version.m_typedRow->m_columnMap.count("major"), 1u);
  // makedev(8, 1) gives a device whose major part is 8, so the macros still expand where they are
  // called.
  EXPECT_EQ(major(makedev(8, 1)), 8u) << "the macros still work beside them";
}

// With a transaction, registration is the last call: after the typed row's semaphore, with the
// critical section held.
TEST_F(Binding, RegistersUnderTheCriticalSectionAfterBuildingItsTypedRow) {
  DBtran tran;
  dbstandin::startRecording();
  APP_AppCompat b(&tran);
  dbstandin::stopRecording();
  const std::vector<dbstandin::Event> events = dbstandin::events();
  ASSERT_EQ(events.back().call, Call::AddObject);
  EXPECT_EQ(events.back().pointer, &b);
  // sectionHeld records whether the critical section was taken when the event happened.
  EXPECT_TRUE(events.back().sectionHeld);
  EXPECT_EQ(events[events.size() - 2].call, Call::SemaphoreCreate) << "typed row first";
  EXPECT_TRUE(dbstandin::events(Call::LogError).empty());
  EXPECT_EQ(tran.objects(), std::vector<DBtable*>{&b});
  EXPECT_TRUE(sectionIsFree());
}

// A failing AddObject is caught inside the constructor: one LogError under the section, the same
// text on stderr, and a binding otherwise complete.
TEST_F(Binding, AFailedRegistrationIsLoggedOnceAndConstructionCompletes) {
  DBtran tran;
  dbstandin::failOnCall(Call::AddObject);
  dbstandin::startRecording();
  ::testing::internal::CaptureStderr();
  std::unique_ptr<APP_AppCompat> b;
  ASSERT_NO_THROW(b.reset(new APP_AppCompat(&tran)));
  const std::string logged = ::testing::internal::GetCapturedStderr();
  dbstandin::stopRecording();
  const std::vector<dbstandin::Event> logs = dbstandin::events(Call::LogError);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].text, "source/include/Db/Tbl/APP_AppCompat");
  EXPECT_EQ(logs[0].number, 468);
  EXPECT_EQ(logs[0].message, "APP_AppCompat Constructor [0x%08x], caught an exception");
  // The expected text is 59 characters, so 64 bytes hold it with its terminator.
  char expected[64];
  std::snprintf(expected, sizeof(expected),
                "APP_AppCompat Constructor [0x%08x], caught an exception", low32(b.get()));
  EXPECT_EQ(logs[0].formatted, expected);
  EXPECT_TRUE(logs[0].sectionHeld);
  EXPECT_NE(logged.find(expected), std::string::npos);
  // The failed registration leaves nothing in the transaction.
  EXPECT_TRUE(tran.objects().empty());
  EXPECT_NE(b->m_typedRow, nullptr) << "the binding is complete";
  EXPECT_TRUE(sectionIsFree());
}

// Tables whose definitions are not available: bound without columns, registered like every
// table, and a failed registration is logged with the only values known (line 0).
TEST_F(Binding, TablesWithoutDefinitionRegisterAndLogAsEveryTable) {
  DBtran tran;
  // Both kinds of table are checked in every switch mode, each binding built with a transaction.
  for (unsigned char mode : {0, 1, 2}) {
    SCOPED_TRACE(static_cast<int>(mode));
    DBtable::b_newDBBase = mode;
    dbstandin::startRecording();
    {
      QRDevice device(&tran);
      APP_VM vm(&tran);
      EXPECT_EQ(tran.objects(), (std::vector<DBtable*>{&device, &vm}));
      EXPECT_EQ(device.m_typedRow, nullptr) << "no typed row description";
      // Only mode 1 gives APP_VM a typed row; QRDevice never gets one in any mode.
      EXPECT_EQ(vm.m_typedRow != nullptr, mode == 1);
      EXPECT_STREQ(vm.m_label, "Table APP_VM");
      EXPECT_STREQ(vm.m_selectList, "");
      EXPECT_STREQ(vm.m_revision, "");
      EXPECT_STREQ(vm.m_keyColumn, "");
      EXPECT_EQ(vm.m_serialField, nullptr);
      EXPECT_EQ(vm.m_serialField64, nullptr);
      EXPECT_STREQ(vm.m_orderBy, "");
      EXPECT_EQ(vm.m_connObject->m_extIndicators, nullptr) << "no indicators to hand on";
    }
    dbstandin::stopRecording();
    // Each binding still calls SetExtIndicatorArray in modes 1 and 2, though the value stored is
    // null.
    EXPECT_EQ(dbstandin::events(Call::SetExtIndicatorArray).size(), mode != 0 ? 2u : 0u);
    // Leaving the block destroys both bindings, which takes them out of the transaction again.
    EXPECT_TRUE(tran.objects().empty());
  }
  // The failure half below runs in the default mode 1.
  DBtable::b_newDBBase = 1;

  dbstandin::failOnCall(Call::AddObject);
  dbstandin::startRecording();
  ::testing::internal::CaptureStderr();
  std::unique_ptr<QRDevice> device;
  ASSERT_NO_THROW(device.reset(new QRDevice(&tran)));
  ::testing::internal::GetCapturedStderr();
  dbstandin::stopRecording();
  const std::vector<dbstandin::Event> logs = dbstandin::events(Call::LogError);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].text, "source/include/Db/Tbl/QRDevice");
  // A table without a definition logs 0 as its number, where APP_AppCompat logs 468.
  EXPECT_EQ(logs[0].number, 0);
  EXPECT_EQ(logs[0].message, "QRDevice Constructor [0x%08x], caught an exception");
  EXPECT_TRUE(sectionIsFree());
}

// A step that throws: the exception reaches the caller, nothing of the binding stays alive,
// and the critical section is free.
struct FailureCase {
  const char* name;
  Call failing;
  bool withTransaction;
  // Every case below passes false for both flags, so all of them fail before registration.
  bool sectionTaken;  // whether the failure happens inside the critical section
};

// Each case arms a failure at one step, builds APP_iDAType, and checks that the counts of live
// tables and semaphores return to their earlier values.
TEST_F(Binding, AFailingStepUnwindsEverythingBuilt) {
  const std::vector<FailureCase> cases = {
      {"DBtable constructor", Call::DBtableCreate, false, false},
      {"row record (bounded copy)", Call::StrncpyS, false, false},
      {"setOrderBy", Call::SetOrderBy, false, false},
      {"dataBindClearFirstTime", Call::DataBindClearFirstTime, false, false},
      {"setExtIndicatorArray", Call::SetExtIndicatorArray, false, false},
      {"typed row description", Call::SemaphoreCreate, false, false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted anew for each case, so anything left alive before it does not change the comparison.
    const long tables = dbstandin::liveTables();
    const long semaphores = dbstandin::liveSemaphores();
    DBtran tran;
    dbstandin::failOnCall(c.failing);
    dbstandin::startRecording();
    EXPECT_THROW(new APP_iDAType(c.withTransaction ? &tran : nullptr), dbstandin::InjectedFailure);
    dbstandin::stopRecording();
    EXPECT_EQ(dbstandin::liveTables(), tables);
    EXPECT_EQ(dbstandin::liveSemaphores(), semaphores);
    EXPECT_TRUE(dbstandin::events(Call::AddObject).empty()) << "the section was never reached";
    EXPECT_TRUE(sectionIsFree());
    // Disarms this case's failure so the next case fails only at its own step.
    dbstandin::clearFailures();
  }
}

// When the logger throws as well, that exception leaves the constructor, and by then the typed row
// description, the table and the section must all be given back.
TEST_F(Binding, AThrowingLoggerReleasesTheSectionAndTheTypedRow) {
  DBtran tran;
  const long tables = dbstandin::liveTables();
  const long semaphores = dbstandin::liveSemaphores();
  dbstandin::failOnCall(Call::AddObject);
  dbstandin::failOnCall(Call::LogError);
  EXPECT_THROW(new APP_AppCompat(&tran), dbstandin::InjectedFailure);
  EXPECT_EQ(dbstandin::liveTables(), tables);
  EXPECT_EQ(dbstandin::liveSemaphores(), semaphores) << "the typed row description was freed";
  // m_lockOwner 0 means the section records no owning thread.
  EXPECT_EQ(DBtable::DBCriticalSection.m_lockOwner, 0u);
  EXPECT_TRUE(sectionIsFree());
}

TEST_F(Binding, TheCriticalSectionIsRecursiveForTheRegisteringThread) {
  DBtran tran;
  // This thread takes the section first, so the constructor's own Lock must come back at once and
  // not wait.
  DBtable::DBCriticalSection.Lock();
  {
    APP_AppCompat b(&tran);  // takes the section again on the same thread
    EXPECT_EQ(tran.objects().size(), 1u);
  }
  // sectionIsFree tries from another thread, so the hold by this thread shows as taken.
  EXPECT_FALSE(sectionIsFree()) << "still held by this thread's first Lock";
  DBtable::DBCriticalSection.Unlock();
  EXPECT_TRUE(sectionIsFree());
}

}  // namespace
