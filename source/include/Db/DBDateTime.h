// The date-time field of a row record ("t" columns).
#ifndef DB_DBDATETIME_H
#define DB_DBDATETIME_H

#include <cstdint>

struct DB_DATETIME {
  DB_DATETIME() { clear(); }
  ~DB_DATETIME() {}

  // Zeroes the numbers and the first byte of each text area; the other bytes are left alone.
  void clear() {
    m_text[0] = '\0';
    m_suffix[0] = '\0';
    day = 0;
    fraction = 0;
    hour = 0;
    minute = 0;
    month = 0;
    second = 0;
    year = 0;
  }

  // The first seven fields have the layout of the ODBC time stamp.
  std::int16_t year;
  std::uint16_t month;
  std::uint16_t day;
  std::uint16_t hour;
  std::uint16_t minute;
  std::uint16_t second;
  std::uint32_t fraction;
  char m_text[40];   // belongs to the access layer
  char m_suffix[4];  // belongs to the access layer
};
static_assert(sizeof(DB_DATETIME) == 60 && alignof(DB_DATETIME) == 4,
              "DB_DATETIME is a 60-byte record aligned like its 32-bit field");

#endif  // DB_DBDATETIME_H
