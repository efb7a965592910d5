// The stand-in platform's own services, which the table code relies on.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "dbplatform/PlatformServices.h"
#include "support/StandInTest.h"

namespace {

// One strncpy_s call: the destination size, the source, the count, the expected return, and the
// text the destination must hold afterwards.
struct CopyCase {
  const char* name;
  std::size_t size;
  const char* source;
  std::size_t count;
  int result;
  const char* text;  // the destination afterwards
};

TEST(Strncpy_s, CopiesBoundedAndAlwaysTerminates) {
  // In "does not fit", 4 characters plus a terminator need 5 bytes against a size of 4, so the
  // call returns ERANGE and the destination reads as empty; in "exactly size - 1", 3 characters
  // and the terminator fill all 4 bytes.
  const std::vector<CopyCase> cases = {
      {"empty text", 8, "", 7, 0, ""},
      {"fits", 8, "abc", 7, 0, "abc"},
      {"count shorter than the text", 8, "abcdef", 3, 0, "abc"},
      {"exactly size - 1", 4, "abc", 3, 0, "abc"},
      {"count beyond the text", 8, "ab", 100, 0, "ab"},
      {"does not fit", 4, "abcd", 4, ERANGE, ""},
      {"does not fit, count larger", 4, "abcdefgh", 100, ERANGE, ""},
      {"null source", 4, nullptr, 3, EINVAL, ""},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[16];
    // The '#' fill lets the loop below catch any byte written at or past c.size; without the
    // terminator the call must write, EXPECT_STREQ would run on into the fill.
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(strncpy_s(buffer, c.size, c.source, c.count), c.result);
    EXPECT_STREQ(buffer, c.text);
    for (std::size_t i = c.size; i < sizeof(buffer); ++i) {
      ASSERT_EQ(buffer[i], '#') << "wrote past the destination's size at " << i;
    }
  }
  // A null destination and a zero size both give EINVAL; the zero-size case must also leave the
  // single byte untouched.
  EXPECT_EQ(strncpy_s(nullptr, 4, "a", 1), EINVAL);
  char one = 'z';
  EXPECT_EQ(strncpy_s(&one, 0, "a", 1), EINVAL);
  EXPECT_EQ(one, 'z') << "a zero size writes nothing";
}

TEST(LogError, WritesFileLineAndTheFormattedMessage) {
  ::testing::internal::CaptureStderr();
  // %08x pads 0xabc to eight digits; the output is file, colon, line, colon, a space, the message
  // and a newline.
  log_error("source/x", 42, "%s Constructor [0x%08x], caught an exception", "T", 0xabcu);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "source/x:42: T Constructor [0x00000abc], caught an exception\n");
  // Whole at any length: on either side of the 512-byte buffer that a short message fits in.
  for (std::size_t length : {511u, 512u, 513u, 2000u}) {
    SCOPED_TRACE(length);
    const std::string text(length, 'y');
    ::testing::internal::CaptureStderr();
    // The text goes in as a %s argument, so its bytes are not read as conversions.
    log_error("f", 1, "%s", text.c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "f:1: " + text + "\n");
  }
}

// The cases below run under StandInTest's set-up and tear-down.
class StandIn : public StandInTest {};

// The calls with "a" and "c" fall outside recording and leave no event. Only the two calls between
// are kept, in order: events[0] holds the text "b", and events[1] holds the transaction as object
// and the table as pointer. The add still takes effect.
TEST_F(StandIn, RecordsCallsOnlyWhileRecording) {
  DBtran tran;
  DBtable table("T", 0, &tran);
  table.setOrderBy("a");
  dbstandin::startRecording();
  table.setOrderBy("b");
  tran.addObject(&table);
  dbstandin::stopRecording();
  table.setOrderBy("c");
  const std::vector<dbstandin::Event> events = dbstandin::events();
  ASSERT_EQ(callsOf(events), (std::vector<dbstandin::Call>{dbstandin::Call::SetOrderBy,
                                                           dbstandin::Call::AddObject}));
  EXPECT_EQ(events[0].text, "b");
  EXPECT_EQ(events[1].object, &tran);
  EXPECT_EQ(events[1].pointer, &table);
  EXPECT_EQ(tran.objects(), std::vector<DBtable*>{&table});
}

// A count of 2 lets the first call pass, throws on the second and lets the third pass, so the
// failure fires once; a count of 0 is rejected.
TEST_F(StandIn, AnArmedFailureHitsTheNthCallOnce) {
  DBtable table("T", 0, nullptr);
  dbstandin::failOnCall(dbstandin::Call::SetOrderBy, 2);
  EXPECT_NO_THROW(table.setOrderBy("1"));
  EXPECT_THROW(table.setOrderBy("2"), dbstandin::InjectedFailure);
  EXPECT_NO_THROW(table.setOrderBy("3"));
  EXPECT_THROW(dbstandin::failOnCall(dbstandin::Call::SetOrderBy, 0), std::invalid_argument);
}

// std::exception is caught first, so a thrown value that derives from it would fail the test
// there; only a plain InjectedValue reaches the check of its call.
TEST_F(StandIn, AFaultThrowsAPlainValueOrSetsTheModeOfTheTableCalledFor) {
  using dbstandin::Call;
  using dbstandin::Fault;
  DBtable table("T", 0, nullptr);
  dbstandin::failOnCall(Call::SetOrderBy, 1, Fault::ThrowValue);
  try {
    table.setOrderBy("a");
    ADD_FAILURE() << "nothing thrown";
  } catch (const std::exception&) {
    ADD_FAILURE() << "a standard exception";
  } catch (const dbstandin::InjectedValue& value) {
    EXPECT_EQ(value.call, Call::SetOrderBy);
  }

  // Through the connection object, too: it knows its table.
  dbstandin::failOnCall(Call::SetExtIndicatorArray, 1, Fault::BindMode2);
  // A BindMode2 fault sets m_bindMode on the table passed, and the call still stores its argument.
  table.m_connObject->setExtIndicatorArray(&table);
  EXPECT_EQ(table.m_bindMode, 2);
  EXPECT_EQ(table.m_connObject->m_extIndicators, &table) << "and the call does its work";
  // These calls take no table, so a BindMode2 fault has no table to act on and is refused.
  for (Call call : {Call::LogError, Call::StrncpyS, Call::SemaphoreCreate}) {
    EXPECT_THROW(dbstandin::failOnCall(call, 1, Fault::BindMode2), std::invalid_argument)
        << dbstandin::callName(call) << " is made for no table";
  }
}

// liveTables rises by one while the table is in scope and falls back after it. Its destructor also
// takes it out of the transaction's objects.
TEST_F(StandIn, ATableLeavesItsTransactionAndReleasesItsTypedRow) {
  DBtran tran;
  const long tables = dbstandin::liveTables();
  {
    DBtable table("T", 0, &tran);
    tran.addObject(&table);
    table.m_typedRow = nullptr;
    EXPECT_EQ(dbstandin::liveTables(), tables + 1);
  }
  EXPECT_TRUE(tran.objects().empty());
  EXPECT_EQ(dbstandin::liveTables(), tables);
}

TEST_F(StandIn, RevisionChecksAreCountedAndAnswerAsSet) {
  const unsigned long before = dbstandin::revisionChecks();
  DBtable table("T", 0, nullptr);
  EXPECT_EQ(dbstandin::chkRevision("A", "1.2", table), 0);
  dbstandin::setRevisionCheck([&](const char* cls, const char* rev, DBtable& seen) {
    EXPECT_EQ(&seen, &table);
    return std::string(cls) == "B" ? static_cast<int>(std::strlen(rev)) : -1;
  });
  EXPECT_EQ(dbstandin::chkRevision("B", "1.2.3.4", table), 7);
  EXPECT_EQ(dbstandin::chkRevision("C", "1.2", table), -1);
  EXPECT_EQ(dbstandin::revisionChecks(), before + 3);
}

// A negative count fails construction with system_error; release(-1) returns -1 and leaves the
// value at 2.
TEST(Semaphore, RejectsANegativeCount) {
  EXPECT_THROW(ZelSemaphoreH(-1), std::system_error);
  ZelSemaphoreH sem(2);
  EXPECT_EQ(sem.release(-1), -1);
  EXPECT_EQ(sem.value(), 2);
}

}  // namespace
