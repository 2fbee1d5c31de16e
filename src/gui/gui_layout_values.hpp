// How the layout format's values are read (docs/layout.md): attributes and
// element texts as integers, floats, flags, number lists, pairs and colours,
// all in the "C" locale whatever the process locale is, and names compared
// without regard to ASCII case. Missing or malformed values read 0 (or the
// stated default); nothing is reported.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PRIMITIVES/xs_color.hpp"

namespace VEX {

// ASCII letters compared without case; every other byte exactly.
bool same_name_ignoring_case(const char *a, const char *b);

// Present with any value, the empty one included; names match exactly.
bool has_attribute(const pugi::xml_node &element, const char *name);
// Every one of them present.
bool has_attributes(const pugi::xml_node &element,
                    std::initializer_list<const char *> names);
// atoi rules; 0 when missing.
int32_t attribute_int(const pugi::xml_node &element, const char *name,
                      int32_t fallback = 0);
// atof rules; the fallback when missing.
float attribute_float(const pugi::xml_node &element, const char *name,
                      float fallback = 0.0f);
// True when the first character is 1, t, T, y or Y; the fallback when
// missing.
bool attribute_flag(const pugi::xml_node &element, const char *name,
                    bool fallback);

// The text cut at each single blank: a leading blank or two in a row give an
// empty entry (it reads 0 and shifts the later ones), a trailing one adds
// nothing, other white space does not separate.
std::vector<std::string> number_list(const std::string &text);
// Entry index of the list as an integer or float; 0 when missing.
int32_t list_int(const std::vector<std::string> &list, size_t index);
float list_float(const std::vector<std::string> &list, size_t index);

// Four integers alpha red green blue; fewer leave the fallback.
XS_COLOR decimal_color(const std::string &text, XS_COLOR fallback);
// One hexadecimal AARRGGBB word.
XS_COLOR hex_color(const std::string &text);

} // namespace VEX
