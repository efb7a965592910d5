/*
 * Checks the column value classes through their shared base. It covers the state after
 * construction, and how setInternalNull clears the rendered-text flag and, for strings alone, the
 * text. It checks how setData copies a byte range into a fixed-width value or into a string that
 * can grow. Rendering is checked through setString, getStr and toString, including the cut at 99
 * characters and the nine fraction digits of a timestamp. The central test runs every range case
 * against every value class, on a null and a non-null value, and derives the expected bytes from
 * one rule per outcome, with per-case overrides for the string.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Db/ZelDBDataType.h"

// WideInt is a primitive int value rendered through kWideIntFormat; only the rendering-cut test
// uses it, expecting the text for 7 to come out cut to 99 characters.
extern const char kWideIntFormat[];
using WideInt = ZelDBPrimitiveType<int, &kWideIntFormat, 1>;

namespace {

// One value class to construct through the base, and the code its getDataType must report.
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
    // The value is deleted through a ZelDBDataTypeBase pointer when the loop iteration ends.
    std::unique_ptr<ZelDBDataTypeBase> v(c.make());
    // Every class starts null, not updated, with no rendered text and m_strCurrent false, whatever
    // its value type.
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
  // A new datetime's 16 value bytes are all zero, and a new string holds no text.
  const unsigned char zeros[16] = {};
  EXPECT_EQ(std::memcmp(&dt.m_value, zeros, sizeof(zeros)), 0);
  EXPECT_TRUE(ZelDB_string().m_value.empty());
}

// Counts the calls that a change to null makes.
struct CountingString : ZelDB_string {
  int clears = 0;
  // Counts, then calls the string's own release, so the text is still emptied and the test can
  // check both the count and the result.
  void clearMemoryOnNULL() override {
    ++clears;
    ZelDB_string::clearMemoryOnNULL();
  }
};

TEST(ColumnValue, NullStateChangesClearTheTextFlagAndOnlyNullClearsMemory) {
  CountingString v;
  // A new value is already null, so asking for null again is no change and must not release
  // memory.
  v.setInternalNull(true);  // already null: nothing happens
  EXPECT_EQ(v.clears, 0);

  v.m_strCurrent = true;
  v.setInternalNull(true);
  EXPECT_TRUE(v.m_strCurrent) << "the same flag again keeps m_strCurrent";

  v.m_value = "kept";
  // A change to not null clears m_strCurrent but calls no release, so the text set just before
  // survives.
  v.setInternalNull(false);
  EXPECT_FALSE(v.m_isNull);
  EXPECT_FALSE(v.m_strCurrent);
  EXPECT_EQ(v.m_value, "kept") << "becoming not null never touches the value";
  EXPECT_EQ(v.clears, 0);

  v.m_strCurrent = true;
  // A real change to null both clears m_strCurrent and releases the text, once.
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
  // Each value starts null, so false then true makes a real change to null; the int and the
  // datetime must still keep their bytes.
  for (ZelDBDataTypeBase* v : std::vector<ZelDBDataTypeBase*>{&i, &dt}) {
    v->setInternalNull(false);
    v->setInternalNull(true);
  }
  EXPECT_EQ(i.m_value, 42);
  EXPECT_EQ(dt.m_value.year, 2026);
  EXPECT_EQ(dt.m_value.fraction, 7u);
}

// One value of each created class behind the same calls, so that every type meets the same
// ranges. `bytes` reads the value (the bytes of a fixed-width value, a string's text) and `fill`
// gives it `width` bytes; a string's width is the length of the text it is given.
struct ValueKind {
  // Used in SCOPED_TRACE output.
  const char* name;
  // Bytes that bytes() returns and fill() writes; for the string, the length of the starting text,
  // 5.
  int width;
  std::function<std::unique_ptr<ZelDBDataTypeBase>()> make;
  std::function<std::string(const ZelDBDataTypeBase&)> bytes;
  std::function<void(ZelDBDataTypeBase&, const std::string&)> fill;
  // Selects the string's stringDiffers overrides in an EdgeCase.
  bool isText;
};

template <typename V, int Width>
ValueKind FixedWidthKind(const char* name) {
  // Ties Width to the real size of m_value, so bytes and fill never read or write past the value.
  static_assert(sizeof(V::m_value) == Width, "the value's width");
  return {name,
          Width,
          [] { return std::unique_ptr<ZelDBDataTypeBase>(new V); },
          [](const ZelDBDataTypeBase& v) {
            // Returns the raw bytes of m_value, so a float or a timestamp is compared bit for bit.
            return std::string(reinterpret_cast<const char*>(&static_cast<const V&>(v).m_value),
                               Width);
          },
          [](ZelDBDataTypeBase& v, const std::string& b) {
            // Copies exactly Width bytes; the caller's string must hold at least that many, which
            // the 16-letter starting text does for every kind.
            std::memcpy(&static_cast<V&>(v).m_value, b.data(), Width);
          },
          false};
}

// A position or a length counted from 0 or from the value's width.
struct Pos {
  bool fromWidth;
  int by;
  // FromW(-2) with width 4 gives 2; From0(1) gives 1 for any width.
  int in(int width) const { return (fromWidth ? width : 0) + by; }
};
constexpr Pos From0(int by) { return {false, by}; }
constexpr Pos FromW(int by) { return {true, by}; }

enum class Outcome {
  Refused,  // 0; the value and m_strCurrent unchanged
  Kept,     // 1; the value unchanged, m_strCurrent cleared
  Copied,   // 1; the source's first `length` bytes at `offset`, m_strCurrent cleared
};

// One range given to setData, with the outcome every type must show and, for the string, an
// optional different result and text.
struct EdgeCase {
  const char* what;
  Pos offset, length;
  bool nullSource, flag;
  Outcome outcome;  // every type's, the string's too unless `stringDiffers` says why not
  // Non-null when the string's result differs; then stringResult and stringText replace the
  // derived expectation.
  const char* stringDiffers = nullptr;
  int stringResult = 0;
  const char* stringText = "";  // the string's text afterwards, from "abcde"
};

TEST(ColumnValue, SetDataRangeEdgesAgreeAcrossEveryValueType) {
  const std::vector<ValueKind> kinds = {
      FixedWidthKind<ZelDB_int, 4>("int"),
      FixedWidthKind<ZelDB_float, 4>("float"),
      FixedWidthKind<ZelDB_int64, 8>("int64"),
      FixedWidthKind<ZelDB_datetime, 16>("datetime"),
      {"string", 5, [] { return std::unique_ptr<ZelDBDataTypeBase>(new ZelDB_string); },
       [](const ZelDBDataTypeBase& v) { return static_cast<const ZelDB_string&>(v).m_value; },
       [](ZelDBDataTypeBase& v, const std::string& b) {
         static_cast<ZelDB_string&>(v).m_value = b;
       },
       true},
  };
  const Outcome refused = Outcome::Refused, kept = Outcome::Kept, copied = Outcome::Copied;
  const char* const grows = "the text grows";
  const char* const cuts = "the flag cuts the text after the bytes written";
  // Worked case, for int (width 4, starting "abcd"): "the last two bytes" gives offset 2 and
  // length 2, so the expected bytes are "ab01". "one byte inside, flag" gives "a0cd" for int but
  // "a0" for the string, since the flag cuts the text after the byte written. "one byte at the
  // end" is refused for fixed widths but appends for the string, giving "abcde0".
  const std::vector<EdgeCase> cases = {
      // Empty ranges: a success that copies nothing, wherever the offset is within the value.
      {"empty range at the start", From0(0), From0(0), false, false, kept},
      {"empty range inside", From0(1), From0(0), false, false, kept},
      {"empty range at the end", FromW(0), From0(0), false, false, kept},
      {"empty range past the end", FromW(1), From0(0), false, false, refused},
      {"empty range at the start, no source", From0(0), From0(0), true, false, kept},
      {"empty range inside, no source", From0(1), From0(0), true, false, kept},
      {"empty range at the end, no source", FromW(0), From0(0), true, false, kept},
      {"empty range past the end, no source", FromW(1), From0(0), true, false, refused},
      {"empty range at the start, flag", From0(0), From0(0), false, true, kept, cuts, 1, ""},
      {"empty range inside, flag, no source", From0(1), From0(0), true, true, kept, cuts, 1, "a"},
      {"empty range at the end, flag", FromW(0), From0(0), false, true, kept},
      {"empty range past the end, flag", FromW(1), From0(0), false, true, refused},
      // No source for a non-empty range: refused, and the flag cuts nothing.
      {"one byte, no source", From0(0), From0(1), true, false, refused},
      {"the whole width, no source", From0(0), FromW(0), true, false, refused},
      {"one byte at the end, no source", FromW(0), From0(1), true, false, refused},
      {"one byte, no source, flag", From0(0), From0(1), true, true, refused},
      // Negative or huge numbers.
      {"negative offset, empty range", From0(-1), From0(0), false, false, refused},
      {"negative offset", From0(-1), From0(1), false, false, refused},
      {"negative length", From0(0), From0(-1), false, false, refused},
      {"negative length, no source, flag", From0(0), From0(-1), true, true, refused},
      {"offset and length at INT_MAX", From0(INT_MAX), From0(INT_MAX), false, false, refused},
      // Bytes copied: inside the width for all; past it only the string, which grows.
      {"the whole width", From0(0), FromW(0), false, false, copied},
      {"the last two bytes", FromW(-2), From0(2), false, false, copied},
      {"one byte inside, flag", From0(1), From0(1), false, true, copied, cuts, 1, "a0"},
      {"one byte at the end", FromW(0), From0(1), false, false, refused, grows, 1, "abcde0"},
      {"two bytes from the last", FromW(-1), From0(2), false, false, refused, grows, 1, "abcd01"},
      {"the width from byte 1", From0(1), FromW(0), false, false, refused, grows, 1, "a01234"},
      {"one byte more than the width", From0(0), FromW(1), false, false, refused, grows, 1,
       "012345"},
      {"one byte past the end", FromW(1), From0(1), false, false, refused},
  };
  // Twenty bytes, more than the widest value (16), so no accepted copy reads past the source.
  const char source[] = "0123456789ABCDEFGHIJ";
  for (const ValueKind& kind : kinds) {
    // The first width letters: "abcd" for int and float, all sixteen for datetime, "abcde" for the
    // string.
    const std::string before = std::string("abcdefghijklmnop").substr(0, kind.width);
    for (const EdgeCase& c : cases) {
      for (bool null : {true, false}) {
        const bool differs = kind.isText && c.stringDiffers != nullptr;
        SCOPED_TRACE(::testing::Message()
                     << kind.name << ": " << c.what << (null ? " (null value)" : "")
                     << (differs ? ": " : "") << (differs ? c.stringDiffers : ""));
        const int offset = c.offset.in(kind.width), length = c.length.in(kind.width);
        // Refused gives 0; kept and copied give 1.
        int result = c.outcome == refused ? 0 : 1;
        std::string after = before;
        // Only a copy changes the expected bytes: length source bytes replace those at offset;
        // refused and kept expect the starting bytes.
        if (c.outcome == copied) after.replace(offset, length, source, length);
        if (differs) {
          result = c.stringResult;
          after = c.stringText;
        }
        std::unique_ptr<ZelDBDataTypeBase> v = kind.make();
        // Filled before setInternalNull: the value starts null, so setInternalNull(true) changes
        // nothing, and the string keeps the text just filled.
        kind.fill(*v, before);
        v->setInternalNull(null);
        // A known rendering and a set flag, so the checks below can see that setData clears the
        // flag on success but never renders again.
        v->m_strValue = "rendered";
        v->m_strCurrent = true;
        EXPECT_EQ(v->setData(c.nullSource ? nullptr : source, offset, length, c.flag), result);
        EXPECT_EQ(kind.bytes(*v), after);
        // The flag stays set only for a refused range.
        EXPECT_EQ(v->m_strCurrent, result == 0) << "a refused range changes nothing";
        EXPECT_EQ(v->m_isNull, null) << "setData never touches the null flag";
        EXPECT_EQ(v->getStr(), "rendered") << "only setString renders";
      }
    }
  }
}

TEST(ColumnValue, PrimitiveSetStringRendersThroughTheFormatEvenWhenNull) {
  ZelDB_int i;
  i.m_value = -5;
  ZelDB_int64 l;
  l.m_value = LLONG_MAX;
  ZelDB_float f;
  f.m_value = 1.5f;
  // Each value is still null here, and setString renders it anyway.
  i.setString();
  l.setString();
  f.setString();
  EXPECT_EQ(i.getStr(), "-5");
  EXPECT_EQ(l.getStr(), "9223372036854775807");
  EXPECT_EQ(f.getStr(), "1.500000");
  EXPECT_TRUE(i.m_isNull);
  EXPECT_FALSE(i.m_strCurrent) << "setString leaves m_strCurrent alone";
  EXPECT_STREQ(ZelDB_int::getFormatString(), ZelDB_int_format);
  // getFormatString returns the format array itself, not a copy.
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
  // getStr returns a reference to one member, so a reference taken before any rendering shows the
  // latest one.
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
  // Sixteen bytes from offset 0 replace the whole timestamp in one call.
  EXPECT_EQ(v.setData(reinterpret_cast<const char*>(&ts), 0, 16, false), 1);
  v.setString();
  EXPECT_EQ(v.getStr(), "2026-12-16 09:05:03");
  // Nine fraction digits, leading zeros kept; none for a zero fraction.
  struct Case {
    std::uint32_t fraction;
    const char* text;
  };
  // For example, fraction 5 renders as ".000000005", and fraction 0 adds no dot at all.
  const std::vector<Case> cases = {
      {120000000, "2026-12-16 09:05:03.120000000"}, {5, "2026-12-16 09:05:03.000000005"},
      {99999999, "2026-12-16 09:05:03.099999999"},  {100000000, "2026-12-16 09:05:03.100000000"},
      {999999999, "2026-12-16 09:05:03.999999999"}, {0, "2026-12-16 09:05:03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    // Writes only bytes 12 to 15, which the expected texts show to be the fraction, leaving the
    // date and time as set above.
    EXPECT_EQ(v.setData(reinterpret_cast<const char*>(&c.fraction), 12, 4, false), 1);
    v.setString();
    EXPECT_EQ(v.getStr(), c.text);
  }
}

TEST(ColumnValue, StringSetDataWritesAtAnOffsetAndCutsOnRequest) {
  ZelDB_string v;
  EXPECT_EQ(v.setData("hello", 0, 5, false), 1);
  EXPECT_EQ(v.m_value, "hello");
  // "p!" at offset 3 overwrites "lo", giving "help!" with the length unchanged.
  EXPECT_EQ(v.setData("p!", 3, 2, false), 1);
  EXPECT_EQ(v.m_value, "help!");
  // An offset equal to the current length appends.
  EXPECT_EQ(v.setData(" world", 5, 6, false), 1) << "appending at the end";
  EXPECT_EQ(v.m_value, "help! world");
  EXPECT_EQ(v.setData("J", 0, 1, true), 1) << "the flag cuts after the bytes written";
  EXPECT_EQ(v.m_value, "J");
  v.m_strCurrent = true;
  // Three bytes including a zero byte are copied in full: the length counts bytes, and the text is
  // not stopped at the zero.
  EXPECT_EQ(v.setData(std::string("a\0b", 3).data(), 0, 3, true), 1);
  EXPECT_EQ(v.m_value, std::string("a\0b", 3)) << "bytes, not a C text";
  EXPECT_FALSE(v.m_strCurrent);
  v.setString();
  EXPECT_EQ(v.getStr(), v.m_value);
}

TEST(ColumnValue, ToStringRendersTheCurrentValueOrNull) {
  ZelDB_int i;
  i.m_value = 12;
  // toString(1) reports "NULL" for a null value, while toString(0) renders the number even though
  // the value is null.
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
