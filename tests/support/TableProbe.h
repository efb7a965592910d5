// What the compiler says about one generated table, for the catalogue test: how to build its
// classes, and the sizes and offsets it gave them.
#ifndef TESTS_TABLEPROBE_H
#define TESTS_TABLEPROBE_H

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "Db/ZelDBTable.h"

struct BindingLayout {
  std::size_t size = 0;
  std::size_t revision = 0;    // offset of m_revision
  std::size_t row = 0;         // offset of m_row
  std::size_t indicators = 0;  // offset of m_indicators
  std::size_t indicatorsSize = 0;
  std::vector<std::pair<std::size_t, std::size_t>> reserves;  // offset and size of each area
};

struct TableProbe {
  const char* className;
  const ZelDBTableDef* def;
  DBtable* (*newBinding)(DBtran*);
  ZelDBRowBase* (*newTypedRow)();
  void (*constructRowAt)(void*);
  void (*destroyRowAt)(void*);
  std::size_t rowSize;
  std::size_t rowAlign;
  std::vector<std::size_t> fieldOffsets;
  BindingLayout (*bindingLayout)(DBtable*);
};

template <class T, class M>
std::size_t probeOffset(const T* object, const M* member) {
  return static_cast<std::size_t>(reinterpret_cast<const char*>(member) -
                                  reinterpret_cast<const char*>(object));
}

#define ZELDB_PROBE_MEMBER(object, member) \
  { probeOffset(object, &object->member), sizeof(object->member) }

#define ZELDB_PROBE(T, fields, ...)                                                     \
  TableProbe {                                                                          \
#T, &ZelDBTbl::T, [](DBtran* tran) -> DBtable* { return new T(tran); },               \
        []() -> ZelDBRowBase* { return new T##_t2; },                                      \
        [](void* at) { new (at) T##_t; },                                                  \
        [](void* at) { static_cast<T##_t*>(at)->~T##_t(); }, sizeof(T##_t), alignof(T##_t), \
        std::vector<std::size_t> fields, [](DBtable* b) {                                   \
          T* t = static_cast<T*>(b);                                                        \
          BindingLayout l;                                                                  \
          l.size = sizeof(T);                                                               \
          l.revision = probeOffset(t, &t->m_revision);                                      \
          l.row = probeOffset(t, &t->m_row);                                                \
          l.indicators = probeOffset(t, &t->m_indicators);                                  \
          l.indicatorsSize = sizeof(t->m_indicators);                                       \
          l.reserves = {__VA_ARGS__};                                                       \
          return l;                                                                         \
        } \
  }

const std::vector<TableProbe>& tableProbes();

#endif  // TESTS_TABLEPROBE_H
