// Menu art as the shipped layouts and pictures draw it, at both screen
// widths: the main panel's stars bar (at no star, one star and all stars
// the fill starts on the left end of the groove of its back, lies in the
// groove's height, and reaches the groove's right end with every star) and
// the options' sliders (the track runs unbroken from cap to cap, and the
// knob covers the painted end of the track at 0 and at 100 %) and the name
// box (a typed name sits in the middle of the box's height).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/level/rules/trophy_rules.hpp"
#include "game/menus/level_list_rules.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_linebox.hpp"
#include "gui/xc_gui_slider13.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "gui_shot/layout_scene.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_image.hpp"
#include "resources/text_helpers.hpp"
#include "resources/xc_string_table.hpp"

namespace {

struct RECT {
  float left, top, right, bottom;
};

struct QUAD {
  RECT box;
  float u; // the smallest texture u of its corners
};

class ShippedMenuArt : public testing::TestWithParam<int32_t> {
protected:
  void SetUp() override {
    auto recording = std::make_unique<VEX::XC_RECORDING_DEVICE>();
    device = recording.get();
    renderer = std::make_unique<VEX::XC_RENDERER>(std::move(recording));
    ASSERT_EQ(renderer->init(nullptr, 0.1f, 0.0f), 1);
  }

  // The quads the widget itself draws, in drawing order.
  std::vector<QUAD> quads_of(VEX::XC_GUI_OBJECT &widget) {
    device->forget();
    EXPECT_EQ(renderer->begin_frame(), 1);
    widget.draw();
    renderer->flush();
    renderer->end_frame();
    std::vector<QUAD> quads;
    for (const auto &draw : device->draws)
      for (size_t i = 0; i + 4 <= draw.vertices.size(); i += 4) {
        const VEX::XS_VERTEX &first = draw.vertices[i];
        QUAD quad{{first.x, first.y, first.x, first.y}, first.u};
        for (size_t k = i; k < i + 4; ++k) {
          const VEX::XS_VERTEX &v = draw.vertices[k];
          quad.box = {std::min(quad.box.left, v.x), std::min(quad.box.top, v.y),
                      std::max(quad.box.right, v.x),
                      std::max(quad.box.bottom, v.y)};
          quad.u = std::min(quad.u, v.u);
        }
        quads.push_back(quad);
      }
    return quads;
  }
  // The box all the widget's own quads cover, if it draws any.
  std::optional<RECT> drawn(VEX::XC_GUI_OBJECT &widget) {
    std::optional<RECT> box;
    for (const QUAD &quad : quads_of(widget))
      box = box ? RECT{std::min(box->left, quad.box.left),
                       std::min(box->top, quad.box.top),
                       std::max(box->right, quad.box.right),
                       std::max(box->bottom, quad.box.bottom)}
                : quad.box;
    return box;
  }

  // A shipped window file built at the test's width.
  std::unique_ptr<gui_shot::LAYOUT_SCENE>
  shipped(const std::string &file, const std::string &folder = "Windows") {
    auto scene = std::make_unique<gui_shot::LAYOUT_SCENE>(
        *renderer, FLUMARA_RESOURCES_DIR, GetParam(),
        FLUMARA_SOURCE_DIR "/data/files/xml/" + folder + "/" + file);
    EXPECT_EQ(scene->error(), "");
    return scene;
  }
  template <typename WIDGET>
  static WIDGET *widget(gui_shot::LAYOUT_SCENE &scene, int32_t id) {
    return dynamic_cast<WIDGET *>(scene.gui().find(id));
  }

  VEX::XC_RECORDING_DEVICE *device = nullptr;
  std::unique_ptr<VEX::XC_RENDERER> renderer;
};

TEST_P(ShippedMenuArt, TheStarsFillRunsAlongTheGrooveFromItsLeftEnd) {
  const auto scene = shipped("main_panel.xml");
  constexpr int32_t BACK = 13;
  auto *bar =
      widget<VEX::XC_GUI_IMAGE>(*scene, game::MN_MAIN_PANEL::ID_STARS_BAR);
  auto *back = widget<VEX::XC_GUI_IMAGE>(*scene, BACK);
  ASSERT_TRUE(bar && back);
  const std::optional<RECT> back_box = drawn(*back);
  ASSERT_TRUE(back_box);
  // The fill's picture, whole, lies in the middle of its back.
  const float full_width = bar->get_width(), height = bar->get_height();
  const float groove_left =
      (back_box->left + back_box->right - full_width) / 2.0f;
  const float groove_top = (back_box->top + back_box->bottom - height) / 2.0f;

  for (const int32_t stars : {0, 1, 45}) {
    SCOPED_TRACE(stars);
    const game::STARS_VIEW view = game::stars_view(
        game::MN_MAIN_PANEL::TAB_LEVELS, 0, stars, 3, int32_t(full_width));
    game::MN_MAIN_PANEL::fill_stars_bar(*bar, view);
    const std::optional<RECT> fill = drawn(*bar);
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->left, groove_left);
    EXPECT_FLOAT_EQ(fill->top, groove_top);
    EXPECT_FLOAT_EQ(fill->bottom, groove_top + height);
    EXPECT_FLOAT_EQ(fill->right,
                    groove_left + float(int32_t(stars / 45.0f * full_width)));
  }
}

// The columns of a strip cell that hold a visible pixel: first and last.
std::pair<int32_t, int32_t> painted_columns(const VEX::XS_IMAGE &strip,
                                            int32_t cells, int32_t cell) {
  const int32_t width = strip.width / cells;
  int32_t first = width, last = -1;
  for (int32_t y = 0; y < strip.height; ++y)
    for (int32_t x = 0; x < width; ++x)
      if (strip.pixels[(size_t(y) * size_t(strip.width) +
                        size_t(cell * width + x)) *
                           4 +
                       3] != 0) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST_P(ShippedMenuArt, TheOptionsKnobSitsOnTheEndsOfAnUnbrokenTrack) {
  std::ifstream in(FLUMARA_RESOURCES_DIR "/graphics/gui/slider.png",
                   std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  VEX::XS_IMAGE strip;
  ASSERT_TRUE(VEX::decode_png(bytes.data(), bytes.size(), strip));
  constexpr int32_t CELLS = 13, KNOB = 6, START_CAP = 9, BODY = 10,
                    END_CAP = 11;
  const auto scene = shipped("options.xml");
  for (const int32_t id : {9, 10}) {
    SCOPED_TRACE(id);
    auto *slider = widget<VEX::XC_GUI_SLIDER13>(*scene, id);
    ASSERT_NE(slider, nullptr);
    // The quad of a cell (the first one showing it).
    auto cell_quad = [](const std::vector<QUAD> &quads,
                        int32_t cell) -> std::optional<QUAD> {
      for (const QUAD &quad : quads)
        if (int32_t(quad.u * CELLS + 0.5f) == cell)
          return quad;
      return std::nullopt;
    };
    slider->set_value(0);
    std::vector<QUAD> quads = quads_of(*slider);
    const auto start_cap = cell_quad(quads, START_CAP);
    const auto end_cap = cell_quad(quads, END_CAP);
    const auto body = cell_quad(quads, BODY);
    ASSERT_TRUE(start_cap && end_cap);
    ASSERT_TRUE(body) << "the groove between the caps is not drawn";
    EXPECT_LE(body->box.left, start_cap->box.right);
    EXPECT_GE(body->box.right, end_cap->box.left);
    // The knob is drawn last; its painted columns against the caps'.
    const auto knob_paint = painted_columns(strip, CELLS, KNOB);
    const float track_start =
        start_cap->box.left +
        float(painted_columns(strip, CELLS, START_CAP).first);
    const float track_end =
        end_cap->box.left +
        float(painted_columns(strip, CELLS, END_CAP).second) + 1.0f;
    EXPECT_LE(quads.back().box.left + float(knob_paint.first), track_start)
        << "at 0 % the knob leaves the track's start bare";
    slider->set_value(100);
    quads = quads_of(*slider);
    EXPECT_GE(quads.back().box.left + float(knob_paint.second) + 1.0f,
              track_end)
        << "at 100 % the knob stops short of the track's end";
  }
}

TEST_P(ShippedMenuArt, ATypedNameSitsInTheMiddleOfTheNameBox) {
  const auto scene = shipped("players_editbox.xml");
  constexpr int32_t NAME_BOX = 2;
  auto *box = widget<VEX::XC_GUI_LINEBOX>(*scene, NAME_BOX);
  ASSERT_NE(box, nullptr);
  box->set_caret_visible(false);
  box->set_text(L"Ann");
  ASSERT_EQ(box->get_text(), L"Ann");
  const std::vector<QUAD> quads = quads_of(*box);
  ASSERT_EQ(quads.size(), 4u) << "the background and three letters";
  const RECT back = quads[0].box;
  RECT letters = quads[1].box;
  for (size_t i = 2; i < quads.size(); ++i)
    letters = {std::min(letters.left, quads[i].box.left),
               std::min(letters.top, quads[i].box.top),
               std::max(letters.right, quads[i].box.right),
               std::max(letters.bottom, quads[i].box.bottom)};
  // The glyph boxes hold the letters with their outline and shadow.
  EXPECT_NEAR((letters.top + letters.bottom) / 2, (back.top + back.bottom) / 2,
              2.0f);
  EXPECT_GE(letters.left, back.left);
}

// The money counters at the most money a save can hold: all ten digits
// stand beside the coin, clear of it and of what follows, on their board.
TEST_P(ShippedMenuArt, TenDigitMoneyStandsBesideItsCoin) {
  const std::wstring most_money = L"2147483647";
  {
    SCOPED_TRACE("main panel");
    const auto scene = shipped("main_panel.xml");
    constexpr int32_t BAR = 10, COIN = 11, STAR = 12;
    auto *money = widget<VEX::XC_GUI_WLABEL>(*scene, 1);
    ASSERT_NE(money, nullptr);
    money->set_text(most_money);
    const std::optional<RECT> text = drawn(*money);
    const std::optional<RECT> coin =
        drawn(*widget<VEX::XC_GUI_IMAGE>(*scene, COIN));
    const std::optional<RECT> star =
        drawn(*widget<VEX::XC_GUI_IMAGE>(*scene, STAR));
    const std::optional<RECT> bar =
        drawn(*widget<VEX::XC_GUI_IMAGE>(*scene, BAR));
    ASSERT_TRUE(text && coin && star && bar);
    EXPECT_GE(text->left, coin->right) << "the money covers the coin";
    EXPECT_LT(text->right, star->left) << "the money runs into the stars";
    EXPECT_GE(text->top, bar->top);
    EXPECT_LE(text->bottom, bar->bottom);
  }
  {
    SCOPED_TRACE("level HUD");
    const auto scene = shipped("hud_money.xml", "Game");
    auto *money = widget<VEX::XC_GUI_WLABEL>(*scene, 2);
    ASSERT_NE(money, nullptr);
    money->set_text(most_money);
    const std::optional<RECT> text = drawn(*money);
    const std::optional<RECT> panel =
        drawn(*widget<VEX::XC_GUI_IMAGE>(*scene, 1));
    ASSERT_TRUE(text && panel);
    // The panel's coin is painted on its first 40 px; its rim is 6 px.
    EXPECT_GE(text->left, panel->left + 40.0f) << "the money covers the coin";
    EXPECT_LE(text->right, panel->right - 6.0f) << "the money leaves its panel";
    EXPECT_GE(text->top, panel->top);
    EXPECT_LE(text->bottom, panel->bottom);
  }
}

// The trophy pop-up of every trophy the game pays, at each of its ranks,
// with the shipped texts and numbers: its title, goal (up to two lines),
// progress and reward lie inside the panel, clear of its rim, of one
// another and of the cup and rank marks.
TEST_P(ShippedMenuArt, EveryTrophyPopUpHoldsItsTexts) {
  const auto scene = shipped("hud_trophy.xml", "Game");
  pugi::xml_document strings_file, config;
  ASSERT_TRUE(strings_file.load_file(FLUMARA_RESOURCES_DIR "/xml/strings.xml"));
  ASSERT_TRUE(
      config.load_file(FLUMARA_SOURCE_DIR "/data/archives/Config/config.xml"));
  VEX::XC_STRING_TABLE strings;
  strings.load(&strings_file);
  const auto number = [&config](const std::string &key) {
    return config.document_element()
        .child(key.c_str())
        .attribute("text")
        .as_int();
  };
  constexpr int32_t PANEL = 20, RIM = 12;
  const std::optional<RECT> panel =
      drawn(*widget<VEX::XC_GUI_IMAGE>(*scene, PANEL));
  ASSERT_TRUE(panel);
  std::vector<RECT> pictures;
  for (const int32_t id : {11, 12, 13, 111, 112, 113, 114, 115, 116})
    if (const std::optional<RECT> box =
            drawn(*widget<VEX::XC_GUI_IMAGE>(*scene, id)))
      pictures.push_back(*box);
  const auto overlap = [](const RECT &a, const RECT &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
  };
  for (int32_t trophy = 1; trophy <= game::TROPHY_COUNT; ++trophy) {
    if (!game::trophy_pays_reward(trophy))
      continue;
    const std::string key = "trophy_item" + std::to_string(trophy);
    for (int32_t rank = 1; rank <= number(game::trophy_rank_count_key(trophy));
         ++rank) {
      SCOPED_TRACE(testing::Message()
                   << "trophy " << trophy << " rank " << rank);
      const int32_t goal = number(game::trophy_condition_key(trophy, rank));
      const int32_t reward = number(game::trophy_reward_key(trophy, rank));
      const std::pair<int32_t, std::wstring> texts[] = {
          {1, strings.get_wide(key + "_title")},
          {2, VEX::format_wide(strings.get_wide(key + "_description"), goal)},
          {4,
           VEX::format_wide(strings.get_wide(key + "_progress"), goal, goal)},
          {3, VEX::format_wide(strings.get_wide(key + "_reward"), reward)}};
      std::vector<RECT> boxes;
      for (const auto &[id, text] : texts) {
        auto *label = widget<VEX::XC_GUI_WLABEL>(*scene, id);
        ASSERT_NE(label, nullptr);
        label->set_text(text);
        const std::optional<RECT> box = drawn(*label);
        ASSERT_TRUE(box) << id;
        EXPECT_GE(box->left, panel->left + RIM) << id;
        EXPECT_LE(box->right, panel->right - RIM) << id;
        EXPECT_GE(box->top, panel->top + RIM) << id;
        EXPECT_LE(box->bottom, panel->bottom - RIM) << id;
        for (const RECT &other : boxes)
          EXPECT_FALSE(overlap(*box, other)) << "label " << id;
        for (const RECT &picture : pictures)
          EXPECT_FALSE(overlap(*box, picture)) << "label " << id;
        boxes.push_back(*box);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, ShippedMenuArt,
                         testing::Values(1024, 1366));

} // namespace
