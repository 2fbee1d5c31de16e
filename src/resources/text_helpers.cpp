/*
 * Provides text helpers: writing and reading numbers, handling bar separators, putting %d numbers
 * into wide text, formatting times, mapping platform names and turning floats into ints clamped to
 * the int32 range. Number conversion uses the classic locale, so results do not change with the
 * user's locale.
 */
#include "resources/text_helpers.hpp"

#include <cmath>
#include <locale>
#include <pugixml.hpp>
#include <sstream>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/string_helpers.hpp"
#include "PRIMITIVES/text_numbers.hpp"
#include "platform/xc_file_system.hpp"

namespace VEX {
namespace {

// With the classic locale no grouping separators appear, so 12345 is written as "12345" in any
// locale.
template <typename CHAR> std::basic_string<CHAR> write_int(int32_t value) {
  std::basic_ostringstream<CHAR> stream;
  stream.imbue(std::locale::classic());
  stream << value;
  return stream.str();
}

// A stream that fails leaves no number: 0.
template <typename T, typename CHAR>
T read_number(const std::basic_string<CHAR> &text) {
  // Leading whitespace is skipped and reading stops at the first character that does not fit:
  // "42abc" gives 42 and "abc" gives 0. An int outside the int32 range also fails and gives 0.
  std::basic_istringstream<CHAR> stream(text);
  stream.imbue(std::locale::classic());
  T value = 0;
  stream >> value;
  return stream.fail() ? T(0) : value;
}

// Each '|' becomes the given text: "a|b" with "\n" gives "a\nb", and with "" gives "ab".
std::wstring replace_bars(const std::wstring &text, const wchar_t *with) {
  std::wstring result;
  for (const wchar_t unit : text)
    if (unit != L'|')
      result += unit;
    else
      result += with;
  return result;
}

// Truncates toward zero (3.9 gives 3, -3.9 gives -3); NaN gives 0, and values at or beyond ±2^31
// are clamped, since 2147483647 itself is not a float.
int32_t truncate_to_int(float value) {
  if (std::isnan(value))
    return 0;
  if (value <= -2147483648.0f)
    return INT32_MIN;
  if (value >= 2147483648.0f)
    return INT32_MAX;
  return static_cast<int32_t>(value);
}

} // namespace

bool file_exists(const std::string &path) {
  return XC_FILE_SYSTEM::exists(path) != 0;
}

std::string int_to_string(int32_t value) {
  return write_int<char>(value);
}

std::wstring int_to_wstring(int32_t value) {
  return write_int<wchar_t>(value);
}

int32_t string_to_int(const std::string &text) {
  return read_number<int32_t>(text);
}

float wstring_to_float(const std::wstring &text) {
  return read_number<float>(text);
}

std::string to_narrow(const std::wstring &text) {
  return wide_to_narrow(text);
}

// Replaces the two characters starting at index, such as a %d pair: "x%dy", 1, "7" gives "x7y". An
// index at the end appends; one past it returns the text unchanged.
std::wstring replace_at(const std::wstring &text, size_t index,
                        const std::wstring &replacement) {
  if (index > text.size())
    return text;
  std::wstring result = text;
  result.replace(index, 2, replacement);
  return result;
}

std::wstring remove_bars(const std::wstring &text) {
  return replace_bars(text, L"");
}

std::wstring bars_to_newlines(const std::wstring &text) {
  return replace_bars(text, L"\n");
}

// Numbers are used in order: "%d of %i" with {3, 10} gives "3 of 10"; once they run out the rest
// stay as written, so "%d %d" with {1} gives "1 %d".
std::wstring format_wide(const std::wstring &text,
                         const std::vector<int32_t> &numbers) {
  std::wstring result;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool sequence = text[i] == L'%' && i + 1 < text.size() &&
                          (text[i + 1] == L'd' || text[i + 1] == L'i');
    if (sequence && next < numbers.size()) {
      result += int_to_wstring(numbers[next++]);
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

// Example: 3725.5 seconds gives 1 hour, then 3725 % 3600 = 125, that is 2 minutes and 5 seconds.
void split_seconds(float seconds, int32_t &hours, int32_t &minutes,
                   int32_t &whole_seconds) {
  hours = truncate_to_int(seconds / 3600.0f);
  const int32_t rest = truncate_to_int(seconds) % 3600;
  minutes = rest / 60;
  whole_seconds = rest % 60;
}

std::wstring format_time(float seconds) {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t rest = 0;
  split_seconds(seconds, hours, minutes, rest);
  char text[64];
  // Fields are zero-padded to two digits, and hours appear only when non-zero: 125 gives "02:05"
  // and 3725 gives "01:02:05".
  if (hours != 0)
    format_c(text, sizeof text, "%0*i:%0*i:%0*i", 2, hours, 2, minutes, 2,
             rest);
  else
    format_c(text, sizeof text, "%0*i:%0*i", 2, minutes, 2, rest);
  return pugi::as_wide(text);
}

int32_t hot_spot_from_name(const std::string &name) {
  return hot_spot_by_name(name);
}

// Any code other than 1, 2 or 3 reads as "WINDOWS".
std::string platform_name(int32_t platform) {
  switch (platform) {
  case 1:
    return "OSX";
  case 2:
    return "IOS";
  case 3:
    return "ANDROID";
  default:
    return "WINDOWS";
  }
}

int32_t platform_from_letter(const std::string &text) {
  // Only the first letter counts, case-sensitively, so each name from platform_name maps back to
  // its code while "osx" gives 0.
  switch (text.empty() ? '\0' : text[0]) {
  case 'O':
    return 1;
  case 'I':
    return 2;
  case 'A':
    return 3;
  default:
    return 0;
  }
}

void floats_to_ints(float x, float y, int32_t &int_x, int32_t &int_y) {
  int_x = truncate_to_int(x);
  int_y = truncate_to_int(y);
}

void ints_to_floats(int32_t x, int32_t y, float &float_x, float &float_y) {
  float_x = static_cast<float>(x);
  float_y = static_cast<float>(y);
}

} // namespace VEX
