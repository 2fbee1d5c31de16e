/*
 * Packs picture cells into one atlas by shelf packing. lay_out_atlas validates each request, sorts
 * the requests into a fixed order, and tries every power-of-two width from 64 to MAX_ATLAS_SIDE
 * through pack_at_width, keeping the layout with the smallest area. Each cell takes its picture
 * size plus padding on every side, and the placed coordinates point at the picture inside that
 * border.
 */
#include "atlaspack/atlas_layout.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace atlaspack {
namespace {

// Shelf packing at one width; nothing when the cells do not fit.
std::optional<atlas_layout>
pack_at_width(const std::vector<cell_request> &requests,
              const std::vector<std::size_t> &order, int width, int padding) {
  atlas_layout layout;
  layout.width = width;
  // Cells are stored at their request index, so the packing order never changes the output order.
  layout.cells.resize(requests.size());
  int shelf_x = 0, shelf_y = 0, shelf_height = 0;
  for (std::size_t index : order) {
    const cell_request &request = requests[index];
    const int outer_width = request.width + 2 * padding;
    const int outer_height = request.height + 2 * padding;
    // A cell wider than the whole atlas width can never fit at this width.
    if (outer_width > width)
      return std::nullopt;
    // When the next cell would overrun the row, a new shelf starts below the tallest cell of the
    // current one.
    if (shelf_x + outer_width > width) {
      shelf_y += shelf_height;
      shelf_x = 0;
      shelf_height = 0;
    }
    layout.cells[index] = {request.id, shelf_x + padding, shelf_y + padding,
                           request.width, request.height};
    shelf_x += outer_width;
    shelf_height = std::max(shelf_height, outer_height);
  }
  // The height rounds up to a multiple of 4: a content height of 130 gives (130 + 3) / 4 * 4 =
  // 132.
  layout.height = (shelf_y + shelf_height + 3) / 4 * 4;
  // The height limit is checked only after packing, because the shelves grow downwards without
  // bound.
  if (layout.height > MAX_ATLAS_SIDE)
    return std::nullopt;
  // The atlas is at least 4 pixels tall; with no requests the height would otherwise be 0.
  layout.height = std::max(layout.height, 4);
  return layout;
}

} // namespace

atlas_layout lay_out_atlas(const std::vector<cell_request> &requests,
                           int padding) {
  // Each request must fit alone with its border, or no width could hold it; this gives an error
  // naming the cell before any search.
  for (const cell_request &request : requests)
    if (request.width <= 0 || request.height <= 0 ||
        request.width + 2 * padding > MAX_ATLAS_SIDE ||
        request.height + 2 * padding > MAX_ATLAS_SIDE)
      throw std::runtime_error(
          request.id + ": a picture of " + std::to_string(request.width) + "x" +
          std::to_string(request.height) + " pixels cannot go into an atlas");
  // Tallest first, then widest, then by name, so the layout never depends
  // on the order the files were listed in.
  std::vector<std::size_t> order(requests.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const cell_request &l = requests[a], &r = requests[b];
    if (l.height != r.height)
      return l.height > r.height;
    if (l.width != r.width)
      return l.width > r.width;
    return l.id < r.id;
  });

  std::optional<atlas_layout> best;
  // Tries widths 64, 128, 256, 512, 1024, 2048 and 4096.
  for (int width = 64; width <= MAX_ATLAS_SIDE; width *= 2) {
    std::optional<atlas_layout> layout =
        pack_at_width(requests, order, width, padding);
    // Areas are compared as long; the strict less-than keeps the narrower width on a tie, since
    // narrower widths are tried first.
    if (layout && (!best || static_cast<long>(layout->width) * layout->height <
                                static_cast<long>(best->width) * best->height))
      best = std::move(layout);
  }
  if (!best)
    throw std::runtime_error("the pictures do not fit into one atlas of " +
                             std::to_string(MAX_ATLAS_SIDE) + "x" +
                             std::to_string(MAX_ATLAS_SIDE) + " pixels");
  return *best;
}

} // namespace atlaspack
