#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Db/ZelDBDataType.h"

extern const char kWideIntFormat[];
using WideInt = ZelDBPrimitiveType<int, &kWideIntFormat, 1>;

namespace {

struct NewValueCase {
  const char* name;
  std::function<ZelDBDataTypeBase*()> make;
  int typeCode;
};

TEST(ColumnValue, NewValuesOfEveryCreatedClass) {
  const std::vector<NewValueCase> cases = {
      {"int", [] { return new ZelDB_int; }, 1},
      {"float", [] { return new ZelDB_float; }, 2},
      {"int64", [] { return new ZelDB_int64; }, 4},
      {"datetime", [] { return new ZelDB_datetime; }, 5},
      {"string", [] { return new ZelDB_string; }, 6},
  };
  for (const NewValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZelDBDataTypeBase> v(c.make());
    EXPECT_TRUE(v->m_isNull);
    EXPECT_EQ(v->m_updated, 0);
    EXPECT_FALSE(v->m_reservedFlag);
    EXPECT_TRUE(v->getStr().empty());
    EXPECT_TRUE(v->m_reservedText.empty());
    EXPECT_FALSE(v->m_strCurrent);
    EXPECT_EQ(v->m_reservedWord, 0u);
    EXPECT_EQ(v->getDataType(), c.typeCode);
  }
  ZelDB_datetime dt;
  const unsigned char zeros[16] = {};
  EXPECT_EQ(std::memcmp(&dt.m_value, zeros, sizeof(zeros)), 0);
  EXPECT_TRUE(ZelDB_string().m_value.empty());
}

// Counts the calls that a change to null makes.
struct CountingString : ZelDB_string {
  int clears = 0;
  void clearMemoryOnNULL() override {
    ++clears;
    ZelDB_string::clearMemoryOnNULL();
  }
};

TEST(ColumnValue, NullStateChangesClearTheTextFlagAndOnlyNullClearsMemory) {
  CountingString v;
  v.setInternalNull(true);  // already null: nothing happens
  EXPECT_EQ(v.clears, 0);

  v.m_strCurrent = true;
  v.setInternalNull(true);
  EXPECT_TRUE(v.m_strCurrent) << "the same flag again keeps m_strCurrent";

  v.m_value = "kept";
  v.setInternalNull(false);
  EXPECT_FALSE(v.m_isNull);
  EXPECT_FALSE(v.m_strCurrent);
  EXPECT_EQ(v.m_value, "kept") << "becoming not null never touches the value";
  EXPECT_EQ(v.clears, 0);

  v.m_strCurrent = true;
  v.setInternalNull(true);
  EXPECT_TRUE(v.m_isNull);
  EXPECT_FALSE(v.m_strCurrent);
  EXPECT_EQ(v.clears, 1);
  EXPECT_TRUE(v.m_value.empty()) << "a string value lets go of its text when it becomes null";
}

TEST(ColumnValue, PrimitiveAndDateTimeValuesKeepTheirBytesWhenNull) {
  ZelDB_int i;
  i.m_value = 42;
  ZelDB_datetime dt;
  dt.m_value.year = 2026;
  dt.m_value.fraction = 7;
  for (ZelDBDataTypeBase* v : std::vector<ZelDBDataTypeBase*>{&i, &dt}) {
    v->setInternalNull(false);
    v->setInternalNull(true);
  }
  EXPECT_EQ(i.m_value, 42);
  EXPECT_EQ(dt.m_value.year, 2026);
  EXPECT_EQ(dt.m_value.fraction, 7u);
}

struct SetDataCase {
  int offset, length;
  int result;
  std::vector<unsigned char> bytes;  // the value's bytes afterwards
};

TEST(ColumnValue, PrimitiveSetDataCopiesInsideTheValueAndRefusesOtherRanges) {
  const char src[8] = {'\x11', '\x22', '\x33', '\x44', '\x55', '\x66', '\x77', '\x08'};
  const std::vector<unsigned char> before = {0xA0, 0xA1, 0xA2, 0xA3};
  const std::vector<SetDataCase> cases = {
      {0, 4, 1, {0x11, 0x22, 0x33, 0x44}},  // the whole value
      {2, 2, 1, {0xA0, 0xA1, 0x11, 0x22}},  // bytes 2 and 3 only
      {0, 0, 1, before},                    // nothing copied, still a success
      {4, 0, 1, before},
      {3, 2, 0, before},  // leaves the value's width: refused
      {0, 5, 0, before},
      {5, 0, 0, before},
      {-1, 1, 0, before},
      {0, -1, 0, before},
  };
  for (const SetDataCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " length " << c.length);
    ZelDB_int v;
    std::memcpy(&v.m_value, before.data(), 4);
    v.m_strCurrent = true;
    EXPECT_EQ(v.setData(src, c.offset, c.length, false), c.result);
    std::vector<unsigned char> bytes(4);
    std::memcpy(bytes.data(), &v.m_value, 4);
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(v.m_strCurrent, c.result == 0) << "a refused range changes nothing";
    EXPECT_TRUE(v.m_isNull) << "setData never touches the null flag";
  }
  ZelDB_int64 wide;
  EXPECT_EQ(wide.setData(src, 0, 8, true), 1);
  long long expected;
  std::memcpy(&expected, src, 8);
  EXPECT_EQ(wide.m_value, expected);
  EXPECT_EQ(wide.setData(src, 4, 5, false), 0);
  EXPECT_EQ(ZelDB_int().setData(nullptr, 0, 4, false), 0) << "no source for a non-empty range";
}

TEST(ColumnValue, PrimitiveSetStringRendersThroughTheFormatEvenWhenNull) {
  ZelDB_int i;
  i.m_value = -5;
  ZelDB_int64 l;
  l.m_value = LLONG_MAX;
  ZelDB_float f;
  f.m_value = 1.5f;
  i.setString();
  l.setString();
  f.setString();
  EXPECT_EQ(i.getStr(), "-5");
  EXPECT_EQ(l.getStr(), "9223372036854775807");
  EXPECT_EQ(f.getStr(), "1.500000");
  EXPECT_TRUE(i.m_isNull);
  EXPECT_FALSE(i.m_strCurrent) << "setString leaves m_strCurrent alone";
  EXPECT_STREQ(ZelDB_int::getFormatString(), ZelDB_int_format);
  EXPECT_EQ(ZelDB_int::getFormatString(), &ZelDB_int_format[0]);
}

TEST(ColumnValue, RenderedTextIsCutAt99Characters) {
  WideInt v;
  v.m_value = 7;
  v.setString();
  EXPECT_EQ(v.getStr(), std::string(98, '0') + "0");
  EXPECT_EQ(v.getStr().size(), 99u);
}

TEST(ColumnValue, GetStrIsOneObjectShowingTheLatestRendering) {
  ZelDB_int v;
  const std::string& first = v.getStr();
  v.m_value = 1;
  v.setString();
  v.m_value = 2;
  v.setString();
  EXPECT_EQ(&first, &v.getStr());
  EXPECT_EQ(first, "2");
}

TEST(ColumnValue, SetUpdatedChangesOnlyTheStatus) {
  ZelDB_string v;
  v.setUpdated(ZelDBUpdated);
  EXPECT_EQ(v.m_updated, ZelDBUpdated);
  EXPECT_TRUE(v.m_isNull);
  EXPECT_TRUE(v.getStr().empty());
  EXPECT_FALSE(v.m_strCurrent);
}

TEST(ColumnValue, TimeStampSetDataAndText) {
  ZelDB_datetime v;
  ZelTIMESTAMP_STRUCT ts;
  ts.year = 2026;
  ts.month = 12;
  ts.day = 16;
  ts.hour = 9;
  ts.minute = 5;
  ts.second = 3;
  EXPECT_EQ(v.setData(reinterpret_cast<const char*>(&ts), 0, 16, false), 1);
  v.setString();
  EXPECT_EQ(v.getStr(), "2026-12-16 09:05:03");
  const std::uint32_t fraction = 120000000;
  EXPECT_EQ(v.setData(reinterpret_cast<const char*>(&fraction), 12, 4, false), 1);
  v.setString();
  EXPECT_EQ(v.getStr(), "2026-12-16 09:05:03.120000000");
  EXPECT_EQ(v.setData(reinterpret_cast<const char*>(&ts), 1, 16, false), 0);
  EXPECT_EQ(v.m_value.year, 2026);
}

TEST(ColumnValue, StringSetDataWritesAtAnOffsetAndCutsOnRequest) {
  ZelDB_string v;
  EXPECT_EQ(v.setData("hello", 0, 5, false), 1);
  EXPECT_EQ(v.m_value, "hello");
  EXPECT_EQ(v.setData("p!", 3, 2, false), 1);
  EXPECT_EQ(v.m_value, "help!");
  EXPECT_EQ(v.setData(" world", 5, 6, false), 1) << "appending at the end";
  EXPECT_EQ(v.m_value, "help! world");
  EXPECT_EQ(v.setData("J", 0, 1, true), 1) << "the flag cuts after the bytes written";
  EXPECT_EQ(v.m_value, "J");
  EXPECT_EQ(v.setData("x", 3, 1, false), 0) << "no gap may open";
  EXPECT_EQ(v.setData("x", -1, 1, false), 0);
  EXPECT_EQ(v.setData(nullptr, 0, 1, false), 0);
  EXPECT_EQ(v.m_value, "J");
  v.m_strCurrent = true;
  EXPECT_EQ(v.setData(std::string("a\0b", 3).data(), 0, 3, true), 1);
  EXPECT_EQ(v.m_value, std::string("a\0b", 3)) << "bytes, not a C text";
  EXPECT_FALSE(v.m_strCurrent);
  v.setString();
  EXPECT_EQ(v.getStr(), v.m_value);
}

TEST(ColumnValue, ToStringRendersTheCurrentValueOrNull) {
  ZelDB_int i;
  i.m_value = 12;
  EXPECT_EQ(i.toString(1), "NULL");
  EXPECT_EQ(i.toString(0), "12");
  i.setInternalNull(false);
  EXPECT_EQ(i.toString(1), "12");
  ZelDB_string s;
  s.m_value = "abc";
  s.setInternalNull(false);
  EXPECT_EQ(s.toString(1), "abc");
}

}  // namespace
