// The engine's small text functions: cutting a text into fields, counting
// blanks, path slashes, and the plain conversions between narrow text, wide
// text and numbers.
//
// Narrow text is a byte string (UTF-8 in practice); wide text is wchar_t. The
// narrow/wide conversions here are byte-wise, not UTF-8 aware: they exist for
// texts known to be ASCII. Use pugixml's as_wide/as_utf8 for real text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VEX {

// Cuts text at every separator. With drop the separators are left out;
// without it every field but the last keeps its separator. Two separators in
// a row give an empty field, a leading one an empty first field; a trailing
// one adds no field, and an empty text gives no field.
std::vector<std::string> split(std::string text, char separator, bool drop);

// As above, appending the fields to out.
void split(std::string text, char separator, bool drop,
           std::vector<std::string> &out);

int32_t count_spaces(const std::string &text);

void replace_backslashes(std::string &text);

// Each unit keeps its low 8 bits.
std::string wide_to_narrow(const std::wstring &text);

// Each byte is widened as a signed 16-bit unit: bytes from 128 up become
// byte + 65280, not the Latin-1 code point. Kept because texts made by older
// versions were built this way.
std::wstring narrow_to_wide(const std::string &text);

// Reads a hexadecimal number the way a stream does: leading white space, an
// optional sign and 0x prefix, digits up to the first non-digit. 0 when there
// is no number; the nearest int32 limit when it does not fit.
int32_t hex_to_int(const std::string &text);

// Six significant digits, no trailing zeros, exponent form for large and small
// magnitudes (1.5 -> "1.5", 1234567 -> "1.23457e+06").
std::wstring float_to_wstring(float value);

// Lower-case hexadecimal without prefix; negative values as their 32-bit
// two's complement.
std::wstring int_to_hex_wstring(int32_t value);

} // namespace VEX
