/*
 * Tests DB_DATETIME's clearing and byte layout, the zeroed start of generated record structs, the
 * release of heap text fields, and the two text-clearing helpers. The RowRecord fixture derives
 * from StandInTest, so the bounded copy made by ZelDBCopyEmptyText is recorded through dbstandin
 * and its arguments checked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Db/DBDateTime.h"
#include "Db/Tbl/APP_AppCompat"
#include "Db/Tbl/APP_ClientInstallHistory"
#include "Db/Tbl/HXDBfragmentationInfo"
#include "Db/Tbl/UMUsers"
#include "support/StandInTest.h"

namespace {

TEST(DateTime, ClearZeroesTheNumbersAndOnlyTheFirstByteOfEachArea) {
  std::unique_ptr<DB_DATETIME> dt(new DB_DATETIME);  // the constructor clears
  EXPECT_EQ(dt->year, 0);
  EXPECT_EQ(dt->fraction, 0u);
  EXPECT_EQ(dt->m_text[0], '\0');
  EXPECT_EQ(dt->m_suffix[0], '\0');

  dt->year = 2026;
  dt->month = dt->day = dt->hour = dt->minute = dt->second = 9;
  dt->fraction = 99;
  std::strcpy(dt->m_text, "not empty");
  std::strcpy(dt->m_suffix, "AM");
  // clear() zeroes every number and sets only the first byte of m_text and of m_suffix to zero.
  dt->clear();
  EXPECT_EQ(dt->year, 0);
  EXPECT_EQ(dt->month + dt->day + dt->hour + dt->minute + dt->second, 0);
  EXPECT_EQ(dt->fraction, 0u);
  EXPECT_STREQ(dt->m_text, "");
  EXPECT_STREQ(dt->m_suffix, "");
  EXPECT_STREQ(dt->m_text + 1, "ot empty") << "the bytes after the first stay";
  EXPECT_STREQ(dt->m_suffix + 1, "M");
}

// The first 16 bytes follow the timestamp, with fraction at 12; m_text spans 40 bytes (16 to 56)
// and m_suffix 4 (56 to 60).
TEST(DateTime, HasTheLayoutOfTheOdbcTimeStampAndTwoAreas) {
  EXPECT_EQ(offsetof(DB_DATETIME, year), 0u);
  EXPECT_EQ(offsetof(DB_DATETIME, second), 10u);
  EXPECT_EQ(offsetof(DB_DATETIME, fraction), 12u);
  EXPECT_EQ(offsetof(DB_DATETIME, m_text), 16u);
  EXPECT_EQ(offsetof(DB_DATETIME, m_suffix), 56u);
  EXPECT_EQ(sizeof(DB_DATETIME), 60u);
}

class RowRecord : public StandInTest {};

TEST_F(RowRecord, NumbersStartAtZeroAndTextsEmpty) {
  HXDBfragmentationInfo_t frag;  // has float columns
  EXPECT_EQ(frag.FragPercent, 0.0f);
  EXPECT_EQ(frag.Points, 0.0f);
  APP_AppCompat_t two;
  // A record struct holds only its column fields, so two ints take exactly 8 bytes.
  EXPECT_EQ(sizeof(two), 2 * sizeof(int)) << "two 32-bit fields and nothing else";
  EXPECT_EQ(two.srcAppType, 0);
  EXPECT_EQ(two.destAppType, 0);
  APP_ClientInstallHistory_t history;
  EXPECT_EQ(sizeof(history), 3 * sizeof(int));
}

TEST_F(RowRecord, HeapTextsStartNullAndAreReleasedOnce) {
  {
    UMUsers_t users;
    EXPECT_EQ(users.description, nullptr);
  }  // nothing to release
  {
    UMUsers_t users;
    users.description = new char[8];
    std::strcpy(users.description, "owned");
  }  // released once (the sanitizer build reports a leak or a double release)
  char* text = new char[4];
  // ZelDBFreeText sets the caller's pointer to null, which is what makes the second call do
  // nothing.
  ZelDBFreeText(text);
  EXPECT_EQ(text, nullptr);
  ZelDBFreeText(text);  // a second release of the same field does nothing
}

TEST_F(RowRecord, ClearingThroughTheBoundedCopyPassesSizeAndCountOneLess) {
  dbstandin::startRecording();
  char field[257];
  std::memset(field, 'x', sizeof(field));
  // For a 257-byte field, the recorded copy gets size 257 and count 256, one less, with empty
  // source text.
  ZelDBCopyEmptyText(field);
  const std::vector<dbstandin::Event> copies = dbstandin::events(dbstandin::Call::StrncpyS);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].object, field);
  EXPECT_EQ(copies[0].number, 257);
  EXPECT_EQ(copies[0].count, 256);
  EXPECT_EQ(copies[0].text, "");
  EXPECT_EQ(field[0], '\0');

  std::memset(field, 'x', sizeof(field));
  // ZelDBClearText writes only the first byte and makes no bounded copy, so the recorded count
  // stays at one.
  ZelDBClearText(field);
  EXPECT_EQ(field[0], '\0');
  EXPECT_EQ(field[1], 'x') << "only the first byte is cleared";
  EXPECT_EQ(dbstandin::events(dbstandin::Call::StrncpyS).size(), 1u);
}

}  // namespace
