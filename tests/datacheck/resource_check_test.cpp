/*
 * Tests datacheck::check_resources against a fixture Resources folder that holds just what the
 * check requires. SetUp writes the complete folder into a scratch folder before each TEST_F. Each
 * test then breaks one or a few parts by deleting files, editing XML, or rewriting pictures or the
 * configuration archive, and asserts that the problem list has a line naming each culprit.
 * Problems are matched by substring, so the expected texts can be leading or middle parts of the
 * check's messages. A last test runs the same check on the build folder with the game's archive
 * password and expects no problems.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "datacheck/complete_resources.hpp"
#include "datacheck/resource_check.hpp"
#include "platform/file_fixtures.hpp"
#include "resources/archive_password.hpp"
#include "tools/scratch_folder.hpp"

namespace {

using datacheck_tests::PASSWORD;

// Puts one problem per line, so a failing expectation prints the whole list readably.
std::string joined(const std::vector<std::string> &problems) {
  std::string text;
  for (const std::string &problem : problems)
    text += problem + "\n";
  return text;
}

// Edits one XML file of the Resources folder in place.
void edit_xml(const std::string &path,
              const std::function<void(pugi::xml_document &)> &edit) {
  // ASSERT_TRUE returns only from this helper. On a load failure the edit and save are skipped and
  // the failure is recorded, but the calling test goes on.
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(path.c_str())) << path;
  edit(document);
  ASSERT_TRUE(document.save_file(path.c_str())) << path;
}

void remove_child_with(pugi::xml_node parent, const char *attribute,
                       const char *value) {
  // Only the first child with that attribute value is removed. A missing child is recorded as a
  // failure with the value, rather than leaving the document unchanged unnoticed.
  pugi::xml_node child = parent.find_child_by_attribute(attribute, value);
  ASSERT_TRUE(child) << value;
  parent.remove_child(child);
}

class resource_check : public ::testing::Test {
protected:
  void SetUp() override {
    // Rewrites the complete folder before every test.
    datacheck_tests::write_complete_resources(folder.path());
  }
  std::string resources(const std::string &path) const {
    return folder.path() + "/Resources/" + path;
  }
  // Defaults to the fixture's password, which is the one write_config_archive protects the archive
  // with.
  std::vector<std::string> check(const std::string &password = PASSWORD) {
    return datacheck::check_resources(folder.path(), password);
  }
  // The check fails, and one of its problems names the culprit.
  void expect_problem(const std::string &culprit) {
    // Each call runs the whole check again, so several calls in one test recheck the same broken
    // folder and share no state.
    const std::vector<std::string> problems = check();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string &problem) {
                              return problem.find(culprit) != std::string::npos;
                            }))
        << "expected: " << culprit << "\ngot:\n"
        << joined(problems);
  }

  file_fixtures::CURRENT_FOLDER_KEEPER keeper;
  tool_tests::scratch_folder folder;
};

TEST_F(resource_check, passes_a_complete_folder) {
  const std::vector<std::string> problems = check();
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The edits remove one id, make a second 25 pixels wide where its exact rule asks for 24, and make
// a third 171 wide where its rule asks for at least 172. The messages show aW as the width.
TEST_F(resource_check, names_an_atlas_id_taken_out_or_of_the_wrong_size) {
  const std::string atlas = resources("xml/atlas/game_elements_atlas.xml");
  edit_xml(atlas, [](pugi::xml_document &document) {
    remove_child_with(document.child("images"), "id",
                      "main_elements_water_3_7");
    document.child("images")
        .find_child_by_attribute("id", "main_elements_water_1_1")
        .attribute("aW") = 25;
    document.child("images")
        .find_child_by_attribute("id", "main_animations_water_4")
        .attribute("aW") = 171;
  });
  expect_problem("the id main_elements_water_3_7 is missing");
  expect_problem(
      "the id main_elements_water_1_1 is 25x50 pixels, must be 24x50");
  expect_problem("the id main_animations_water_4 is 171x20 pixels, must be "
                 "at least 172 wide");
}

TEST_F(resource_check, follows_the_themes_the_configuration_gives_a_level) {
  // Only these two keys change, and every other required key stays 1. The atlases were laid out
  // for 1 everywhere, so the ids the new themes need are absent.
  datacheck_tests::write_config_archive(
      folder.path(), {{"tile_level7", "4"}, {"obstacle3_type_level9", "2.9"}});
  expect_problem("the id main_elements_tiles_tile4_1 is missing");
  // Tile theme 4 takes its decor from group 2.
  expect_problem("atlas decor_1_2_atlas: the id main_elements_decor_2_18 is "
                 "missing");
  expect_problem("the id main_elements_obstacles_2obstacle3_23 is missing");
  // The world's own rocks and plants come with its walls.
  expect_problem("the id main_elements_obstacles_2obstacle7_1 is missing");
}

TEST_F(resource_check, names_a_glyph_taken_out_of_a_font) {
  // 233 is the id write_fonts gave to é, the code point the message prints as U+00E9.
  edit_xml(resources("fonts/font_cg_14_white.xml"),
           [](pugi::xml_document &document) {
             remove_child_with(document.child("font").child("chars"), "id",
                               "233");
           });
  expect_problem("font font_cg_14_white lacks U+00E9 'é'");
}

TEST_F(resource_check, names_a_sound_taken_out_or_broken) {
  // One sound file is removed, and another is truncated to a few text bytes after the Ogg capture
  // pattern. The check reports both by name and by their blank-form path.
  std::filesystem::remove(resources("sounds/sound_tube_place.ogg"));
  std::ofstream(resources("sounds/music_title.ogg"), std::ios::trunc)
      << "OggS and nothing else";
  expect_problem("sound sound_tube_place (sounds sound_tube_place.ogg)");
  expect_problem("sound music_title (sounds music_title.ogg)");
}

TEST_F(resource_check, names_a_folder_taken_out_of_the_repository_list) {
  // Taking graphics/gui out of the list leaves its pictures unreachable, and the check names one
  // of them along with the reason.
  edit_xml(resources("xml/resource_list.xml"),
           [](pugi::xml_document &document) {
             remove_child_with(document.first_child(), "value", "graphics/gui");
           });
  expect_problem("graphics/gui destruction.png: the folder graphics/gui is "
                 "not mounted");
}

TEST_F(resource_check, names_missing_pictures_documents_and_keys) {
  // Five unrelated breaks go into one folder. Each expectation looks for its own line, so the test
  // passes only if the check reports all of them rather than stopping at the first.
  std::filesystem::remove(resources("graphics/main/interface/stripe.png"));
  std::filesystem::remove(resources("xml/gCursor.xml"));
  std::filesystem::remove(resources("graphics/icon.png"));
  edit_xml(resources("xml/sounds.xml"), [](pugi::xml_document &document) {
    remove_child_with(document.child("sounds"), "name", "sound_get_trophy");
  });
  edit_xml(resources("objects.xml"), [](pugi::xml_document &document) {
    pugi::xml_node side = document.child("shadows").child("right_side");
    side.remove_child("obstacle3_21");
  });
  expect_problem("graphics/main/interface stripe.png");
  expect_problem("objects.xml: shadows/right_side/obstacle3_21 lacks");
  expect_problem("xml gCursor.xml: missing");
  expect_problem("graphics/icon.png (the window icon): missing");
  expect_problem("sound sound_get_trophy is not in sounds.xml");
}

TEST_F(resource_check, names_a_widget_picture_the_widgets_cannot_cut) {
  struct broken_picture {
    const char *file; // under graphics/gui
    int width, height;
    const char *culprit;
  };
  // The fixture's strips are 50x50, its PANEL9 pieces 6x6.
  const broken_picture cases[] = {
      {"button.png", 52, 50,
       "graphics/gui button.png is 52x50 pixels, must be a multiple of 5x1"},
      {"checkbox.png", 48, 50, "graphics/gui checkbox.png is 48x50"},
      {"progress_bar.png", 51, 50, "graphics/gui progress_bar.png is 51x50"},
      {"panel9_r.png", 6, 7,
       "graphics/gui panel9_r.png is 7 pixels high, must be as high as "
       "graphics/gui panel9_l.png (6)"},
      {"panel9_b.png", 5, 6,
       "graphics/gui panel9_b.png is 5 pixels wide, must be as wide as "
       "graphics/gui panel9_t.png (6)"},
  };
  // Each case saves the picture's bytes, overwrites the picture, runs the check and restores the
  // bytes, so every case sees the folder with only its own break. SCOPED_TRACE adds the file name
  // to any failure inside the loop.
  for (const broken_picture &broken : cases) {
    SCOPED_TRACE(broken.file);
    const std::string path = resources("graphics/gui/") + broken.file;
    const std::vector<uint8_t> intact = file_fixtures::read_file(path);
    datacheck_tests::write_picture(path, broken.width, broken.height);
    expect_problem(broken.culprit);
    file_fixtures::write_file(path, intact);
  }
}

TEST_F(resource_check, reads_the_configuration_only_with_its_password) {
  // With the wrong password, the one entry of the configuration archive cannot be read, and the
  // check reports it as a missing file.
  const std::vector<std::string> problems = check("not-the-password");
  EXPECT_NE(joined(problems).find("xml/Config Config/config.xml: missing"),
            std::string::npos)
      << joined(problems);
}

// The game's own data, as the build made it.
TEST(built_resources, are_complete_for_the_game) {
  // Unlike the fixture tests, this test reads the build folder named by a compile-time macro, with
  // the game's own archive password, and uses no scratch folder.
  file_fixtures::CURRENT_FOLDER_KEEPER keeper;
  const std::vector<std::string> problems =
      datacheck::check_resources(FLUMARA_BUILD_FOLDER, VEX::archive_password());
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

} // namespace
