/*
 * Runs the title window: it shows the current player's name and answers the Play, Options, Players
 * and Exit buttons. Play without a current player opens the name box, and its callbacks create,
 * set up and save the new player and then close the title. Exit asks for confirmation, and a yes
 * stops the game loop. Clicks are ignored unless the title is fully open and any Options window is
 * idle.
 */
#include "game/menus/mn_window_title.hpp"

#include "SERVICE/xc_game.hpp"
#include "framework/g_window_confirm.hpp"
#include "framework/g_window_editbox.hpp"
#include "framework/g_window_manager.hpp"
#include "game/menus/menu_widgets.hpp"
#include "game/menus/story_progress.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/player_settings.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_image.hpp"

namespace game {

void MN_WINDOW_TITLE::on_open_begin() {
  const gPlayer_Pluvo *player = current_profile();
  set_label_text(*this, ID_PLAYER_NAME,
                 player ? player->get_name() : std::wstring());
  // The exit button is made visible and enabled again each time the title opens.
  if (auto *exit = find_widget<VEX::XC_GUI_BUTTON5>(*this, ID_EXIT)) {
    exit->enable();
    exit->set_visible(true);
  }
  if (auto *picture = find_widget<VEX::XC_GUI_IMAGE>(*this, ID_PICTURE))
    picture->set_enabled(false);
  play_window_opening();
}

void MN_WINDOW_TITLE::on_close() {
  fGetWindowManager().close("Logo");
}

void MN_WINDOW_TITLE::on_gui_event(int32_t widget_id) {
  // Without an "Options" window nothing can be opening over the title.
  const VEX_GF::G_WINDOW *options = fGetWindowManager().find("Options");
  // Ignores clicks while Options animates over the title or the title itself is still opening or
  // closing.
  if ((options && options->get_animation() != VEX_GF::ANIM_IDLE) ||
      get_animation() != VEX_GF::ANIM_OPENED)
    return;
  switch (widget_id) {
  case ID_PLAY:
    play_click();
    play();
    break;
  case ID_OPTIONS:
    play_click();
    open_options();
    break;
  case ID_PLAYERS:
    play_click();
    // The logo and the title are both closed before the players window is shown.
    fGetWindowManager().close("Logo");
    fGetWindowManager().close("Title");
    show_menu_window("Players");
    break;
  case ID_EXIT:
    play_click();
    ask_exit();
    break;
  default:
    break;
  }
}

void MN_WINDOW_TITLE::play() {
  gPlayer_Pluvo *player = current_profile();
  // With no current player, Play asks for a name and leaves the title open.
  if (!player) {
    ask_new_player();
    return;
  }
  close();
  story_play();
}

void MN_WINDOW_TITLE::open_options() {
  show_menu_window("Options");
}

void MN_WINDOW_TITLE::ask_exit() {
  play_window_opening();
  if (auto *confirm = show_window_as<VEX_GF::G_WINDOW_CONFIRM>("Confirm_Exit"))
    confirm->set_callback(exit_confirmed, this);
}

void MN_WINDOW_TITLE::ask_new_player_if_none() {
  if (!current_profile())
    ask_new_player();
}

void MN_WINDOW_TITLE::ask_new_player() {
  if (auto *box = show_window_as<VEX_GF::G_WINDOW_EDITBOX>("Players_EditBox")) {
    box->set_accept_callback(new_player_accepted, this);
    box->set_check_callback(player_name_unused, this);
  }
}

// Ignores a cancelled box or a missing title window. If create_player fails, nothing is saved and
// the title stays open.
void new_player_accepted(void *context, int32_t accepted,
                         const std::wstring &name) {
  if (!context || !accepted)
    return;
  gPlayer_Pluvo *player = create_player(name);
  if (!player)
    return;
  apply_player_settings(player);
  // The intro comic starts only for a player who has not yet seen any comic.
  if (player->lastComicsShowed == 0)
    start_intro_comic();
  // Saved only now, with the player current and its story begun.
  fGetApplication().save_players();
  static_cast<MN_WINDOW_TITLE *>(context)->close();
}

// The name box accepts a name only when no existing player already has it.
bool player_name_unused(void * /*context*/, const std::wstring &name) {
  return fGetPlayers().find(name) == nullptr;
}

void exit_confirmed(void * /*context*/, int32_t yes) {
  // Clearing the running flag ends the game loop; a no, or no game object, leaves it running.
  if (yes && VEX::xcGAME)
    VEX::xcGAME->running = false;
}

} // namespace game
