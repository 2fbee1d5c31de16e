#include "game/field/level_attributes.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace game {

namespace {

// The blanks that strtol and strtod skip in the "C" locale.
const char *skip_blanks(const char *text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
    ++text;
  return text;
}

} // namespace

int32_t read_level_int(const pugi::xml_attribute &attribute) {
  const char *text = skip_blanks(attribute.value());
  bool negative = false;
  if (*text == '+' || *text == '-')
    negative = *text++ == '-';
  int64_t value = 0;
  const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > limit)
      value = limit;
  }
  if (negative)
    value = -value;
  if (value > std::numeric_limits<int32_t>::max())
    value = std::numeric_limits<int32_t>::max();
  return int32_t(value);
}

float read_level_float(const pugi::xml_attribute &attribute) {
  const char *text = skip_blanks(attribute.value());
  bool negative = false;
  if (*text == '+' || *text == '-')
    negative = *text++ == '-';
  if (*text == '+' || *text == '-')
    return 0.0f;
  double value = 0.0;
  const auto result = std::from_chars(text, text + std::strlen(text), value,
                                      std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value) ||
      std::fabs(value) > std::numeric_limits<float>::max())
    return 0.0f;
  return float(negative ? -value : value);
}

bool read_level_bool(const pugi::xml_attribute &attribute) {
  const char first = attribute.value()[0];
  return first == '1' || first == 'T' || first == 't' || first == 'y' ||
         first == 'Y';
}

} // namespace game
