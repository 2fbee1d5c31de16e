// One file of a loader's list: its path and its kind, from the first letter
// of the list's TYPE attribute.
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

// Kinds by letter: I image, S sound, M music, V video, X XML, anything else
// (or no letter) other.
enum XE_LOADER_TYPE : int32_t {
  LT_IMAGE = 0,
  LT_SOUND = 1,
  LT_MUSIC = 2,
  LT_VIDEO = 3,
  LT_XML = 4,
  LT_OTHER = 5,
};

struct XS_LOADER_ENTRY {
  std::string path;
  int32_t type = LT_OTHER;
};

// The kind of a TYPE attribute's first letter; '\0' for an empty or missing
// attribute.
int32_t loader_type_from_letter(char letter);

} // namespace VEX
