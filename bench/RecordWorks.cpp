// Records the allocations and releases of one warm run of every work (the counting allocator is
// linked in) and writes them as straight-line C++, the works' allocation floors:
//   dbtbl_record OUT.cpp
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Db/chkRevTables.h"
#include "Works.h"
#include "support/CountingAllocator.h"

namespace {

using countingAllocator::Call;
using countingAllocator::Operation;

constexpr std::size_t kOperationsPerFunction = 1000;  // keeps each function easy to compile

std::string functionOf(const char* work) {
  std::string name = std::string("replay_") + work;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

// The statement replaying `op`; `slot` is the variable that holds the allocation.
std::string statementOf(const Operation& op, std::size_t slot) {
  const std::string s = "s[" + std::to_string(slot) + "]";
  const std::string size = std::to_string(op.size);
  switch (op.call) {
    case Call::allocate: return s + " = ::operator new(" + size + ");";
    case Call::allocateArray: return s + " = ::operator new[](" + size + ");";
    case Call::release: return "::operator delete(" + s + ");";
    case Call::releaseArray: return "::operator delete[](" + s + ");";
    case Call::releaseSized: return "::operator delete(" + s + ", " + size + ");";
    case Call::releaseArraySized: return "::operator delete[](" + s + ", " + size + ");";
  }
  return {};
}

struct Recorded {
  const Work* work;
  std::vector<Operation> operations;
  long allocations = 0;
};

// The replay of each recording. An allocation's variable is reused once it is released, so
// that the variables stay as few as the allocations alive at once.
std::string replaysOf(const std::vector<Recorded>& recorded, long firstCalls) {
  std::string body, table;
  std::size_t variables = 1;
  for (const Recorded& r : recorded) {
    const std::string function = functionOf(r.work->name);
    std::vector<std::size_t> free, variableOf;
    std::size_t used = 0, parts = 0;
    for (std::size_t i = 0; i < r.operations.size(); ++i) {
      if (i % kOperationsPerFunction == 0) {
        if (i != 0) body += "}\n\n";
        body += "void " + function + "_" + std::to_string(parts++) + "() {\n";
      }
      const Operation& op = r.operations[i];
      std::size_t v;
      if (op.isRelease()) {
        v = variableOf[op.slot];
        free.push_back(v);
      } else {
        if (free.empty()) {
          v = used++;
        } else {
          v = free.back();
          free.pop_back();
        }
        if (variableOf.size() <= op.slot) variableOf.resize(op.slot + 1);
        variableOf[op.slot] = v;
      }
      body += "  " + statementOf(op, v) + "\n";
    }
    if (parts != 0) body += "}\n\n";
    if (used > variables) variables = used;
    body += "void " + function + "() {";
    for (std::size_t p = 0; p < parts; ++p) body += "\n  " + function + "_" + std::to_string(p) + "();";
    body += parts != 0 ? "\n}\n\n" : "}\n\n";
    table += "      {\"" + std::string(r.work->name) + "\", &" + function + ", " +
             std::to_string(r.allocations) + ", " + std::to_string(r.operations.size()) + "},\n";
  }
  return "// Written by dbtbl_record from one warm run of each work; rewritten by every build.\n"
         "#include <cstddef>\n#include <new>\n#include <string>\n\n#include \"Replays.h\"\n\n"
         "namespace {\n\n"
         "void* s[" + std::to_string(variables) + "];  // the allocations alive\n\n" +
         body + "}  // namespace\n\n" +
         "const long firstCheckAllocations = " + std::to_string(firstCalls) + ";\n\n" +
         "const Replay* replayOf(const std::string& work) {\n"
         "  static const Replay replays[] = {\n" + table + "  };\n"
         "  for (const Replay& replay : replays) {\n"
         "    if (work == replay.work) return &replay;\n"
         "  }\n"
         "  return nullptr;\n"
         "}\n";
}

// Writes `text` to `path` whole or not at all.
bool writeFile(const std::string& path, const std::string& text) {
  const std::string part = path + ".part";
  std::FILE* f = std::fopen(part.c_str(), "w");
  bool ok = f != nullptr && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f != nullptr) ok = std::fclose(f) == 0 && ok;
  ok = ok && std::rename(part.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::fprintf(stderr, "dbtbl_record: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    std::remove(part.c_str());
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
    return 2;
  }
  // Nothing has filled a static description yet: this is the first call in the process.
  countingAllocator::start();
  dbChkRevTbl();
  countingAllocator::stop();
  const long firstCalls = countingAllocator::allocations();

  std::vector<Recorded> recorded;
  for (const Work& work : works()) {
    Recorded r;
    r.work = &work;
    PreparedWork prepared(work);
    countingAllocator::startRecording();
    work.run();
    r.operations = countingAllocator::stopRecording();
    for (const Operation& op : r.operations) r.allocations += !op.isRelease();
    recorded.push_back(std::move(r));
  }
  return writeFile(argv[1], replaysOf(recorded, firstCalls)) ? 0 : 1;
}
