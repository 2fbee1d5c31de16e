// A second click on the title's Play while the title slides out after the
// first opens nothing under the intro comic.
#include "framework/g_window_manager.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_title.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/players.hpp"
#include "menu_fixture.hpp"

namespace menu_tests {
namespace {

using game::MN_WINDOW_TITLE;

// Loads a title with buttons 1, 2, 3 and 5 and label 10, plus the comic and main-panel windows,
// then opens only the title, so the comic and main panel are shown only if a click opens them.
class TitleSecondClick : public MenuTest {
protected:
  void SetUp() override {
    load({{"title", window_file("MN_WINDOW_TITLE", "Title",
                                button(1) + button(2) + button(3) + button(5) +
                                    wlabel(10, "name"),
                                false)},
          {"comic", window_file("G_WINDOW_SIMPLE", "WINDOW_COMICS1", "")},
          {"panel", window_file("G_WINDOW_SIMPLE", game::MN_MAIN_PANEL::NAME,
                                "", false)}},
         {});
    title = static_cast<MN_WINDOW_TITLE *>(open("Title"));
    ASSERT_NE(title, nullptr);
  }

  MN_WINDOW_TITLE *title = nullptr;
};

TEST_F(TitleSecondClick, PlayClickedAgainWhileTheTitleLeavesOpensNothing) {
  // A current player must exist so that Play goes straight to the comic instead of asking for a
  // name.
  game::fGetPlayers().current = game::create_player(L"Ann");
  // Drains sounds queued while the title opened, so the next check sees only this click's sound.
  take_sounds();
  title->on_gui_event(MN_WINDOW_TITLE::ID_PLAY);
  ASSERT_TRUE(game::fGetWindowManager().is_shown("WINDOW_COMICS1"));
  ASSERT_EQ(take_sounds(), std::vector<std::string>{"sound_button_click"});
  // Stops after 40 frames or as soon as the title is gone, whichever comes first, so the check
  // covers the whole time the title is sliding out.
  for (int frame = 0; frame < 40 && game::fGetWindowManager().is_shown("Title");
       ++frame) {
    // Each extra click must make no sound and must not open the main panel under the comic.
    title->on_gui_event(MN_WINDOW_TITLE::ID_PLAY);
    EXPECT_TRUE(take_sounds().empty()) << "frame " << frame;
    EXPECT_FALSE(game::fGetWindowManager().is_shown(game::MN_MAIN_PANEL::NAME))
        << "frame " << frame;
    // Advances one frame so the closing animation moves on before the next click.
    frames(1);
  }
}

} // namespace
} // namespace menu_tests
