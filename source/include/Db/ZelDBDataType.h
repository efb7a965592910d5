// Typed column values: one object holds the value of one column of one row, with its null flag,
// update status and text form. The database access layer reads and writes them through the
// virtual interface; the typed row descriptions only create them.
#ifndef DB_ZELDBDATATYPE_H
#define DB_ZELDBDATATYPE_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

// Update state of a column value; every new value starts at 0.
enum UpdatedStatus : std::int32_t {
  ZelDBNotUpdated = 0,
  ZelDBUpdated = 1,
};

// The 16-byte ODBC time stamp held by a date-time column value.
struct ZelTIMESTAMP_STRUCT {
  std::int16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint32_t fraction = 0;
};
static_assert(sizeof(ZelTIMESTAMP_STRUCT) == 16,
              "ZelTIMESTAMP_STRUCT is the 16-byte ODBC time stamp");

// printf formats of the primitive types (one conversion each); held by the framework library.
extern const char ZelDB_int_format[];
extern const char ZelDB_float_format[];
extern const char ZelDB___int64_format[];

class ZelDBDataTypeBase {
 public:
  ZelDBDataTypeBase() = default;

  // Copies `length` bytes of `src` into the value, `offset` bytes in; 1 on success.
  virtual int setData(const char* src, int offset, int length, bool flag) = 0;
  // Called when the value becomes null; only the string type lets go of its value.
  virtual void clearMemoryOnNULL() {}
  // Renders the value into m_strValue.
  virtual void setString() const = 0;
  virtual const std::string& getStr() const { return m_strValue; }
  virtual ~ZelDBDataTypeBase() {}
  virtual int getDataType() const = 0;
  // Out of line in the framework library (it anchors this class's virtual table there).
  // A non-zero argument renders a null value as "NULL"; otherwise the value's text is
  // rendered whatever the null flag says.
  virtual std::string toString(int nullAsText) const;

  void setInternalNull(bool isNull) {
    if (isNull == m_isNull) return;
    m_strCurrent = false;
    m_isNull = isNull;
    if (isNull) clearMemoryOnNULL();
  }
  void setUpdated(UpdatedStatus status) { m_updated = status; }

  bool m_isNull = true;
  UpdatedStatus m_updated = ZelDBNotUpdated;
  bool m_reservedFlag = false;
  mutable std::string m_strValue;
  std::string m_reservedText;
  bool m_strCurrent = false;
  std::uint64_t m_reservedWord = 0;
};

// Copies `length` bytes into the object representation of `value` at `offset`. A range outside
// the value's width (or a null source for a non-empty range) is refused: nothing is copied and
// the result is false.
inline bool ZelDBCopyBytes(void* value, std::size_t width, const char* src, int offset,
                           int length) {
  if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) > width ||
      static_cast<std::size_t>(length) > width - static_cast<std::size_t>(offset)) {
    return false;
  }
  if (length == 0) return true;
  if (src == nullptr) return false;
  std::memcpy(static_cast<char*>(value) + offset, src, static_cast<std::size_t>(length));
  return true;
}

inline int ZelDBFormatArg(int v) { return v; }
inline long long ZelDBFormatArg(long long v) { return v; }
inline double ZelDBFormatArg(float v) { return static_cast<double>(v); }

template <typename T, const char (*Format)[], int TypeCode>
class ZelDBPrimitiveType : public ZelDBDataTypeBase {
 public:
  // A value that was never set reads as zero.
  ZelDBPrimitiveType() : m_value() {
    setInternalNull(true);
    setUpdated(ZelDBNotUpdated);
  }

  int setData(const char* src, int offset, int length, bool /*flag*/) override {
    if (!ZelDBCopyBytes(&m_value, sizeof(m_value), src, offset, length)) return 0;
    m_strCurrent = false;
    return 1;
  }

  void setString() const override {
    char buffer[100];
    // The format is the value type's own (one conversion, matching ZelDBFormatArg), never a
    // literal here: keep the users' builds with -Wformat-nonliteral (-Wformat=2) quiet about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (std::snprintf(buffer, sizeof(buffer), getFormatString(), ZelDBFormatArg(m_value)) < 0) {
      buffer[0] = '\0';
    }
#pragma GCC diagnostic pop
    m_strValue = buffer;
  }

  ~ZelDBPrimitiveType() override {}
  int getDataType() const override { return TypeCode; }

  static const char* getFormatString() { return *Format; }

  T m_value;
};

// Composite values: setData and setString of the two instances below are out of line in the
// framework library.
template <typename T, int TypeCode>
class ZelDBCompositeType : public ZelDBDataTypeBase {
 public:
  ZelDBCompositeType() : m_value() {
    setInternalNull(true);
    setUpdated(ZelDBNotUpdated);
  }

  int setData(const char* src, int offset, int length, bool flag) override;
  void setString() const override;
  const std::string& getStr() const override { return ZelDBDataTypeBase::getStr(); }
  ~ZelDBCompositeType() override {}
  int getDataType() const override { return TypeCode; }

  T m_value;
};

// Time stamp: setData copies bytes into the 16-byte record like the primitive types (the flag
// is ignored); setString renders "yyyy-mm-dd hh:mm:ss", with ".fffffffff" when the fraction is
// not zero.
template <>
int ZelDBCompositeType<ZelTIMESTAMP_STRUCT, 5>::setData(const char* src, int offset, int length,
                                                        bool flag);
template <>
void ZelDBCompositeType<ZelTIMESTAMP_STRUCT, 5>::setString() const;

// Text: setData writes `length` bytes of `src` at character `offset` of the value, growing it
// as needed (an offset past the end is refused); a true flag cuts the value after the bytes
// written. setString copies the value into the text form.
template <>
int ZelDBCompositeType<std::string, 6>::setData(const char* src, int offset, int length, bool flag);
template <>
void ZelDBCompositeType<std::string, 6>::setString() const;

class ZelDB_datetime : public ZelDBCompositeType<ZelTIMESTAMP_STRUCT, 5> {
 public:
  ZelDB_datetime() {}
  ~ZelDB_datetime() override {}
};

class ZelDB_string : public ZelDBCompositeType<std::string, 6> {
 public:
  ZelDB_string() {}
  void clearMemoryOnNULL() override { m_value.clear(); }
  ~ZelDB_string() override {}
};

using ZelDB_int = ZelDBPrimitiveType<int, &ZelDB_int_format, 1>;
using ZelDB_float = ZelDBPrimitiveType<float, &ZelDB_float_format, 2>;
using ZelDB_int64 = ZelDBPrimitiveType<long long, &ZelDB___int64_format, 4>;

#endif  // DB_ZELDBDATATYPE_H
