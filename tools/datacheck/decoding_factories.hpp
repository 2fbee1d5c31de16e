// Texture and sound factories that prove the data decodes, without a display
// or audio: a texture is the PNG decoded in full (its size kept), a sound
// the Ogg Vorbis stream decoded to its last sample. What cannot be decoded
// gives the default texture or no sound, as in the game.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "resources/xc_sound_factory.hpp"
#include "resources/xc_texture_factory.hpp"

namespace datacheck {

struct picture_size {
  int width = 0;
  int height = 0;
};

class DECODING_TEXTURES : public VEX::XC_TEXTURE_FACTORY {
public:
  DECODING_TEXTURES();
  VEX::XC_TEXTURE *texture_from_memory(const void *bytes,
                                       size_t count) override;
  void release_texture(VEX::XC_TEXTURE *texture) override;
  VEX::XC_TEXTURE *get_default_texture() override { return default_; }

  // The decoded size of a texture this factory made.
  picture_size size_of(const VEX::XC_TEXTURE *texture) const;

private:
  // Textures are distinct tokens, never dereferenced.
  VEX::XC_TEXTURE *make_token();
  std::vector<std::unique_ptr<char>> tokens_;
  std::map<const VEX::XC_TEXTURE *, picture_size> sizes_;
  VEX::XC_TEXTURE *default_;
};

class DECODING_SOUNDS : public VEX::XC_SOUND_FACTORY {
public:
  VEX::XC_SOUND *create_sound(const void *bytes, int32_t byte_count,
                              int32_t buffer_count, bool whole) override;
  int32_t remove_sound(VEX::XC_SOUND *sound) override;

private:
  std::vector<std::unique_ptr<char>> tokens_;
};

// Decodes a whole Ogg Vorbis stream; false when any part of it does not.
bool decodes_as_vorbis(const void *bytes, int32_t byte_count);

} // namespace datacheck
