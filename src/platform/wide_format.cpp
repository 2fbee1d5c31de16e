/*
 * wide_format walks the format once, copying plain characters through WIDE_OUTPUT, which keeps one
 * slot for the terminator and refuses characters once full. Each conversion is parsed for the zero
 * flag, width, precision and "l", then written by put_integer, put_float or put_text. The walk
 * stops at the first refused character, so the output is cut there. wide_printf only packs its
 * arguments into a va_list for wide_format.
 */
#include "platform/wide_format.hpp"

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <string>
#include <vector>

namespace VEX {
namespace {

// Widths are read up to this value; wider fields are cut by the capacity
// long before.
constexpr int32_t MAX_WIDTH = 100000000;

class WIDE_OUTPUT {
public:
  // limit is capacity - 1 so terminate always has a slot; capacity 0 would wrap, which wide_format
  // rules out before constructing.
  WIDE_OUTPUT(wchar_t *buffer, size_t capacity)
      : buffer(buffer), limit(capacity - 1) {}

  // False once the write limit is reached: formatting ends there.
  bool put(wchar_t c) {
    if (position >= limit)
      return false;
    buffer[position++] = c;
    return true;
  }

  bool put_repeated(wchar_t c, int64_t count) {
    for (int64_t i = 0; i < count; ++i)
      if (!put(c))
        return false;
    return true;
  }

  // Characters still accepted before the limit; put_float sizes its narrow text from it.
  size_t remaining() const { return limit - position; }
  size_t length() const { return position; }
  void terminate() { buffer[position] = L'\0'; }

private:
  wchar_t *buffer;
  size_t limit;
  size_t position = 0;
};

bool is_digit(wchar_t c) {
  return c >= L'0' && c <= L'9';
}

bool put_integer(WIDE_OUTPUT &out, int64_t value, int32_t width, bool zero) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic keeps the most negative int64_t correct: its magnitude 2^63
  // fits in uint64_t.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value)
                                : static_cast<uint64_t>(value);
  // At most 20 decimal digits for a 64-bit magnitude.
  wchar_t digits[24];
  int count = 0;
  // do-while so that zero still gives the digit "0".
  do {
    digits[count++] = static_cast<wchar_t>(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  // fill is zero or negative when the digits already fill the width, and put_repeated then writes
  // nothing. Example: -42, width 6, zero flag: fill 6 - 2 - 1 = 3, giving "-00042".
  const int64_t fill = int64_t{width} - count - (negative ? 1 : 0);
  if (!zero && !out.put_repeated(L' ', fill))
    return false;
  if (negative && !out.put(L'-'))
    return false;
  if (zero && !out.put_repeated(L'0', fill))
    return false;
  while (count > 0)
    if (!out.put(digits[--count]))
      return false;
  return true;
}

// The conversion runs from its "%" to the "f" and holds only "0", digits, "."
// and "l", so its narrow form is exact.
bool put_float(WIDE_OUTPUT &out, const wchar_t *conversion, const wchar_t *end,
               double value) {
  std::string narrow(conversion, end);
  // Made once and kept; uselocale changes only this thread, so a decimal comma of the process
  // locale stays out of the number. If newlocale failed, the current locale is used.
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  locale_t previous = c_locale ? uselocale(c_locale) : nullptr;
  // First call only measures. The buffer holds at most one character more than fits, plus a
  // terminator, so the copy below runs into the limit: needed 10, remaining 3 gives 5 bytes and 4
  // characters written.
  const int needed = std::snprintf(nullptr, 0, narrow.c_str(), value);
  std::vector<char> text;
  if (needed > 0) {
    text.resize(
        std::min<size_t>(static_cast<size_t>(needed), out.remaining() + 1) + 1);
    std::snprintf(text.data(), text.size(), narrow.c_str(), value);
  }
  if (previous)
    uselocale(previous);
  // The needed > 0 test keeps the loop off an empty vector when snprintf failed or wrote nothing.
  for (size_t i = 0; needed > 0 && text[i] != '\0'; ++i)
    if (!out.put(static_cast<unsigned char>(text[i])))
      return false;
  return true;
}

bool put_text(WIDE_OUTPUT &out, const wchar_t *text, int32_t width) {
  int64_t length = 0;
  // Length is counted only up to the width, as only the padding needs it; the text is then copied
  // whole.
  while (text[length] != L'\0' && length < width)
    ++length;
  if (!out.put_repeated(L' ', int64_t{width} - length))
    return false;
  for (; *text != L'\0'; ++text)
    if (!out.put(*text))
      return false;
  return true;
}

} // namespace

int32_t wide_format(wchar_t *buffer, size_t capacity, const wchar_t *format,
                    va_list arguments) {
  if (capacity == 0 || !format || !buffer)
    return 0;
  buffer[0] = L'\0';
  WIDE_OUTPUT out(buffer, capacity);

  const wchar_t *f = format;
  while (*f != L'\0') {
    if (*f != L'%') {
      if (!out.put(*f++))
        break;
      continue;
    }
    // start keeps the "%", so put_float receives the conversion with its flag, width and
    // precision.
    const wchar_t *start = f++;
    if (*f == L'%') {
      ++f;
      if (!out.put(L'%'))
        break;
      continue;
    }
    // Terminating here makes an early return below leave the buffer ending just before this
    // conversion.
    out.terminate();

    bool zero = false;
    if (*f == L'0') {
      zero = true;
      ++f;
    }
    int32_t width = 0;
    // Digits past MAX_WIDTH stop adding, so the width cannot overflow int32_t.
    for (; is_digit(*f); ++f)
      if (width < MAX_WIDTH)
        width = width * 10 + (*f - L'0');
    // The precision is skipped here; only %f uses it, through the raw conversion text.
    if (*f == L'.')
      for (++f; is_digit(*f); ++f) {
      }
    bool is_long = false;
    if (*f == L'l') {
      is_long = true;
      ++f;
    }
    // A format ending inside a conversion, such as "abc%5", keeps only what came before.
    if (*f == L'\0')
      break;
    const wchar_t conversion = *f++;

    bool more = true;
    switch (conversion) {
    case L'd':
    case L'i': {
      // A long argument is read as long and an int as int, then both widened to int64_t.
      const int64_t value =
          is_long ? va_arg(arguments, long) : va_arg(arguments, int);
      more = put_integer(out, value, width, zero);
      break;
    }
    case L'f':
      more = put_float(out, start, f, va_arg(arguments, double));
      break;
    case L's': {
      const wchar_t *text = va_arg(arguments, const wchar_t *);
      if (!text)
        return 0;
      more = put_text(out, text, width);
      break;
    }
    default:
      // An unknown letter is written bare: "%5x" gives "x", dropping its width and taking no
      // argument.
      more = out.put(conversion);
      break;
    }
    if (!more)
      break;
  }
  out.terminate();
  return static_cast<int32_t>(out.length());
}

int32_t wide_printf(wchar_t *buffer, size_t capacity, const wchar_t *format,
                    ...) {
  va_list arguments;
  va_start(arguments, format);
  const int32_t written = wide_format(buffer, capacity, format, arguments);
  va_end(arguments);
  return written;
}

} // namespace VEX
