/*
 * split walks the text with find and copies out each field; the vector-returning form moves its
 * text into the appending form. The other helpers are per-character loops or stream conversions
 * under the classic locale.
 */
#include "PRIMITIVES/string_helpers.hpp"

#include <locale>
#include <sstream>

namespace VEX {

std::vector<std::string> split(std::string text, char separator, bool drop) {
  std::vector<std::string> fields;
  split(std::move(text), separator, drop, fields);
  return fields;
}

void split(std::string text, char separator, bool drop,
           std::vector<std::string> &out) {
  std::string::size_type start = 0;
  while (start < text.size()) {
    const std::string::size_type k = text.find(separator, start);
    if (k == std::string::npos) {
      out.push_back(text.substr(start));
      return;
    }
    // Without drop the length grows by one so the field keeps its separator: "a,b" gives "a," then
    // "b". A separator as the last character leaves start at size, so the loop ends without an
    // empty field.
    out.push_back(text.substr(start, k - start + (drop ? 0 : 1)));
    start = k + 1;
  }
}

int32_t count_spaces(const std::string &text) {
  int32_t count = 0;
  for (const char c : text)
    if (c == ' ')
      ++count;
  return count;
}

void replace_backslashes(std::string &text) {
  for (char &c : text)
    if (c == '\\')
      c = '/';
}

std::string wide_to_narrow(const std::wstring &text) {
  std::string narrow(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    narrow[i] = static_cast<char>(static_cast<uint32_t>(text[i]) & 0xFFu);
  return narrow;
}

std::wstring narrow_to_wide(const std::string &text) {
  std::wstring wide(text.size(), L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Going through int8_t sign-extends the byte: 0xE9 becomes -23 and then 0xFFE9.
    const auto byte = static_cast<int8_t>(text[i]);
    wide[i] = static_cast<wchar_t>(static_cast<uint16_t>(byte));
  }
  return wide;
}

int32_t hex_to_int(const std::string &text) {
  std::istringstream stream(text);
  // The classic locale keeps the process locale's facets out of the parse.
  stream.imbue(std::locale::classic());
  int32_t value = 0;
  stream >> std::hex >> value;
  return value;
}

std::wstring float_to_wstring(float value) {
  std::wostringstream stream;
  stream.imbue(std::locale::classic());
  stream << value;
  return stream.str();
}

std::wstring int_to_hex_wstring(int32_t value) {
  std::wostringstream stream;
  stream.imbue(std::locale::classic());
  // The cast makes the digits those of the 32-bit word: -1 gives ffffffff.
  stream << std::hex << static_cast<uint32_t>(value);
  return stream.str();
}

} // namespace VEX
