// What the compiler gave one generated table: the sizes and offsets of its row record and
// binding, for the catalogue test. Plain data: the tables themselves are built by the library.
#ifndef TESTS_TABLEPROBE_H
#define TESTS_TABLEPROBE_H

#include <cstddef>
#include <utility>
#include <vector>

#include "Db/ZelDBTable.h"

struct TableProbe {
  const char* className;
  std::size_t order;  // position in the revision check's fixed order
  const ZelDBTableDef* def;
  std::size_t rowSize;
  std::size_t rowAlign;
  std::vector<std::size_t> fieldOffsets;
  std::size_t bindingSize;
  std::size_t revisionOffset;
  std::size_t rowOffset;
  std::size_t indicatorsOffset;
  std::size_t indicatorsSize;
  std::vector<std::pair<std::size_t, std::size_t>> reserves;  // offset and size of each area
};

// The offset and size of a member of binding T.
#define ZELDB_PROBE_MEMBER(T, member) \
  { offsetof(T, member), sizeof(T::member) }

// The probe of table T: its position in the fixed order, the offsets of its row record's
// fields (in parentheses) and its reserved areas (ZELDB_PROBE_MEMBER each).
#define ZELDB_PROBE(T, position, fields, ...)                                                     \
  TableProbe {                                                                                    \
#T, position, &ZelDBTbl::T, sizeof(T##_t), alignof(T##_t), std::vector < std::size_t> fields, \
        sizeof(T), offsetof(T, m_revision), offsetof(T, m_row), offsetof(T, m_indicators),        \
        sizeof(T::m_indicators), {                                                                \
      __VA_ARGS__                                                                                 \
    }                                                                                             \
  }

// The probe of table T bound without columns: no row record, reserved areas or indicators.
#define ZELDB_PROBE_BINDING(T, position)                                                  \
  TableProbe {                                                                            \
#T, position, &ZelDBTbl::T, 0, 0, {}, sizeof(T), offsetof(T, m_revision), 0, 0, 0, {} \
  }

// Registers the probes of some tables (a static object per generated file).
struct TableProbes {
  explicit TableProbes(std::vector<TableProbe> probes);
};

// Every generated table's probe, in the revision check's order.
const std::vector<TableProbe>& tableProbes();

#endif  // TESTS_TABLEPROBE_H
