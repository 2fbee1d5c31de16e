// A texture atlas made up for tests: every id gets a rectangle of its own,
// filled with a colour of its own (rims, ids ending in "_frame", only along
// their border, so what lies under them shows through), so a drawn quad's
// texture coordinates, or a pixel read back from the screen, tell which
// picture it came from. It writes its description and picture into a data
// folder in the layout the game reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/field/element_atlas.hpp"
#include "platform/xs_image.hpp"

namespace field_view_test {

class SYNTHETIC_ATLAS {
public:
  // Rectangles are packed in rows of at most rowWidth pixels, one pixel
  // apart and away from the picture's edges.
  explicit SYNTHETIC_ATLAS(int32_t rowWidth = 1024) : rowWidth_(rowWidth) {}
  // A picture that is one id from edge to edge.
  static SYNTHETIC_ATLAS whole_picture(const std::string &id, int32_t width,
                                       int32_t height);

  // A later add of the same id adds a second child to the description.
  void add(const std::string &id, int32_t width = 50, int32_t height = 50);
  // Raw children put in the description before the rectangles.
  std::string extraChildren;

  std::string description() const;
  VEX::XS_IMAGE picture() const;
  // Writes <folder>/<descriptionPath> (when not empty) and the picture as
  // <folder>/<picturePath>.
  void write(const std::string &folder, const std::string &descriptionPath,
             const std::string &picturePath) const;

  // The id whose rectangle holds the picture point (u, v in fractions);
  // empty for none.
  std::string id_at(float u, float v) const;
  game::ATLAS_RECT rect(const std::string &id) const;
  int32_t width() const { return rowWidth_; }
  int32_t height() const;

  // Opaque ARGB colour of an id's pixels.
  static uint32_t colour_of(const std::string &id);

private:
  struct ENTRY {
    std::string id;
    int32_t x, y, width, height;
  };
  int32_t rowWidth_;
  int32_t cursorX_ = 1, cursorY_ = 1, rowHeight_ = 0;
  std::vector<ENTRY> entries_;
};

} // namespace field_view_test
