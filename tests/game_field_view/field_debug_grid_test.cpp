// The developer grid: its lines and middle marks, the cell labels and their
// culling, giving the line pictures back, and the grid behind the game's
// field view.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "effects_fixture.hpp"
#include "game/field/level_field.hpp"
#include "game/field_view/field_debug_grid.hpp"
#include "game/field_view/game_field_view.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

using field_view_test::DRAWN_SPRITE;

// The one picture every grid line is stretched from.
const std::string WHITE_PIXEL = FIELD_DEBUG_GRID::LINE_PICTURE;

struct FieldDebugGrid : test::EFFECTS_FIXTURE {
  // Hands out the digit font only under the grid's label font name.
  FONT_FINDER digits() {
    VEX::XC_FONT *font = &digits_font();
    return [font](const std::string &name) {
      return name == FIELD_DEBUG_GRID::LABEL_FONT ? font : nullptr;
    };
  }
  // The lines that are drawn thick, with their colour checked.
  static std::set<int32_t> thick_lines(const FIELD_DEBUG_GRID &grid) {
    std::set<int32_t> thick;
    for (const auto &entry : grid.lines()) {
      const VEX::XC_MESH &line = *entry.second;
      // Keys 0 to width are the vertical lines; the keys after them are horizontal.
      const bool vertical = entry.first <= grid.width();
      const float across = vertical ? line.width() : line.height();
      const float along = vertical ? line.height() : line.width();
      // Each line spans the whole grid, 50 px per cell along it.
      EXPECT_EQ(along, 50.0f * float(vertical ? grid.height() : grid.width()))
          << entry.first;
      // Thick means 2 px across; thin lines are checked for the other colour.
      if (across == 2.0f)
        thick.insert(entry.first);
      EXPECT_EQ(line.get_vertex_color(0),
                across == 2.0f ? 0xAA7FFF00u : 0x64FFFFFFu)
          << entry.first;
    }
    return thick;
  }
};

TEST_F(FieldDebugGrid, LinesRunAlongEveryBorderWithTheMiddleMarked) {
  FIELD_DEBUG_GRID tall;
  tall.set_size(15, 300);
  tall.build();
  // 15 × 300 cells: 16 vertical and 301 horizontal lines make 317.
  EXPECT_EQ(tall.lines().size(), 317u);
  // Fifteen columns have no middle border, so both borders of column 7 are thick; the horizontal
  // middle is key 16 + 150 = 166.
  EXPECT_EQ(thick_lines(tall), (std::set<int32_t>{7, 8, 166}));

  FIELD_DEBUG_GRID square;
  square.set_size(4, 4);
  square.build();
  // 4 × 4 gives 5 + 5 lines; the middles are vertical key 2 and horizontal key 5 + 2 = 7.
  EXPECT_EQ(square.lines().size(), 10u);
  EXPECT_EQ(thick_lines(square), (std::set<int32_t>{2, 7}));

  square.set_origin(100.0f, -30.0f);
  const VEX::XS_TRANSFORM3 *vertical = square.lines().at(3)->get_transform();
  // Vertical key 3 lies at 100 + 3 × 50 = 250 and starts at the grid's top.
  EXPECT_EQ(vertical->position.x, 250.0f);
  EXPECT_EQ(vertical->position.y, -30.0f);
  const VEX::XS_TRANSFORM3 *horizontal = square.lines().at(7)->get_transform();
  EXPECT_EQ(horizontal->position.x, 100.0f);
  // Horizontal key 7 is row border 2: −30 + 2 × 50 = 70.
  EXPECT_EQ(horizontal->position.y, 70.0f);
  EXPECT_EQ(square.cell_corner(3, 2), VEX::XS_VECTOR2(250.0f, 70.0f));
}

// Only cell (3, 12) lies in the label window here: columns left of 3 and
// rows above 12 are more than a cell off the screen.
TEST_F(FieldDebugGrid, ACellIsLabelledWithItsCoordinatesAboveItsCorner) {
  FIELD_DEBUG_GRID grid(digits());
  grid.set_size(4, 13);
  grid.build();
  grid.set_origin(-180.0f, -620.0f);
  grid.draw();
  const std::vector<DRAWN_SPRITE> drawn = sprites();
  // The expected label: 3 px right of the corner (−180 + 150) and 10 px above it (−620 + 600), the
  // column over the row.
  digits_font().draw_text(-180 + 150 + 3, -620 + 600 - 10, "3\n12");
  const std::vector<DRAWN_SPRITE> label = sprites();
  ASSERT_EQ(label.size(), 3u);
  // Lines are drawn first, then the label's glyphs.
  ASSERT_EQ(drawn.size(), grid.lines().size() + label.size());
  for (size_t i = 0; i < label.size(); ++i) {
    const DRAWN_SPRITE &glyph = drawn[grid.lines().size() + i];
    EXPECT_FLOAT_EQ(glyph.x, label[i].x) << i;
    EXPECT_FLOAT_EQ(glyph.y, label[i].y) << i;
  }
}

TEST_F(FieldDebugGrid, ACornerBelowTheWindowGetsNoLabelButItsLines) {
  FIELD_DEBUG_GRID grid(digits());
  grid.set_size(1, 1);
  grid.build();
  grid.set_origin(0.0f, 801.0f);
  grid.draw();
  const std::vector<DRAWN_SPRITE> drawn = sprites();
  // The one cell's four lines, with no label while the corner is at y 801.
  ASSERT_EQ(drawn.size(), 4u);
  for (const DRAWN_SPRITE &line : drawn)
    EXPECT_EQ(line.id, WHITE_PIXEL);
  grid.set_origin(0.0f, 800.0f);
  grid.draw();
  // At y 800 the corner counts as inside, adding the two glyphs of its "0" over "0" label.
  EXPECT_EQ(sprites().size(), 4u + 2u);
}

TEST_F(FieldDebugGrid, RebuildingAndDestructionGiveTheLinesBack) {
  const int32_t before = files.references(WHITE_PIXEL);
  {
    FIELD_DEBUG_GRID grid;
    grid.set_size(15, 300);
    grid.build();
    // One reference per line.
    EXPECT_EQ(files.references(WHITE_PIXEL), before + 317);
    grid.set_size(4, 4);
    grid.build();
    // Rebuilding gives back the 317 old lines' references and holds 10.
    EXPECT_EQ(files.references(WHITE_PIXEL), before + 10);
  }
  // The destructor gives the last ten back.
  EXPECT_EQ(files.references(WHITE_PIXEL), before);
}

class GRID_HOST : public test::TEST_FIELD_HOST {
public:
  // Gives the field the game's own view in place of the recording one, and keeps a pointer to
  // reach its grid.
  std::unique_ptr<FIELD_VIEW> create_view(LEVEL_DATA &level) override {
    auto made = std::make_unique<GAME_FIELD_VIEW>(*this, level);
    view = made.get();
    return made;
  }
  GAME_FIELD_VIEW *view = nullptr;
};

TEST_F(FieldDebugGrid, TheFieldViewSizesItAndMovesItWithTheField) {
  data = test::make_level(6, 8);
  test::put_pipe(data, 2, 7, 1, 0).isStarting = true;
  GRID_HOST gridHost;
  LEVEL_FIELD field(&gridHost);
  field.setup(data);
  ASSERT_NE(gridHost.view, nullptr);
  const FIELD_DEBUG_GRID &grid = gridHost.view->debug_grid();
  EXPECT_EQ(grid.width(), data.grid_width());
  EXPECT_EQ(grid.height(), data.grid_height());
  // Set-up sizes the grid to the level and puts its corner (0, 0) at the field's origin.
  EXPECT_EQ(grid.cell_corner(0, 0), field.origin());
  EXPECT_EQ(grid.lines().at(0)->get_transform()->position.x, field.origin().x);
  // Drains the sprites drawn during set-up, so only the grid's are counted.
  sprites();
  gridHost.view->draw_debug_grid();
  // One sprite per line and no label glyphs.
  EXPECT_EQ(sprites().size(), grid.lines().size());
}

} // namespace
} // namespace game
