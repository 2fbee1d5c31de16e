// The wall piece offsets of objects.xml: the 49 keys, how missing parts and
// odd numbers read, and the renderer's reading through the resource manager.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game/field_view/piece_offsets.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

// Parses the text and reads its offsets. EXPECT_TRUE is used because ASSERT_TRUE cannot sit in a
// function returning a value, so a parse failure is reported but the empty document is still read.
OBSTACLE_PIECE_OFFSETS read(const std::string &text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text.c_str()));
  return read_piece_offsets(&document);
}

// Exact comparison with 0.0f is intended: a key the reader never set keeps its default of zero. An
// empty table also counts as all zero.
bool all_zero(const OBSTACLE_PIECE_OFFSETS &table) {
  for (const auto &entry : table)
    if (entry.second.offsetX != 0.0f || entry.second.offsetY != 0.0f)
      return false;
  return true;
}

// Every one of the 49 pieces at offset (index, -index).
std::string full_file() {
  std::string text;
  // A null document still yields every key (see the first test), so the generator takes its key
  // list from the reader rather than keeping its own.
  const OBSTACLE_PIECE_OFFSETS keys = read_piece_offsets(nullptr);
  std::map<std::string, std::map<std::string, std::string>> sections;
  int32_t index = 0;
  for (const auto &entry : keys) {
    const std::string &key = entry.first;
    // Keys have the form section_side_piece. For "obstacles_left_empty_obstacle3_9" the two
    // underscores give section "obstacles", side "left" and element name "empty_obstacle3_9".
    const size_t first = key.find('_'), second = key.find('_', first + 1);
    const std::string section = key.substr(0, first);
    std::string side = key.substr(first + 1, second - first - 1);
    // In the file, sides appear as left_side and right_side, but center keeps its bare name.
    if (side != "center")
      side += "_side";
    // Incrementing before use makes the first offset 1, never 0, so every value read can be told
    // apart from the default zero.
    ++index;
    // The third key, for example, becomes <piece offsetX='3' offsetY='-3'/>. Appending to a string
    // per section and side groups sibling pieces under one parent.
    sections[section][side] += "<" + key.substr(second + 1) + " offsetX='" +
                               std::to_string(index) + "' offsetY='-" +
                               std::to_string(index) + "'/>";
  }
  // Each section becomes its own top-level element with no common root, the layout the reader
  // looks for (a shared root hides everything, as the next test shows).
  for (const auto &section : sections) {
    text += "<" + section.first + ">";
    for (const auto &side : section.second)
      text += "<" + side.first + ">" + side.second + "</" + side.first + ">";
    text += "</" + section.first + ">";
  }
  return text;
}

TEST(PieceOffsets, TheTableHoldsThe49KeysWhateverTheFile) {
  const OBSTACLE_PIECE_OFFSETS empty = read_piece_offsets(nullptr);
  EXPECT_EQ(empty.size(), 49u);
  EXPECT_TRUE(all_zero(empty));
  for (const char *key :
       {"obstacles_left_obstacle3_2", "obstacles_left_empty_obstacle3_9",
        "obstacles_center_obstacle3_13_right",
        "obstacles_right_empty_obstacle3_10", "shadows_left_obstacle3_23",
        "shadows_right_obstacle3_21"})
    EXPECT_EQ(empty.count(key), 1u) << key;
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(full_file().c_str()));
  EXPECT_EQ(piece_offset_elements_found(&document), 49);
  EXPECT_EQ(piece_offset_elements_found(nullptr), 0);
  const OBSTACLE_PIECE_OFFSETS full = read(full_file());
  EXPECT_EQ(full.size(), 49u);
  for (const auto &entry : full) {
    // A nonzero x with y equal to minus x shows each element reached its own key under the (index,
    // -index) scheme.
    EXPECT_NE(entry.second.offsetX, 0.0f) << entry.first;
    EXPECT_EQ(entry.second.offsetY, -entry.second.offsetX) << entry.first;
  }
}

TEST(PieceOffsets, FileCases) {
  // Covered here: a duplicate element (the first, -3.5 and 2, wins over 99), a trailing unit
  // ('12px' reads 12, 'px' reads 0), a leading space (' 7' reads 7) and a missing offsetY (reads
  // 0).
  const std::string walls =
      "<obstacles><left_side><obstacle3_5 offsetX='-3.5' offsetY='2'/>"
      "<obstacle3_5 offsetX='99' offsetY='99'/></left_side>"
      "<center><obstacle3_5 offsetX='12px' offsetY='px'/></center>"
      "<right_side><obstacle3_5 offsetX=' 7'/></right_side></obstacles>";
  // shadows_left_obstacle3_21 and shadows_right_obstacle3_23 are not table keys (the table has the
  // opposite sides), so both are skipped. '1e1' checks that exponent notation reads as 10.
  const std::string shadows =
      "<shadows><left_side><obstacle3_21 offsetX='5'/></left_side>"
      "<right_side><obstacle3_23 offsetX='5'/><obstacle3_14 offsetY='1e1'/>"
      "</right_side></shadows>";

  OBSTACLE_PIECE_OFFSETS table = read(walls + shadows);
  EXPECT_EQ(table.size(), 49u);
  EXPECT_FLOAT_EQ(table["obstacles_left_obstacle3_5"].offsetX, -3.5f);
  EXPECT_FLOAT_EQ(table["obstacles_left_obstacle3_5"].offsetY, 2.0f);
  EXPECT_FLOAT_EQ(table["obstacles_center_obstacle3_5"].offsetX, 12.0f);
  EXPECT_FLOAT_EQ(table["obstacles_center_obstacle3_5"].offsetY, 0.0f);
  EXPECT_FLOAT_EQ(table["obstacles_right_obstacle3_5"].offsetX, 7.0f);
  EXPECT_FLOAT_EQ(table["obstacles_right_obstacle3_5"].offsetY, 0.0f);
  EXPECT_FLOAT_EQ(table["shadows_right_obstacle3_14"].offsetY, 10.0f);
  EXPECT_EQ(table.size(), 49u); // pieces the table does not name are ignored

  // With only the walls, the shadow keys stay at zero while the wall values are still read.
  table = read(walls); // no shadows
  EXPECT_FLOAT_EQ(table["obstacles_left_obstacle3_5"].offsetX, -3.5f);
  EXPECT_FLOAT_EQ(table["shadows_right_obstacle3_14"].offsetY, 0.0f);

  // Under a common root nothing is at the top level.
  EXPECT_TRUE(all_zero(read("<root>" + walls + shadows + "</root>")));
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string((walls + shadows).c_str()));
  // The count is of keys found, not elements: the duplicated left obstacle3_5 counts once, and the
  // two shadow pieces outside the table count not at all.
  EXPECT_EQ(piece_offset_elements_found(&document), 4); // three 3_5, one 3_14
}

struct RendererPieceOffsets : field_view_test::FIELD_VIEW_FIXTURE {};

TEST_F(RendererPieceOffsets, ReadThroughTheManagerAndGivenBack) {
  // The file is written before mount() so the manager lists it. A file written later must be
  // listed with add_repository, as the next test does.
  files.write("objects.xml", full_file());
  mount();
  data = test::make_level(4, 4);
  FIELD_RENDERER renderer(host);
  renderer.setup(&data);
  EXPECT_EQ(renderer.piece_offsets().size(), 49u);
  EXPECT_NE(renderer.piece_offset_x("shadows_left_obstacle3_18"), 0.0f);
  // piece_offset gives the y offset. With the generated values, that is minus the x offset.
  EXPECT_EQ(renderer.piece_offset("shadows_left_obstacle3_18"),
            -renderer.piece_offset_x("shadows_left_obstacle3_18"));
  // Every key gets a nonzero value from the full file, so a zero here means this name is not a
  // table key.
  EXPECT_EQ(renderer.piece_offset_x("shadows_center_obstacle3_23"), 0.0f);
  EXPECT_EQ(renderer.piece_offset("no such key"), 0.0f);
  // setup gives back the document it borrowed, bringing the reference count to zero.
  EXPECT_EQ(files.references("objects.xml"), 0); // the reference went back
}

TEST_F(RendererPieceOffsets, MissingOrBrokenFileReadsZero) {
  mount();
  data = test::make_level(4, 4);
  FIELD_RENDERER missing(host);
  missing.setup(&data);
  EXPECT_EQ(missing.piece_offsets().size(), 49u);
  EXPECT_TRUE(all_zero(missing.piece_offsets()));
  // A truncated document fails to parse. It then reads the same as a missing file: 49 zero
  // entries.
  files.write("objects.xml", "<obstacles><left_side>");
  files.manager->add_repository(""); // list the new file
  FIELD_RENDERER broken(host);
  broken.setup(&data);
  EXPECT_TRUE(all_zero(broken.piece_offsets()));
}

} // namespace
} // namespace game
