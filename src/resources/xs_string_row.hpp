// One row of the string table: its number in sheet order (from 1), its key
// and its text (UTF-8). A field the row's cells do not reach keeps the text
// "Value not loaded".
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

struct XS_STRING_ROW {
  static constexpr const char *NOT_LOADED = "Value not loaded";

  int32_t row = 0;
  std::string key = NOT_LOADED;
  std::string text = NOT_LOADED;
};

} // namespace VEX
