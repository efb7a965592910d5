// The catalogue as the tests read it (from the plain dump of schema/*.toml), with everything a
// table's classes must show computed here from the catalogue's own values, apart from the
// generator.
#ifndef TESTS_CATALOGUE_H
#define TESTS_CATALOGUE_H

#include <cstddef>
#include <string>
#include <vector>

#include "Db/ZelDBTable.h"

struct CatColumn {
  std::string name;
  std::string token;
  std::string clearing;  // zero, strncpy_s, unstated; empty for other columns
  char letter = 0;
  std::size_t length = 0;  // of a fixed text, else 0

  bool fixedText() const { return length != 0; }
  bool heapText() const { return (letter == 's' || letter == 'u') && length == 0; }
  std::size_t size() const;
  std::size_t align() const;
  int typeCode() const;
};

struct CatForeignKey {
  int group;
  std::string references, local, referenced;
};

struct CatTable {
  std::string className, sql, header, revision, types, serial, orderBy;
  int subsystem = 0;
  int line = 0;
  // A table whose definition is not available has no columns, and every value but its names
  // is empty; some of them still have a typed row description.
  bool defined = true;
  bool typedRow = true;
  bool hasKeyColumn = false;
  std::string keyColumnValue;
  std::vector<std::string> keys;
  std::vector<CatColumn> columns;
  std::vector<CatForeignKey> foreignKeys;

  std::string selectList() const;
  std::string keyColumn() const;
  std::string label() const { return "Table " + className; }
  std::string failureFormat() const {
    return className + " Constructor [0x%08x], caught an exception";
  }
  std::string structSchema() const;
  std::string primaryWhere() const;
  ZelDBForeignKeyMap foreignKeyMap() const;
  int serialIndex() const;
  // The column that each key item names (stripped of blanks and tabs, any letter case).
  std::vector<int> keyColumnIndexes() const;

  // Natural-alignment layout of the row record.
  std::vector<std::size_t> fieldOffsets() const;
  std::size_t rowSize() const;
  std::size_t rowAlign() const;
  // Reserved area sizes of the binding, one per "u" column with a length.
  std::vector<std::size_t> reserveSizes() const;
};

struct CatOrderEntry {
  std::string className;
  int subsystem;
  std::string sql;
};

struct Catalogue {
  std::vector<CatOrderEntry> order;
  std::vector<CatTable> tables;

  const CatTable* find(const std::string& className) const;
  // The defined tables in revision-check order.
  std::vector<const CatTable*> visitOrder() const;
};

// The catalogue of this build (read once).
const Catalogue& catalogue();

std::size_t alignUp(std::size_t offset, std::size_t align);

#endif  // TESTS_CATALOGUE_H
