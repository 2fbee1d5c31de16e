/*
 * Converts attribute values by looking each attribute up once: an absent one gives the caller's
 * fallback, while a present value, even an empty one, goes to the converter.
 */
#include "gui/gui_layout_values.hpp"

#include "PRIMITIVES/string_helpers.hpp"
#include "PRIMITIVES/text_numbers.hpp"

namespace VEX {

namespace {

// Only A to Z are shifted, so bytes above 127 compare exactly.
char ascii_lower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

bool same_name_ignoring_case(const char *a, const char *b) {
  for (; *a && *b; ++a, ++b)
    if (ascii_lower(*a) != ascii_lower(*b))
      return false;
  // Equal only when both strings ended together: BUTTON against BUTTON5 stops with one at '5' and
  // the other at its end, so the answer is false.
  return *a == *b;
}

bool has_attribute(const pugi::xml_node &element, const char *name) {
  return bool(element.attribute(name));
}

// An empty list of names answers true.
bool has_attributes(const pugi::xml_node &element,
                    std::initializer_list<const char *> names) {
  for (const char *name : names)
    if (!has_attribute(element, name))
      return false;
  return true;
}

int32_t attribute_int(const pugi::xml_node &element, const char *name,
                      int32_t fallback) {
  const pugi::xml_attribute value = element.attribute(name);
  return value ? text_to_int(value.value()) : fallback;
}

float attribute_float(const pugi::xml_node &element, const char *name,
                      float fallback) {
  const pugi::xml_attribute value = element.attribute(name);
  return value ? text_to_float(value.value()) : fallback;
}

bool attribute_flag(const pugi::xml_node &element, const char *name,
                    bool fallback) {
  const pugi::xml_attribute value = element.attribute(name);
  if (!value)
    return fallback;
  // A present but empty value reads its terminating null here, so it is false, not the fallback.
  const char first = value.value()[0];
  return first == '1' || first == 't' || first == 'T' || first == 'y' ||
         first == 'Y';
}

std::vector<std::string> number_list(const std::string &text) {
  return split(text, ' ', true);
}

int32_t list_int(const std::vector<std::string> &list, size_t index) {
  // Past the end reads 0: the list of "10 20" gives 0 for index 2.
  return index < list.size() ? text_to_int(list[index]) : 0;
}

float list_float(const std::vector<std::string> &list, size_t index) {
  return index < list.size() ? text_to_float(list[index]) : 0.0f;
}

XS_COLOR decimal_color(const std::string &text, XS_COLOR fallback) {
  XS_COLOR color = fallback;
  color.by_str(text);
  return color;
}

XS_COLOR hex_color(const std::string &text) {
  return color_from_hex(text);
}

} // namespace VEX
