/*
 * Tests the atlas packer and the SVG renderer it draws from. lay_out_atlas places requested cells
 * with a padding band around each; the tests check bounds, spacing, independence from request
 * order, and refusal of cells that cannot fit. compose_atlas copies pictures into the layout and
 * fills each border from its own cell's edge pixels, which framed pictures expose because their
 * edge value differs from their fill. atlas_description's XML is read back with pugixml, and
 * render_svg_text is checked for size, straight alpha, colour spread into clear pixels, and
 * refusal of unsized or broken documents.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "atlaspack/atlas_image.hpp"
#include "atlaspack/atlas_layout.hpp"
#include "svgrender/svg_picture.hpp"

namespace {

using namespace atlaspack;

// A picture of one flat colour, its edge pixels marked with another.
rgba_picture framed_picture(int width, int height, uint8_t fill, uint8_t edge) {
  // Pixels are appended row by row, four bytes each, so the buffer matches the width * height * 4
  // layout that red_at indexes.
  rgba_picture picture{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool on_edge =
          x == 0 || y == 0 || x == width - 1 || y == height - 1;
      const uint8_t value = on_edge ? edge : fill;
      // All three colour channels get the same value, so the red byte alone tells edge from fill.
      picture.rgba.insert(picture.rgba.end(), {value, value, value, 255});
    }
  return picture;
}

uint8_t red_at(const rgba_picture &picture, int x, int y) {
  // Row-major RGBA: pixel (x, y) starts at byte (y * width + x) * 4; for example, (2, 1) in a
  // 6-wide picture starts at byte 32.
  return picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
}

TEST(atlas_layout, cells_and_their_borders_never_overlap_and_stay_inside) {
  std::vector<cell_request> requests;
  for (int i = 0; i < 40; ++i)
    requests.push_back(
        {"cell" + std::to_string(i), 10 + (i * 37) % 90, 8 + (i * 53) % 70});
  const int padding = 2;
  const atlas_layout layout = lay_out_atlas(requests, padding);
  ASSERT_EQ(layout.cells.size(), requests.size());
  for (size_t i = 0; i < layout.cells.size(); ++i) {
    const placed_cell &a = layout.cells[i];
    EXPECT_EQ(a.id, requests[i].id);
    EXPECT_EQ(a.width, requests[i].width);
    // The padding band around each cell, not just the cell, must lie inside the atlas.
    EXPECT_GE(a.x - padding, 0);
    EXPECT_GE(a.y - padding, 0);
    EXPECT_LE(a.x + a.width + padding, layout.width);
    EXPECT_LE(a.y + a.height + padding, layout.height);
    for (size_t j = i + 1; j < layout.cells.size(); ++j) {
      const placed_cell &b = layout.cells[j];
      // Each cell has a border padding wide, so neighbours need two paddings between them: with
      // padding 2, a cell ending at x 30 lets the next start at 34 at the earliest.
      const bool apart = a.x + a.width + 2 * padding <= b.x ||
                         b.x + b.width + 2 * padding <= a.x ||
                         a.y + a.height + 2 * padding <= b.y ||
                         b.y + b.height + 2 * padding <= a.y;
      EXPECT_TRUE(apart) << a.id << " and " << b.id << " come too close";
    }
  }
}

TEST(atlas_layout, does_not_depend_on_the_order_of_the_pictures) {
  const std::vector<cell_request> forward = {
      {"a", 30, 20}, {"b", 30, 20}, {"c", 12, 40}};
  const std::vector<cell_request> backward = {
      {"c", 12, 40}, {"b", 30, 20}, {"a", 30, 20}};
  const atlas_layout one = lay_out_atlas(forward, 2);
  const atlas_layout two = lay_out_atlas(backward, 2);
  // Equal descriptions mean the same cells at the same places, whichever order the requests came
  // in.
  EXPECT_EQ(atlas_description(one), atlas_description(two));
}

TEST(atlas_layout, refuses_what_cannot_fit) {
  // A side of MAX_ATLAS_SIDE plus its padding cannot fit, and a zero width is an empty cell; both
  // throw.
  EXPECT_THROW(lay_out_atlas({{"huge", MAX_ATLAS_SIDE, 10}}, 2),
               std::runtime_error);
  EXPECT_THROW(lay_out_atlas({{"empty", 0, 10}}, 2), std::runtime_error);
}

TEST(atlas_image, border_repeats_the_edge_pixels_of_its_own_cell) {
  const int padding = 2;
  const rgba_picture first = framed_picture(6, 5, 100, 200);
  const rgba_picture second = framed_picture(4, 7, 10, 50);
  const atlas_layout layout =
      lay_out_atlas({{"first", 6, 5}, {"second", 4, 7}}, padding);
  // The pictures are passed in the same order as layout.cells.
  const rgba_picture atlas = compose_atlas(layout, {&first, &second}, padding);
  for (size_t i = 0; i < 2; ++i) {
    const placed_cell &cell = layout.cells[i];
    const uint8_t edge = i == 0 ? 200 : 50;
    for (int d = 1; d <= padding; ++d) {
      // Each step d outward from an edge, taken at row or column 2 of the cell, must repeat that
      // edge's value; the corner check shows that border corners take the corner pixel too.
      EXPECT_EQ(red_at(atlas, cell.x - d, cell.y + 2), edge) << cell.id;
      EXPECT_EQ(red_at(atlas, cell.x + cell.width - 1 + d, cell.y + 2), edge);
      EXPECT_EQ(red_at(atlas, cell.x + 2, cell.y - d), edge);
      EXPECT_EQ(red_at(atlas, cell.x + 2, cell.y + cell.height - 1 + d), edge);
      EXPECT_EQ(red_at(atlas, cell.x - d, cell.y - d), edge); // corner
    }
    // Two pixels in from the corner lies inside the frame, so it keeps the fill.
    EXPECT_EQ(red_at(atlas, cell.x + 2, cell.y + 2), i == 0 ? 100 : 10);
  }
}

TEST(atlas_image, description_lists_every_cell_by_id) {
  const atlas_layout layout =
      lay_out_atlas({{"water_2", 50, 24}, {"water_1", 24, 50}}, 2);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(atlas_description(layout).c_str()));
  const pugi::xml_node images = document.child("images");
  // water_1 comes first although it was requested second, so the description lists cells by id,
  // while layout.cells keeps request order: cells[0] is water_2.
  const pugi::xml_node first = images.first_child();
  EXPECT_STREQ(first.attribute("id").as_string(), "water_1");
  EXPECT_EQ(first.attribute("aW").as_int(), 24);
  EXPECT_EQ(first.attribute("aH").as_int(), 50);
  const pugi::xml_node second = first.next_sibling();
  EXPECT_STREQ(second.attribute("id").as_string(), "water_2");
  EXPECT_EQ(second.attribute("aX").as_int(), layout.cells[0].x);
  EXPECT_EQ(second.attribute("aY").as_int(), layout.cells[0].y);
}

TEST(svg_picture, renders_at_the_documents_size_with_straight_alpha) {
  const svgrender::svg_picture picture = svgrender::render_svg_text(
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'>"
      "<rect width='5' height='6' fill='#ff8000' fill-opacity='0.5'/></svg>",
      "half");
  ASSERT_EQ(picture.width, 10);
  ASSERT_EQ(picture.height, 6);
  // Straight alpha: the half-opaque orange keeps its full colour values (255, 128, 0), with alpha
  // near 128, rather than colours scaled by alpha.
  const uint8_t *left = &picture.rgba[0];
  EXPECT_EQ(left[0], 255);
  EXPECT_NEAR(left[1], 128, 1);
  EXPECT_EQ(left[2], 0);
  EXPECT_NEAR(left[3], 128, 1);
  // Byte 39 is the alpha of pixel 9 in row 0, which lies outside the 5-wide rectangle.
  EXPECT_EQ(picture.rgba[9 * 4 + 3], 0); // right half clear
  EXPECT_THROW(svgrender::render_svg_text(
                   "<svg xmlns='http://www.w3.org/2000/svg'/>", "sizeless"),
               std::runtime_error);
  EXPECT_THROW(svgrender::render_svg_text("<svg", "broken"),
               std::runtime_error);
}

TEST(svg_picture, clear_pixels_carry_the_colour_of_the_nearest_drawn_one) {
  // Two colours side by side with clear space between and around them.
  const svgrender::svg_picture picture = svgrender::render_svg_text(
      "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='4'>"
      "<rect x='1' width='3' height='4' fill='#ff8000'/>"
      "<rect x='8' width='2' height='4' fill='#0040ff'/></svg>",
      "two");
  // Row 1 starts at pixel 12 of the 12-wide picture; the lambda returns a pointer to pixel x in
  // that row.
  auto pixel = [&](int x) { return &picture.rgba[(12 + x) * 4]; }; // row 1
  // Pixels 0, 4 and 5 are clear but lie nearer the orange rectangle at x 1 to 3, so they carry its
  // colour; pixels 7, 10 and 11 lie nearer the blue one at x 8 to 9.
  for (int x : {0, 4, 5}) {
    EXPECT_EQ(pixel(x)[3], 0) << x;
    EXPECT_EQ(pixel(x)[0], 255) << x;
    EXPECT_EQ(pixel(x)[1], 128) << x;
  }
  for (int x : {7, 10, 11}) {
    EXPECT_EQ(pixel(x)[3], 0) << x;
    EXPECT_EQ(pixel(x)[2], 255) << x;
    EXPECT_EQ(pixel(x)[1], 64) << x;
  }
  // Nothing drawn: nothing to spread.
  const svgrender::svg_picture empty = svgrender::render_svg_text(
      "<svg xmlns='http://www.w3.org/2000/svg' width='3' height='3'/>",
      "empty");
  // With no drawn pixel there is no colour to spread, so every byte, colour included, stays zero.
  for (uint8_t value : empty.rgba)
    EXPECT_EQ(value, 0);
}

} // namespace
