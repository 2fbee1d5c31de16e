/*
 * Reads each attribute's text with the VEX text converters; floats are then screened, a non-finite
 * result becoming 0, and bools are judged by their first character alone.
 */
#include "game/field/level_attributes.hpp"

#include <cmath>

#include "PRIMITIVES/text_numbers.hpp"

namespace game {

int32_t read_level_int(const pugi::xml_attribute &attribute) {
  return VEX::text_to_int(attribute.value());
}

float read_level_float(const pugi::xml_attribute &attribute) {
  const float value = VEX::text_to_float(attribute.value());
  return std::isfinite(value) ? value : 0.0f;
}

bool read_level_bool(const pugi::xml_attribute &attribute) {
  const char first = attribute.value()[0];
  return first == '1' || first == 'T' || first == 't' || first == 'y' ||
         first == 'Y';
}

} // namespace game
