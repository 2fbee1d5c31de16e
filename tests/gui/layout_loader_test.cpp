/*
 * Loads small GUI documents through the GuiFixture's load_layout and checks the widgets the layout
 * loader leaves in the container. The documents test which elements become widgets, how TRANSFORM,
 * TRANSFORM_1366 and POSITION numbers place them for the screen width, and how CONTEXT nesting
 * forms the child tree. They also cover how scripts, flags, named variants and label fonts are
 * read. The same container is reused across loads, so several tests also check that a load empties
 * it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "gui/gui_fixture.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_label.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/comma_locale.hpp"

namespace VEX {
namespace {

using LayoutLoader = GuiFixture;

// Twelve numbers for a TRANSFORM. The tests below read the first three as the position (100, 200,
// 5) and the fourth as the pivot's x (3), and the comma-locale test puts the ninth in rotation z
// and the tenth in scale x.
const std::string TWELVE = "100 200 5 3 4 0 0 0 0.5 2 2 1";

std::string image_element(int32_t id, const std::string &inside = "") {
  return "<IMAGE ID=\"" + std::to_string(id) + "\" TEXTURE=\"panel.png\">" +
         inside + "</IMAGE>";
}

TEST_F(LayoutLoader, BuildsTheNodesWidgetsInOrderAfterEmptyingTheContainer) {
  load_layout("<GUI>" + image_element(1) + "<UNKNOWN ID=\"2\"/>" +
              image_element(3) + "</GUI>");
  ASSERT_EQ(container.get_root().children.size(), 2u);
  EXPECT_EQ(container.get_root().children[0]->get_id(), 1);
  EXPECT_EQ(container.get_root().children[1]->get_id(), 3);
  EXPECT_EQ(container.find(1)->widget_type, GT_IMAGE);

  // Reloading with a document that holds only a comment must leave the root empty, so the earlier
  // widgets were removed, not kept alongside.
  load_layout("<GUI><!-- nothing --></GUI>");
  EXPECT_TRUE(container.get_root().children.empty());
}

TEST_F(LayoutLoader, ElementNamesIgnoreCaseButAttributeNamesDoNot) {
  // Element names match in any case (label, Image, wLabel), but the lower-case id on the third
  // element is not read as ID, and that element is dropped.
  load_layout(R"(<GUI>
    <label ID="1" TEXTURE="test_font.png" FONT="test_font.xml" TEXT="A"/>
    <Image ID="2" TEXTURE="panel.png"/>
    <IMAGE id="3" TEXTURE="panel.png"/>
    <wLabel ID="4" FONT_TEXTURE="test_font.png" FONT="test_font.xml"/>
  </GUI>)");
  ASSERT_NE(container.find(1), nullptr);
  EXPECT_EQ(container.find(1)->widget_type, GT_LABEL);
  EXPECT_NE(container.find(2), nullptr);
  EXPECT_EQ(container.get_root().children.size(), 3u)
      << "an element whose ID is written id is left out";
  EXPECT_EQ(container.find(4)->widget_type, GT_WLABEL);
}

TEST_F(LayoutLoader, AMissingRequiredAttributeDropsTheElementWithItsContext) {
  // Each case lacks one required attribute: the IMAGE's TEXTURE, the IMAGE's ID, the LABEL's FONT
  // or the WLABEL's FONT_TEXTURE. IMAGE 5 inside CONTEXT must vanish along with its parent.
  const char *const cases[] = {
      R"(<IMAGE ID="1"><CONTEXT><IMAGE ID="5" TEXTURE="panel.png"/></CONTEXT></IMAGE>)",
      R"(<IMAGE TEXTURE="panel.png"><CONTEXT><IMAGE ID="5" TEXTURE="panel.png"/></CONTEXT></IMAGE>)",
      R"(<LABEL ID="1" TEXTURE="test_font.png"><CONTEXT><IMAGE ID="5" TEXTURE="panel.png"/></CONTEXT></LABEL>)",
      R"(<WLABEL ID="1" FONT="test_font.xml"><CONTEXT><IMAGE ID="5" TEXTURE="panel.png"/></CONTEXT></WLABEL>)",
  };
  for (const char *element : cases) {
    load_layout(std::string("<GUI>") + element + "</GUI>");
    EXPECT_TRUE(container.get_root().children.empty()) << element;
    EXPECT_EQ(container.find(5), nullptr) << element;
  }
  load_layout(R"(<GUI><IMAGE ID="" TEXTURE=""/></GUI>)");
  EXPECT_NE(container.find(0), nullptr) << "empty values count as present";
}

struct PLACEMENT_CASE {
  const char *name;
  int32_t width;
  std::string inside;
  float x, y, z, pivot_x;
};

TEST_F(LayoutLoader, TransformsAndPositionPlaceTheWidgetForTheScreenWidth) {
  const std::string wide = "<TRANSFORM_1366>300 400 6 10 0 0 0 0 0 1 1 "
                           "1</TRANSFORM_1366>";
  const std::string plain = "<TRANSFORM>" + TWELVE + "</TRANSFORM>";
  // At width 1366 the position comes from TRANSFORM_1366 (300, 400, 6), while the pivot x adds
  // both lists, 3 + 10 = 13. Eleven numbers leave everything 0, and POSITION replaces x and y and
  // zeroes z. Two blanks make an empty token, so "1  2 3" gives x 1, y 0, z 2 and pivot x 3.
  const PLACEMENT_CASE cases[] = {
      {"1024, both", 1024, plain + wide, 100, 200, 5, 3},
      {"1366, both: both pivots", 1366, plain + wide, 300, 400, 6, 13},
      {"1366, no TRANSFORM_1366", 1366, plain, 100, 200, 5, 3},
      {"11 numbers", 1024, "<TRANSFORM>1 2 3 4 5 6 7 8 9 10 11</TRANSFORM>", 0,
       0, 0, 0},
      {"POSITION over TRANSFORM", 1024, plain + "<POSITION>10 20</POSITION>",
       10, 20, 0, 3},
      {"POSITION of one number", 1024, plain + "<POSITION>10</POSITION>", 0, 0,
       0, 3},
      {"double blank", 1024, "<TRANSFORM>1  2 3 0 0 0 0 0 0 1 1 1</TRANSFORM>",
       1, 0, 2, 3},
  };
  for (const PLACEMENT_CASE &c : cases) {
    set_screen_width(c.width);
    load_layout("<GUI>" + image_element(1, c.inside) + "</GUI>");
    const XS_TRANSFORM3 &t = container.find(1)->transform;
    EXPECT_EQ(t.position.x, c.x) << c.name;
    EXPECT_EQ(t.position.y, c.y) << c.name;
    EXPECT_EQ(t.position.z, c.z) << c.name;
    EXPECT_EQ(t.pivot.x, c.pivot_x) << c.name;
  }
}

TEST_F(LayoutLoader, TheLayoutNumbersAreKeptForLaterPlacement) {
  load_layout(
      "<GUI>" + image_element(1, "<TRANSFORM>" + TWELVE + "</TRANSFORM>") +
      image_element(2, "<TRANSFORM>" + TWELVE +
                           "</TRANSFORM><TRANSFORM_1366>1 2</TRANSFORM_1366>") +
      "</GUI>");
  const XC_GUI_OBJECT &copied = *container.find(1);
  EXPECT_EQ(copied.layout_transform.size(), 12u);
  EXPECT_EQ(copied.layout_transform_1366, copied.layout_transform)
      << "a missing TRANSFORM_1366 is a copy of TRANSFORM";
  EXPECT_EQ(container.find(2)->layout_transform_1366,
            (std::vector<std::string>{"1", "2"}));
  // get_layout_position(false) reads the stored two-token TRANSFORM_1366 list here: its second
  // token gives y 2, not TWELVE's 200.
  EXPECT_EQ(container.find(2)->get_layout_position(false).y, 2.0f);
}

TEST_F(LayoutLoader, NumbersReadTheSameUnderADecimalCommaLocale) {
  resource_tests::COMMA_LOCALE comma;
  if (!comma.active())
    GTEST_SKIP() << "localedef could not make a locale with a decimal comma";
  // The fractions must survive under the comma locale: token 1 goes to position x, token 2 to y,
  // token 9 to rotation z and token 10 to scale x.
  load_layout("<GUI>" +
              image_element(1, "<TRANSFORM>1.5 2.25 0 0 0 0 0 0 0.5 1.5 1 "
                               "1</TRANSFORM>") +
              "</GUI>");
  const XS_TRANSFORM3 &t = container.find(1)->transform;
  EXPECT_EQ(t.position.x, 1.5f);
  EXPECT_EQ(t.position.y, 2.25f);
  EXPECT_EQ(t.rotation.z, 0.5f);
  EXPECT_EQ(t.scale.x, 1.5f);
}

TEST_F(LayoutLoader, ContextWidgetsBecomeChildrenInOrder) {
  // Image 1 at (100, 50) holds 2 and 3 with an unknown element between them, and image 3 at (7, 8)
  // holds 4 in its own CONTEXT.
  load_layout("<GUI>" +
              image_element(
                  1, "<POSITION>100 50</POSITION><CONTEXT>" + image_element(2) +
                         "<skipped/>" +
                         image_element(3, "<POSITION>7 8</POSITION><CONTEXT>" +
                                              image_element(4) + "</CONTEXT>") +
                         "</CONTEXT>") +
              "</GUI>");
  const XC_GUI_OBJECT &outer = *container.find(1);
  ASSERT_EQ(outer.children.size(), 2u);
  EXPECT_EQ(outer.children[0]->get_id(), 2);
  EXPECT_EQ(outer.children[1]->get_id(), 3);
  EXPECT_EQ(container.find(4)->parent, container.find(3));
  // World positions add up the parent chain: 100 + 7 = 107.
  EXPECT_EQ(container.find(3)->transform.world().position.x, 107.0f);
}

TEST_F(LayoutLoader, ScriptEntriesMakeNamedRecordsWithoutRegardToEventCase) {
  // Event names match in any case and the entry's element name is not checked (S or ANY), so both
  // down entries land on GS_DOWN.
  load_layout("<GUI>" + image_element(1, R"(<SCRIPTS>
      <S EVENT="down">first_down</S>
      <ANY EVENT="Down">on_press</ANY>
      <S EVENT="UP">on_click</S>
      <S EVENT="enter">on_enter</S>
      <S EVENT="LEAVE">on_leave</S>
      <S EVENT="VALUE_CHANGED">ignored</S>
      <S>no_event</S>
    </SCRIPTS>)") +
              "</GUI>");
  const XC_GUI_OBJECT &w = *container.find(1);
  ASSERT_NE(w.get_script(GS_DOWN), nullptr);
  EXPECT_EQ(w.get_script(GS_DOWN)->name, "on_press") << "a later entry wins";
  EXPECT_EQ(w.get_script(GS_DOWN)->target, &w);
  EXPECT_EQ(w.get_script(GS_UP)->name, "on_click");
  EXPECT_EQ(w.get_script(GS_ENTER)->name, "on_enter");
  EXPECT_EQ(w.get_script(GS_LEAVE)->name, "on_leave");
}

TEST_F(LayoutLoader, EnableAndVisibleAreFlagsByTheirFirstCharacter) {
  // Only the first character counts: "no" and "0" read as false, "yes" and "True" as true. Absent
  // attributes leave both flags true.
  load_layout(R"(<GUI>
    <IMAGE ID="1" TEXTURE="panel.png" ENABLE="no" VISIBLE="yes"/>
    <IMAGE ID="2" TEXTURE="panel.png" ENABLE="True" VISIBLE="0"/>
    <IMAGE ID="3" TEXTURE="panel.png"/>
  </GUI>)");
  EXPECT_FALSE(container.find(1)->enabled);
  EXPECT_TRUE(container.find(1)->visible);
  EXPECT_TRUE(container.find(2)->enabled);
  EXPECT_FALSE(container.find(2)->visible);
  EXPECT_TRUE(container.find(3)->enabled && container.find(3)->visible);
}

TEST_F(LayoutLoader, ANamedVariantIsChosenWithoutRegardToCase) {
  const pugi::xml_node node = parse(R"(<GUI>
    <V NAME="narrow">)" + image_element(1) +
                                    R"(</V>
    <V NAME="Wide">)" + image_element(2) +
                                    image_element(3) + R"(</V>
  </GUI>)");
  // The name "WIDE" matches "Wide" in any case, and that variant's two widgets become the root's
  // children.
  load_gui_layout(container, node, "WIDE");
  EXPECT_EQ(container.get_root().children.size(), 2u);
  EXPECT_NE(container.find(3), nullptr);
  // When no name matches, the first variant is loaded and the Wide widgets are gone, so this path
  // also empties the container.
  load_gui_layout(container, node, "other");
  EXPECT_NE(container.find(1), nullptr) << "no match: the first child";
  EXPECT_EQ(container.find(2), nullptr);
}

struct SPACING_CASE {
  const char *attributes;
  int32_t letter;
  float divisor;
  int32_t line;
};

TEST_F(LayoutLoader, WideLabelSpacingReachesTheFontAsTheLayoutGivesIt) {
  // The defaults are 0, 4 and 0. MID_DIV changes the divisor only alongside LETTER_SPACE: alone it
  // keeps 4, while with LETTER_SPACE, even "0", it gives 7 or 2.
  const SPACING_CASE cases[] = {
      {"", 0, 4, 0},
      {R"(LETTER_SPACE="2")", 2, 4, 0},
      {R"(LETTER_SPACE="2" MID_DIV="7")", 2, 7, 0},
      {R"(MID_DIV="7")", 0, 4, 0},
      {R"(LETTER_SPACE="0" MID_DIV="2" LINE_SPACE="6")", 0, 2, 6},
  };
  for (const SPACING_CASE &c : cases) {
    load_layout(std::string(R"(<GUI><WLABEL ID="1" FONT_TEXTURE="test_font.png"
        FONT="test_font.xml" )") +
                c.attributes + "/></GUI>");
    container.load_textures();
    auto &label = static_cast<XC_GUI_WLABEL &>(*container.find(1));
    ASSERT_NE(label.get_font(), nullptr) << c.attributes;
    EXPECT_EQ(label.get_font()->letter_spacing, c.letter) << c.attributes;
    EXPECT_EQ(label.get_font()->vertical_divisor, c.divisor) << c.attributes;
    EXPECT_EQ(label.get_font()->line_spacing, c.line) << c.attributes;
    container.release_textures();
  }
}

TEST_F(LayoutLoader, WideLabelTextIdAnchorAndColourComeFromTheElement) {
  // &#233; is an XML character reference, so TEXT arrives as UTF-8 and must become one wide
  // character. FONT_COLOR here is read as a single hex number.
  load_layout(R"(<GUI>
    <WLABEL ID="1" FONT_TEXTURE="test_font.png" FONT="test_font.xml"
            TEXT="A&#233;%d" TEXT_ID="44" HOT_SPOT="7" FONT_COLOR="80FF2010"/>
    <WLABEL ID="2" FONT_TEXTURE="test_font.png" FONT="test_font.xml"/>
  </GUI>)");
  auto &label = static_cast<XC_GUI_WLABEL &>(*container.find(1));
  EXPECT_EQ(label.get_text(), L"A\u00e9%d") << "UTF-8 read as wide text";
  EXPECT_EQ(label.get_text_id(), 44);
  EXPECT_EQ(label.get_alignment(), HS_ML);
  EXPECT_EQ(label.get_color().get(), 0x80FF2010u);
  auto &plain = static_cast<XC_GUI_WLABEL &>(*container.find(2));
  EXPECT_EQ(plain.get_color().get(), 0xFFFFFFFFu);
  EXPECT_EQ(plain.get_alignment(), HS_MID);
}

TEST_F(LayoutLoader, ALabelBuildsItsOwnFontAndGivesBackOnlyWhatItTook) {
  // A LABEL's FONT_COLOR is four decimal numbers packed with the first in the top byte, so 255 10
  // 20 30 becomes 0xFF0A141E.
  load_layout(R"(<GUI><LABEL ID="1" TEXTURE="test_font.png"
      FONT="test_font.xml" TEXT="Ad" FONT_COLOR="255 10 20 30"/></GUI>)");
  auto &label = static_cast<XC_GUI_LABEL &>(*container.find(1));
  ASSERT_NE(label.get_font(), nullptr);
  EXPECT_EQ(label.get_text(), "Ad");
  EXPECT_EQ(label.get_font()->glyph_count(), 5u);
  // No load_textures call precedes this. The loader fetches the font texture itself and gives the
  // XML description back once the font is built, and clear later returns the texture.
  EXPECT_EQ(references("fonts test_font.png"), 1) << "fetched at once";
  EXPECT_EQ(references("fonts test_font.xml"), 0)
      << "the description is given back once the font is built";
  EXPECT_EQ(label.get_font()->get_mesh()->get_vertex_color(0), 0xFF0A141Eu);
  container.clear();
  EXPECT_EQ(references("fonts test_font.png"), 0);
}

} // namespace
} // namespace VEX
