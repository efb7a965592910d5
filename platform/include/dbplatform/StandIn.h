// Controls of the stand-in platform, for tests and for the revision-check program: what the
// access layer received (recording), failures on demand, and the per-table revision checks.
#ifndef DBPLATFORM_STANDIN_H
#define DBPLATFORM_STANDIN_H

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Db/ZelDBTable.h"
#include "dbplatform/DBtable.h"

namespace dbstandin {

// The platform calls that can be recorded and made to fail.
enum class Call {
  DBtableCreate,           // DBtable::DBtable
  SetOrderBy,              // DBtable::setOrderBy
  DataBindClearFirstTime,  // <table>::dataBindClearFirstTime
  SetExtIndicatorArray,    // ZelSimpleDBConnObject::setExtIndicatorArray
  AddObject,               // DBtran::addObject
  LogError,                // log_error (recorded before it writes)
  ChkRevision,             // <table>::chkRevision
  StrncpyS,                // strncpy_s
  SemaphoreCreate,         // ZelSemaphoreH::ZelSemaphoreH
  BindingDestroy,          // <table>::~<table>
};
const char* callName(Call call);

// One recorded call.
struct Event {
  Call call;
  const void* object = nullptr;  // the table, connection object or transaction called
  std::string text;              // sort order, class name, strncpy_s source, log_error file
  std::string message;           // log_error: the format, then the formatted message below
  std::string formatted;
  const void* pointer = nullptr;   // indicator array; table handed to addObject
  long number = 0;                 // log_error line; strncpy_s size; DBtable options
  long count = 0;                  // strncpy_s count
  std::uint32_t sectionOwner = 0;  // DBtable::DBCriticalSection's owner during the call
  bool sectionHeld = false;        // whether the calling thread held the section
};

// What an armed call does when its turn comes.
enum class Fault {
  Throw,       // throws InjectedFailure, a standard exception
  ThrowValue,  // throws InjectedValue, which is none
  BindMode2,   // sets the binding mode of the table it is made for to 2, then does its work
};

// What Fault::Throw throws.
class InjectedFailure : public std::runtime_error {
 public:
  explicit InjectedFailure(Call call);
  Call call() const { return m_call; }

 private:
  Call m_call;
};

// What Fault::ThrowValue throws: a plain value, which no handler of a standard exception
// catches.
struct InjectedValue {
  Call call;
};

// Recording is off until started; events() copies what was recorded since.
void startRecording();
void stopRecording();
std::vector<Event> events();
std::vector<Event> events(Call call);

// The nth next call of `call` (1 = the next one) meets `fault`, once. Fault::BindMode2 needs a
// call made for a table: the DBtable constructor, setOrderBy, dataBindClearFirstTime,
// setExtIndicatorArray, addObject, chkRevision or a binding's destructor.
void failOnCall(Call call, int nth = 1, Fault fault = Fault::Throw);
void clearFailures();

// Every table's chkRevision returns what the check gives; without one, 0. The check sees the
// complete binding (with null transaction in the revision check).
using RevisionCheck =
    std::function<int(const char* className, const char* revision, DBtable& table)>;
void setRevisionCheck(RevisionCheck check);
// chkRevision calls so far in this process.
unsigned long revisionChecks();

// Called by the per-table code below.
int chkRevision(const char* className, const char* revision, DBtable& table);
void dataBindClearFirstTime(DBtable& table, const char* className);
void bindingDestroy(DBtable& table, const char* className);

// Bindings constructed without a transaction are given this one by their DBtable part (null:
// none, the default), so that the library's own code, such as the revision check, can be made
// to register every binding it builds.
void setDefaultTransaction(DBtran* tran);
DBtran* defaultTransaction();

// Objects alive now: DBtable parts and platform semaphores.
long liveTables();
long liveSemaphores();

// Clears recording, failures, the revision check and the default transaction (the counter keeps
// counting).
void reset();

// Internal: lets a platform call fail when asked to and records it when recording. `describe`
// fills in the event; it runs only while recording, so that nothing is built otherwise. `table`
// is the table the call is made for, if any.
bool recording();
bool active();  // recording, or a failure armed
void enter(Call call, DBtable* table, Event&& event);
template <class Describe>
void enter(Call call, DBtable* table, Describe describe) {
  if (!active()) return;
  Event event;
  if (recording()) describe(event);
  enter(call, table, std::move(event));
}
template <class Describe>
void enter(Call call, Describe describe) {
  enter(call, nullptr, describe);
}
void countTable(int delta);
void countSemaphore(int delta);

}  // namespace dbstandin

// The storage of a typed row description's six statics, unfilled.
#define DBPLATFORM_TYPED_ROW_STATICS(Row)          \
  bool Row::s_isInitialized = false;               \
  int Row::m_type = 0;                             \
  std::string Row::structSchema;                   \
  std::vector<std::string> Row::m_staticColumnVec; \
  ZelDBForeignKeyMap Row::m_foreignKeyMap;         \
  std::string Row::m_name;

// The platform's part of a binding: its destructor (and so its virtual table), its revision check
// and bind preparation. When the destructor throws, its DBtable part is destroyed all the same.
#define DBPLATFORM_BINDING(T)                                                    \
  T::~T() { dbstandin::bindingDestroy(*this, #T); }                              \
  int T::chkRevision() { return dbstandin::chkRevision(#T, m_revision, *this); } \
  void T::dataBindClearFirstTime() { dbstandin::dataBindClearFirstTime(*this, #T); }

// The platform's part of one table: its binding's, and the storage of its typed row
// description's statics.
#define DBPLATFORM_TABLE(T) \
  DBPLATFORM_BINDING(T)     \
  DBPLATFORM_TYPED_ROW_STATICS(T##_t2)

#endif  // DBPLATFORM_STANDIN_H
