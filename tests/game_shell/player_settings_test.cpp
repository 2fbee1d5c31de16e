// Applying a player's settings, or none, on desktops of several shapes:
// the screen mode, cursors, volumes, the current player, and re-layout only
// when the width changes. Also making new players.
#include "game/shell/player_settings.hpp"
#include "game/shell/players.hpp"
#include "shell_fixture.hpp"

namespace shell_tests {
namespace {

using game::gPlayer_Pluvo;

// The players list returned by fGetPlayers() outlives each test, so the fixture empties it
// afterwards; otherwise an "Ida" made by one test would make create_player refuse that name in the
// next.
class PlayerSettings : public ShellTest {
protected:
  ~PlayerSettings() override { game::fGetPlayers().clear(); }
};

// Each row gives the desktop, the player's two flags or no player, the saved full-screen flag,
// then the expected width, full screen, letterbox and cursors. Rows 4 and 5 differ only in the
// saved flag: with no player both come out full screen, but 1366 wide only when the flag was on.
// The custom-cursor column is true whenever there is no player, because the recording host logs
// !player || get_game_cursor(). In every row the system cursor is its opposite.
TEST_F(PlayerSettings, ScreenModeFollowsDesktopPlayerAndSettings) {
  struct PLAYER {
    bool full_screen, game_cursor;
  };
  struct ROW {
    VEX::XS_POINT desktop;
    std::optional<PLAYER> player;
    bool settings_full_screen;
    int32_t width;
    bool full_screen, letterbox, system_cursor, custom_cursor;
  };
  const std::vector<ROW> rows = {
      {{1920, 1080}, PLAYER{true, true}, false, 1366, true, true, false, true},
      {{1920, 1080},
       PLAYER{false, false},
       true,
       1024,
       false,
       true,
       true,
       false},
      {{1440, 960}, PLAYER{true, true}, true, 1024, true, false, false, true},
      {{1280, 1024}, PLAYER{true, false}, true, 1024, true, false, true, false},
      {{1920, 1080}, std::nullopt, true, 1366, true, true, false, true},
      {{1920, 1080}, std::nullopt, false, 1024, true, true, false, true},
      {{1440, 960}, std::nullopt, true, 1024, true, false, false, true},
      {{0, 0}, std::nullopt, true, 1024, true, false, false, true},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const ROW &row = rows[i];
    SCOPED_TRACE("row " + std::to_string(i));
    // A fresh host empties the recorded vectors and puts width_now back to 1024. Assigning keeps
    // the same object, so the pointer given to set_settings_host in the fixture stays valid.
    host = RECORDING_HOST();
    host.desktop = row.desktop;
    game::gWideDesktop = game::is_wide_desktop(row.desktop);
    // Without this reset the width chosen for the previous row would carry into this one.
    game::gScreenSettings = game::SCREEN_SETTINGS();
    game::gScreenSettings.full_screen = row.settings_full_screen;
    std::unique_ptr<gPlayer_Pluvo> player;
    if (row.player) {
      player = std::make_unique<gPlayer_Pluvo>(L"Ida");
      player->full_screen = row.player->full_screen;
      player->game_cursor = row.player->game_cursor;
    }
    game::apply_player_settings(player.get());

    // Applying settings must set the display mode exactly once, whatever the row.
    ASSERT_EQ(host.modes.size(), 1u);
    EXPECT_EQ(host.modes[0].width, row.width);
    EXPECT_EQ(host.modes[0].height, 768);
    EXPECT_EQ(host.modes[0].full_screen, row.full_screen);
    EXPECT_EQ(host.modes[0].letterbox, row.letterbox);
    EXPECT_EQ(host.system_cursor, std::vector<bool>{row.system_cursor});
    EXPECT_EQ(host.custom_cursor, std::vector<bool>{row.custom_cursor});
    EXPECT_EQ(game::gScreenSettings.width, row.width);
    EXPECT_EQ(host.gui_size.x, row.width);
    EXPECT_EQ(host.gui_size.y, 768);
    if (!row.player) {
      EXPECT_TRUE(game::gScreenSettings.full_screen) << "forced on";
    }
    // The engine stood at 1024: only a change of width re-lays out.
    const std::vector<int32_t> changed =
        row.width == 1024 ? std::vector<int32_t>{} : std::vector<int32_t>{1024};
    // relayout_windows and level_width_changed receive the previous width, and the host reports
    // 1024. Row 0 goes to 1366 and logs {1024}; row 1 stays at 1024 and logs nothing.
    EXPECT_EQ(host.relayouts, changed);
    EXPECT_EQ(host.level_changes, changed);
    EXPECT_EQ(host.refreshes, 1);
  }
}

// Volumes are kept as percentages and reach the host divided by 100: 80 gives 0.8 and 37.5 gives
// 0.375. With no player both volumes are 0.5, and the current player stays as it was.
TEST_F(PlayerSettings, VolumesAndTheCurrentPlayer) {
  gPlayer_Pluvo *listed = game::create_player(L"Ida");
  ASSERT_NE(listed, nullptr);
  listed->set_music_volume(80);
  listed->set_sound_volume(37.5f);
  game::apply_player_settings(listed);
  EXPECT_FLOAT_EQ(host.music, 0.8f);
  EXPECT_FLOAT_EQ(host.sound, 0.375f);
  EXPECT_EQ(game::fGetPlayers().current, listed);

  // This player is built on the stack and never added to the list. Applying it sets no current
  // player, because only a listed player can become current.
  gPlayer_Pluvo stranger(L"Nobody");
  game::apply_player_settings(&stranger);
  EXPECT_EQ(game::fGetPlayers().current, listed) << "an unlisted name";

  game::apply_player_settings(nullptr);
  EXPECT_FLOAT_EQ(host.music, 0.5f);
  EXPECT_FLOAT_EQ(host.sound, 0.5f);
  EXPECT_EQ(game::fGetPlayers().current, listed);
}

// Names are compared case-sensitively: a second "Ida" is refused with nullptr, but "ida" is
// accepted. names() lists players in the order they were made.
TEST_F(PlayerSettings, NewPlayersNeedAFreeNameAndStartFresh) {
  gPlayer_Pluvo *first = game::create_player(L"Ida");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->get_name(), L"Ida");
  EXPECT_EQ(first->last_open_level(), 1);
  EXPECT_EQ(game::fGetPlayers().current, nullptr) << "not made current";
  EXPECT_EQ(game::create_player(L"Ida"), nullptr);
  EXPECT_NE(game::create_player(L"ida"), nullptr);
  EXPECT_EQ(game::fGetPlayers().names(),
            (std::vector<std::wstring>{L"Ida", L"ida"}));
}

} // namespace
} // namespace shell_tests
