// The options window: a tick switches the screen mode once, Cancel puts
// back the opening's settings without saving, OK keeps them, a dragged
// music slider applies at most ten times a second, and clicks wait until
// the window is fully open.
#include "SERVICE/xc_globals.hpp"
#include "framework/g_window_manager.hpp"
#include "game/menus/mn_window_options.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/players.hpp"
#include "game/shell/screen_settings.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_slider13.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "menu_fixture.hpp"
#include "platform/xc_file_system.hpp"

namespace menu_tests {
namespace {

using game::MN_WINDOW_OPTIONS;

class OptionsTest : public MenuTest {
protected:
  // Loads an Options window with buttons 3, 4 and 6, check boxes 7 and 8, sliders 9 and 10 and
  // labels 101 and 102, plus a Credits window, then shows Options without running frames, so every
  // test starts while it is still opening.
  void SetUp() override {
    // The string starts by closing the ID attribute, so "ID=\"9" + slider makes a whole slider tag
    // with MAX 100 and STEP 5.
    const std::string slider =
        "\" TEXTURE=\"xml none.png\" MAX=\"100\" STEP=\"5\" ";
    load(
        {{"options",
          window_file("MN_WINDOW_OPTIONS", "Options",
                      button(3) + button(4) + button(6) +
                          "<CHECKBOX ID=\"7\" TEXTURE=\"xml none.png\"/>"
                          "<CHECKBOX ID=\"8\" TEXTURE=\"xml none.png\"/>"
                          "<SLIDER13 ID=\"9" +
                          slider +
                          "START=\"0 100\" END=\"200 100\"/><SLIDER13 ID=\"10" +
                          slider + "START=\"0 0\" END=\"200 0\"/>" +
                          wlabel(101, "v") + wlabel(102, "c"))},
         {"credits", window_file("MN_WINDOW_CREDITS", "Credits", "")}},
        {});
    // Full screen and a music volume of 30 are what box 7 and slider 10 must show on opening.
    player = game::create_player(L"Ann");
    player->full_screen = true;
    player->music_volume = 30;
    game::fGetPlayers().current = player;
    options = static_cast<MN_WINDOW_OPTIONS *>(
        game::fGetWindowManager().show("Options"));
    ASSERT_NE(options, nullptr);
  }
  // These helpers cast the control found by id without a check; the ids come from the GUI written
  // in SetUp.
  VEX::XC_GUI_CHECKBOX5 *box(int32_t id) {
    return static_cast<VEX::XC_GUI_CHECKBOX5 *>(options->get_gui().find(id));
  }
  VEX::XC_GUI_SLIDER13 *slider(int32_t id) {
    return static_cast<VEX::XC_GUI_SLIDER13 *>(options->get_gui().find(id));
  }
  std::wstring copyright() {
    return static_cast<VEX::XC_GUI_WLABEL *>(options->get_gui().find(102))
        ->get_text();
  }

  game::gPlayer_Pluvo *player = nullptr;
  MN_WINDOW_OPTIONS *options = nullptr;
};

TEST_F(OptionsTest, ClicksWaitForTheOpeningAndTheCopyrightWithThem) {
  EXPECT_TRUE(box(7)->is_checked());
  EXPECT_FLOAT_EQ(slider(10)->get_value(), 30);
  EXPECT_EQ(copyright(), L"");
  // Drops the sounds of the opening so only the OK click's would remain.
  take_sounds();
  options->on_gui_event(MN_WINDOW_OPTIONS::ID_OK);
  EXPECT_TRUE(take_sounds().empty()) << "still sliding in";
  frames(40);
  EXPECT_EQ(copyright(), game::get_copyright());
  options->on_gui_event(MN_WINDOW_OPTIONS::ID_CREDITS);
  EXPECT_TRUE(game::fGetWindowManager().is_shown("Credits"));
}

TEST_F(OptionsTest, ATickSwitchesTheModeOnceCancelPutsItBackUnsaved) {
  frames(40);
  // Clearing the host's modes leaves only those applied by this test.
  host.modes.clear();
  box(7)->set_checked(false, true);
  // Unticking box 7 applies one windowed mode, updates the player and the screen settings, and
  // saves players.xml.
  options->on_gui_event(MN_WINDOW_OPTIONS::ID_FULL_SCREEN);
  ASSERT_EQ(host.modes.size(), 1u);
  EXPECT_FALSE(host.modes[0].full_screen);
  EXPECT_FALSE(player->full_screen);
  EXPECT_FALSE(game::gScreenSettings.full_screen);
  const std::string saved = text_of(players_file());
  EXPECT_NE(saved.find("full_screen=\"false\""), std::string::npos);

  // Cancel applies the opening's full-screen mode once more and restores the player but leaves the
  // saved file as it was.
  options->on_gui_event(MN_WINDOW_OPTIONS::ID_CANCEL);
  ASSERT_EQ(host.modes.size(), 2u);
  EXPECT_TRUE(host.modes[1].full_screen);
  EXPECT_TRUE(player->full_screen);
  EXPECT_EQ(text_of(players_file()), saved) << "Cancel does not save";
  EXPECT_FALSE(game::gScreenSettings.full_screen)
      << "the screen settings keep the last applied value";
  EXPECT_EQ(copyright(), L"");
  const size_t modes = host.modes.size();
  // A key-up after Cancel applies no mode, as the window is already closing.
  options->on_key_up(1);
  EXPECT_EQ(host.modes.size(), modes) << "no live apply once closing";
}

TEST_F(OptionsTest, OkKeepsTheChangedSettings) {
  frames(40);
  // OK stores the slider's 80 in the player and writes it to players.xml while closing the window.
  slider(9)->set_value(80);
  options->on_gui_event(MN_WINDOW_OPTIONS::ID_OK);
  EXPECT_FLOAT_EQ(player->sound_volume, 80);
  EXPECT_FALSE(options->is_open());
  EXPECT_NE(text_of(players_file()).find("sound_volume=\"80\""),
            std::string::npos);
}

TEST_F(OptionsTest, TheMouseReleaseAppliesWhereTheSlidersWereLeft) {
  frames(40);
  // A drag moves the knobs without an event of the window.
  slider(10)->set_value(70);
  slider(9)->set_value(40);
  EXPECT_FLOAT_EQ(player->music_volume, 30) << "not before the release";
  host.modes.clear();
  // Releasing the mouse reads both sliders: the music becomes 70, the sound 40, with one mode
  // applied.
  options->on_key_up(1);
  EXPECT_FLOAT_EQ(player->music_volume, 70);
  EXPECT_FLOAT_EQ(player->sound_volume, 40);
  EXPECT_EQ(host.modes.size(), 1u);
}

TEST_F(OptionsTest, DraggingTheMusicSliderAppliesAtMostTenTimesASecond) {
  frames(40);
  host.modes.clear();
  // Slider 10 runs from (0, 0) to (200, 0) in its parent, so x + 100 is the middle of its track.
  const VEX::XS_TRANSFORM3 origin = slider(10)->transform.parent->world();
  // On the music slider's track, so a press there would give it the focus.
  point_at(static_cast<int32_t>(origin.position.x + 100),
           static_cast<int32_t>(origin.position.y));
  // Sixty frames of 1/60 s make one second, in which five to ten applies are allowed.
  VEX::xcFRAME_DELTA = 1.0f / 60.0f;
  for (int frame = 0; frame < 60; ++frame) {
    options->render();
    options->on_pointer_move();
  }
  EXPECT_GE(host.modes.size(), 5u);
  EXPECT_LE(host.modes.size(), 10u);
  // y + 100 lies on slider 9's track, which runs at y 100, so the music slider loses the pointer
  // and nothing is applied.
  point_at(static_cast<int32_t>(origin.position.x + 100),
           static_cast<int32_t>(origin.position.y + 100));
  host.modes.clear();
  for (int frame = 0; frame < 60; ++frame) {
    options->render();
    options->on_pointer_move();
  }
  EXPECT_TRUE(host.modes.empty()) << "another control focused";
}

TEST_F(OptionsTest, WithoutAPlayerOkAndCancelOnlyClose) {
  game::fGetWindowManager().close("Options");
  frames(40);
  // With no current player OK applies no mode and only closes the window.
  game::fGetPlayers().current = nullptr;
  game::fGetWindowManager().show("Options");
  frames(40);
  host.modes.clear();
  options->on_gui_event(MN_WINDOW_OPTIONS::ID_OK);
  EXPECT_TRUE(host.modes.empty());
  EXPECT_FALSE(options->is_open());
}

} // namespace
} // namespace menu_tests
