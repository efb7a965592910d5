// Platform services used by the table library: logging and the bounded copy.
#ifndef DBPLATFORM_PLATFORMSERVICES_H
#define DBPLATFORM_PLATFORMSERVICES_H

#include <cstddef>

// Writes "file:line: message" to stderr; the message is formatted like printf.
void log_error(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Bounded copy: copies at most `count` characters of `source` into `destination`, which holds
// `size` bytes, and always terminates it. Never writes past `size`. Returns 0 on success;
// EINVAL for a null destination, a zero size or a null source, and ERANGE when the text does
// not fit (in both cases a non-null destination with a non-zero size is left empty).
int strncpy_s(char* destination, std::size_t size, const char* source, std::size_t count);

#endif  // DBPLATFORM_PLATFORMSERVICES_H
