/*
 * Tests how the level scene turns window XML into HUD windows. The three factories each accept
 * only their own _type and need a _name. The tutorial panel also depends on the global tutorial
 * flag. Replaceable builders swap in other window classes per type, and the scene's hide, show and
 * input passes reach what it built. The last test opens the shipped window lists and window files
 * and checks names, types, widget ids, label keys and picture files against the string table and
 * the picture folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/level/level_windows.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "scene_fixture.hpp"

namespace game {
namespace {

using test::SCENE_RUN;

pugi::xml_document parse(const std::string &text) {
  pugi::xml_document document;
  document.load_string(text.c_str());
  return document;
}

// Each type reaches exactly one factory; a missing _name or _type, or a type none of them knows
// such as WINDOW_PAUSE, yields null from all three.
TEST(LevelWindows, FactoriesBuildTheirTypesWithANameOnly) {
  VEX::XC_INPUT input;
  SCENE_RUN run(3, false);
  CScene_Level &scene = *run.scene;
  struct CASE {
    const char *text;
    bool hud, bottom, closeUp;
  };
  const CASE cases[] = {
      {"<w _type='HUD_BUTTON_PAUSE' _name='A'/>", true, false, false},
      {"<w _type='HUD_PANEL_TAPE' _name='A'/>", false, true, false},
      {"<w _type='CLOSE_UP_WINDOW' _name='A'/>", false, false, true},
      {"<w _type='HUD_BUTTON_PAUSE'/>", false, false, false},
      {"<w _name='A'/>", false, false, false},
      {"<w _type='WINDOW_PAUSE' _name='A'/>", false, false, false},
  };
  for (const CASE &c : cases) {
    const pugi::xml_document document = parse(c.text);
    EXPECT_EQ(create_hud_window(document, scene) != nullptr, c.hud) << c.text;
    EXPECT_EQ(create_hud_bottom_window(document, scene) != nullptr, c.bottom)
        << c.text;
    EXPECT_EQ(create_close_up_window(document, scene) != nullptr, c.closeUp)
        << c.text;
  }
}

TEST(LevelWindows, TutorialPanelOnlyWhileTheTutorialRuns) {
  SCENE_RUN run(3, false);
  const pugi::xml_document document =
      parse("<w _type='HUD_PANEL_TUTORIAL' _name='HUD_TUTORIAL'/>");
  // The flag is a global and is reset at the end so later tests build without the tutorial.
  gTutorialRunning = false;
  EXPECT_EQ(create_hud_window(document, *run.scene), nullptr);
  gTutorialRunning = true;
  EXPECT_NE(create_hud_window(document, *run.scene), nullptr);
  gTutorialRunning = false;
}

// A window class that writes down its input passes.
class RECORDING_WINDOW : public VEX_GF::G_WINDOW {
public:
  // The log is held by reference, so the vector must outlive every window built with it.
  RECORDING_WINDOW(const pugi::xml_node &root, std::vector<std::string> &log)
      : G_WINDOW(root), log_(log) {}
  VEX::XS_GUI_EVENT *on_key_down(int32_t key) override {
    log_.push_back(get_name() + " down " + std::to_string(key));
    // Each handler returns null, so no event is passed on.
    return nullptr;
  }
  VEX::XS_GUI_EVENT *on_key_up(int32_t key) override {
    log_.push_back(get_name() + " up " + std::to_string(key));
    return nullptr;
  }
  VEX::XS_GUI_EVENT *on_pointer_move() override {
    log_.push_back(get_name() + " move");
    return nullptr;
  }
  void on_gui_event(int32_t) override {}

private:
  std::vector<std::string> &log_;
};

TEST(LevelWindows, BuildersMakeTheirClassesAndLabelsAreLocalised) {
  std::vector<std::string> log;
  auto recording = [&log](const pugi::xml_node &root, CScene_Level &) {
    return std::make_unique<RECORDING_WINDOW>(root, log);
  };
  // Builders are registered by type name for the whole program, so both are cleared at the end and
  // later suites get the default classes again.
  set_level_window_builder("HUD_BUTTON_PAUSE", recording);
  set_level_window_builder("HUD_PANEL_TAPE", recording);
  {
    // The scene lives in this block so its recording windows are destroyed while the log they
    // write to still exists.
    SCENE_RUN run(3);
    CScene_Level &scene = *run.scene;
    EXPECT_NE(dynamic_cast<RECORDING_WINDOW *>(scene.hud().find("HUD_PAUSE")),
              nullptr);
    // A type without a builder of its own gets the plain level window.
    EXPECT_NE(dynamic_cast<PLAIN_LEVEL_WINDOW *>(scene.hud().find("HUD_MONEY")),
              nullptr);
    // The money label's key went through the string table (empty here).
    auto *label = dynamic_cast<VEX::XC_GUI_WLABEL *>(
        scene.hud().find("HUD_MONEY")->get_gui().find(2));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_text(), L"etwas");

    // Releases reach both managers, moves too; nothing while paused.
    scene.on_key_up(1);
    scene.on_pointer_move();
    scene.pause();
    scene.on_key_up(2);
    scene.on_pointer_move();
    // HUD_PAUSE belongs to the main list and HUD_TAPE to the bottom list, so each event reaches
    // the main manager first; the key 2 and the second move after the pause leave no entry.
    EXPECT_EQ(log,
              (std::vector<std::string>{"HUD_PAUSE up 1", "HUD_TAPE up 1",
                                        "HUD_PAUSE move", "HUD_TAPE move"}));
  }
  set_level_window_builder("HUD_BUTTON_PAUSE", nullptr);
  set_level_window_builder("HUD_PANEL_TAPE", nullptr);
}

TEST(LevelWindows, InterfaceSlidesAwayAndComesBack) {
  SCENE_RUN run(3);
  CScene_Level &scene = *run.scene;
  run.until_playing();
  run.frames(40);
  ASSERT_FALSE(scene.tape()->pieces().empty());
  // Hiding the interface also empties the tape of its pieces.
  scene.hide_interface();
  EXPECT_TRUE(scene.tape()->pieces().empty());
  for (const char *name :
       {"HUD_PAUSE", "HUD_COMPLETION", "HUD_MONEY", "HUD_WATER_INDICATOR"})
    EXPECT_EQ(scene.hud().find(name)->get_animation(), VEX_GF::ANIM_SLIDING)
        << name;
  // The destruction button is not slid away with the other HUD windows.
  EXPECT_NE(scene.hud().find("HUD_DESTRUCTION")->get_animation(),
            VEX_GF::ANIM_SLIDING);
  for (const char *name : {"HUD_BOTTOM_PANEL", "HUD_TAPE", "HUD_PRESS"})
    EXPECT_EQ(scene.hud_bottom().find(name)->get_animation(),
              VEX_GF::ANIM_SLIDING)
        << name;
  // Sliding still advances while the scene is paused, and after 64 frames the tape has gone down
  // to y 200.
  scene.pause();
  run.frames(64);
  EXPECT_FLOAT_EQ(
      scene.hud_bottom().find("HUD_TAPE")->get_transform().get_position().y,
      200.0f);
  // Showing the interface puts the tape back at y 0 at once, without any frames.
  scene.show_interface();
  EXPECT_FLOAT_EQ(
      scene.hud_bottom().find("HUD_TAPE")->get_transform().get_position().y,
      0.0f);
}

TEST(LevelWindows, MissingWindowsAreSkippedWhenHidingAndShowing) {
  VEX::XC_INPUT input;
  // Without window lists every manager is empty, so hiding, showing, counter refreshes, 100
  // updates and a render all have to skip windows that are missing, and the scene still reaches
  // playing.
  test::HUD_DATA data(false); // no window lists at all
  test::TEST_LEVEL_SERVICES services;
  gCurrentLevel = 3;
  CScene_Level scene(&services);
  scene.init();
  EXPECT_TRUE(scene.hud().all_windows().empty());
  scene.hide_interface();
  scene.show_interface();
  scene.refresh_hud_counters();
  VEX::xcFRAME_DELTA = 1.0f / 64.0f;
  for (int32_t i = 0; i < 100; ++i)
    scene.update();
  scene.render();
  EXPECT_EQ(scene.state(), LEVEL_STATE_PLAYING);
}

// ---- the shipped data --------------------------------------------------

std::string data_file(const std::string &path) {
  // The macro has to be a string literal, because it joins the next literal before path is
  // appended.
  return FLUMARA_TEST_DATA_DIR "/../../data/" + path;
}

std::set<std::string> string_keys() {
  std::set<std::string> keys;
  std::ifstream in(data_file("strings/strings.tsv"));
  std::string line;
  // Empty lines and lines starting with '#' are skipped. The key is the text before the first tab,
  // or the whole line when it has none. A missing file gives an empty set, so every label check
  // fails.
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#')
      keys.insert(line.substr(0, line.find('\t')));
  return keys;
}

// Widget id -> element name, over the whole tree.
void collect(const pugi::xml_node &node, std::map<int32_t, std::string> &ids) {
  // Children are visited depth first; a later element with an ID already seen overwrites the
  // earlier name.
  for (const pugi::xml_node child : node.children()) {
    if (child.attribute("ID"))
      ids[child.attribute("ID").as_int()] = child.name();
    collect(child, ids);
  }
}

TEST(LevelWindows, ShippedListsNameElevenWindowsWithTheirWidgets) {
  struct WINDOW {
    const char *list, *name, *type;
    std::map<int32_t, std::string> ids;
  };
  const char *hud = "HUDwindows.xml";
  const char *bottom = "HUDwindows_press_tape.xml";
  std::map<int32_t, std::string> press = {{10, "WLABEL"}, {25, "IMAGE"}};
  for (int32_t id : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
    press[id] = "IMAGE";
  std::map<int32_t, std::string> trophy = {
      {1, "WLABEL"}, {2, "WLABEL"}, {3, "WLABEL"}, {4, "WLABEL"}};
  for (int32_t id : {11, 12, 13, 111, 112, 113, 114, 115, 116})
    trophy[id] = "IMAGE";
  const WINDOW windows[] = {
      {hud, "HUD_PAUSE", "HUD_BUTTON_PAUSE", {{1, "BUTTON5"}}},
      {hud,
       "HUD_COMPLETION",
       "HUD_BUTTON_COMPLETION",
       {{1, "BUTTON5"}, {11, "WLABEL"}}},
      {hud,
       "HUD_DESTRUCTION",
       "HUD_BUTTON_DESTRUCTION",
       {{1, "BUTTON5"},
        {2, "BUTTON5"},
        {3, "BUTTON5"},
        {12, "WLABEL"},
        {32, "WLABEL"}}},
      {hud, "HUD_MONEY", "HUD_PANEL_MONEY", {{2, "WLABEL"}}},
      {hud,
       "HUD_WATER_INDICATOR",
       "HUD_PANEL_WATER_INDICATOR",
       {{1, "IMAGE"}, {3, "IMAGE"}, {4, "IMAGE"}, {6, "IMAGE"}}},
      {hud,
       "HUD_WATER_INSCRIPTION",
       "HUD_PANEL_WATER_INSCRIPTION",
       {{1, "WLABEL"}}},
      {hud, "HUD_TROPHY", "HUD_PANEL_TROPHY", trophy},
      {hud,
       "HUD_TUTORIAL",
       "HUD_PANEL_TUTORIAL",
       {{1, "BUTTON5"}, {3, "WLABEL"}, {2000, "PANEL"}}},
      {bottom, "HUD_BOTTOM_PANEL", "HUD_INTERFACE_BOTTOM_PANEL", {}},
      {bottom, "HUD_TAPE", "HUD_PANEL_TAPE", {{1, "IMAGE"}, {2, "IMAGE"}}},
      {bottom, "HUD_PRESS", "HUD_PANEL_PRESS", press},
  };
  const std::set<std::string> keys = string_keys();
  std::map<std::string, pugi::xml_document> files;
  std::map<std::string, std::string> listOf; // window file -> its list
  // Both lists must load, and every entry's file attribute must begin with "xml/Game ". These 9
  // characters are stripped, so "xml/Game a.xml" is read as files/xml/Game/a.xml.
  for (const char *list : {hud, bottom}) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(
        data_file(std::string("files/xml/Game/") + list).c_str()));
    for (const pugi::xml_node entry : document.document_element().children()) {
      const std::string file = entry.attribute("file").value();
      ASSERT_EQ(file.rfind("xml/Game ", 0), 0u) << file;
      // Files are keyed by name, so one file listed twice is counted once and the count of 11
      // below would fail.
      pugi::xml_document &window = files[file.substr(9)];
      ASSERT_TRUE(window.load_file(
          data_file("files/xml/Game/" + file.substr(9)).c_str()))
          << file;
      const pugi::xml_node root = window.document_element();
      EXPECT_STREQ(root.attribute("_typePos").value(), "POS_RELATIVE");
      EXPECT_STREQ(root.attribute("_position").value(), "0 0");
      listOf[file.substr(9)] = list;
    }
  }
  // Eleven distinct window files across both lists, one for each expected window.
  ASSERT_EQ(files.size(), 11u);
  for (const WINDOW &w : windows) {
    const pugi::xml_document *found = nullptr;
    std::string list;
    // The window is found by its root _name; if two files carry it, the last in name order wins.
    for (const auto &file : files)
      if (std::string(
              file.second.document_element().attribute("_name").value()) ==
          w.name) {
        found = &file.second;
        list = listOf[file.first];
      }
    ASSERT_NE(found, nullptr) << w.name;
    const pugi::xml_node root = found->document_element();
    EXPECT_STREQ(root.attribute("_type").value(), w.type);
    EXPECT_EQ(list, w.list) << w.name;
    std::map<int32_t, std::string> ids;
    // Only ids under the GUI child count. Each expected id must be present with its element name,
    // while other ids are allowed.
    collect(root.child("GUI"), ids);
    for (const auto &id : w.ids) {
      ASSERT_EQ(ids.count(id.first), 1u) << w.name << " id " << id.first;
      EXPECT_EQ(ids[id.first], id.second) << w.name << " id " << id.first;
    }
    // Every label names a text of the string table, every picture a source.
    for (const pugi::xpath_node label : root.select_nodes("//WLABEL"))
      EXPECT_EQ(keys.count(label.node().attribute("TEXT").value()), 1u)
          << w.name << " " << label.node().attribute("TEXT").value();
    for (const pugi::xpath_node picture : root.select_nodes("//*[@TEXTURE]")) {
      std::string name = picture.node().attribute("TEXTURE").value();
      const size_t blank = name.find(' ');
      // A TEXTURE value "folder name.ext" becomes "folder/name.svg" by splitting at the first
      // blank and replacing the last four characters, so "hud pause.png" gives "hud/pause.svg".
      name = name.substr(0, blank) + "/" + name.substr(blank + 1);
      name.replace(name.size() - 4, 4, ".svg");
      EXPECT_TRUE(std::ifstream(data_file("pictures/" + name)).good()) << name;
    }
  }
}

} // namespace
} // namespace game
