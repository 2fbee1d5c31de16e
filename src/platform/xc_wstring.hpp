// A growable wide string with UTF-8 conversions, offered by the engine.
//
// `length` counts the characters including the terminator (1 for an empty
// string, 0 before the first growth, when there is no buffer), `capacity` the
// characters the buffer holds; capacity >= length after every operation.
// Indexes and counts that reach past the text are cut to it; searches answer
// -1 when nothing is found. Text arguments are wide text (null reads as
// empty), another string, or UTF-8 text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VEX {

class XC_WSTRING {
public:
  // A text argument in any of its three forms.
  class TEXT {
  public:
    TEXT(const wchar_t *text);
    TEXT(const std::wstring &text);
    TEXT(const XC_WSTRING &text);
    TEXT(const char *utf8);
    TEXT(const TEXT &) = delete;
    TEXT &operator=(const TEXT &) = delete;

    std::wstring_view view;

  private:
    std::wstring converted;
  };

  wchar_t *text_buffer = nullptr;
  int32_t length = 0;
  int32_t capacity = 0;

  XC_WSTRING() = default;
  XC_WSTRING(const wchar_t *text);
  XC_WSTRING(const char *utf8);
  XC_WSTRING(const XC_WSTRING &other);
  XC_WSTRING(XC_WSTRING &&other) noexcept;
  XC_WSTRING &operator=(const XC_WSTRING &other);
  XC_WSTRING &operator=(XC_WSTRING &&other) noexcept;
  ~XC_WSTRING();

  // Makes room for `needed` characters, terminator included.
  void grow(int32_t needed);
  // Room for count characters and the terminator; answers `length`.
  int32_t reserve(int32_t count);

  void assign(const TEXT &text);
  void assign_part(const TEXT &text, int32_t index, int32_t count);
  void append(wchar_t character);
  void append(char character);
  void append(const TEXT &text);
  void append_part(const TEXT &text, int32_t index, int32_t count);
  XC_WSTRING concat(const TEXT &text) const;
  XC_WSTRING substring(int32_t index, int32_t count) const;
  void insert(int32_t index, const TEXT &text);
  void replace(int32_t index, int32_t count, const TEXT &text);
  void erase(int32_t index, int32_t count);
  int32_t resize(int32_t new_length, wchar_t fill);
  int32_t resize(int32_t new_length, char fill);
  void clear();
  void swap(XC_WSTRING &other) noexcept;

  int32_t find(const TEXT &text) const;
  int32_t find_last(const TEXT &text) const;
  int32_t find_char(wchar_t character) const;
  int32_t find_char(char character) const;
  int32_t find_last_char(wchar_t character) const;
  int32_t find_last_char(char character) const;
  // Negative, 0 or positive in code-unit order.
  int32_t compare(const TEXT &text) const;
  bool equals(const TEXT &text) const;
  bool differs(const TEXT &text) const;

  // The character at index, 0 outside the text.
  wchar_t at(int32_t index) const;
  // Never null.
  const wchar_t *c_str() const;
  int32_t max_length() const;
  bool is_empty() const;
  int32_t text_length() const;
  std::wstring_view view() const;

  // Copies up to count characters from index, without terminator; answers
  // how many were copied.
  int32_t copy_out(wchar_t *destination, int32_t count, int32_t index) const;
  // The UTF-8 form of the text from index, at most count bytes and never a
  // part of a character, without terminator; answers the bytes copied.
  int32_t copy_out_utf8(char *destination, int32_t count, int32_t index) const;
  std::string to_utf8() const;

private:
  int32_t characters() const { return length > 0 ? length - 1 : 0; }
  // A buffer of new_capacity characters holding the text.
  void reallocate(int32_t new_capacity);
  void splice(int32_t index, int32_t count, std::wstring_view text);
};

} // namespace VEX
