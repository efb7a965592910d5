// Base of every typed row description: one row's column values by name and in declaration order,
// the serial column's name, the primary-key items, and the class-wide lock under which each
// table's static description is filled once per process.
#ifndef DB_ZELDBROWBASE_H
#define DB_ZELDBROWBASE_H

#include <map>
#include <string>
#include <vector>

#include "Db/ZelDBDataType.h"
#include "Db/ZelDBSync.h"

class ZelDBRowBase {
 public:
  // The constructor and destructor are kept out of line (though defined here) so that the
  // constructors and destructors of the typed row descriptions stay small.
  __attribute__((noinline)) ZelDBRowBase()
      : m_isTyped(false), m_rowSem(nullptr), m_reservedWords{} {
    m_rowSem = new ZelSimpleDBSem(1);
  }
  ZelDBRowBase(const ZelDBRowBase&) = delete;

  // The class-wide lock: one for all tables and threads, not recursive.
  virtual void lock() { s_semColumnVec->wait(); }
  virtual void unLock() { s_semColumnVec->release(1); }

  __attribute__((noinline)) virtual ~ZelDBRowBase() {
    for (ZelDBDataTypeBase* value : m_columnVec) {
      if (value) delete value;
    }
    if (m_rowSem) {
      delete m_rowSem;
      m_rowSem = nullptr;
    }
  }

  virtual std::string getColumnName(const int& index) {
    return std::string(getColumnName_t2(index));
  }
  // The pointers stay owned by this row description.
  virtual std::vector<ZelDBDataTypeBase*> getData() { return m_columnVec; }
  virtual int getSerialColNum() = 0;
  virtual std::string getTableName() = 0;
  virtual std::string getPrimaryWhere() = 0;
  virtual std::vector<ZelDBDataTypeBase*> getPrimaryData() = 0;
  virtual std::string getStructDef() { return std::string(); }
  virtual void setTableName(std::string name) = 0;
  virtual const char* getColumnName_t2(const int& index) const = 0;
  virtual void pushColumnName(const char* name) = 0;
  virtual int getHeaderType() { return -1; }
  virtual int searchForeignKey(std::string /*name*/) { return 0; }
  // Row descriptions are never copied; assignment leaves the target as it is.
  virtual ZelDBRowBase& operator=(ZelDBRowBase& /*other*/) { return *this; }

  // The stored schema string: the type string with every "x" written "b".
  std::string fillForTime(const char* typeString) {
    std::string schema(typeString);
    for (char& c : schema) {
      if (c == 'x') c = 'b';
    }
    return schema;
  }

  bool m_isTyped;
  std::map<std::string, ZelDBDataTypeBase*> m_columnMap;  // refers to m_columnVec's objects
  std::vector<ZelDBDataTypeBase*> m_columnVec;            // owns the column values
  std::string m_serialColumn;
  std::vector<std::string> m_primaryKeyVec;
  ZelSimpleDBSem* m_rowSem;
  void* m_reservedWords[3];

  // Created by the platform, with one unit, before the first row description is built.
  static ZelSimpleDBSem* s_semColumnVec;
};

#endif  // DB_ZELDBROWBASE_H
