// Saving, creating and resizing levels as the level editor does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "field_builder.hpp"
#include "game/field/level_description.hpp"
#include "tools/scratch_folder.hpp"

namespace game {
namespace {

// Binary mode keeps the saved bytes unchanged, so the tab and line-feed checks below see exactly
// what the writer produced.
std::string read_text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file is parsed with pugixml and handed to load_document as level 0. A failure is only a
// non-fatal expectation carrying the path or the level's error text, so the caller still gets a
// level back and its own checks run.
LEVEL_DESCRIPTION load_file(const std::string &path) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file(path.c_str())) << path;
  LEVEL_DESCRIPTION level;
  EXPECT_TRUE(level.load_document(0, document)) << level.error();
  return level;
}

// The scoped trace adds the coordinate to every failure below, so a mismatch names the cell
// without each check repeating it.
void expect_same_cell(const FIELD_CELL &a, const FIELD_CELL &b, int32_t x,
                      int32_t y) {
  SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y);
  EXPECT_EQ(a.contentType, b.contentType);
  EXPECT_EQ(a.pipeType, b.pipeType);
  EXPECT_EQ(a.pipeAngle, b.pipeAngle);
  EXPECT_EQ(a.pipePartNumber, b.pipePartNumber);
  EXPECT_EQ(a.obstacleType, b.obstacleType);
  EXPECT_EQ(a.obstacleAngle, b.obstacleAngle);
  EXPECT_EQ(a.obstaclePartNumber, b.obstaclePartNumber);
  EXPECT_EQ(a.givesMoney, b.givesMoney);
  EXPECT_EQ(a.isSpecial, b.isSpecial);
  EXPECT_EQ(a.isDestructible, b.isDestructible);
  EXPECT_EQ(a.isStarting, b.isStarting);
  EXPECT_EQ(a.isFinal, b.isFinal);
}

// A level with one of everything the file can hold.
LEVEL_DESCRIPTION sample_level() {
  LEVEL_DESCRIPTION level;
  LEVEL_DATA &data = level.data();
  data = test::make_level(6, 5);
  data.scrollingType = 2;
  data.percentOfBonusPipesOnTape = 30;
  data.timeFor2Stars = 90;
  data.timeFor3Stars = 45;
  data.stepOfWaterFlowingOut = 0.1f; // needs all nine digits back
  // Type 7 is stored as false and 17 lies outside the 1 to 16 range the save test reads back, so
  // after the round trip only types 1 and 3 read true.
  data.availablePipes = {{1, true}, {3, true}, {7, false}, {17, true}};
  data.additionalTasks = {{1, 12}, {3, -7}};
  // put_pipe returns the cell it filled, so its flags can be set on the same line.
  test::put_pipe(data, 0, 0, 5, 90).isStarting = true;
  FIELD_CELL &coin = test::put_pipe(data, 1, 0, 4, 180);
  coin.isSpecial = true;
  coin.givesMoney = 15;
  coin.isFinal = true;
  test::put_two_cell_pipe(data, 2, 2, 9, 270);
  test::put_block(data, 4, 4, CELL_PIPE, 16, 0);
  // The obstacle block anchored at (1, 3) covers (1..2, 3..4), which is why the save test below
  // edits both (1, 3) and (2, 4).
  test::put_block(data, 1, 3, CELL_OBSTACLE, 4, 90);
  test::put_obstacle(data, 5, 0, 3, 180);
  // The obstacle is made indestructible so the file must carry a false value for this flag too.
  data.cell(5, 0).isDestructible = false;
  // -2.5, 1e-3 and 33.25 are read back exactly after loading, so the writer must keep enough
  // digits for small and fractional floats.
  data.decor[1] = LEVEL_DECOR{2, 3, 1, -2.5f, 1e-3f, 33.25f};
  data.decor[2] = LEVEL_DECOR{1, 0, 4, 0.0f, 0.0f, 0.0f};
  return level;
}

TEST(LevelEditing, SaveWritesAFileThatLoadsBackTheSameLevel) {
  tool_tests::scratch_folder folder;
  LEVEL_DESCRIPTION level = sample_level();
  level.data().cell(1, 3).obstacleType = 6; // read as 4, so written as 4
  level.data().cell(2, 4).obstacleType = 5;
  // A fresh copy holds the block's type 4 in every cell, the values the edited level must match
  // once saved and loaded.
  const LEVEL_DESCRIPTION original = sample_level();
  ASSERT_TRUE(level.save(folder.path())) << level.error();
  // Saving also rewrites the level in memory: both edited cells of the block take the type the
  // file now holds.
  EXPECT_EQ(level.data().cell(1, 3).obstacleType, 4);
  EXPECT_EQ(level.data().cell(2, 4).obstacleType, 4);

  const std::string path = folder.file("xml/Levels/level_0.xml");
  EXPECT_EQ(LEVEL_DESCRIPTION::file_name(12), "xml/Levels/level_12.xml");
  const LEVEL_DESCRIPTION loaded = load_file(path);
  const LEVEL_DATA &a = loaded.data();
  const LEVEL_DATA &b = original.data();
  EXPECT_EQ(a.grid_width(), 6);
  EXPECT_EQ(a.grid_height(), 5);
  EXPECT_EQ(a.scrollingType, 2);
  EXPECT_EQ(a.percentOfBonusPipesOnTape, 30);
  EXPECT_EQ(a.timeFor2Stars, 90);
  EXPECT_EQ(a.timeFor3Stars, 45);
  EXPECT_EQ(a.stepOfWaterFlowingOut, 0.1f);
  EXPECT_EQ(a.additionalTasks, b.additionalTasks);
  // at() throws for a missing key, so the loaded map must list every type from 1 to 16, not only
  // the four the sample set.
  for (int32_t type = 1; type <= 16; ++type)
    EXPECT_EQ(a.availablePipes.at(type), type == 1 || type == 3) << type;
  for (int32_t x = 0; x < 6; ++x)
    for (int32_t y = 0; y < 5; ++y)
      expect_same_cell(a.cell(x, y), b.cell(x, y), x, y);
  // Only the two entries set at keys 1 and 2 may come back, with no extra defaults added.
  ASSERT_EQ(a.decor.size(), 2u);
  EXPECT_EQ(a.decor.at(1).offsetX, -2.5f);
  EXPECT_EQ(a.decor.at(1).offsetY, 1e-3f);
  EXPECT_EQ(a.decor.at(1).angle, 33.25f);
  EXPECT_EQ(a.decor.at(2).y, 4);

  // Tab-indented; the start and final flags only where they are set; the
  // bools of every cell as words.
  const std::string text = read_text(path);
  EXPECT_NE(text.find("\n\t<availablePipes pipe1=\"true\" pipe2=\"false\""),
            std::string::npos);
  EXPECT_NE(text.find("\n\t<cell x=\"0\" y=\"0\" contentType=\"2\" pipeType="
                      "\"5\" pipeAngle=\"90\" pipePartNumber=\"0\" givesMoney="
                      "\"0\" isSpecial=\"false\" isDestructible=\"true\""
                      " isStarting=\"true\" />"),
            std::string::npos)
      << text;
  // The starting flag is written only where it is set, so no cell may carry a false one.
  EXPECT_EQ(text.find("isStarting=\"false\""), std::string::npos);
  // The search starts at the first 2x2 pipe cell, so no cell written after it may carry isFinal.
  EXPECT_EQ(text.find("isFinal", text.find("pipeType=\"16\"")),
            std::string::npos); // not set on the 2x2 pipe
  EXPECT_EQ(text.find("level_0.xml.tmp"), std::string::npos);
  // A save creates only the xml folder at the top of the data folder.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"xml"});
}

// The loader takes start and final flags on pipes of every size, so the
// writer keeps them on every size too.
TEST(LevelEditing, StartingTwoByTwoSpecialPipeSurvivesSaveAs) {
  tool_tests::scratch_folder folder;
  LEVEL_DESCRIPTION level;
  LEVEL_DATA &data = level.data();
  data = test::make_level(6, 5);
  test::put_block(data, 1, 1, CELL_PIPE, 16, 90);
  test::put_block(data, 4, 3, CELL_PIPE, 15, 180);
  for (int32_t x = 0; x < 6; ++x) {
    for (int32_t y = 0; y < 5; ++y) {
      FIELD_CELL &cell = data.cell(x, y);
      if (cell.pipeType == 16) {
        cell.isStarting = true;
        cell.isSpecial = true;
        cell.givesMoney = 40;
      } else if (cell.pipeType == 15) {
        // Only part 2 of the type 15 block is final, so the flag has to survive per cell, not per
        // block.
        cell.isFinal = cell.pipePartNumber == 2;
      }
    }
  }
  // The copy is taken before save_as, which can rewrite the level in memory.
  const LEVEL_DATA original = data;
  ASSERT_TRUE(level.save_as(folder.path(), "mine/start.xml")) << level.error();
  const LEVEL_DESCRIPTION loaded = load_file(folder.file("mine/start.xml"));
  for (int32_t x = 0; x < 6; ++x)
    for (int32_t y = 0; y < 5; ++y)
      expect_same_cell(loaded.data().cell(x, y), original.cell(x, y), x, y);
}

TEST(LevelEditing, SaveStaysInsideTheDataFolderAndReportsFailure) {
  tool_tests::scratch_folder folder;
  LEVEL_DESCRIPTION level = sample_level();
  for (const char *path :
       {"../level.xml", "/tmp/level.xml", "xml/../../level.xml",
        "xml\\..\\..\\level.xml", "", "xml/", "\\level.xml"}) {
    // Each path climbs out, is absolute, uses backslashes, is empty or names only a folder. Every
    // one is refused with the same error text.
    EXPECT_FALSE(level.save_as(folder.path(), path)) << path;
    EXPECT_NE(level.error().find("inside the data folder"), std::string::npos);
  }
  // A refused path creates nothing, not even the xml folder.
  EXPECT_TRUE(folder.names().empty());
  // A trailing slash on the data folder is accepted.
  ASSERT_TRUE(level.save_as(folder.path() + "/", "mine/first.xml"));
  EXPECT_EQ(load_file(folder.file("mine/first.xml")).data().grid_width(), 6);

  // A data folder that is a file: reported, nothing left behind.
  folder.write("plain", "x");
  EXPECT_FALSE(level.save(folder.file("plain")));
  EXPECT_NE(level.error().find("could not be written"), std::string::npos);
  // A failed write leaves what was there and no temporary file.
  std::filesystem::create_directories(
      folder.file("busy/xml/Levels/level_0.xml"));
  EXPECT_FALSE(level.save(folder.file("busy")));
  EXPECT_TRUE(std::filesystem::is_directory(
      folder.file("busy/xml/Levels/level_0.xml")));
  // The blocking folder is the only entry in Levels, so no temporary file was left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(
                              folder.file("busy/xml/Levels")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(LevelEditing, CreateEmptyClearsTheGridAndSavesIt) {
  tool_tests::scratch_folder folder;
  LEVEL_DESCRIPTION level = sample_level();
  // The sample's 6 x 5 size is kept while its contents are cleared, and the empty level is saved
  // at once under number 9.
  ASSERT_TRUE(level.create_empty(9, folder.path())) << level.error();
  EXPECT_EQ(level.number(), 9);
  const LEVEL_DESCRIPTION loaded =
      load_file(folder.file("xml/Levels/level_9.xml"));
  EXPECT_EQ(loaded.data().grid_width(), 6);
  EXPECT_EQ(loaded.data().grid_height(), 5);
  for (int32_t x = 0; x < 6; ++x)
    for (int32_t y = 0; y < 5; ++y)
      EXPECT_EQ(level.data().cell(x, y).contentType, CELL_EMPTY);
}

TEST(LevelEditing, ResizeAddsCellsWhereTheModeSays) {
  // The level starts 3 x 2 with an obstacle and decor at (0, 0) and a pipe over (1, 1) and (2, 1).
  // From 3 x 2 to 5 x 4, mode 0 moves old cells down by the two added rows, modes 1 and 2 leave
  // them in place, and mode 3 moves them right and down by two. Mode 3 down to 2 x 1 shifts by -1,
  // dropping (0, 0) but keeping the pipe at (0, 0) and (1, 0).
  const struct {
    int32_t mode, width, height;
    VEX::XS_POINT marker; // where the cell at (0, 0) goes
    int32_t pipeCells;
  } cases[] = {{0, 5, 4, {0, 2}, 2},   {1, 5, 4, {0, 0}, 2},
               {2, 5, 4, {0, 0}, 2},   {3, 5, 4, {2, 2}, 2},
               {3, 2, 1, {-1, -1}, 2}, {1, 2, 1, {0, 0}, 0},
               {2, 2, 2, {0, 0}, 0}}; // half of the pipe cut off
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " to " << c.width
                                    << " x " << c.height);
    LEVEL_DESCRIPTION level;
    level.data() = test::make_level(3, 2);
    test::put_obstacle(level.data(), 0, 0, 2);
    test::put_two_cell_pipe(level.data(), 1, 1, 7); // (1, 1) and (2, 1)
    level.data().decor[1] = LEVEL_DECOR{1, 0, 0, 0.0f, 0.0f, 0.0f};
    ASSERT_TRUE(level.resize(c.width, c.height, c.mode));
    const LEVEL_DATA &data = level.data();
    EXPECT_EQ(data.fieldWidth, c.width);
    EXPECT_EQ(data.grid_height(), c.height);
    int32_t obstacles = 0, pipes = 0;
    for (int32_t x = 0; x < c.width; ++x) {
      for (int32_t y = 0; y < c.height; ++y) {
        obstacles += data.cell(x, y).contentType == CELL_OBSTACLE;
        pipes += data.cell(x, y).contentType == CELL_PIPE;
      }
    }
    // A negative marker means the cell at (0, 0) fell outside the new grid, so its obstacle and
    // decor are gone.
    if (c.marker.x < 0) {
      EXPECT_EQ(obstacles, 0);
      EXPECT_TRUE(data.decor.empty());
    } else {
      EXPECT_EQ(obstacles, 1);
      EXPECT_EQ(data.cell(c.marker.x, c.marker.y).obstacleType, 2);
      ASSERT_EQ(data.decor.size(), 1u);
      EXPECT_EQ(data.decor.at(1).x, c.marker.x);
      EXPECT_EQ(data.decor.at(1).y, c.marker.y);
    }
    // The two-cell pipe stays whole or goes whole.
    EXPECT_EQ(pipes, c.pipeCells);
  }

  LEVEL_DESCRIPTION level;
  level.data() = test::make_level(3, 2);
  // Mode 4, a zero width and a width of 4097 are each refused, and a refused resize leaves the
  // grid 3 cells wide.
  EXPECT_FALSE(level.resize(4, 4, 4));
  EXPECT_FALSE(level.resize(0, 4, 1));
  EXPECT_FALSE(level.resize(4097, 1, 1));
  EXPECT_EQ(level.data().grid_width(), 3);
}

} // namespace
} // namespace game
