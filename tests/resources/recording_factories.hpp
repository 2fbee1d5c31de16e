// Texture and sound factories for the resource tests: no display, no audio.
//
// Textures and sounds are opaque tokens (distinct addresses that are never
// dereferenced). Images "decode" when their bytes start with "IMG", sounds
// when they start with "OggS". Each factory records what it was asked.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "resources/xc_sound_factory.hpp"
#include "resources/xc_texture_factory.hpp"

namespace resource_tests {

template <typename T> class TOKENS {
public:
  T *make() {
    tokens.push_back(std::make_unique<char>());
    return reinterpret_cast<T *>(tokens.back().get());
  }

private:
  std::vector<std::unique_ptr<char>> tokens;
};

class RECORDING_TEXTURES : public VEX::XC_TEXTURE_FACTORY {
public:
  RECORDING_TEXTURES() : default_texture(tokens.make()) {}

  VEX::XC_TEXTURE *texture_from_memory(const void *bytes,
                                       size_t count) override {
    images.emplace_back(static_cast<const char *>(bytes), count);
    if (count < 3 || std::memcmp(bytes, "IMG", 3) != 0)
      return default_texture;
    return tokens.make();
  }
  void release_texture(VEX::XC_TEXTURE *texture) override {
    released.push_back(texture);
  }
  VEX::XC_TEXTURE *get_default_texture() override { return default_texture; }

  // The bytes of every image asked for.
  std::vector<std::string> images;
  std::vector<VEX::XC_TEXTURE *> released;

private:
  TOKENS<VEX::XC_TEXTURE> tokens;
  VEX::XC_TEXTURE *default_texture;
};

class RECORDING_SOUNDS : public VEX::XC_SOUND_FACTORY {
public:
  struct MADE {
    VEX::XC_SOUND *sound;
    const void *bytes;
    std::string copy;
    int32_t buffer_count;
    bool whole;
  };

  VEX::XC_SOUND *create_sound(const void *bytes, int32_t byte_count,
                              int32_t buffer_count, bool whole) override {
    if (byte_count < 4 || std::memcmp(bytes, "OggS", 4) != 0)
      return nullptr;
    made.push_back({tokens.make(), bytes,
                    std::string(static_cast<const char *>(bytes),
                                static_cast<size_t>(byte_count)),
                    buffer_count, whole});
    return made.back().sound;
  }
  // As a sound decoded whole at its load: it reads its bytes no more.
  bool reads_its_bytes(const VEX::XC_SOUND *sound) override {
    for (const MADE &m : made)
      if (m.sound == sound)
        return !m.whole;
    return true;
  }
  // Checks that the bytes a stream decodes from are still there.
  int32_t remove_sound(VEX::XC_SOUND *sound) override {
    for (const MADE &m : made)
      if (m.sound == sound) {
        intact_at_removal.push_back(
            m.whole || std::memcmp(m.bytes, m.copy.data(), m.copy.size()) == 0);
        removed.push_back(sound);
        return 1;
      }
    return -1;
  }

  std::vector<MADE> made;
  std::vector<VEX::XC_SOUND *> removed;
  std::vector<bool> intact_at_removal;

private:
  TOKENS<VEX::XC_SOUND> tokens;
};

} // namespace resource_tests
