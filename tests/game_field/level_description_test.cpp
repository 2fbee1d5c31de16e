/*
 * Tests how LEVEL_DESCRIPTION reads level XML: attribute parsing, where cells go and how
 * multi-cell contents are checked, which levels are refused, how coin pipes are hidden and how
 * obstacles are turned. Most tests parse text through load_text. That helper also writes the
 * accepted data back with write_level_document and reloads it, so every level that loads must come
 * back the same, compared as the text level_meaning builds. Tests that load by level number go
 * through TEXT_SOURCE, which logs each requested name and counts documents still held. Obstacle
 * tests build fields with the test helpers and pass randomize_obstacle_angles a fixed draw
 * function.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "field_builder.hpp"
#include "game/field/level_description.hpp"
#include "game/field/level_file_writer.hpp"
#include "game/field/null_level_document_source.hpp"
#include "game/field/pipe_kinds.hpp"
#include "playable_level.hpp"

namespace game {
namespace {

// Level documents by resource name, parsed from text; text that does not
// parse is missing, as the resource manager answers it.
class TEXT_SOURCE : public LEVEL_DOCUMENT_SOURCE {
public:
  // Stores the parsed document under the resource name for the level number. Text that fails to
  // parse is dropped, so get_xml later answers nullptr for that level. A later add that parses
  // replaces an earlier one; one that fails keeps it.
  void add(int32_t level, const std::string &text) {
    auto document = std::make_unique<pugi::xml_document>();
    if (document->load_string(text.c_str()))
      documents_[LEVEL_DESCRIPTION::resource_name(level)] = std::move(document);
  }
  // Every name is recorded, misses included, so a test can check the exact resource path. Only a
  // hit raises held_.
  const pugi::xml_document *get_xml(const std::string &name) override {
    asked_.push_back(name);
    const auto found = documents_.find(name);
    if (found == documents_.end())
      return nullptr;
    ++held_;
    return found->second.get();
  }
  // Does not check which document comes back, so held_ returns to 0 only if the loader releases
  // exactly once per successful get_xml.
  void release_xml(const pugi::xml_document *) override { --held_; }

  // Public so tests can read them directly: asked_ in request order, held_ as documents handed out
  // minus those released.
  std::vector<std::string> asked_;
  int held_ = 0;

private:
  // Owns the parsed documents. A pointer from get_xml stays valid until its entry is replaced or
  // the source is destroyed.
  std::map<std::string, std::unique_ptr<pugi::xml_document>> documents_;
};

// What a cell means to the game: the fields of its content, the start and
// final flags of a pipe.
std::string cell_meaning(const FIELD_CELL &cell) {
  // Prints only the fields that matter for the content type. An obstacle's pipe fields, a pipe's
  // obstacle fields and everything on an empty cell except its type are left out of round-trip
  // comparisons.
  std::ostringstream text;
  text << "content " << cell.contentType;
  if (cell.contentType == CELL_EMPTY)
    return text.str();
  if (cell.contentType == CELL_PIPE)
    text << " pipe " << cell.pipeType << " at " << cell.pipeAngle << " part "
         << cell.pipePartNumber << (cell.isStarting ? " starting" : "")
         << (cell.isFinal ? " final" : "");
  else
    text << " obstacle " << cell.obstacleType << " at " << cell.obstacleAngle
         << " part " << cell.obstaclePartNumber;
  text << " money " << cell.givesMoney << (cell.isSpecial ? " special" : "")
       << (cell.isDestructible ? " destructible" : "");
  return text.str();
}

// Flattens a whole level into text, so two levels compare in one EXPECT_EQ and a failure shows the
// differing line. The grid is walked with grid_width and grid_height, column by column.
std::string level_meaning(const LEVEL_DATA &data) {
  std::ostringstream text;
  text << data.fieldWidth << "x" << data.fieldHeight << " scrolling "
       << data.scrollingType << " bonus " << data.percentOfBonusPipesOnTape
       << " stars " << data.timeFor2Stars << " " << data.timeFor3Stars
       << " water " << data.stepOfWaterFlowingOut << "\n";
  // availablePipes and additionalTasks are iterated in key order, so equal maps always print the
  // same text.
  for (const auto &[type, on] : data.availablePipes)
    text << "pipe" << type << "=" << on << " ";
  for (const auto &[task, value] : data.additionalTasks)
    text << "task" << task << "=" << value << " ";
  text << "\n";
  for (int32_t x = 0; x < data.grid_width(); ++x)
    for (int32_t y = 0; y < data.grid_height(); ++y)
      text << x << "," << y << ": " << cell_meaning(data.cell(x, y)) << "\n";
  // Decorations print with their key, so renumbering or dropping one changes the text.
  for (const auto &[key, decor] : data.decor)
    text << "decor " << key << ": " << decor.type << " " << decor.x << " "
         << decor.y << " " << decor.offsetX << " " << decor.offsetY << " "
         << decor.angle << "\n";
  return text.str();
}

// Whatever the loader made of a file, the level file it writes loads back
// into the same level.
void expect_same_after_writing(const LEVEL_DESCRIPTION &level) {
  // Writes a copy into a fresh document and reloads it under the same number, so one check covers
  // both write_level_document and load_document. The ASSERT returns only from this helper, which
  // skips the comparison when the reload fails.
  LEVEL_DATA copy = level.data();
  pugi::xml_document written;
  write_level_document(copy, written);
  LEVEL_DESCRIPTION again;
  ASSERT_TRUE(again.load_document(level.number(), written)) << again.error();
  EXPECT_EQ(level_meaning(again.data()), level_meaning(level.data()));
}

// Always loads as level 3. It uses EXPECT rather than ASSERT so that looping tests go on after a
// bad case. A level expected to be refused gets no round trip, since it has nothing to write.
LEVEL_DESCRIPTION load_text(const std::string &text, bool expectOk = true) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text.c_str())) << text;
  LEVEL_DESCRIPTION level;
  EXPECT_EQ(level.load_document(3, document), expectOk) << level.error();
  if (expectOk) {
    // Attaches the source text to any failure inside the round trip, where the text is otherwise
    // out of view.
    SCOPED_TRACE(text);
    expect_same_after_writing(level);
  }
  return level;
}

// A root with every attribute, for fixtures that test the cells.
std::string level_text(const std::string &body, int32_t width = 6,
                       int32_t height = 5) {
  // The body goes in unescaped. The default 6x5 field means cells have x 0 to 5 and y 0 to 4, and
  // the refusal cases rely on those edges.
  return "<level fieldWidth='" + std::to_string(width) + "' fieldHeight='" +
         std::to_string(height) +
         "' scrollingType='2' percentOfBonusPipesOnTape='30'"
         " timeFor2Stars='90' timeFor3Stars='45'"
         " stepOfWaterFlowingOut='1.5'>" +
         body + "</level>";
}

// A fresh description has width 0 but already lists 17 pipe kinds. set_defaults gives the same
// 15x300 field that missing sizes get, with kind 17 on.
TEST(LevelDescription, ConstructorAndDefaults) {
  LEVEL_DESCRIPTION level;
  EXPECT_EQ(level.data().fieldWidth, 0);
  EXPECT_EQ(level.data().availablePipes.size(), 17u);
  level.set_defaults();
  const LEVEL_DATA &data = level.data();
  EXPECT_EQ(data.fieldWidth, 15);
  EXPECT_EQ(data.fieldHeight, 300);
  EXPECT_EQ(data.percentOfBonusPipesOnTape, 25);
  EXPECT_EQ(data.timeFor2Stars, 300);
  EXPECT_EQ(data.timeFor3Stars, 150);
  EXPECT_EQ(data.stepOfWaterFlowingOut, 1.0f);
  EXPECT_TRUE(data.availablePipes.at(17));
}

TEST(LevelDescription, RootAttributesAreAllAssigned) {
  const LEVEL_DESCRIPTION full = load_text(level_text(""));
  EXPECT_EQ(full.number(), 3);
  EXPECT_EQ(full.data().fieldWidth, 6);
  EXPECT_EQ(full.data().grid_height(), 5);
  EXPECT_EQ(full.data().scrollingType, 2);
  EXPECT_EQ(full.data().percentOfBonusPipesOnTape, 30);
  EXPECT_EQ(full.data().timeFor2Stars, 90);
  EXPECT_EQ(full.data().timeFor3Stars, 45);
  EXPECT_EQ(full.data().stepOfWaterFlowingOut, 1.5f);

  // Missing attributes read as 0 and replace the defaults; only the star
  // times are repaired.
  const LEVEL_DESCRIPTION sparse =
      load_text("<level fieldWidth='4' fieldHeight='4' timeFor2Stars='-5'"
                " timeFor3Stars='0'/>");
  // Unlike the star times, the water step and the bonus percent keep the 0 they read, with no
  // repair.
  EXPECT_EQ(sparse.data().stepOfWaterFlowingOut, 0.0f);
  EXPECT_EQ(sparse.data().percentOfBonusPipesOnTape, 0);
  // Both -5 and 0 are replaced by the defaults 300 and 150 checked in ConstructorAndDefaults.
  EXPECT_EQ(sparse.data().timeFor2Stars, 300);
  EXPECT_EQ(sparse.data().timeFor3Stars, 150);
}

// A width or height of zero or less, or no sizes at all, gives the 15x300 layout and forces
// scrollingType to 1 over the 3 given. The cell at y 200 fits only because the height became 300,
// which proves the grid was really built at that size.
TEST(LevelDescription, SizesOfZeroOrLessGiveTheLongHorizontalLevel) {
  const char *sizes[] = {"fieldWidth='0' fieldHeight='5'",
                         "fieldWidth='-3' fieldHeight='5'",
                         "fieldWidth='5' fieldHeight='-1'", ""};
  for (const char *size : sizes) {
    const LEVEL_DESCRIPTION level = load_text(
        std::string("<level ") + size + " scrollingType='3'>" +
        "<cell x='2' y='200' contentType='1' obstacleType='1'/></level>");
    EXPECT_EQ(level.data().fieldWidth, 15) << size;
    EXPECT_EQ(level.data().fieldHeight, 300) << size;
    EXPECT_EQ(level.data().grid_width(), 15) << size;
    EXPECT_EQ(level.data().scrollingType, 1) << size;
    EXPECT_EQ(level.data().cell(2, 200).contentType, CELL_OBSTACLE) << size;
  }
}

// Booleans count as true only when they start with 1, t, T, y or Y. A leading space makes ' true'
// false, and '0' and 'false' are false too. Once availablePipes is present, kinds it does not name
// are off.
TEST(LevelDescription, AttributeValueRules) {
  const LEVEL_DESCRIPTION level = load_text(level_text(
      "<availablePipes pipe1='yes' pipe2=' true' pipe3='true' pipe4='0'"
      " pipe5='T' pipe6='1' pipe7='false' pipe8='Y' pipe17='true'/>"
      "<additionalTasks task1='12' task2='99999999999' task3=' 7px'/>"
      "<cell x='1' y='1' contentType='1' obstacleType='1' givesMoney='0x10'/>"
      "<decor type='2' x='1' y='2' offsetX=' -2.5e1' offsetY='abc'"
      " angle='nan'/>"));
  const LEVEL_DATA &data = level.data();
  const std::set<int32_t> available = {1, 3, 5, 6, 8};
  // Sixteen entries: kind 17 is absent even though it is named true, unlike the 17-entry default.
  ASSERT_EQ(data.availablePipes.size(), 16u);
  for (const auto &[type, on] : data.availablePipes)
    EXPECT_EQ(on, available.count(type) == 1) << "pipe " << type;
  EXPECT_EQ(data.availablePipes.count(17), 0u);

  // Integers skip leading space and stop at the first non-digit, so ' 7px' gives 7. A value beyond
  // int32 saturates to 2147483647 rather than wrapping.
  EXPECT_EQ(data.additionalTasks,
            (std::map<int32_t, int32_t>{{1, 12}, {2, 2147483647}, {3, 7}}));
  // '0x10' stops at the 'x', leaving 0.
  EXPECT_EQ(data.cell(1, 1).givesMoney, 0); // base 10 only
  ASSERT_EQ(data.decor.size(), 1u);
  // Floats accept leading space and exponents: ' -2.5e1' is -25. Text that is not a number,
  // including 'nan', reads as 0.
  EXPECT_EQ(data.decor.at(1).offsetX, -25.0f);
  EXPECT_EQ(data.decor.at(1).offsetY, 0.0f);
  EXPECT_EQ(data.decor.at(1).angle, 0.0f);
}

// Each cell reads only the attributes of its content type. A pipe ignores obstacleType, an
// obstacle ignores isStarting and pipeType, and an empty cell ignores givesMoney and
// isDestructible.
TEST(LevelDescription, CellsTakeTheirAttributesByContent) {
  const LEVEL_DESCRIPTION level = load_text(level_text(
      "<cell x='0' y='0' contentType='2' pipeType='5' pipeAngle='90'"
      " isStarting='true' givesMoney='3' isSpecial='1'/>"
      "<cell x='1' y='0' contentType='2' pipeType='1' isFinal='t'"
      " isDestructible='y' obstacleType='2'/>"
      "<cell x='2' y='0' contentType='1' obstacleType='2' obstacleAngle='-90'"
      " obstaclePartNumber='2' isStarting='true' pipeType='3'/>"
      "<cell x='3' y='0' contentType='0' givesMoney='9' isDestructible='0'/>"
      "<cell x='4' y='0' contentType='2' pipeType='3' pipeAngle='450'/>"
      "<cell x='4' y='0' contentType='2' pipeType='4' isFinal='1'/>"));
  const LEVEL_DATA &data = level.data();
  const FIELD_CELL &start = data.cell(0, 0);
  EXPECT_EQ(start.pipeType, 5);
  EXPECT_EQ(start.pipeAngle, 90);
  EXPECT_TRUE(start.isStarting);
  EXPECT_EQ(start.givesMoney, 3);
  EXPECT_TRUE(start.isSpecial);
  EXPECT_FALSE(start.isDestructible); // absent means false on a content

  EXPECT_TRUE(data.cell(1, 0).isFinal);
  EXPECT_TRUE(data.cell(1, 0).isDestructible);
  EXPECT_EQ(data.cell(1, 0).obstacleType, 0);

  const FIELD_CELL &rock = data.cell(2, 0);
  EXPECT_EQ(rock.contentType, CELL_OBSTACLE);
  // An angle of -90 is stored as 270.
  EXPECT_EQ(rock.obstacleAngle, 270);
  EXPECT_EQ(rock.obstaclePartNumber, 0); // one-cell obstacles are part 0
  EXPECT_FALSE(rock.isStarting);
  EXPECT_EQ(rock.pipeType, 0);

  EXPECT_EQ(data.cell(3, 0).givesMoney, 0); // an empty cell reads nothing
  // An empty cell keeps the default isDestructible of true, although the element says '0'.
  EXPECT_TRUE(data.cell(3, 0).isDestructible);

  // A later element overwrites field by field.
  EXPECT_EQ(data.cell(4, 0).pipeType, 4);
  // The second element has no pipeAngle, so its 0 replaces the first element's 450.
  EXPECT_EQ(data.cell(4, 0).pipeAngle, 0);
  EXPECT_TRUE(data.cell(4, 0).isFinal);
  // The far corner was never named and stays empty.
  EXPECT_EQ(data.cell(5, 4).contentType, CELL_EMPTY);
}

TEST(LevelDescription, TwoByTwoObstaclePartsAreNormalised) {
  // Types 5 and 6 read as 4; a part outside 0 to 3 becomes 0.
  const LEVEL_DESCRIPTION level =
      load_text(level_text("<cell x='1' y='3' contentType='1' obstacleType='4'"
                           " obstaclePartNumber='-1'/>"
                           "<cell x='1' y='2' contentType='1' obstacleType='5'"
                           " obstaclePartNumber='1'/>"
                           "<cell x='2' y='2' contentType='1' obstacleType='6'"
                           " obstaclePartNumber='2'/>"
                           "<cell x='2' y='3' contentType='1' obstacleType='4'"
                           " obstaclePartNumber='3'/>"
                           "<cell x='4' y='1' contentType='1' obstacleType='8'"
                           " obstaclePartNumber='7'/>"));
  const LEVEL_DATA &data = level.data();
  // Corners in part order: bottom-left (1, 3) is part 0, then top-left, top-right and
  // bottom-right. Part -1 at the bottom-left became part 0 there.
  const int32_t cells[4][2] = {{1, 3}, {1, 2}, {2, 2}, {2, 3}};
  for (int32_t part = 0; part < 4; ++part) {
    const FIELD_CELL &cell = data.cell(cells[part][0], cells[part][1]);
    EXPECT_EQ(cell.obstacleType, 4) << part;
    EXPECT_EQ(cell.obstaclePartNumber, part);
  }
  // Part 7 became part 0 of a block whose other parts are missing.
  EXPECT_EQ(data.cell(4, 1).contentType, CELL_EMPTY);
}

// Hostile elements are skipped or dropped and never reach outside the grid.
TEST(LevelDescription, RefusesElementsItCannotPlace) {
  // Each case places cells that must all be refused; name is printed on failure.
  struct CASE {
    const char *name;
    const char *cells;
  };
  // Covered here: coordinates outside the grid, unknown content or kind, angles that are not right
  // angles, part numbers a kind does not have, and incomplete, mismatched or overhanging
  // multi-cell contents. In the multi-cell cases the parts that look valid are dropped too,
  // leaving the whole grid empty.
  const CASE cases[] = {
      {"left of the grid",
       "<cell x='-1' y='0' contentType='1' obstacleType='1'/>"},
      {"right of the grid",
       "<cell x='6' y='0' contentType='1' obstacleType='1'/>"},
      {"below the grid",
       "<cell x='0' y='5' contentType='1' obstacleType='1'/>"},
      {"far away", "<cell x='2147483647' y='-2147483648' contentType='2'"
                   " pipeType='3'/>"},
      {"unknown content", "<cell x='1' y='1' contentType='3' pipeType='3'/>"},
      {"pipe type 0", "<cell x='1' y='1' contentType='2' pipeType='0'/>"},
      {"pipe type 18", "<cell x='1' y='1' contentType='2' pipeType='18'/>"},
      {"negative pipe", "<cell x='1' y='1' contentType='2' pipeType='-5'/>"},
      {"obstacle type 9",
       "<cell x='1' y='1' contentType='1' obstacleType='9'/>"},
      {"obstacle type 0", "<cell x='1' y='1' contentType='1'/>"},
      {"pipe at 45", "<cell x='1' y='1' contentType='2' pipeType='5'"
                     " pipeAngle='45'/>"},
      {"obstacle at 30", "<cell x='1' y='1' contentType='1' obstacleType='1'"
                         " obstacleAngle='30'/>"},
      {"part 1 of a one-cell pipe", "<cell x='1' y='1' contentType='2'"
                                    " pipeType='3' pipePartNumber='1'/>"},
      {"part 2 of a two-cell pipe", "<cell x='1' y='1' contentType='2'"
                                    " pipeType='7' pipePartNumber='2'/>"},
      {"lone part of a two-cell pipe", "<cell x='1' y='1' contentType='2'"
                                       " pipeType='7'/>"},
      {"two-cell pipe out of the grid",
       "<cell x='5' y='1' contentType='2' pipeType='7'/>"},
      {"parts of different types",
       "<cell x='1' y='1' contentType='2' pipeType='7'/>"
       "<cell x='2' y='1' contentType='2' pipeType='8' pipePartNumber='1'/>"},
      {"parts at different angles",
       "<cell x='1' y='1' contentType='2' pipeType='7'/>"
       "<cell x='2' y='1' contentType='2' pipeType='7' pipeAngle='180'"
       " pipePartNumber='1'/>"},
      {"equipment missing a part",
       "<cell x='1' y='2' contentType='2' pipeType='16'/>"
       "<cell x='1' y='1' contentType='2' pipeType='16' pipePartNumber='1'/>"
       "<cell x='2' y='1' contentType='2' pipeType='16' pipePartNumber='2'/>"},
      {"2x2 obstacle across the top row",
       "<cell x='1' y='0' contentType='1' obstacleType='4'/>"
       "<cell x='2' y='0' contentType='1' obstacleType='4'"
       " obstaclePartNumber='3'/>"},
      {"2x2 obstacle part in the wrong corner",
       "<cell x='1' y='2' contentType='1' obstacleType='8'/>"
       "<cell x='1' y='1' contentType='1' obstacleType='8'"
       " obstaclePartNumber='2'/>"
       "<cell x='2' y='1' contentType='1' obstacleType='8'"
       " obstaclePartNumber='1'/>"
       "<cell x='2' y='2' contentType='1' obstacleType='8'"
       " obstaclePartNumber='3'/>"},
  };
  // Each case also adds two decorations outside the 6x5 grid (x 9, y -1), and both must be
  // dropped.
  for (const CASE &c : cases) {
    const LEVEL_DESCRIPTION level = load_text(level_text(
        std::string(c.cells) +
        "<decor type='1' x='9' y='1'/><decor type='1' x='1' y='-1'/>"));
    const LEVEL_DATA &data = level.data();
    // Scans the whole grid, not just the named cells, so a write landing anywhere fails the case.
    for (int32_t x = 0; x < data.grid_width(); ++x)
      for (int32_t y = 0; y < data.grid_height(); ++y)
        EXPECT_EQ(data.cell(x, y).contentType, CELL_EMPTY)
            << c.name << " at " << x << ", " << y;
    EXPECT_TRUE(data.decor.empty()) << c.name;
  }
}

// At 90 degrees a two-cell pipe's part 1 lies below part 0: (1, 1) then (1, 2). At 180 the
// equipment block runs clockwise from its top-right: (4, 3), (4, 4), (3, 4), (3, 3).
TEST(LevelDescription, KeepsCompleteMultiCellContents) {
  const LEVEL_DESCRIPTION level = load_text(level_text(
      "<cell x='1' y='1' contentType='2' pipeType='7' pipeAngle='90'/>"
      "<cell x='1' y='2' contentType='2' pipeType='7' pipeAngle='90'"
      " pipePartNumber='1'/>"
      // equipment at 180: part 0 top-right of its block
      "<cell x='4' y='3' contentType='2' pipeType='15' pipeAngle='180'/>"
      "<cell x='4' y='4' contentType='2' pipeType='15' pipeAngle='180'"
      " pipePartNumber='1'/>"
      "<cell x='3' y='4' contentType='2' pipeType='15' pipeAngle='180'"
      " pipePartNumber='2'/>"
      "<cell x='3' y='3' contentType='2' pipeType='15' pipeAngle='180'"
      " pipePartNumber='3'/>"
      "<decor type='1' x='0' y='0' offsetX='3'/>"
      "<decor type='2' x='7' y='0'/>"
      "<decor type='3' x='5' y='4'/>"));
  const LEVEL_DATA &data = level.data();
  EXPECT_EQ(data.cell(1, 2).pipePartNumber, 1);
  EXPECT_EQ(data.cell(3, 4).pipePartNumber, 2);
  EXPECT_EQ(data.cell(3, 3).pipeType, 15);
  // The decoration at x 7 is outside the 6-wide grid and is dropped. Keys are renumbered from 1,
  // so the third element ends up at key 2.
  ASSERT_EQ(data.decor.size(), 2u);
  EXPECT_EQ(data.decor.at(1).offsetX, 3.0f);
  EXPECT_EQ(data.decor.at(2).type, 3);
}

TEST(LevelDescription, LoadsThroughItsSourceAndFailsWhole) {
  TEXT_SOURCE source;
  source.add(1,
             level_text("<cell x='0' y='0' contentType='1' obstacleType='1'/>"
                        "<decor type='1' x='0' y='0'/>" +
                        test::PLAYABLE_LEVEL{0, 1}.all()));
  source.add(2, "<level fieldWidth='3'"); // does not parse
  source.add(3, "<levels fieldWidth='3' fieldHeight='3'/>");
  source.add(4, "<level fieldWidth='4097' fieldHeight='1'/>");
  source.add(5, "<level fieldWidth='600' fieldHeight='600'/>");

  LEVEL_DESCRIPTION level;
  // The address is kept so that failed loads can be shown to leave the same object in place.
  const LEVEL_DATA *data = &level.data();
  ASSERT_TRUE(level.load(1, source)) << level.error();
  // A second load of the same level still gives one decoration, so reloading replaces rather than
  // appends.
  ASSERT_TRUE(level.load(1, source)); // again: the same decorations
  EXPECT_EQ(level.data().decor.size(), 1u);
  EXPECT_EQ(source.asked_.back(), "xml/Levels Levels/level_1.xml");
  // A successful load releases every document it took.
  EXPECT_EQ(source.held_, 0);

  // Level 2 was dropped by add for bad text and level 6 was never added, so both report as
  // missing. Level 3 has the wrong root element. Levels 4 and 5 are refused for their size, which
  // the message quotes as width x height.
  const struct {
    int32_t number;
    const char *reason;
  } failures[] = {{2, "missing or does not parse"},
                  {3, "has no level element"},
                  {4, "4097 x 1"},
                  {5, "600 x 600"},
                  {6, "missing or does not parse"}};
  for (const auto &failure : failures) {
    EXPECT_FALSE(level.load(failure.number, source));
    EXPECT_NE(level.error().find(failure.reason), std::string::npos)
        << level.error();
    // Every message names the file it came from.
    EXPECT_NE(level.error().find("level_" + std::to_string(failure.number)),
              std::string::npos)
        << level.error();
    // Nothing half-built: level 1 stays, in the same place.
    EXPECT_EQ(level.number(), 1);
    EXPECT_EQ(&level.data(), data);
    EXPECT_EQ(level.data().grid_width(), 6);
    EXPECT_EQ(level.data().cell(0, 0).contentType, CELL_OBSTACLE);
  }
  // Failed loads release what they took as well.
  EXPECT_EQ(source.held_, 0);

  NULL_LEVEL_DOCUMENT_SOURCE nothing;
  // A source with no documents makes load fail while level 1 stays.
  EXPECT_FALSE(level.load(1, nothing));
  EXPECT_EQ(level.number(), 1);
}

// The scene multiplies the star times, scales the water and adds the coins in
// 32 bits: numbers that would wrap there refuse the level, by name.
TEST(LevelDescription, RefusesNumbersThePlayWouldOverflow) {
  // The shared start of a special coin pipe at (1, 2). Each row closes it with its own givesMoney
  // value.
  const std::string coin =
      "<cell x='1' y='2' contentType='2' pipeType='4' pipeAngle='0'"
      " isSpecial='1' givesMoney='";
  const struct {
    std::string root, body, reason;
  } rows[] = {
      {"timeFor2Stars='2000000'", "", "timeFor2Stars 2000000"},
      {"timeFor3Stars='2147483647'", "", "timeFor3Stars 2147483647"},
      {"stepOfWaterFlowingOut='1e7'", "", "stepOfWaterFlowingOut 1e+07"},
      {"stepOfWaterFlowingOut='-1'", "", "stepOfWaterFlowingOut -1"},
      {"percentOfBonusPipesOnTape='2147483647'", "",
       "percentOfBonusPipesOnTape 2147483647"},
      {"scrollingType='7'", "", "scrollingType 7"},
      {"", coin + "2147483647'/>", "givesMoney 2147483647 on the cell (1, 2)"},
      {"", coin + "-5'/>", "givesMoney -5 on the cell (1, 2)"},
  };
  // One source for all rows. Each add replaces level 7, since every row's text parses.
  TEXT_SOURCE source;
  for (const auto &row : rows) {
    SCOPED_TRACE(row.reason);
    source.add(7, "<level fieldWidth='4' fieldHeight='4' " + row.root + ">" +
                      row.body + "</level>");
    // A fresh description per row, so one row's error cannot carry over to the next.
    LEVEL_DESCRIPTION level;
    EXPECT_FALSE(level.load(7, source));
    // The message quotes the file name followed by "gives", the attribute and the value as read.
    // Floats print in exponent form, as in 1e+07.
    EXPECT_NE(level.error().find("level_7.xml\" gives " + row.reason),
              std::string::npos)
        << level.error();
  }
  // The limits themselves are playable.
  source.add(8, "<level fieldWidth='4' fieldHeight='4' timeFor2Stars='86400'"
                " timeFor3Stars='86400' stepOfWaterFlowingOut='100'"
                " percentOfBonusPipesOnTape='100' scrollingType='3'>" +
                    coin + "100000'/>" + test::PLAYABLE_LEVEL{}.all() +
                    "</level>");
  // Level 8 sits exactly on values the rows above push past: star times 86400, water 100, bonus
  // 100, scrolling 3, coin 100000. It also needs a playable layout, because load refuses
  // unwinnable levels.
  LEVEL_DESCRIPTION level;
  EXPECT_TRUE(level.load(8, source)) << level.error();
  // Values at the limits must also survive being written and reloaded.
  expect_same_after_writing(level);
}

// The game's load refuses a level that could only run until the player
// leaves, naming the file and what the level lacks.
TEST(LevelDescription, RefusesALevelThatCanNeverBeWon) {
  const test::PLAYABLE_LEVEL at;
  // Names kinds 1 to 16 as off, which leaves no kind on the tape.
  std::string allOff = "<availablePipes";
  for (int32_t type = 1; type <= 16; ++type)
    allOff += " pipe" + std::to_string(type) + "='false'";
  allOff += "/>";
  // A two-cell starting pipe drawing from beside its other part: part 0 at
  // (3, 1), part 1 left of it, next to the source.
  const std::string twoCellStart =
      at.cell(3, 1) +
      "contentType='2' pipeType='11' pipeAngle='180'"
      " pipePartNumber='0' isStarting='true'/>" +
      at.cell(2, 1) +
      "contentType='2' pipeType='11' pipeAngle='180'"
      " pipePartNumber='1'/>";
  // Each row gives a body, a field size and the reason expected in the message; a null reason
  // means the level must load.
  const struct {
    const char *what;
    std::string body;
    int32_t width, height;
    const char *reason; // null: the level loads
  } rows[] = {
      {"whole", at.all(), 6, 4, nullptr},
      {"start overwritten",
       at.all() + at.cell(2, 1) + "contentType='2' pipeType='5'/>", 6, 4,
       "no starting pipe"},
      {"final overwritten",
       at.all() + at.cell(0, 2) + "contentType='1' obstacleType='1'/>", 6, 4,
       "no final pipe"},
      {"start at 45 degrees",
       at.tape() + at.source() + at.start(45) + at.final_pipe(), 6, 4,
       "no starting pipe"},
      {"start on a coin, hidden until laid",
       at.tape() + at.source() + at.start(0, "isSpecial='true'") +
           at.final_pipe(),
       6, 4, "no starting pipe"},
      {"no source", at.tape() + at.start() + at.final_pipe(), 6, 4,
       "no water source beside the starting pipe"},
      {"two-cell start, source beside part 1",
       at.tape() + at.source() + twoCellStart + at.final_pipe(), 6, 4, nullptr},
      {"1 x 1", at.all(), 1, 1, "no starting pipe"},
      {"every kind off the tape",
       allOff + at.source() + at.start() + at.final_pipe(), 6, 4,
       "no pipe kind is available on the tape"},
  };
  TEXT_SOURCE source;
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    source.add(7, level_text(row.body, row.width, row.height));
    LEVEL_DESCRIPTION level;
    // Success must match exactly the rows with no reason.
    EXPECT_EQ(level.load(7, source), row.reason == nullptr) << level.error();
    if (row.reason) {
      // The message names the file, the words "cannot be won:" and the reason, ending with a full
      // stop.
      EXPECT_NE(level.error().find("level_7.xml\" cannot be won: " +
                                   std::string(row.reason) + "."),
                std::string::npos)
          << level.error();
    }
  }
}

TEST(LevelDescription, HidesCoinPipesAndTotalsTheirMoney) {
  LEVEL_DESCRIPTION level = load_text(level_text(
      "<cell x='0' y='0' contentType='2' pipeType='4' pipeAngle='180'"
      " isSpecial='1' givesMoney='5'/>"
      "<cell x='1' y='0' contentType='2' pipeType='5' givesMoney='7'/>"
      "<cell x='2' y='0' contentType='1' obstacleType='1' isSpecial='1'"
      " givesMoney='11'/>"));
  // Sums givesMoney over special cells only: 5 from the coin pipe plus 11 from the special
  // obstacle is 16. The plain pipe's 7 is left out.
  EXPECT_EQ(level.special_money_total(), 16);
  level.hide_special_pipes();
  const FIELD_CELL &coin = level.data().cell(0, 0);
  // A hidden pipe becomes an empty cell, but it keeps its kind and angle as targets, along with
  // its special flag and its money.
  EXPECT_EQ(coin.contentType, CELL_EMPTY);
  EXPECT_EQ(coin.pipeType, 0);
  EXPECT_EQ(coin.targetPipeType, 4);
  EXPECT_EQ(coin.targetPipeAngle, 180);
  EXPECT_TRUE(coin.isSpecial);
  EXPECT_EQ(coin.givesMoney, 5);
  EXPECT_EQ(level.data().cell(1, 0).contentType, CELL_PIPE);
  // Only pipes are hidden; the special obstacle stays.
  EXPECT_EQ(level.data().cell(2, 0).contentType, CELL_OBSTACLE);
  // Hiding does not change the total, because the money stays on the cell.
  EXPECT_EQ(level.special_money_total(), 16);

  LEVEL_DESCRIPTION rich = load_text(level_text(
      "<cell x='0' y='0' contentType='1' obstacleType='1' isSpecial='1'"
      " givesMoney='100000'/>"
      "<cell x='1' y='0' contentType='1' obstacleType='1' isSpecial='1'"
      " givesMoney='100000'/>"));
  // The total may exceed the 100000 that one cell carries in the overflow test.
  EXPECT_EQ(rich.special_money_total(), 200000);
}

TEST(LevelDescription, TurnsOnlyCompleteTwoByTwoObstacles) {
  // Corners bottom-left, top-left, top-right, bottom-right of a block at
  // (1, 2) and the parts they take at each angle.
  const int32_t corners[4][2] = {{1, 2}, {1, 1}, {2, 1}, {2, 2}};
  // Each 90 degrees moves part 0 one corner along bottom-left, top-left, top-right, bottom-right.
  // The stored angle is normalised, so -90 becomes 270.
  const struct {
    int32_t angle, turned;
    int32_t parts[4];
  } cases[] = {{90, 90, {3, 0, 1, 2}},
               {180, 180, {2, 3, 0, 1}},
               {270, 270, {1, 2, 3, 0}},
               {-90, 270, {1, 2, 3, 0}},
               {0, 0, {0, 1, 2, 3}}};
  for (const auto &c : cases) {
    LEVEL_DESCRIPTION level;
    level.data() = test::make_level(4, 4);
    test::put_block(level.data(), 1, 2, CELL_OBSTACLE, 8);
    ASSERT_TRUE(level.rotate_four_cell_obstacle(1, 2, c.angle)) << c.angle;
    for (int32_t corner = 0; corner < 4; ++corner) {
      const FIELD_CELL &cell =
          level.data().cell(corners[corner][0], corners[corner][1]);
      EXPECT_EQ(cell.obstaclePartNumber, c.parts[corner]) << c.angle;
      EXPECT_EQ(cell.obstacleAngle, c.turned);
      // The turned block obeys the 2x2 layout from every corner.
      const VEX::XS_VECTOR2 part0 =
          obstacle_part_cell(8, cell.obstacleAngle, cell.obstaclePartNumber,
                             corners[corner][0], corners[corner][1], 0);
      const FIELD_CELL &zero =
          level.data().cell(int32_t(part0.x), int32_t(part0.y));
      EXPECT_EQ(zero.obstaclePartNumber, 0) << c.angle;
    }
  }

  LEVEL_DESCRIPTION level;
  level.data() = test::make_level(4, 4);
  test::put_block(level.data(), 1, 2, CELL_OBSTACLE, 4);
  // The block stays unturned in each of these cases: an angle that is not a right angle, a cell
  // that is not part 0, an empty cell at the edge, and coordinates off the grid.
  EXPECT_FALSE(level.rotate_four_cell_obstacle(1, 2, 45));
  EXPECT_FALSE(level.rotate_four_cell_obstacle(1, 1, 90)); // not part 0
  EXPECT_FALSE(level.rotate_four_cell_obstacle(3, 0, 90)); // edge, empty
  EXPECT_FALSE(level.rotate_four_cell_obstacle(-1, 99, 90));
  level.data().cell(2, 1) = FIELD_CELL(); // no longer complete
  EXPECT_FALSE(level.rotate_four_cell_obstacle(1, 2, 90));
  // A refused turn leaves angles and parts as they were.
  EXPECT_EQ(level.data().cell(1, 2).obstacleAngle, 0);
  EXPECT_EQ(level.data().cell(1, 1).obstaclePartNumber, 1);

  // A block part 0 on the top row would turn cells above the grid.
  LEVEL_DESCRIPTION edge;
  edge.data() = test::make_level(3, 3);
  // Part 0 sits at (0, 0) and part 3 at (1, 0), so the block's upper row would fall above the
  // grid.
  test::put_obstacle(edge.data(), 0, 0, 4);
  test::put_obstacle(edge.data(), 1, 0, 4, 0, 3);
  EXPECT_FALSE(edge.rotate_four_cell_obstacle(0, 0, 180));
}

TEST(LevelDescription, RandomObstacleAnglesKeepBlocksWhole) {
  LEVEL_DESCRIPTION level;
  level.data() = test::make_level(8, 8);
  LEVEL_DATA &data = level.data();
  test::put_obstacle(data, 0, 0, 1, 180);
  test::put_obstacle(data, 1, 0, 2);
  test::put_obstacle(data, 2, 0, 7);
  // Each put_block names part 0's cell, the block's bottom-left, so a block covers the row above
  // it too.
  test::put_obstacle(data, 3, 0, 3, 90);             // a wall keeps its angle
  test::put_block(data, 1, 3, CELL_OBSTACLE, 4, 90); // given an angle: kept
  for (int32_t x = 4; x < 8; x += 2)
    for (int32_t y = 2; y < 8; y += 2)
      test::put_block(data, x, y, CELL_OBSTACLE, 8);

  // The game's runtime generator: seed 1 gives 41, 18467, 6334, ...
  uint32_t state = 1;
  std::set<int32_t> angles;
  level.randomize_obstacle_angles([&state] {
    // Advances the generator's state; the multiplier and increment are taken as given.
    state = state * 214013u + 2531011u;
    // Draws use bits 16 to 30 of the state, giving values from 0 to 32767.
    return int32_t((state >> 16) & 0x7FFF);
  });
  for (int32_t x = 0; x < 3; ++x) {
    // Cells (0, 0), (1, 0) and (2, 0) hold obstacle kinds 1, 2 and 7, all turnable; each must get
    // a right angle.
    EXPECT_TRUE(is_right_angle(data.cell(x, 0).obstacleAngle));
  }
  EXPECT_EQ(data.cell(0, 0).obstacleAngle, 90);  // 41 mod 4 = 1
  EXPECT_EQ(data.cell(1, 0).obstacleAngle, 270); // 18467 mod 4 = 3
  // The wall and the block that was given an angle keep their 90.
  EXPECT_EQ(data.cell(3, 0).obstacleAngle, 90);
  EXPECT_EQ(data.cell(1, 3).obstacleAngle, 90);
  // The blocks with part 0 at x 4 or 6 and y 2, 4 or 6 cover x 4 to 7 and y 1 to 6. Every cell in
  // them must still lead to a part 0 with the same angle.
  for (int32_t x = 4; x < 8; ++x) {
    for (int32_t y = 1; y < 7; ++y) {
      const FIELD_CELL &cell = data.cell(x, y);
      ASSERT_EQ(cell.obstacleType, 8);
      angles.insert(cell.obstacleAngle);
      VEX::XS_POINT part0;
      ASSERT_TRUE(data.content_part_cell(x, y, 0, part0));
      EXPECT_EQ(data.cell(part0.x, part0.y).obstaclePartNumber, 0);
      EXPECT_EQ(data.cell(part0.x, part0.y).obstacleAngle, cell.obstacleAngle);
    }
  }
  // The generator is fixed, so seeing more than one angle across the six blocks shows the draws
  // reached them.
  EXPECT_GT(angles.size(), 1u);
}

TEST(LevelDescription, RandomObstacleAnglesDrawOncePerTurnableObstacle) {
  // One draw per turnable obstacle, column by column from the top: a draw
  // more or less shifts every later angle a player sees for a seed.
  LEVEL_DESCRIPTION level;
  level.data() = test::make_level(8, 4);
  LEVEL_DATA &data = level.data();
  test::put_obstacle(data, 0, 0, 3);                 // a wall: none
  test::put_obstacle(data, 0, 1, 1);                 // draw 1
  test::put_block(data, 1, 3, CELL_OBSTACLE, 8);     // draw 2
  test::put_obstacle(data, 3, 3, 7);                 // draw 3
  test::put_block(data, 5, 2, CELL_OBSTACLE, 4, 90); // given an angle: none
  test::put_obstacle(data, 7, 0, 2);                 // draw 4

  int32_t draws = 0;
  // Draws count up from 1. In visiting order, draw 1 gives 90, 2 gives 180, 3 gives 270 and 4
  // gives 0, as the checks below show.
  level.randomize_obstacle_angles([&draws] { return ++draws; });
  // The wall and the block given an angle draw nothing.
  EXPECT_EQ(draws, 4);
  EXPECT_EQ(data.cell(0, 0).obstacleAngle, 0);
  EXPECT_EQ(data.cell(0, 1).obstacleAngle, 90);
  // Turned by 180 degrees, the block's part 0 moves to its top-right cell,
  // visited later at angle 180: it draws no second time.
  EXPECT_EQ(data.cell(1, 3).obstacleAngle, 180);
  // The block's top-right cell (2, 2) now holds part 0.
  EXPECT_EQ(data.cell(2, 2).obstaclePartNumber, 0);
  EXPECT_EQ(data.cell(3, 3).obstacleAngle, 270);
  EXPECT_EQ(data.cell(5, 2).obstacleAngle, 90);
  // The fourth draw, 4, leaves the obstacle at (7, 0) at 0.
  EXPECT_EQ(data.cell(7, 0).obstacleAngle, 0);
}

} // namespace
} // namespace game
