// The out-of-line parts of the framework: format texts, the class-wide semaphore, and the
// members of the column values that the framework library provides.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Db/ZelDBDataType.h"
#include "Db/ZelDBRowBase.h"

extern const char ZelDB_int_format[] = "%d";
extern const char ZelDB_float_format[] = "%f";
extern const char ZelDB___int64_format[] = "%lld";

// Exists, with one unit, before any row description can be built; never destroyed, since
// row descriptions may be released during static destruction.
ZelSimpleDBSem* ZelDBRowBase::s_semColumnVec = new ZelSimpleDBSem(1);

std::string ZelDBDataTypeBase::toString(int nullAsText) const {
  if (nullAsText != 0 && m_isNull) return "NULL";
  setString();
  return m_strValue;
}

template <>
int ZelDBCompositeType<ZelTIMESTAMP_STRUCT, 5>::setData(const char* src, int offset, int length,
                                                        bool /*flag*/) {
  if (!ZelDBCopyBytes(&m_value, sizeof(m_value), src, offset, length)) return 0;
  m_strCurrent = false;
  return 1;
}

template <>
void ZelDBCompositeType<ZelTIMESTAMP_STRUCT, 5>::setString() const {
  char buffer[64];
  int n =
      std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02u %02u:%02u:%02u",
                    static_cast<int>(m_value.year), static_cast<unsigned>(m_value.month),
                    static_cast<unsigned>(m_value.day), static_cast<unsigned>(m_value.hour),
                    static_cast<unsigned>(m_value.minute), static_cast<unsigned>(m_value.second));
  if (n > 0 && m_value.fraction != 0 && static_cast<std::size_t>(n) < sizeof(buffer)) {
    std::snprintf(buffer + n, sizeof(buffer) - static_cast<std::size_t>(n), ".%09u",
                  static_cast<unsigned>(m_value.fraction));
  }
  m_strValue = buffer;
}

template <>
int ZelDBCompositeType<std::string, 6>::setData(const char* src, int offset, int length,
                                                bool flag) {
  if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) > m_value.size()) return 0;
  if (length > 0 && src == nullptr) return 0;
  const std::size_t at = static_cast<std::size_t>(offset);
  const std::size_t n = static_cast<std::size_t>(length);
  m_value.replace(at, std::min(n, m_value.size() - at), src ? src : "", n);
  if (flag) m_value.resize(at + n);
  m_strCurrent = false;
  return 1;
}

template <>
void ZelDBCompositeType<std::string, 6>::setString() const {
  m_strValue = m_value;
}
