/*
 * Tests the layout loader's element builders. Every kind is built with its widget type when all
 * required attributes are present, and is dropped when any single one is left out. PANEL, PANEL9
 * and PROGRESS_BAR read MOVABLE and their own SCRIPTS entries, and the test checks each script's
 * name and target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/press_fixture.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_panel9.hpp"
#include "gui/xc_gui_progress_bar.hpp"

namespace VEX {
namespace {

using WidgetBuilders = PressFixture;

// One element kind: its tag, the attributes it cannot do without, and the widget type the built
// object must report.
struct ELEMENT_CASE {
  const char *element;
  std::vector<std::string> required;
  int32_t widget_type;
};

// ID gets "4" so container.find(4) can fetch the result; every other attribute gets a texture
// name. Passing "" as skipped leaves nothing out.
std::string element_with(const ELEMENT_CASE &c, const std::string &skipped) {
  std::string xml = std::string("<") + c.element;
  for (const std::string &name : c.required)
    if (name != skipped)
      xml += " " + name + "=\"" + (name == "ID" ? "4" : "panel.png") + "\"";
  return xml + "/>";
}

TEST_F(WidgetBuilders, EachRequiredAttributeLeftOutDropsTheElement) {
  const ELEMENT_CASE cases[] = {
      {"BUTTON5", {"ID", "TEXTURE"}, GT_BUTTON},
      {"BUTTON2", {"ID", "TEXTURE"}, GT_BUTTON},
      {"CHECKBOX", {"ID", "TEXTURE"}, GT_CHECKBOX},
      {"CHECKBOX_IOS", {"ID", "TX_PANEL", "TX_BTN"}, GT_CHECKBOX_IOS},
      {"PANEL", {"ID", "TEXTURE"}, GT_PANEL},
      {"PANEL9", {"ID"}, GT_PANEL9},
      {"PROGRESS_BAR", {"ID", "TEXTURE"}, GT_PROGRESS_BAR},
  };
  for (const ELEMENT_CASE &c : cases) {
    load_layout("<GUI>" + element_with(c, "") + "</GUI>");
    // The complete element must be found before the left-out cases are checked against an empty
    // root.
    ASSERT_NE(container.find(4), nullptr) << c.element;
    EXPECT_EQ(container.find(4)->widget_type, c.widget_type) << c.element;
    for (const std::string &missing : c.required) {
      load_layout("<GUI>" + element_with(c, missing) + "</GUI>");
      EXPECT_TRUE(container.get_root().children.empty())
          << c.element << " without " << missing;
    }
  }
}

// Event names match regardless of case ("grab", "GRAB", "Filled"). PANEL is movable without
// MOVABLE, while PANEL9 is not. A panel's grab script targets the panel itself, but the bar's
// filled callback has no target.
TEST_F(WidgetBuilders, PanelsAndBarsReadTheirOwnScriptsAndFlags) {
  load_layout(R"(<GUI>
    <PANEL ID="1" TEXTURE="panel.png"><SCRIPTS>
      <S EVENT="grab">onGrab</S><S EVENT="down">onDown</S></SCRIPTS></PANEL>
    <PANEL ID="2" TEXTURE="panel.png" MOVABLE="0"/>
    <PANEL9 ID="3"/>
    <PANEL9 ID="4" MOVABLE="1"><SCRIPTS><S EVENT="GRAB">drag9</S></SCRIPTS></PANEL9>
    <PROGRESS_BAR ID="5" TEXTURE="bar.png"><SCRIPTS>
      <S EVENT="Filled">onFull</S></SCRIPTS></PROGRESS_BAR>
  </GUI>)");
  auto &movable = static_cast<XC_GUI_PANEL &>(*container.find(1));
  EXPECT_TRUE(movable.input.movable);
  ASSERT_NE(movable.input.grab_callback, nullptr);
  EXPECT_EQ(movable.input.grab_callback->name, "onGrab");
  EXPECT_EQ(movable.input.grab_callback->target, &movable);
  EXPECT_EQ(movable.get_script(GS_DOWN)->name, "onDown");
  EXPECT_FALSE(static_cast<XC_GUI_PANEL &>(*container.find(2)).input.movable);
  EXPECT_FALSE(static_cast<XC_GUI_PANEL9 &>(*container.find(3)).input.movable);
  auto &nine = static_cast<XC_GUI_PANEL9 &>(*container.find(4));
  EXPECT_TRUE(nine.input.movable);
  EXPECT_EQ(nine.input.grab_callback->name, "drag9");
  auto &bar = static_cast<XC_GUI_PROGRESS_BAR &>(*container.find(5));
  ASSERT_NE(bar.filled_callback, nullptr);
  EXPECT_EQ(bar.filled_callback->name, "onFull");
  EXPECT_EQ(bar.filled_callback->target, nullptr);
}

} // namespace
} // namespace VEX
