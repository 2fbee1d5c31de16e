// The window manager over windows loaded through the resource manager:
// skipped files and types, layers, modality and activity, one removal per
// frame, showing a window again while it closes, input passes, textures and
// the drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "framework/g_window_manager.hpp"
#include "framework/g_window_simple.hpp"
#include "message_recorder.hpp"
#include "window_data.hpp"
#include "window_fixture.hpp"

namespace framework_tests {
namespace {

using namespace VEX_GF;

// Maps the root's _type to a window: SIMPLE and TEST build one, and any other type gives nullptr,
// which the manager skips, as the B window of the first test shows.
std::unique_ptr<G_WINDOW> test_factory(const pugi::xml_document &document) {
  const pugi::xml_node root = document.document_element();
  const std::string type = root.attribute("_type").as_string();
  if (type == "SIMPLE")
    return std::make_unique<G_WINDOW_SIMPLE>(root);
  if (type != "TEST")
    return nullptr;
  return std::make_unique<TEST_WINDOW>(root);
}

// The fixture extends WindowTest with a resource collection and a manager, and its helpers build
// window files, load them through a list file, and read back names and counts.
class WindowManager : public WindowTest {
protected:
  // The manager and its windows are destroyed before the base fixture's TearDown, while the
  // renderer and device it set up still exist.
  void TearDown() override {
    manager.reset();
    WindowTest::TearDown();
  }

  // A window file of the test type; `more` goes into the root element.
  void window_file(const std::string &file, const std::string &more,
                   const std::string &children = "<GUI/>") {
    // Every window is of the TEST type, opens and closes momentally, and waits 0.1 s; `more` goes
    // straight into the start tag, so it must be attribute text.
    data.write(file, "<window _type='TEST' _typeOpen='SH_MOMENTAL' "
                     "_typeClose='SH_MOMENTAL' _timeShow='0.1' " +
                         more + ">" + children + "</window>");
  }
  // Mounts the data and loads the list of these files.
  void load(const std::vector<std::string> &files) {
    // Entries name their files with the "xml " prefix used for every resource, and the list itself
    // is loaded as "xml list.xml".
    std::string list = "<windows>";
    for (const std::string &file : files)
      list += "<w file='xml " + file + "'/>";
    data.write("list.xml", list + "</windows>");
    data.mount(*renderer);
    manager = std::make_unique<G_WINDOW_MANAGER>(test_factory);
    ASSERT_TRUE(manager->load_windows("xml list.xml"));
  }
  // Windows named one, two, ... with these layers (and modal flags).
  void layered(const std::vector<std::pair<int, bool>> &layers) {
    // Window i is named name(i) and lives in name(i).xml, with layers[i].first as its layer and
    // layers[i].second as its _modal flag.
    std::vector<std::string> files;
    for (size_t i = 0; i < layers.size(); ++i) {
      files.push_back(name(i) + ".xml");
      window_file(files.back(),
                  "_name='" + name(i) + "' layer='" +
                      std::to_string(layers[i].first) + "' _modal='" +
                      (layers[i].second ? "true" : "false") + "'");
    }
    load(files);
  }
  // Index 0 to 3 gives one to four.
  static std::string name(size_t i) {
    static const char *const NAMES[] = {"one", "two", "three", "four"};
    return NAMES[i];
  }
  // Used only for windows built from TEST files, so the cast matches what test_factory made.
  TEST_WINDOW &window(const std::string &name) {
    return *static_cast<TEST_WINDOW *>(manager->find(name));
  }
  // The manager lists shown windows top first: the highest layer first, and within one layer the
  // most recently shown first.
  std::vector<std::string> shown() const {
    std::vector<std::string> names;
    for (const G_WINDOW *w : manager->shown_windows())
      names.push_back(w->get_name());
    return names;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      manager->update();
  }

  WINDOW_DATA data;
  std::unique_ptr<G_WINDOW_MANAGER> manager;
};

// missing.xml and the Other-typed b.xml are skipped, while c.xml and d.xml carry no _name and are
// both called gWindow, so three windows remain and find returns the first.
TEST_F(WindowManager, SkipsMissingFilesUnknownTypesAndEntriesWithoutFile) {
  window_file("a.xml", "_name='A'");
  data.write("b.xml", "<window _type='Other' _name='B'/>");
  window_file("c.xml", "layer='3'");
  window_file("d.xml", "layer='4'");
  load({"a.xml", "missing.xml", "b.xml", "c.xml", "d.xml"});
  ASSERT_EQ(manager->all_windows().size(), 3u);
  EXPECT_EQ(manager->find("B"), nullptr);
  EXPECT_EQ(manager->find("gWindow")->get_layer(), 3u) << "the first wins";
  EXPECT_EQ(manager->show("B"), nullptr);
  EXPECT_EQ(manager->close("A"), nullptr) << "not shown";
  EXPECT_EQ(manager->find("a"), nullptr) << "names are exact";

  // A manager whose list file is absent fails to load and knows no window to show.
  G_WINDOW_MANAGER empty(test_factory);
  EXPECT_FALSE(empty.load_windows("xml nothing.xml"));
  EXPECT_EQ(empty.show("A"), nullptr);
}

// Files that would crash the loader, leave a window opening for ever or wrap
// a widget's pixels are left out, and the player is told the file and line.
TEST_F(WindowManager, RefusesHostileFilesNamingFileAndLine) {
  std::string deep;
  for (int i = 0; i < 50000; ++i)
    deep += "<IMAGE ID='1' TEXTURE='xml white.png'><CONTEXT>";
  for (int i = 0; i < 50000; ++i)
    deep += "</CONTEXT></IMAGE>";
  const auto slider = [](const std::string &end) {
    return "\n<GUI>\n<SLIDER12 ID='5' TEXTURE='xml white.png' "
           "START='0 0' END='" +
           end + " 0'/></GUI>";
  };
  const struct {
    const char *file;
    std::string more, children;
  } rows[] = {
      {"deep.xml", "", "\n<GUI>" + deep + "</GUI>"},
      {"sound.xml", "_name='sound'", "<GUI/>"},
      {"slider.xml", "", slider("2147483520")},
      {"negative.xml", "", slider("-2147483520")},
      {"transform.xml", "",
       "\n\n\n<GUI><IMAGE ID='1' TEXTURE='xml white.png'>"
       "<TRANSFORM>0 0 0 0 0 0 0 0 0 inf 1 1</TRANSFORM>"
       "</IMAGE></GUI>"},
  };
  std::vector<std::string> files;
  for (const auto &row : rows) {
    window_file(row.file, row.more, row.children);
    files.push_back(row.file);
  }
  data.write("time.xml", "<window _type='TEST' _name='time'\n"
                         "  _timeShow='nan'/>");
  data.write("forever.xml",
             "<window _type='TEST' _name='forever' _timeShow='-inf'/>");
  // A file cut off mid-attribute cannot be parsed and is reported as missing or damaged, without a
  // line.
  data.write("cut.xml", "<window _type='TEST' _name='cut' _timeSh");
  files.insert(files.end(), {"time.xml", "forever.xml", "cut.xml"});
  MESSAGE_RECORDER messages;
  load(files);
  // One message per refused file, in list order; sound.xml is the only file without a flaw.
  EXPECT_EQ(manager->all_windows().size(), 1u) << "only sound.xml";
  const std::string expected[] = {
      "\"xml deep.xml\", line 2: elements nest deeper than 64 levels",
      "\"xml slider.xml\", line 3: END holds \"2147483520\"",
      "\"xml negative.xml\", line 3: END holds \"-2147483520\"",
      "\"xml transform.xml\", line 4: TRANSFORM holds \"inf\"",
      "\"xml time.xml\", line 1: _timeShow is \"nan\"",
      "\"xml forever.xml\", line 1: _timeShow is \"-inf\"",
      "\"xml cut.xml\" is missing or damaged"};
  ASSERT_EQ(messages.texts.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_NE(messages.texts[i].find(expected[i]), std::string::npos)
        << messages.texts[i];
}

// A window that lost widgets to the layout loader (an element without a
// required attribute or of an unknown name) or its whole GUI is still built,
// and the player is told once per file which lines were lost.
TEST_F(WindowManager, TellsOnceWhatAWindowIsBuiltWithout) {
  // exitButton carries ID 5, which the last check looks up to prove that intact widgets survive
  // beside the lost ones.
  const std::string exitButton = "<BUTTON5 ID='5' TEXTURE='xml white.png'/>";
  const struct {
    const char *file;
    std::string children;
    const char *told; // null: nothing
  } rows[] = {
      {"whole.xml", "<GUI>" + exitButton + "</GUI>", nullptr},
      {"no_id.xml",
       "\n<GUI>\n<BUTTON5 TEXTURE='xml white.png'/>" + exitButton + "</GUI>",
       "\"xml no_id.xml\", line 3: BUTTON5 has no ID; the window is built "
       "without it."},
      {"no_texture.xml", "\n<GUI>" + exitButton + "\n\n<BUTTON5 ID='1'/></GUI>",
       "\"xml no_texture.xml\", line 4: BUTTON5 has no TEXTURE; the window "
       "is built without it."},
      {"no_gui.xml", "",
       "\"xml no_gui.xml\", line 1: window has no GUI; the "
       "window is built without it."},
      {"nested.xml",
       "<GUI><BUTTON5 ID='5' TEXTURE='xml white.png'><CONTEXT>\n"
       "<IMAGE ID='7'><CONTEXT><IMAGE/></CONTEXT></IMAGE>\n"
       "<BUTON5 ID='8' TEXTURE='xml white.png'/>"
       "</CONTEXT></BUTTON5></GUI>",
       "\"xml nested.xml\", line 2: IMAGE has no TEXTURE; line 3: BUTON5 is "
       "no widget element; the window is built without them."},
  };
  std::vector<std::string> files;
  for (const auto &row : rows) {
    // Each window is named after its file, so find(file) reaches it.
    window_file(row.file, std::string("_name='") + row.file + "'",
                row.children);
    files.push_back(row.file);
  }
  // A backdrop reacts to no widget and needs no GUI.
  data.write("backdrop.xml", "<window _type='SIMPLE' _name='backdrop'/>");
  files.push_back("backdrop.xml");
  MESSAGE_RECORDER messages;
  load(files);
  // Lost widgets or a missing GUI never drop the window itself.
  EXPECT_EQ(manager->all_windows().size(), files.size()) << "nothing lost";
  EXPECT_EQ(manager->left_out_count(), 0);
  std::vector<std::string> expected;
  for (const auto &row : rows)
    if (row.told)
      expected.push_back(std::string("The window file ") + row.told);
  EXPECT_EQ(messages.texts, expected);
  for (const char *file : {"whole.xml", "no_id.xml", "no_texture.xml"})
    EXPECT_NE(manager->find(file)->get_gui().find(5), nullptr) << file;
}

// With layers one = 1, two = 2 and three = 1, two is on top and three sits above one because it
// was shown later.
TEST_F(WindowManager, LayersOrderTheShownWindowsLastShownOnTop) {
  layered({{1, false}, {2, false}, {1, false}});
  manager->show("one");
  manager->show("two");
  manager->show("three");
  EXPECT_EQ(shown(), (std::vector<std::string>{"two", "three", "one"}));
  // Showing an open window changes nothing.
  EXPECT_EQ(manager->show("one"), manager->find("one"));
  EXPECT_EQ(shown(), (std::vector<std::string>{"two", "three", "one"}));
  // Showing an already open window again does not restart its opening.
  EXPECT_EQ(window("one").count("open_begin"), 1);
}

TEST_F(WindowManager, AModalWindowShownBelowAHigherLayerStillDeactivatesIt) {
  // one, on layer 5, is above the modal two, yet it is inactive; only the windows at and below a
  // modal window are judged by it.
  layered({{5, false}, {1, true}, {0, false}});
  manager->show("three");
  manager->show("one");
  manager->show("two");
  EXPECT_EQ(shown(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_FALSE(manager->find("one")->is_active());
  EXPECT_TRUE(manager->find("two")->is_active());
  EXPECT_FALSE(manager->find("three")->is_active());
  // Input still goes to the top first and stops at the modal window.
  manager->on_key_down(1);
  EXPECT_EQ(window("one").count("key_down"), 1);
  EXPECT_EQ(window("two").count("key_down"), 1);
  EXPECT_EQ(window("three").count("key_down"), 0);

  // Once the modal window has gone, the activity is walked again.
  manager->close("two");
  // Six frames cover the 0.1 s close, after which every remaining window becomes active again.
  frames(6);
  EXPECT_EQ(shown(), (std::vector<std::string>{"one", "three"}));
  EXPECT_TRUE(manager->find("one")->is_active());
  EXPECT_TRUE(manager->find("three")->is_active());
}

TEST_F(WindowManager,
       ClicksGoDownUntilAWindowReportsAndClosingWindowsTakePart) {
  // one is on top and closes without reporting; two's widget 7 reports the click, which ends the
  // pass before three.
  layered({{2, false}, {1, false}, {0, false}});
  for (const char *n : {"one", "two", "three"})
    manager->show(n);
  manager->find("two")->get_gui().add(
      std::make_unique<REPORTING_WIDGET>(7, VEX::GE_NONE, VEX::GE_CLICK));
  manager->close("one");
  EXPECT_NE(manager->on_key_up(1), nullptr);
  EXPECT_EQ(window("one").count("key_up"), 1) << "closing, still asked";
  EXPECT_EQ(window("two").gui_events, std::vector<int32_t>{7});
  EXPECT_EQ(window("three").count("key_up"), 0);
}

// close_all closes the windows one at a time, from the top down.
TEST_F(WindowManager, OneWindowLeavesPerFrame) {
  layered({{2, false}, {1, false}, {0, false}});
  for (const char *n : {"one", "two", "three"})
    manager->show(n);
  manager->close_all();
  const int before = window("three").updates;
  // 0.1 s: the top window's wait ends in the fifth frame and it leaves;
  // the windows below it skip that frame.
  frames(5);
  EXPECT_EQ(shown(), (std::vector<std::string>{"two", "three"}));
  // Four more updates for three in five frames: it skipped the frame in which one left.
  EXPECT_EQ(window("three").updates, before + 4);
  manager->update();
  EXPECT_EQ(shown(), (std::vector<std::string>{"three"}));
  EXPECT_EQ(window("three").updates, before + 4) << "skipped again";
  manager->update();
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(manager->find("one")->is_loaded()) << "closing keeps textures";
}

// Once reshown, the closing one goes back above two in the same layer, never finishes closing, and
// opens a second time.
TEST_F(WindowManager, AWindowShownAgainWhileClosingStaysShownOnce) {
  layered({{0, false}, {0, false}});
  manager->show("one");
  manager->show("two");
  frames(6);
  manager->close("one");
  frames(2);
  EXPECT_EQ(manager->show("one"), manager->find("one"));
  EXPECT_EQ(shown(), (std::vector<std::string>{"one", "two"}));
  frames(20);
  EXPECT_EQ(shown(), (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(manager->find("one")->is_open());
  EXPECT_EQ(window("one").count("closed"), 0);
  EXPECT_EQ(window("one").count("opened"), 2);

  // It closes normally afterwards.
  manager->close("one");
  // A normal close still completes afterwards; seven frames are enough.
  frames(7);
  EXPECT_EQ(shown(), std::vector<std::string>{"two"});
}

// unload_all returns how many resources it released, while load_window and unload_window return
// the window, or nullptr for an unknown name.
TEST_F(WindowManager, TexturesComeWithShowAndGoWithUnload) {
  window_file("a.xml", "_name='A'", "<background>xml white.png</background>");
  window_file("b.xml", "_name='B'");
  load({"a.xml", "b.xml"});
  // Nothing held: the collection still unloads the list and window files.
  EXPECT_EQ(manager->unload_all(), 3);
  // show loads the window's textures, which unload_all later gives back.
  manager->show("A");
  EXPECT_TRUE(manager->find("A")->is_loaded());
  EXPECT_EQ(manager->load_window("B"), manager->find("B"));
  EXPECT_EQ(window("B").count("load"), 1);
  EXPECT_EQ(manager->unload_window("B"), manager->find("B"));
  EXPECT_EQ(manager->load_window("C"), nullptr);
  EXPECT_EQ(manager->unload_all(), 1) << "the background's picture";
  EXPECT_FALSE(manager->find("A")->is_loaded());
  EXPECT_EQ(window("A").count("unload"), 1);
  EXPECT_EQ(window("B").count("unload"), 1);
  manager->refresh_all();
  EXPECT_EQ(window("B").count("refresh"), 1);
}

TEST_F(WindowManager, WindowsAreDrawnFromTheBottomLayerUp) {
  // Colours are alpha, red, green, blue, so "255 200 0 0" becomes 0xFFC80000, since 200 is 0xC8.
  const char *const colours[] = {"255 200 0 0", "255 0 200 0", "255 0 0 200"};
  const int layers[] = {1, 3, 2};
  std::vector<std::string> files;
  for (int i = 0; i < 3; ++i) {
    files.push_back(name(i) + ".xml");
    window_file(
        files.back(),
        "_name='" + name(i) + "' layer='" + std::to_string(layers[i]) + "'",
        "<background START_COLOR='" + std::string(colours[i]) +
            "' END_COLOR='" + colours[i] + "'>xml white.png</background>");
  }
  load(files);
  for (int i = 0; i < 3; ++i)
    manager->show(name(i));
  // Earlier draws are forgotten and the batch is flushed, so only this frame's quads are recorded;
  // every fourth vertex begins one quad.
  device->forget();
  manager->render();
  renderer->flush();
  std::vector<uint32_t> quads;
  for (const auto &draw : device->draws)
    for (size_t v = 0; v < draw.vertices.size(); v += 4)
      quads.push_back(draw.vertices[v].color.get());
  // With layers 1, 3 and 2, the quads come out one, three, two: the lowest layer first, the
  // reverse of shown().
  EXPECT_EQ(quads,
            (std::vector<uint32_t>{0xFFC80000u, 0xFF0000C8u, 0xFF00C800u}));
}

} // namespace
} // namespace framework_tests
