// The game's window factory: its type table, the labels it localises, and
// every shipped window file built with the shipped texts.
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "framework/g_window_confirm.hpp"
#include "framework/g_window_editbox.hpp"
#include "game/menus/create_game_window.hpp"
#include "game/menus/mn_window_confirm_ex.hpp"
#include "game/menus/mn_window_credits.hpp"
#include "game/menus/mn_window_help.hpp"
#include "game/menus/mn_window_options.hpp"
#include "game/menus/mn_window_pause.hpp"
#include "game/menus/mn_window_players.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "menu_fixture.hpp"
#include "resources/xc_string_table.hpp"

namespace menu_tests {
namespace {

// The window is built from a document parsed locally; a file whose type the factory does not know
// yields null.
std::unique_ptr<VEX_GF::G_WINDOW> build(const std::string &text) {
  pugi::xml_document document;
  document.load_string(text.c_str());
  return game::create_game_window(document);
}

std::wstring label_text(VEX_GF::G_WINDOW &window, int32_t id) {
  auto *label = dynamic_cast<VEX::XC_GUI_WLABEL *>(window.get_gui().find(id));
  return label ? label->get_text() : L"<none>";
}

class Factory : public MenuTest {
protected:
  void SetUp() override {
    // Only two keys are loaded, so any other key is unknown to the table.
    load({}, {{"greeting", "Hello"}, {"nested", "Deep"}});
  }
};

TEST_F(Factory, BuildsTheTypesOfItsTableOnly) {
  struct ROW {
    std::string file;
    bool built;
  };
  // Type names must match exactly: lower case, a trailing space or a longer name builds nothing. A
  // file lacking either _name or _type builds nothing as well.
  const std::vector<ROW> rows = {
      {window_file("MN_WINDOW_TITLE", "Title", ""), true},
      {window_file("MN_WINDOW_PAUSE", "WINDOW_PAUSE", ""), true},
      {window_file("G_WINDOW_CONFIRM", "Confirm_Exit", ""), true},
      {window_file("mn_window_title", "Title", ""), false},
      {window_file("MN_WINDOW_TITLE ", "Title", ""), false},
      {window_file("MN_WINDOW_TITLE_TOP", "Top", ""), false},
      {"<window _type=\"MN_WINDOW_TITLE\"><GUI/></window>", false},
      {"<window _name=\"Title\"><GUI/></window>", false},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.file);
    EXPECT_EQ(build(row.file) != nullptr, row.built);
  }
  auto title = build(window_file("MN_WINDOW_TITLE", "Title", ""));
  EXPECT_NE(dynamic_cast<game::MN_WINDOW_TITLE *>(title.get()), nullptr);
}

TEST_F(Factory, TwoFilesOfOneTypeAreTwoWindows) {
  auto first = build(window_file("MN_WINDOW_HELP", "Help", button(1)));
  auto second = build(window_file("MN_WINDOW_HELP", "Help2", button(1)));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(second->get_name(), "Help2");
  // Each build gets its own window and its own GUI, even for the same type.
  EXPECT_NE(&first->get_gui(), &second->get_gui());
}

// Label 3 sits two CONTEXT levels down inside images and is still localised. An unknown key reads
// "etwas".
TEST_F(Factory, LabelsAtAnyDepthAreLocalisedAndUnknownKeysReadEtwas) {
  const std::string nested = "<IMAGE ID=\"1\" TEXTURE=\"xml none.png\">"
                             "<CONTEXT><IMAGE ID=\"2\" TEXTURE=\"xml "
                             "none.png\"><CONTEXT>" +
                             wlabel(3, "nested") +
                             "</CONTEXT></IMAGE></CONTEXT></IMAGE>";
  auto window = build(
      window_file("MN_WINDOW_CREDITS", "Credits",
                  wlabel(4, "greeting") + nested + wlabel(5, "no such key")));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(label_text(*window, 4), L"Hello");
  EXPECT_EQ(label_text(*window, 3), L"Deep");
  EXPECT_EQ(label_text(*window, 5), L"etwas");
}

// ---- the shipped windows ---------------------------------------------------

std::string read_text(const std::string &path) {
  // A file that cannot be opened gives empty text.
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::pair<std::string, std::string>> shipped_strings() {
  std::vector<std::pair<std::string, std::string>> strings;
  std::istringstream lines(
      read_text(std::string(FLUMARA_SOURCE_DIR) + "/data/strings/strings.tsv"));
  // Empty lines, lines starting with '#' and lines without a tab are skipped. The key ends at the
  // first tab, and everything after it, later tabs included, is the value.
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos)
      continue;
    strings.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return strings;
}

// Walks the whole widget tree depth first and reports each wide label still reading "etwas", with
// the window's name and the label's id.
void expect_no_etwas(VEX::XC_GUI_OBJECT &widget, const std::string &window) {
  if (auto *label = dynamic_cast<VEX::XC_GUI_WLABEL *>(&widget)) {
    EXPECT_NE(label->get_text(), L"etwas")
        << window << " label " << label->get_id();
  }
  for (auto &child : widget.children)
    expect_no_etwas(*child, window);
}

TEST_F(Factory, TheShippedWindowsAreBuiltWhole) {
  const std::string folder =
      std::string(FLUMARA_SOURCE_DIR) + "/data/files/xml/Windows/";
  pugi::xml_document table;
  ASSERT_TRUE(table.load_string(string_table(shipped_strings()).c_str()));
  // The table is cleared first so that the fixture's two keys do not stand in for shipped ones.
  game::fGetStringTable().clear();
  game::fGetStringTable().load(&table);

  struct ROW {
    std::string file, name;
    bool (*is_class)(VEX_GF::G_WINDOW *);
    std::vector<int32_t> ids;
    bool modal;
  };
  // Each row gives the file, the name it must carry, a check of its class, widget ids that must
  // exist and whether it is modal. Of these rows, only the title window is not modal.
  const std::vector<ROW> rows = {
      {"title.xml",
       "Title",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<game::MN_WINDOW_TITLE *>(w) != nullptr;
       },
       {1, 2, 3, 5, 6, 10},
       false},
      {"options.xml",
       "Options",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<game::MN_WINDOW_OPTIONS *>(w) != nullptr;
       },
       {3, 4, 6, 7, 8, 9, 10, 101, 102},
       true},
      {"credits.xml",
       "Credits",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<game::MN_WINDOW_CREDITS *>(w) != nullptr;
       },
       {1},
       true},
      {"help.xml",
       "Help",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<game::MN_WINDOW_HELP *>(w) != nullptr;
       },
       {1},
       true},
      {"players.xml",
       "Players",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<game::MN_WINDOW_PLAYERS *>(w) != nullptr;
       },
       {4, 5, 8, 11, 12, 13, 14, 15, 16, 17, 18},
       true},
      {"players_confirm_del.xml",
       "Players_Confirm_Del",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<game::MN_WINDOW_CONFIRM_EX *>(w) != nullptr;
       },
       {2, 3, 4},
       true},
      {"window_pause.xml",
       "WINDOW_PAUSE",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<game::MN_WINDOW_PAUSE *>(w) != nullptr;
       },
       {1, 2, 3, 4, 5},
       true},
      {"confirm_exit.xml",
       "Confirm_Exit",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<VEX_GF::G_WINDOW_CONFIRM *>(w) != nullptr;
       },
       {2, 3, 4},
       true},
      {"players_editbox.xml",
       "Players_EditBox",
       [](VEX_GF::G_WINDOW *w) {
         return dynamic_cast<VEX_GF::G_WINDOW_EDITBOX *>(w) != nullptr;
       },
       {2, 3, 4},
       true},
  };
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.file);
    auto window = build(read_text(folder + row.file));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(row.is_class(window.get()));
    EXPECT_EQ(window->get_name(), row.name);
    EXPECT_EQ(window->is_modal(), row.modal);
    for (int32_t id : row.ids)
      EXPECT_NE(window->get_gui().find(id), nullptr) << "widget " << id;
    expect_no_etwas(window->get_gui().get_root(), row.name);
  }
  // all_windows.xml must list every file above, with the "xml/Windows " prefix, in a window
  // element's file attribute.
  pugi::xml_document list;
  ASSERT_TRUE(list.load_file((folder + "all_windows.xml").c_str()));
  for (const ROW &row : rows)
    EXPECT_TRUE(list.document_element().find_child_by_attribute(
        "window", "file", ("xml/Windows " + row.file).c_str()))
        << row.file << " is listed";
}

} // namespace
} // namespace menu_tests
