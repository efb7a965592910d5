// A format text wider than the 99 characters that a primitive value renders, defined apart
// from the tests that instantiate a column value type with it.
extern const char kWideIntFormat[] = "%0120d";
