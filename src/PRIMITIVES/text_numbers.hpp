// Numbers in the value types' text forms: blank-separated fields, printed
// with "%.3f" and read with the C runtime's atof/atoi prefix rules. Everything
// here uses the "C" locale whatever the process locale is, so a text written
// on one machine reads the same on every other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace VEX {

// The longest "%.3f" of any float ("-" + 39 digits + ".000") plus a blank.
constexpr std::size_t FLOAT_TEXT_WIDTH = 45;

// atof rules: leading white space, then the longest prefix that reads as a
// number; 0 when there is none.
float text_to_float(const std::string &text);

// atoi rules in base 10; values beyond 32 bits give the nearest int32 limit.
int32_t text_to_int(const std::string &text);

// Writes the values as "%.3f" fields separated by single blanks into out (of
// out_size bytes, always terminated; truncated if it is too small).
void format_floats(char *out, std::size_t out_size, const float *values,
                   std::size_t count);

// Cuts text at every blank and reads the first count fields into values.
// Answers false, leaving values untouched, when there are fewer fields.
bool read_floats(const std::string &text, float *values, std::size_t count);
bool read_ints(const std::string &text, int32_t *values, std::size_t count);

// snprintf under the "C" locale; the result is always terminated.
void format_c(char *out, std::size_t out_size, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

} // namespace VEX
