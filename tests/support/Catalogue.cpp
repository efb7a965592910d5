/*
 * Reads a tab-separated catalogue dump into tables and a visit order, and derives from each table
 * the values the tests compare against: select list, key column, where clause, foreign-key map,
 * field offsets, row size and alignment. load walks the dump line by line. A "table" record opens
 * a CatTable that the later records fill until "end", while "order" records may appear anywhere.
 * catalogue() loads the dump file on its first call and returns the same object after that.
 */
#include "Catalogue.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Starts with one empty field, so an empty line still has a kind. A backslash takes the next
// character literally, except that "\t" becomes a tab; for example, x<TAB>a\tb yields {"x",
// "a<TAB>b"}.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      const char n = line[++i];
      fields.back() += n == 't' ? '\t' : n;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Trims spaces and tabs at both ends; an all-blank string gives an empty one.
std::string stripBlanks(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The token's first character is the letter and its remaining digits are the length, so "c20"
// gives 'c' and 20, and "i" gives length 0. An empty token throws from at(0).
CatColumn parseColumn(const std::vector<std::string>& f) {
  CatColumn c;
  c.name = f.at(1);
  c.token = f.at(2);
  c.clearing = f.size() > 3 ? f[3] : "";
  c.letter = c.token.at(0);
  c.length = c.token.size() > 1 ? std::stoul(c.token.substr(1)) : 0;
  return c;
}

// t is set again after each emplace_back, so a reallocation of tables never leaves it dangling.
// Any record other than "order" before the first table or after "end" throws. A missing field
// throws from at(), and a bad number throws from stoi.
Catalogue load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the catalogue dump " + path);
  Catalogue cat;
  CatTable* t = nullptr;
  std::string text;
  while (std::getline(in, text)) {
    const std::vector<std::string> f = splitFields(text);
    const std::string& kind = f[0];
    if (kind == "order") {
      cat.order.push_back({f.at(1), std::stoi(f.at(2)), f.at(3)});
    } else if (kind == "table") {
      cat.tables.emplace_back();
      t = &cat.tables.back();
      t->className = f.at(1);
      t->subsystem = std::stoi(f.at(2));
      t->sql = f.at(3);
    } else if (t == nullptr) {
      throw std::runtime_error("catalogue dump: '" + kind + "' outside a table");
    } else if (kind == "undefined") {
      t->defined = false;
      t->typedRow = f.at(1) == "typed_row";
    } else if (kind == "header") {
      t->header = f.at(1);
    } else if (kind == "line") {
      t->line = std::stoi(f.at(1));
    } else if (kind == "revision") {
      t->revision = f.at(1);
    } else if (kind == "types") {
      t->types = f.at(1);
    } else if (kind == "serial") {
      t->serial = f.at(1);
    } else if (kind == "order_by") {
      t->orderBy = f.at(1);
    } else if (kind == "key_column") {
      // The flag lets an explicit key column, even an empty one, take the place of the serial in
      // keyColumn().
      t->hasKeyColumn = true;
      t->keyColumnValue = f.at(1);
    } else if (kind == "key") {
      t->keys.push_back(f.at(1));
    } else if (kind == "column") {
      t->columns.push_back(parseColumn(f));
    } else if (kind == "fk") {
      t->foreignKeys.push_back({std::stoi(f.at(1)), f.at(2), f.at(3), f.at(4)});
    } else if (kind == "end") {
      t = nullptr;
    } else {
      throw std::runtime_error("catalogue dump: unknown record '" + kind + "'");
    }
  }
  return cat;
}

}  // namespace

// Rounds up to a multiple of align: alignUp(5, 4) = 8 and alignUp(8, 4) = 8.
std::size_t alignUp(std::size_t offset, std::size_t align) {
  return (offset + align - 1) / align * align;
}

// Text columns are checked before the letter; any letter not listed throws.
std::size_t CatColumn::size() const {
  if (fixedText()) return length;
  if (heapText()) return sizeof(char*);
  switch (letter) {
    case 'i':
      return 4;
    case 'f':
      return 4;
    case 'x':
    case 'b':
      return 8;
    case 't':
      return 60;
  }
  throw std::logic_error("bad token " + token);
}

std::size_t CatColumn::align() const {
  if (fixedText()) return 1;
  if (heapText()) return alignof(char*);
  return letter == 'x' || letter == 'b' ? 8 : 4;
}

// 'x' and 'b' share code 4, and every unlisted letter gives 6.
int CatColumn::typeCode() const {
  switch (letter) {
    case 'i':
      return 1;
    case 'f':
      return 2;
    case 'x':
    case 'b':
      return 4;
    case 't':
      return 5;
    default:
      return 6;
  }
}

// Names are joined by ", ", so no columns give "".
std::string CatTable::selectList() const {
  std::string s;
  for (const CatColumn& c : columns) s += (s.empty() ? "" : ", ") + c.name;
  return s;
}

std::string CatTable::keyColumn() const { return hasKeyColumn ? keyColumnValue : serial; }

// Each 'x' becomes 'b': "ixf" gives "ibf".
std::string CatTable::structSchema() const {
  std::string s = types;
  for (char& c : s) {
    if (c == 'x') c = 'b';
  }
  return s;
}

std::string CatTable::primaryWhere() const {
  std::string w;
  for (std::size_t i = 0; i < keys.size(); ++i) w += (i ? "AND " : "") + keys[i] + " = ?";
  return w;
}

// Consecutive entries with the same group form one constraint. When a new group starts, its
// referenced table's map is cleared, so for groups 1, 1, 2 all naming T, only group 2's pair is
// left under T.
ZelDBForeignKeyMap CatTable::foreignKeyMap() const {
  ZelDBForeignKeyMap map;
  for (std::size_t i = 0; i < foreignKeys.size(); ++i) {
    const CatForeignKey& fk = foreignKeys[i];
    if (i == 0 || foreignKeys[i - 1].group != fk.group) map[fk.references].clear();
    map[fk.references][fk.local] = fk.referenced;
  }
  return map;
}

// The name match is exact and case-sensitive; the result is -1 when serial is empty or not among
// the columns.
int CatTable::serialIndex() const {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!serial.empty() && columns[i].name == serial) return static_cast<int>(i);
  }
  return -1;
}

// Keys are trimmed and compared without regard to case. If several columns match, the last one
// wins; a key with no match gives -1.
std::vector<int> CatTable::keyColumnIndexes() const {
  std::vector<int> indexes;
  for (const std::string& k : keys) {
    int found = -1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (lower(columns[i].name) == lower(stripBlanks(k))) found = static_cast<int>(i);
    }
    indexes.push_back(found);
  }
  return indexes;
}

// Lays the columns out like a C struct: i (4 bytes), then x (8), then a 3-byte fixed text give
// offsets 0, 8 and 16.
std::vector<std::size_t> CatTable::fieldOffsets() const {
  std::vector<std::size_t> offsets;
  std::size_t at = 0;
  for (const CatColumn& c : columns) {
    at = alignUp(at, c.align());
    offsets.push_back(at);
    at += c.size();
  }
  return offsets;
}

std::size_t CatTable::rowAlign() const {
  std::size_t a = 1;
  for (const CatColumn& c : columns) a = std::max(a, c.align());
  return a;
}

// Continuing that example, the end at 19 rounds up to rowAlign 8, giving 24; no columns give 0.
std::size_t CatTable::rowSize() const {
  std::size_t end = 0;
  const std::vector<std::size_t> offsets = fieldOffsets();
  for (std::size_t i = 0; i < columns.size(); ++i) end = offsets[i] + columns[i].size();
  return alignUp(end, rowAlign());
}

// For length 1 or more this is length / 4 rounded up: 20 gives 5 and 21 gives 6.
std::vector<std::size_t> CatTable::reserveSizes() const {
  std::vector<std::size_t> sizes;
  for (const CatColumn& c : columns) {
    if (c.letter == 'u' && c.fixedText()) sizes.push_back((c.length - 1) / 4 + 1);
  }
  return sizes;
}

const CatTable* Catalogue::find(const std::string& className) const {
  for (const CatTable& t : tables) {
    if (t.className == className) return &t;
  }
  return nullptr;
}

// Order entries that name no loaded table are dropped, and duplicates are kept.
std::vector<const CatTable*> Catalogue::visitOrder() const {
  std::vector<const CatTable*> seq;
  for (const CatOrderEntry& e : order) {
    if (const CatTable* t = find(e.className)) seq.push_back(t);
  }
  return seq;
}

const Catalogue& catalogue() {
  // A function-local static, so it is initialised once; if load throws, the next call tries again.
  static const Catalogue cat = load(ZELDB_CATALOGUE_DUMP);
  return cat;
}
