// The start's end of a level, as levelrun's check of the ends lists it: the
// water source is the special pipe the water itself enters from (the
// field's find_water_entry), also where it lies beside the other part of a
// two-cell starting pipe only. A final pipe that either edge of the screen
// cuts as play begins. And the final pipe of a world's last level under the
// pack background the field draws into its grid's top.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field_ends.hpp"
#include "game/field/field_host.hpp"
#include "game/field/level_field.hpp"
#include "game/field/null_field_view.hpp"
#include "game_field/field_builder.hpp"

namespace levelrun {
namespace {

std::vector<std::string> listed(const std::vector<END_CELL> &cells) {
  std::vector<std::string> lines;
  for (const END_CELL &item : cells)
    lines.push_back(item.what + " (" + std::to_string(item.cell.x) + ", " +
                    std::to_string(item.cell.y) + ")");
  return lines;
}

TEST(FieldEndsSource, IsTheSpecialPipeTheWaterEntersFrom) {
  game::LEVEL_DATA data = game::test::make_level(6, 4);
  // A two-cell starting pipe: part 0 at (3, 1), part 1 left of it at
  // (2, 1), beside the source's cell (1, 1).
  game::test::put_two_cell_pipe(data, 3, 1, 11, 180);
  data.cell(3, 1).isStarting = true;
  game::test::put_block(data, 0, 2, game::CELL_PIPE, 13);
  game::test::put_pipe(data, 5, 3, 1).isFinal = true;
  game::FIELD_HOST host;
  game::LEVEL_FIELD field(&host);
  field.setup(data);
  const std::vector<std::string> start =
      listed(end_cells(field, FIELD_END::START));
  ASSERT_GE(start.size(), 5u) << "the pipe, and the four cells of its source";
  EXPECT_EQ(start[0], "start pipe (3, 1)");
  const std::vector<std::string> source(start.end() - 4, start.end());
  EXPECT_EQ(source, (std::vector<std::string>{
                        "water source (0, 2)", "water source (0, 1)",
                        "water source (1, 1)", "water source (1, 2)"}));
}

// As play begins, a final pipe in sight shows whole: one that either edge of
// the screen cuts is a fault, one wholly on or wholly off the screen is not.
// The field, 30 columns on the 1024 screen, starts in its middle; its final
// pipe lies at one end and opens into the cell beside it, inwards.
TEST(FieldEndsSource, FinalPipeTheScreensEdgeCutsAsPlayBeginsIsAFault) {
  struct ROW {
    const char *where;
    int32_t finalColumn, finalAngle;
    float originX;
    const char *fault; // null for none
  };
  const ROW rows[] = {
      {"cut by the left edge", 0, 180, -25.0f,
       "final pipe (0, 2) runs off the 1024 x 768 screen at x -25 to 25, "
       "y 100 to 150"},
      {"cut by the right edge", 29, 0, -451.0f,
       "final pipe (29, 2) runs off the 1024 x 768 screen at x 999 to 1049, "
       "y 100 to 150"},
      {"whole at the left edge", 0, 180, 0.0f, nullptr},
      {"wholly off the left edge", 0, 180, -50.0f, nullptr},
      {"wholly off the right edge", 29, 0, -426.0f, nullptr},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.where);
    game::LEVEL_DATA data = game::test::make_level(30, 4);
    game::test::put_pipe(data, 15, 1, 1, 90).isStarting = true;
    game::test::put_pipe(data, row.finalColumn, 2, 1, row.finalAngle).isFinal =
        true;
    game::FIELD_HOST host;
    game::LEVEL_FIELD field(&host);
    field.setup(data);
    field.set_origin(row.originX, 0.0f);
    std::vector<std::string> expected;
    if (row.fault)
      expected.push_back(row.fault);
    EXPECT_EQ(end_faults(field, ENDS_MOMENT::PLAY_BEGINS, {}, 1024), expected);
  }
}

// A world's last level (15): its pack background, 1366 x 768, is drawn 40
// px lower than the others, into the grid's top row, showing anything in
// the given box around its centre.
class PACK_BACKGROUND_VIEW : public game::NULL_FIELD_VIEW {
public:
  explicit PACK_BACKGROUND_VIEW(game::SHOWN_BOX shown) : shown_(shown) {}
  float pack_background_height() const override { return 768.0f; }
  game::SHOWN_BOX pack_background_shown() const override { return shown_; }

private:
  game::SHOWN_BOX shown_;
};

class WORLD_END_HOST : public game::FIELD_HOST {
public:
  explicit WORLD_END_HOST(game::SHOWN_BOX shown) : shown_(shown) {}
  std::unique_ptr<game::FIELD_VIEW> create_view(game::LEVEL_DATA &) override {
    return std::make_unique<PACK_BACKGROUND_VIEW>(shown_);
  }
  int32_t screen_width() const override { return 1366; }
  int32_t level_number() const override { return 15; }
  // The level's own background is in the data.
  bool data_file_exists(const std::string &) const override { return true; }

private:
  game::SHOWN_BOX shown_;
};

TEST(FieldEndsSource, FinalPipeUnderThePackBackgroundIsAFault) {
  game::LEVEL_DATA data = game::test::make_level(6, 4);
  game::test::put_pipe(data, 2, 3, 1, 90).isStarting = true;
  // Opening down only, into (2, 1), which the background leaves free.
  game::test::put_pipe(data, 2, 0, 1, 90).isFinal = true;
  struct CASE {
    const char *picture;
    game::SHOWN_BOX shown;
    bool covers;
  };
  for (const CASE &c : {
           CASE{"wholly opaque", {-683.0f, -384.0f, 683.0f, 384.0f}, true},
           CASE{"its lowest 40 rows clear",
                {-683.0f, -384.0f, 683.0f, 344.0f},
                false},
       }) {
    SCOPED_TRACE(c.picture);
    WORLD_END_HOST host(c.shown);
    game::LEVEL_FIELD field(&host);
    field.setup(data);
    const VEX::XS_VECTOR2 end = field.end_origin();
    field.set_origin(end.x, end.y);
    std::vector<std::string> expected;
    if (c.covers) {
      const std::string bottom = std::to_string(int(end.y) + 40);
      expected.push_back("final pipe (2, 0) under the field's pack background "
                         "(0, " +
                         std::to_string(int(end.y) - 728) + ")-(1366, " +
                         bottom + ")");
    }
    EXPECT_EQ(end_faults(field, ENDS_MOMENT::AT_END_ORIGIN, {}, 1366),
              expected);
  }
}

} // namespace
} // namespace levelrun
