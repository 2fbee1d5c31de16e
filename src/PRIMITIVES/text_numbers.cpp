/*
 * Converts between numbers and text under one "C" locale object made on first use. Reads go
 * through the _l forms of strtod and strtol. Formatting switches the thread's locale around
 * vsnprintf and then back. The field readers split on blanks before converting each field.
 */
#include "PRIMITIVES/text_numbers.hpp"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <vector>

#include "PRIMITIVES/string_helpers.hpp"

namespace VEX {
namespace {

// Created once and never freed: it lives as long as the process.
locale_t c_locale() {
  // A function-local static, made by the first caller and shared by every later one.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

template <typename T, typename Read>
bool read_fields(const std::string &text, T *values, std::size_t count,
                 Read read) {
  const std::vector<std::string> fields = split(text, ' ', true);
  // The count is checked before any write, so a short text leaves values as they were, and fields
  // past count are ignored. split keeps empty fields, so "1  2" has three fields and the empty one
  // reads as 0.
  if (fields.size() < count)
    return false;
  for (std::size_t i = 0; i < count; ++i)
    values[i] = read(fields[i]);
  return true;
}

} // namespace

float text_to_float(const std::string &text) {
  return static_cast<float>(strtod_l(text.c_str(), nullptr, c_locale()));
}

int32_t text_to_int(const std::string &text) {
  const long value = strtol_l(text.c_str(), nullptr, 10, c_locale());
  if (value < INT32_MIN)
    return INT32_MIN;
  if (value > INT32_MAX)
    return INT32_MAX;
  return static_cast<int32_t>(value);
}

void format_c(char *out, std::size_t out_size, const char *format, ...) {
  if (out_size == 0)
    return;
  const locale_t previous = uselocale(c_locale());
  va_list args;
  va_start(args, format);
  std::vsnprintf(out, out_size, format, args);
  va_end(args);
  // Restores the thread's previous locale, so the switch stays inside this call.
  uselocale(previous);
}

void format_floats(char *out, std::size_t out_size, const float *values,
                   std::size_t count) {
  if (out_size == 0)
    return;
  out[0] = '\0';
  std::size_t used = 0;
  // Stops once only the terminator still fits. strlen measures what vsnprintf really wrote,
  // truncation included. {1, 2.5} gives "1.000 2.500".
  for (std::size_t i = 0; i < count && used + 1 < out_size; ++i) {
    format_c(out + used, out_size - used, i == 0 ? "%.*f" : " %.*f", 3,
             static_cast<double>(values[i]));
    used += std::strlen(out + used);
  }
}

bool read_floats(const std::string &text, float *values, std::size_t count) {
  return read_fields(text, values, count, text_to_float);
}

bool read_ints(const std::string &text, int32_t *values, std::size_t count) {
  return read_fields(text, values, count, text_to_int);
}

} // namespace VEX
