/*
 * A growable wide string kept in a heap buffer with a terminator: length counts the characters
 * plus that terminator, and capacity counts the wchar_t slots. Until the first edit the buffer may
 * be null, and c_str then answers an empty text. Every edit goes through splice, which clamps its
 * range, copies text that lies in its own buffer, grows through grow and moves the tail. Inputs
 * arrive as TEXT, which views a wide string or another XC_WSTRING, or converts UTF-8 with pugixml.
 * Searches answer -1 for not found.
 */
#include "platform/xc_wstring.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <utility>

#include <pugixml.hpp>

namespace VEX {
namespace {

std::wstring_view part_of(std::wstring_view text, int32_t index,
                          int32_t count) {
  // Both ends are clamped: on "hello", index -3 with count 5 gives the whole word, and index 3
  // with count 10 gives "lo".
  const size_t start = std::min<size_t>(std::max(index, 0), text.size());
  const size_t take = std::min<size_t>(std::max(count, 0), text.size() - start);
  return text.substr(start, take);
}

int32_t found(size_t position) {
  return position == std::wstring_view::npos ? -1
                                             : static_cast<int32_t>(position);
}

wchar_t widen(char character) {
  // The byte goes through unsigned char, so bytes above 127 keep their value instead of turning
  // negative.
  return static_cast<wchar_t>(static_cast<unsigned char>(character));
}

} // namespace

XC_WSTRING::TEXT::TEXT(const wchar_t *text)
    : view(text ? std::wstring_view(text) : std::wstring_view()) {}

XC_WSTRING::TEXT::TEXT(const std::wstring &text) : view(text) {}

XC_WSTRING::TEXT::TEXT(const XC_WSTRING &text) : view(text.view()) {}

// Only this constructor owns its text; the others just view theirs, which must outlive the TEXT.
// The view is set in the body, after converted exists. A null pointer gives an empty text.
XC_WSTRING::TEXT::TEXT(const char *utf8)
    : converted(utf8 ? pugi::as_wide(utf8) : std::wstring()) {
  view = converted;
}

XC_WSTRING::XC_WSTRING(const wchar_t *text) {
  assign(text);
}

XC_WSTRING::XC_WSTRING(const char *utf8) {
  assign(utf8);
}

XC_WSTRING::XC_WSTRING(const XC_WSTRING &other) {
  // A source with no buffer leaves the copy without one too.
  if (other.text_buffer)
    assign(other);
}

XC_WSTRING::XC_WSTRING(XC_WSTRING &&other) noexcept {
  swap(other);
}

XC_WSTRING &XC_WSTRING::operator=(const XC_WSTRING &other) {
  if (this != &other)
    assign(other);
  return *this;
}

XC_WSTRING &XC_WSTRING::operator=(XC_WSTRING &&other) noexcept {
  // The source receives this string's old buffer and frees it when it dies.
  swap(other);
  return *this;
}

XC_WSTRING::~XC_WSTRING() {
  delete[] text_buffer;
}

void XC_WSTRING::grow(int32_t needed) {
  // There is always room for at least the terminator.
  needed = std::max(needed, 1);
  if (text_buffer && capacity >= needed)
    return;
  // Each round grows capacity by about half: from 11 with 20 needed, it goes to 16, then 23. Where
  // a step gains nothing (capacity 1 or 2), it jumps straight to needed. Each step is capped at
  // INT_MAX.
  int32_t new_capacity = capacity == 0 ? needed : capacity;
  while (new_capacity < needed) {
    const int64_t next = (int64_t{new_capacity} - 1) * 3 / 2 + 1;
    new_capacity = next > new_capacity
                       ? static_cast<int32_t>(std::min<int64_t>(next, INT_MAX))
                       : needed;
  }
  reallocate(new_capacity);
}

void XC_WSTRING::reallocate(int32_t new_capacity) {
  // The kept characters are copied and the terminator rewritten, so length still counts it.
  auto *fresh = new wchar_t[new_capacity];
  const int32_t kept = characters();
  if (kept > 0)
    std::wmemcpy(fresh, text_buffer, kept);
  fresh[kept] = L'\0';
  delete[] text_buffer;
  text_buffer = fresh;
  capacity = new_capacity;
  length = kept + 1;
}

int32_t XC_WSTRING::reserve(int32_t count) {
  // Room for count characters plus the terminator, never less than the current length; the answer
  // is length, terminator included.
  const int32_t wanted = std::max(std::max(count, 0) + 1, length);
  // A buffer of exactly the wanted size, not the stepped growth.
  if (wanted > capacity || !text_buffer)
    reallocate(wanted);
  return length;
}

// Every change of the contents goes through here. The new text may lie in
// this string's own buffer, so it is copied before the buffer moves.
void XC_WSTRING::splice(int32_t index, int32_t count, std::wstring_view text) {
  const int32_t old_chars = characters();
  // Out-of-range edits are clamped into the text rather than refused.
  index = std::clamp(index, 0, old_chars);
  count = std::clamp(count, 0, old_chars - index);
  std::wstring keep;
  // Text inside this buffer, as in s.append(s), would be freed by grow, so it is copied into keep
  // first.
  if (text_buffer && text.data() >= text_buffer &&
      text.data() < text_buffer + capacity) {
    keep.assign(text);
    text = keep;
  }
  const int64_t new_chars = int64_t{old_chars} - count + text.size();
  grow(static_cast<int32_t>(std::min<int64_t>(new_chars + 1, INT_MAX)));
  const int32_t tail = old_chars - index - count;
  // For "abcdef" with splice(2, 1, "XY"), tail is 3: "def" moves from 3 to 4, XY lands at 2,
  // giving "abXYdef" with length 8. The ranges overlap, hence wmemmove.
  std::wmemmove(text_buffer + index + text.size(), text_buffer + index + count,
                tail);
  if (!text.empty())
    std::wmemcpy(text_buffer + index, text.data(), text.size());
  length = static_cast<int32_t>(new_chars) + 1;
  text_buffer[length - 1] = L'\0';
}

void XC_WSTRING::assign(const TEXT &text) {
  splice(0, characters(), text.view);
}

void XC_WSTRING::assign_part(const TEXT &text, int32_t index, int32_t count) {
  splice(0, characters(), part_of(text.view, index, count));
}

void XC_WSTRING::append(wchar_t character) {
  // A full buffer grows by ten slots at once, so appending one character at a time does not
  // reallocate on every call.
  if (!text_buffer || length >= capacity)
    grow(capacity + 10);
  splice(characters(), 0, std::wstring_view(&character, 1));
}

void XC_WSTRING::append(char character) {
  append(widen(character));
}

void XC_WSTRING::append(const TEXT &text) {
  splice(characters(), 0, text.view);
}

void XC_WSTRING::append_part(const TEXT &text, int32_t index, int32_t count) {
  splice(characters(), 0, part_of(text.view, index, count));
}

XC_WSTRING XC_WSTRING::concat(const TEXT &text) const {
  XC_WSTRING result(*this);
  result.append(text);
  return result;
}

XC_WSTRING XC_WSTRING::substring(int32_t index, int32_t count) const {
  XC_WSTRING result;
  result.assign_part(*this, index, count);
  return result;
}

void XC_WSTRING::insert(int32_t index, const TEXT &text) {
  splice(index, 0, text.view);
}

void XC_WSTRING::replace(int32_t index, int32_t count, const TEXT &text) {
  splice(index, count, text.view);
}

void XC_WSTRING::erase(int32_t index, int32_t count) {
  splice(index, count, std::wstring_view());
}

int32_t XC_WSTRING::resize(int32_t new_length, wchar_t fill) {
  // Negative lengths count as 0. "abc" resized to 5 with 'x' becomes "abcxx" and answers 6, the
  // length with terminator.
  new_length = std::max(new_length, 0);
  const int32_t old_chars = characters();
  if (new_length <= old_chars)
    splice(new_length, old_chars - new_length, std::wstring_view());
  else
    splice(old_chars, 0, std::wstring(new_length - old_chars, fill));
  return length;
}

int32_t XC_WSTRING::resize(int32_t new_length, char fill) {
  return resize(new_length, widen(fill));
}

void XC_WSTRING::clear() {
  // The buffer and its capacity are kept.
  if (!text_buffer)
    return;
  text_buffer[0] = L'\0';
  length = 1;
}

void XC_WSTRING::swap(XC_WSTRING &other) noexcept {
  std::swap(text_buffer, other.text_buffer);
  std::swap(length, other.length);
  std::swap(capacity, other.capacity);
}

int32_t XC_WSTRING::find(const TEXT &text) const {
  return found(view().find(text.view));
}

int32_t XC_WSTRING::find_last(const TEXT &text) const {
  return found(view().rfind(text.view));
}

int32_t XC_WSTRING::find_char(wchar_t character) const {
  return found(view().find(character));
}

int32_t XC_WSTRING::find_char(char character) const {
  return find_char(widen(character));
}

int32_t XC_WSTRING::find_last_char(wchar_t character) const {
  return found(view().rfind(character));
}

int32_t XC_WSTRING::find_last_char(char character) const {
  return find_last_char(widen(character));
}

int32_t XC_WSTRING::compare(const TEXT &text) const {
  const int result = view().compare(text.view);
  // The comparison is collapsed to -1, 0 or 1.
  return (result > 0) - (result < 0);
}

bool XC_WSTRING::equals(const TEXT &text) const {
  return view() == text.view;
}

bool XC_WSTRING::differs(const TEXT &text) const {
  return !equals(text);
}

wchar_t XC_WSTRING::at(int32_t index) const {
  // Outside the characters, the answer is L'\0'.
  return index >= 0 && index < characters() ? text_buffer[index] : L'\0';
}

const wchar_t *XC_WSTRING::c_str() const {
  return text_buffer ? text_buffer : L"";
}

// The characters that fit without growing, leaving one slot for the terminator.
int32_t XC_WSTRING::max_length() const {
  return std::max(capacity - 1, 0);
}

bool XC_WSTRING::is_empty() const {
  return length <= 1;
}

int32_t XC_WSTRING::text_length() const {
  // Stops at the first L'\0', so an embedded one makes this shorter than view().
  return static_cast<int32_t>(std::wcslen(c_str()));
}

std::wstring_view XC_WSTRING::view() const {
  return std::wstring_view(c_str(), characters());
}

int32_t XC_WSTRING::copy_out(wchar_t *destination, int32_t count,
                             int32_t index) const {
  if (!destination)
    return 0;
  // No terminator is written; the answer is the count copied.
  const std::wstring_view part = part_of(view(), index, count);
  if (!part.empty())
    std::wmemcpy(destination, part.data(), part.size());
  return static_cast<int32_t>(part.size());
}

int32_t XC_WSTRING::copy_out_utf8(char *destination, int32_t count,
                                  int32_t index) const {
  if (!destination || count <= 0)
    return 0;
  const std::string utf8 =
      pugi::as_utf8(std::wstring(part_of(view(), index, INT_MAX)));
  size_t take = std::min<size_t>(count, utf8.size());
  // Back off to the start of a character: continuation bytes are 10xxxxxx.
  while (take > 0 && take < utf8.size() &&
         (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80)
    --take;
  std::memcpy(destination, utf8.data(), take);
  return static_cast<int32_t>(take);
}

std::string XC_WSTRING::to_utf8() const {
  return pugi::as_utf8(std::wstring(view()));
}

} // namespace VEX
