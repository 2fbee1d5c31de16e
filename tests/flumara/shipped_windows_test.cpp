// The shipped menu windows (the built Resources/xml/Windows/all_windows.xml)
// through the real window factory over the shipped string table: their
// names, their classes, the widgets each class reads and their localised
// labels.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/xc_globals.hpp"
#include "framework/g_window_confirm.hpp"
#include "framework/g_window_editbox.hpp"
#include "framework/g_window_manager.hpp"
#include "framework/g_window_simple.hpp"
#include "game/shell/extra_repositories.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_linebox.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace {

// Builds the resource stack over the recording renderer and loads the shipped windows before every
// test.
class ShippedWindows : public VEX::RecordingRenderer {
protected:
  void SetUp() override {
    RecordingRenderer::SetUp();
    // Names given to the manager below pair a repository with a file, separated by a space.
    files = std::make_unique<VEX::XC_FILE_SYSTEM>(FLUMARA_RESOURCES_PARENT);
    factory = std::make_unique<VEX::XC_RENDERER_TEXTURE_FACTORY>(*renderer);
    manager = std::make_unique<VEX::XC_RESOURCE_MANAGER>(*files, factory.get(),
                                                         nullptr);
    manager->add_repository("");
    manager->add_repository("xml");
    // Set before the repositories, strings and windows are loaded, since none of those calls is
    // handed the manager.
    VEX::xcRESOURCE_MANAGER = manager.get();
    // Must succeed before the string table and windows are read; TearDown unloads these
    // repositories again.
    ASSERT_TRUE(game::load_extra_repositories("xml resource_list.xml"));
    pugi::xml_document *strings = manager->get_xml("xml strings.xml");
    ASSERT_NE(strings, nullptr);
    // Loaded before the windows, whose labels the test expects in their localised text.
    game::fGetStringTable().load(strings);
    manager->release_xml(strings);
    ASSERT_TRUE(
        game::fGetWindowManager().load_windows("xml/Windows all_windows.xml"));
  }
  // Clears the global before the members are destroyed after TearDown, so it never names a
  // destroyed manager.
  void TearDown() override {
    game::unload_extra_repositories();
    VEX::xcRESOURCE_MANAGER = nullptr;
  }

  template <typename WIDGET>
  static WIDGET *widget(VEX_GF::G_WINDOW &window, int32_t id) {
    // Null both when no widget has the id and when it has another class.
    return dynamic_cast<WIDGET *>(window.get_gui().find(id));
  }
  static std::wstring label(VEX_GF::G_WINDOW &window, int32_t id) {
    const auto *found = widget<VEX::XC_GUI_WLABEL>(window, id);
    // The marker makes a failed comparison show that the label is missing.
    return found ? found->get_text() : L"(none)";
  }

  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  VEX::XC_INPUT input;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> factory;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager;
};

TEST_F(ShippedWindows, TheFactoryBuildsEveryListedWindowWithItsWidgets) {
  VEX_GF::G_WINDOW_MANAGER &windows = game::fGetWindowManager();
  std::vector<std::string> names;
  for (const auto &window : windows.all_windows())
    names.push_back(window->get_name());
  // The vector comparison checks the order of the windows as well as their names.
  EXPECT_EQ(names, (std::vector<std::string>{"Back", "Logo", "Confirm_Exit",
                                             "Players_EditBox"}));

  // The simple windows are checked only for their class.
  EXPECT_NE(dynamic_cast<G_WINDOW_SIMPLE *>(windows.find("Back")), nullptr);
  EXPECT_NE(dynamic_cast<G_WINDOW_SIMPLE *>(windows.find("Logo")), nullptr);
  EXPECT_NE(windows.find("Back")->get_background(), nullptr);

  auto *confirm =
      dynamic_cast<VEX_GF::G_WINDOW_CONFIRM *>(windows.find("Confirm_Exit"));
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(confirm->is_modal());
  for (const int32_t id :
       {VEX_GF::G_WINDOW_CONFIRM::ID_YES, VEX_GF::G_WINDOW_CONFIRM::ID_NO})
    EXPECT_NE(widget<VEX::XC_GUI_BUTTON5>(*confirm, id), nullptr) << id;
  EXPECT_EQ(label(*confirm, 5), L"Yes");
  EXPECT_EQ(label(*confirm, 6), L"No");
  EXPECT_EQ(label(*confirm, 2), L"Leave the game now?");

  auto *edit =
      dynamic_cast<VEX_GF::G_WINDOW_EDITBOX *>(windows.find("Players_EditBox"));
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->is_modal());
  EXPECT_NE(widget<VEX::XC_GUI_LINEBOX>(*edit, 2), nullptr);
  EXPECT_NE(widget<VEX::XC_GUI_BUTTON5>(*edit, 3), nullptr);
  EXPECT_NE(widget<VEX::XC_GUI_BUTTON5>(*edit, 4), nullptr);
  EXPECT_EQ(label(*edit, 10), L"This name is already taken");
  EXPECT_EQ(label(*edit, 5), L"OK");
  EXPECT_EQ(label(*edit, 6), L"Cancel");
  // The edit box keeps a separate colour for its error text.
  EXPECT_NE(edit->error_text_color.get(), edit->text_color.get());

  // Every picture and font the windows name is there.
  for (const auto &window : windows.all_windows())
    window->load_resources();
  // Every window loads its resources first; the loop then checks each named picture and font is
  // loaded.
  for (const char *name :
       {"graphics/gui menu_back.png", "graphics/gui logo.png",
        "graphics/gui dialog.png", "graphics/gui button.png",
        "graphics/gui linebox.png", "fonts font_cg_25_white.png",
        "fonts font_cg_18_white.png"}) {
    // A name no window used has no entry, and the check short-circuits on null.
    const VEX::XC_RESOURCE *entry = manager->find(name);
    EXPECT_TRUE(entry && entry->loaded) << name;
  }
}

} // namespace
