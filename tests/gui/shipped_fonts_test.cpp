// Every font of the game's own font list (the built Resources/xml/fonts.xml)
// drawn by a wide label that the layout loader builds from the list's names,
// on the recording device: each must measure a text and have a line height,
// and measure it as the font manager's shared font of that name does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {
namespace {

// The text every font is measured with, holding letters, a space and digits.
const std::wstring SAMPLE = L"Flumara 123";

// Builds a file system rooted at FLUMARA_RESOURCES_PARENT, a texture factory on the recording
// renderer, and a resource manager with the fonts and xml repositories. The manager is published
// through the global xcRESOURCE_MANAGER, which TearDown resets before the members that own the
// manager are destroyed.
class ShippedFonts : public RecordingRenderer {
protected:
  void SetUp() override {
    RecordingRenderer::SetUp();
    files = std::make_unique<XC_FILE_SYSTEM>(FLUMARA_RESOURCES_PARENT);
    factory = std::make_unique<XC_RENDERER_TEXTURE_FACTORY>(*renderer);
    manager =
        std::make_unique<XC_RESOURCE_MANAGER>(*files, factory.get(), nullptr);
    ASSERT_EQ(manager->add_repository("fonts"), 1);
    ASSERT_EQ(manager->add_repository("xml"), 1);
    xcRESOURCE_MANAGER = manager.get();
  }
  void TearDown() override { xcRESOURCE_MANAGER = nullptr; }

  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  XC_INPUT input;
  std::unique_ptr<XC_FILE_SYSTEM> files;
  std::unique_ptr<XC_RENDERER_TEXTURE_FACTORY> factory;
  std::unique_ptr<XC_RESOURCE_MANAGER> manager;
};

TEST_F(ShippedFonts, EveryListedFontDrawsAWideLabelBuiltByTheLoader) {
  // The list is fetched as "xml fonts.xml": repository name, a space, then file name. The same
  // name is given to the shared font manager below.
  pugi::xml_document *list = manager->get_xml("xml fonts.xml");
  ASSERT_NE(list, nullptr);
  VEX_GF::G_FONT_MANAGER shared;
  ASSERT_TRUE(shared.load("xml fonts.xml"));
  int32_t fonts = 0;
  for (const pugi::xml_node &entry : list->child("fonts").children("font")) {
    const std::string name = entry.attribute("name").value();
    pugi::xml_document layout;
    // Each entry's texture and xml attributes become one WLABEL's FONT_TEXTURE and FONT, with the
    // sample text encoded as UTF-8.
    pugi::xml_node label = layout.append_child("GUI").append_child("WLABEL");
    label.append_attribute("ID") = 1;
    label.append_attribute("FONT_TEXTURE") = entry.attribute("texture").value();
    label.append_attribute("FONT") = entry.attribute("xml").value();
    label.append_attribute("TEXT") = pugi::as_utf8(SAMPLE).c_str();
    // A new container each time lets every label reuse ID 1.
    XC_GUI_CONTAINER container;
    load_gui_layout(container, layout.child("GUI"));
    container.load_textures();
    // dynamic_cast yields null if the loader built something other than a wide label, which stops
    // this font's check.
    const auto *built = dynamic_cast<XC_GUI_WLABEL *>(container.find(1));
    ASSERT_NE(built, nullptr) << name;
    EXPECT_GT(built->get_width(), 0.0f) << name;
    EXPECT_GT(built->get_height(), 0.0f) << name;

    XC_FONT *font = shared.find(name);
    ASSERT_NE(font, nullptr) << name;
    // A label made straight from the shared font of the same name must measure the sample exactly
    // as wide as the loader's label.
    XC_GUI_WLABEL on_shared(2, font, SAMPLE);
    EXPECT_EQ(on_shared.get_width(), built->get_width()) << name;
    container.release_textures();
    ++fonts;
  }
  // Fails if the list had no font entries, so the loop cannot pass without checking anything.
  EXPECT_GT(fonts, 0);
  shared.release_textures();
  // Gives back the document obtained by get_xml.
  manager->release_xml(list);
}

} // namespace
} // namespace VEX
