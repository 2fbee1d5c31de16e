// The help items and the page item the game never builds: their sizes,
// texts and states, the page item's messages and its hit test.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "bots/xc_base.hpp"
#include "game/menus/g_page_item.hpp"
#include "game/menus/g_pages_help.hpp"
#include "game_menus/panel_fixture.hpp"
#include "platform/xc_input.hpp"
#include "resources/g_sprite.hpp"

namespace menu_tests {
namespace {

// Loads the text into the caller's document and returns its root element. Each call replaces what
// the document held, so a node from an earlier call should not be used once the same document has
// been loaded again.
pugi::xml_node element_of(pugi::xml_document &document, const char *xml) {
  document.load_string(xml);
  return document.document_element();
}

using PageItems = PanelTest;

// An item with neither text nor picture measures 0 by 0 and still draws. A loaded picture gives
// the item its size and hangs from the item's own transform.
TEST_F(PageItems, HelpItemsMeasureByTextOrPicture) {
  pugi::xml_document document;
  game::gHelpItem empty(element_of(document, "<item/>"));
  EXPECT_EQ(empty.get_width(), 0);
  EXPECT_EQ(empty.get_height(), 0);
  empty.draw();

  game::gHelpItem missing(element_of(document, R"(<item text="no_such"/>)"));
  // "no_such" is not in the fixture's string table, and the test expects the item to show "etwas"
  // for it.
  EXPECT_EQ(missing.get_text(), L"etwas");

  game::gHelpItem pictured(
      element_of(document, R"(<item picture="xml white.png"/>)"));
  // The 16 by 16 size is only expected after the resources are loaded.
  pictured.load_resources();
  EXPECT_EQ(pictured.get_width(), 16);
  EXPECT_EQ(pictured.get_height(), 16);
  EXPECT_EQ(pictured.get_picture()->get_transform()->parent,
            &pictured.transform);
  pictured.unload_resources();

  game::gPages_Help pages;
  // The page set builds the item with id 3, and the unique_ptr owns it. The dynamic_cast checks
  // that a help item came back before the static_cast below relies on it.
  std::unique_ptr<VEX_GF::G_PAGES_ITEM> made(pages.create_item(
      element_of(document, R"(<item text="menu_money"/>)"), 3));
  ASSERT_NE(dynamic_cast<game::gHelpItem *>(made.get()), nullptr);
  // "menu_money" maps to "%d" in the fixture's table, so this checks that the format text is not
  // filled in.
  EXPECT_EQ(static_cast<game::gHelpItem *>(made.get())->get_text(), L"%d")
      << "kept as it stands";
}

TEST_F(PageItems, APageItemWithoutBackgroundAnswersQuietly) {
  pugi::xml_document document;
  game::gPage_Item item(element_of(document, R"(<item textid="menu_money"/>)"),
                        7);
  // The id comes from the constructor argument, and the name falls back to "nonamed" when the XML
  // has none.
  EXPECT_EQ(item.id, 7u);
  EXPECT_EQ(item.name, "nonamed");
  EXPECT_EQ(item.get_text(), L"%d");
  EXPECT_EQ(item.message(12, 5, 5, 0, 0), 1);
  EXPECT_EQ(item.message(23, 0, 0, 0, 0), 0);
  EXPECT_EQ(item.message(24, 0, 0, 0, 0), 0);
  // Without a background, message 52 with 2 leaves the state at 0. Codes the item does not handle,
  // such as 99 and 2, answer -1.
  item.message(52, 0, 0, 0, 2);
  EXPECT_EQ(item.get_state(), 0);
  EXPECT_FALSE(item.hit_test());
  EXPECT_EQ(item.message(53, 0, 0, 0, 0), 0);
  EXPECT_EQ(item.message(99, 0, 0, 0, 0), -1);
  EXPECT_EQ(item.message(2, 0, 0, 0, 0), -1);
}

TEST_F(PageItems, APageItemHitsWithinHalfItsFrame) {
  pugi::xml_document document;
  game::gPage_Item item(element_of(document, R"(<item background="xml white.png"
          picture="xml white.png" pic_shift_x="3" pic_shift_y="4"/>)"),
                        1);
  EXPECT_EQ(item.message(50, 0, 0, 0, 0), 1);
  // Message 23 gives 5 px, which is 16 / 3 in whole pixels of the 16 px wide picture.
  EXPECT_EQ(item.message(23, 0, 0, 0, 0), 5) << "a third of the strip";
  // Places the item at (100, 200). The mouse points below are measured from there.
  EXPECT_EQ(item.message(12, 100, 200, 0, 0), 1);
  EXPECT_EQ(item.get_picture()->get_transform()->parent,
            item.get_background()->get_transform());
  EXPECT_EQ(item.get_picture()->get_transform()->position.x, 3.0f);
  EXPECT_EQ(item.get_picture()->get_transform()->position.y, 4.0f);
  // State 2 is taken, but 3 is not, so the state stays 2.
  item.message(52, 0, 0, 0, 2);
  EXPECT_EQ(item.get_state(), 2);
  item.message(52, 0, 0, 0, 3);
  EXPECT_EQ(item.get_state(), 2);

  VEX::XC_INPUT &input = *VEX::XC_INPUT::instance;
  // Half the frame is 5 / 2 = 2 px sideways and 16 / 2 = 8 px vertically. (102, 208) lies exactly
  // on that edge and hits, while (103, 200) is 3 px out sideways and misses.
  input.mouse = {102, 208};
  EXPECT_TRUE(item.hit_test()) << "borders count";
  // While the mouse hits, message 48 with 1 stops the message with BR_STOP. With 2 it answers -1.
  EXPECT_EQ(item.message(48, 0, 0, 0, 1), VEX::BR_STOP);
  EXPECT_EQ(item.message(48, 0, 0, 0, 2), -1);
  input.mouse = {103, 200};
  EXPECT_FALSE(item.hit_test());
  // Rendering and message 51 only need to run without failing here.
  item.render();
  item.message(51, 0, 0, 0, 0);
}

} // namespace
} // namespace menu_tests
