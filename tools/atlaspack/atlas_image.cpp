/*
 * Turns a finished layout into output. compose_atlas allocates a zeroed RGBA buffer of the
 * layout's size and copies each picture into its cell, extending the picture's edge pixels over
 * the padding border. atlas_description writes the matching XML, which lists each cell's id,
 * position and size. Both rely on a layout that leaves room for every cell plus its padding on all
 * sides.
 */
#include "atlaspack/atlas_image.hpp"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

#include <pugixml.hpp>

namespace atlaspack {

rgba_picture compose_atlas(const atlas_layout &layout,
                           const std::vector<const rgba_picture *> &pictures,
                           int padding) {
  rgba_picture atlas;
  atlas.width = layout.width;
  atlas.height = layout.height;
  // Four bytes per pixel, all zero, so any area outside the cells is transparent black.
  atlas.rgba.assign(static_cast<std::size_t>(atlas.width) * atlas.height * 4,
                    0);
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    const placed_cell &cell = layout.cells[i];
    const rgba_picture &picture = *pictures[i];
    // Each border pixel takes the nearest pixel of the picture.
    for (int y = -padding; y < cell.height + padding; ++y) {
      // Clamping the source coordinate makes border pixels copy the nearest edge pixel: with
      // padding 2, y = -2 and -1 read row 0, and y = height and height + 1 read the last row;
      // corners clamp both ways.
      const int source_y = std::clamp(y, 0, cell.height - 1);
      for (int x = -padding; x < cell.width + padding; ++x) {
        const int source_x = std::clamp(x, 0, cell.width - 1);
        const std::uint8_t *from =
            &picture.rgba[(static_cast<std::size_t>(source_y) * picture.width +
                           source_x) *
                          4];
        // cell.x and cell.y lie inside the border, so cell.x + x is never below 0 even though x
        // starts at -padding.
        std::uint8_t *to =
            &atlas.rgba[(static_cast<std::size_t>(cell.y + y) * atlas.width +
                         cell.x + x) *
                        4];
        std::memcpy(to, from, 4);
      }
    }
  }
  return atlas;
}

std::string atlas_description(const atlas_layout &layout) {
  std::vector<const placed_cell *> cells;
  for (const placed_cell &cell : layout.cells)
    cells.push_back(&cell);
  // Sorting by id makes the XML independent of the order of the layout's cells.
  std::sort(
      cells.begin(), cells.end(),
      [](const placed_cell *a, const placed_cell *b) { return a->id < b->id; });
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node images = document.append_child("images");
  for (const placed_cell *cell : cells) {
    pugi::xml_node image = images.append_child("image");
    image.append_attribute("id") = cell->id.c_str();
    image.append_attribute("aX") = cell->x;
    image.append_attribute("aY") = cell->y;
    image.append_attribute("aW") = cell->width;
    image.append_attribute("aH") = cell->height;
  }
  std::ostringstream out;
  // The document is indented with two spaces and saved as UTF-8, declaration first.
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

} // namespace atlaspack
