// Small text functions of the game and the engine: numbers to display text
// and back, numbers filled into localised templates, file tests, hot-spot
// and platform names.
//
// Numbers are written and read in the "C" locale whatever the user's locale
// is. Nothing here keeps state; every result is a new string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace VEX {

// True when a file or a folder is at the path (relative paths start in the
// current folder, the data folder).
bool file_exists(const std::string &path);

std::string int_to_string(int32_t value);
std::wstring int_to_wstring(int32_t value);
// Leading white space, an optional sign, decimal digits up to the first
// other character; 0 when the text does not begin with a number that fits.
int32_t string_to_int(const std::string &text);
// The same for a floating-point number; 0 when there is none.
float wstring_to_float(const std::wstring &text);

// The low 8 bits of each unit.
std::string to_narrow(const std::wstring &text);
// The two units at the index replaced by the replacement; an index beyond
// the end leaves the text as it is.
std::wstring replace_at(const std::wstring &text, size_t index,
                        const std::wstring &replacement);
std::wstring remove_bars(const std::wstring &text);
std::wstring bars_to_newlines(const std::wstring &text);

// Each "%d" or "%i" of the template takes the next number, left to right;
// inserted digits are never read as sequences of their own. Sequences left
// over when the numbers run out, "%s" and any other '%' stay as they are.
std::wstring format_wide(const std::wstring &text,
                         const std::vector<int32_t> &numbers);
template <typename... INTS>
std::wstring format_wide(const std::wstring &text, INTS... numbers) {
  return format_wide(text,
                     std::vector<int32_t>{static_cast<int32_t>(numbers)...});
}

// Hours, minutes and seconds of a duration, each truncated toward zero.
// Durations beyond the int range count as the nearest limit.
void split_seconds(float seconds, int32_t &hours, int32_t &minutes,
                   int32_t &whole_seconds);
// "hh:mm:ss", or "mm:ss" when the hours are 0; two digits at least each.
std::wstring format_time(float seconds);

// The mesh's hot-spot anchor of a name, "HS_MID" 0 to "HS_MR" 8; exact and
// case-sensitive; anything else 0.
int32_t hot_spot_from_name(const std::string &name);

// 1 "OSX", 2 "IOS", 3 "ANDROID", anything else "WINDOWS".
std::string platform_name(int32_t platform);
// By the first character: 'O' 1, 'I' 2, 'A' 3, anything else 0.
int32_t platform_from_letter(const std::string &text);

// Each truncated toward zero; beyond the int range the nearest limit, NaN 0.
void floats_to_ints(float x, float y, int32_t &int_x, int32_t &int_y);
void ints_to_floats(int32_t x, int32_t y, float &float_x, float &float_y);

} // namespace VEX
