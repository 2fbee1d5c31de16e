// levelcheck asks the game's own rules: a click it lays a solution with is
// a click on the field where the game takes one, and its lint refuses what
// the game's load refuses.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/field/level_description.hpp"
#include "game/field/level_document_source.hpp"
#include "game/field/level_field.hpp"
#include "game/field/screen_geometry.hpp"
#include "game_field/field_builder.hpp"
#include "game_field/playable_level.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/level_check.hpp"

namespace levelcheck {
namespace {

// A straight piece clicked onto row 13 below a straight pipe, the field's
// top at the screen's top: the pointer's height inside the cell puts the
// click on the field's bottom row of pixels or just below it.
TEST(PlaceSolution, ClicksTheFieldDownToItsBottomRowAsTheGameDoes) {
  const struct {
    int32_t oy;
    const char *error;
  } rows[] = {
      {0, ""},
      {1, "placement: line 1: cell (1, 13) is off screen at (75, 651)"},
  };
  for (const auto &row : rows) {
    const int32_t y = game::CELL_SIZE * 13 + row.oy;
    SCOPED_TRACE("click at y " + std::to_string(y));
    game::LEVEL_DATA data = game::test::make_level(4, 20);
    game::test::put_pipe(data, 1, 12, 5, 90);
    CHECK_HOST host;
    game::LEVEL_FIELD field(&host);
    field.setup(data);
    field.set_origin(0.0f, 0.0f);
    tool_common::PLACEMENT straight;
    straight.type = 5;
    straight.angle = 90;
    straight.x = 1;
    straight.y = 13;
    straight.oy = row.oy;
    straight.line = 1;
    EXPECT_EQ(place_solution(field, host.pointer, {straight}), row.error);
    EXPECT_EQ(game::is_on_field(y), *row.error == '\0');
    if (*row.error == '\0') {
      EXPECT_EQ(host.pointer, VEX::XS_POINT(75, game::FIELD_BOTTOM));
    }
  }
}

// Level documents by resource name, as the game's resources give them.
class TEXT_SOURCE : public game::LEVEL_DOCUMENT_SOURCE {
public:
  explicit TEXT_SOURCE(const pugi::xml_document &document)
      : document_(document) {}
  const pugi::xml_document *get_xml(const std::string &) override {
    return &document_;
  }
  void release_xml(const pugi::xml_document *) override {}

private:
  const pugi::xml_document &document_;
};

// A coin cell's pipe is hidden until the player lays it: the load refuses
// a level whose start, source or final pipe stands on one, as play would
// find none, and levelcheck's lint gives the same reason.
TEST(LevelLoad, RefusesWhatLintRefusesForItsCoinCells) {
  const game::test::PLAYABLE_LEVEL at;
  const std::string coinSource = at.cell(1, 1) +
                                 "contentType='2' pipeType='13' pipeAngle='0'"
                                 " pipePartNumber='3' isSpecial='true'/>";
  const std::string coinFinal = at.cell(0, 2) +
                                "contentType='2' pipeType='5' isFinal='true'"
                                " isSpecial='true'/>";
  const struct {
    const char *what;
    std::string body;
    const char *reason; // null: the level loads
  } rows[] = {
      {"no coin", at.all(), nullptr},
      {"the source beside the start on a coin", at.all() + coinSource,
       "no water source beside the starting pipe"},
      {"the start on a coin",
       at.tape() + at.source() + at.start(0, "isSpecial='true'") +
           at.final_pipe(),
       "no starting pipe"},
      {"the final pipe on a coin", at.all() + coinFinal, "no final pipe"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        ("<level fieldWidth='6' fieldHeight='4' scrollingType='2'"
         " timeFor2Stars='90' timeFor3Stars='45'>" +
         row.body + "</level>")
            .c_str()));
    TEXT_SOURCE source(document);
    game::LEVEL_DESCRIPTION level;
    EXPECT_EQ(level.load(7, source), row.reason == nullptr) << level.error();
    const std::string linted = lint(document, 7);
    if (!row.reason) {
      EXPECT_EQ(linted, "");
      continue;
    }
    EXPECT_NE(level.error().find(std::string("cannot be won: ") + row.reason),
              std::string::npos)
        << level.error();
    EXPECT_NE(linted.find(std::string(": ") + row.reason), std::string::npos)
        << linted;
  }
}

} // namespace
} // namespace levelcheck
