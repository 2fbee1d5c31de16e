// Where pipe pieces get their pictures: the element atlas description, read
// from its file under the data folder once and kept for every later piece,
// and the atlas texture, one reference per picture, from the engine's
// resource manager (its default texture when the image is missing). Without
// a resource manager there is no texture: a piece then has a picture of the
// atlas entry's size that draws nothing.
#pragma once

#include <cstdint>
#include <string>

#include "game/field/element_atlas.hpp"

namespace VEX {
class XC_TEXTURE;
}

namespace game {

class PIPE_PICTURE_SOURCE {
public:
  static constexpr const char *ATLAS_FILE = "xml/atlas/game_elements_atlas.xml";
  static constexpr const char *TEXTURE_NAME =
      "graphics/main game_elements_atlas.png";

  // The data folder with or without a trailing '/'; empty means the data
  // folder of the engine's file system, or the current folder without one.
  explicit PIPE_PICTURE_SOURCE(std::string dataFolder = std::string());
  virtual ~PIPE_PICTURE_SOURCE() = default;
  PIPE_PICTURE_SOURCE(const PIPE_PICTURE_SOURCE &) = delete;
  PIPE_PICTURE_SOURCE &operator=(const PIPE_PICTURE_SOURCE &) = delete;

  // The description, read on the first call only: a missing or broken file
  // is not read again, and every entry then reads as zeros.
  const ELEMENT_ATLAS &atlas();
  int32_t atlas_reads() const { return atlasReads_; }

  // The atlas texture with one reference more; null without a resource
  // manager.
  virtual VEX::XC_TEXTURE *take_texture();
  // Gives back a reference that take_texture handed out.
  virtual void release_texture(VEX::XC_TEXTURE *texture);

  // The source of pieces made without one.
  static PIPE_PICTURE_SOURCE &shared();

private:
  std::string dataFolder_;
  ELEMENT_ATLAS atlas_;
  int32_t atlasReads_ = 0;
};

} // namespace game
