// Logging and the bounded copy of the stand-in platform.
#include "dbplatform/PlatformServices.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "dbplatform/StandIn.h"

void log_error(const char* file, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  char small[512];
  va_list copy;
  va_copy(copy, args);
  // Formats from a copy of the list into the stack buffer, so args stays unused for a second pass;
  // a null format is treated as empty.
  const int n = std::vsnprintf(small, sizeof(small), format ? format : "", copy);
  va_end(copy);
  std::string message;
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof(small)) {
    message.assign(small, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    message.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(&message[0], message.size(), format, args);
    message.resize(static_cast<std::size_t>(n));
  }
  va_end(args);

  // The event keeps both the raw format and the formatted text, and is entered before the line
  // goes to stderr.
  dbstandin::enter(dbstandin::Call::LogError, [&](dbstandin::Event& e) {
    e.text = file ? file : "";
    e.number = line;
    e.message = format ? format : "";
    e.formatted = message;
  });
  std::fprintf(stderr, "%s:%d: %s\n", file ? file : "?", line, message.c_str());
}

int strncpy_s(char* destination, std::size_t size, const char* source, std::size_t count) {
  // The call is entered before any argument check, so calls that return EINVAL or ERANGE reach it
  // too.
  dbstandin::enter(dbstandin::Call::StrncpyS, [&](dbstandin::Event& e) {
    e.object = destination;
    e.text = source ? source : "";
    e.number = static_cast<long>(size);
    e.count = static_cast<long>(count);
  });
  if (destination == nullptr || size == 0) return EINVAL;
  if (source == nullptr) {
    destination[0] = '\0';
    return EINVAL;
  }
  // strnlen stops at count; with size 8 and count 20, a source of 8 or more characters gives n 8,
  // so ERANGE and an empty destination, while count 5 copies five characters and the terminator.
  const std::size_t n = ::strnlen(source, count);
  if (n >= size) {
    destination[0] = '\0';
    return ERANGE;
  }
  std::memcpy(destination, source, n);
  destination[n] = '\0';
  return 0;
}
