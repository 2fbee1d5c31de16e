// What the sound manager and the sound bank need of the resource manager:
// the sound list as an XML document and sounds by resource name, each taken
// with one reference and handed back.
//
// Null until the engine installs one; while it is null nothing loads.
#pragma once

#include <cstdint>
#include <string>

namespace pugi {
class xml_document;
}

namespace VEX {
class XC_SOUND;
}

namespace VEX_GF {

class G_SOUND_RESOURCES {
public:
  virtual ~G_SOUND_RESOURCES() = default;
  virtual pugi::xml_document *get_xml(const std::string &name) = 0;
  virtual void release_xml(const pugi::xml_document *document) = 0;
  // Null when the name is unknown or its data is not Ogg Vorbis.
  virtual VEX::XC_SOUND *get_sound(const std::string &name,
                                   int32_t buffer_count, bool streamed) = 0;
  virtual void release_sound(VEX::XC_SOUND *sound) = 0;
};

extern G_SOUND_RESOURCES *gSoundResources;

} // namespace VEX_GF
