// The engine's small printf for wide text, used where numbers and names go
// into localised texts.
//
// Conversions: a doubled percent sign gives one "%"; %d and %i (optional "0"
// flag, width, "l" for a long argument) give decimal digits padded on the left
// with zeros or blanks, a negative number with its minus sign in front of the
// padding zeros; %f (optional "0", width, precision, "l") gives the C library's
// formatting of a double in the "C" locale; %s (optional width, "l") gives wide
// text padded on the left with blanks. Any other letter after "%" is written
// as it is and takes no argument; %u is not supported.
//
// At most capacity - 1 characters are written and the output is always
// terminated; the answer is the number of characters written. A null text for
// %s ends formatting at once: the output is cut where that conversion began and
// the answer is 0. Capacity 0 or a null format answers 0 and writes nothing.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace VEX {

int32_t wide_format(wchar_t *buffer, size_t capacity, const wchar_t *format,
                    va_list arguments);

int32_t wide_printf(wchar_t *buffer, size_t capacity, const wchar_t *format,
                    ...);

} // namespace VEX
