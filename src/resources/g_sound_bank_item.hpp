// One sound of a sound bank's group: the resource it loads from, how the
// sound device is to decode it, and the sound once its group is loaded.
#pragma once

#include <cstdint>
#include <string>

namespace pugi {
class xml_node;
}

namespace VEX {
class XC_SOUND;
}

namespace VEX_GF {

struct G_SOUND_BANK_ITEM {
  // Its name in its group.
  std::string name;
  // Resource name of the Ogg Vorbis data.
  std::string path;
  // Read and kept; nothing plays it looped.
  uint8_t looped = 0;
  // Handed to the sound device: 1 decodes the sound whole at load.
  uint8_t streamed = 0;
  int32_t cnt_buffers = 0;
  // One reference of the resource manager's; null until loaded.
  VEX::XC_SOUND *sound = nullptr;

  // Reads the attributes name, path, streamed and looped (flags: true when
  // the value begins with 1, t, T, y or Y) and cnt_buffers (base 10).
  void load_xml(const pugi::xml_node &node);
  // Hands the sound's reference back and forgets it.
  void release();
};

} // namespace VEX_GF
