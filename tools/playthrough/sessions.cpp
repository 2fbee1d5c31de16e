// Sections: shared steps; the first session; the second.
#include "playthrough/sessions.hpp"

#include "game/profile/saturating_count.hpp"

#include <memory>

#include <pugixml.hpp>

#include "common/tutorial_targets.hpp"
#include "framework/g_window.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/profile/saturating_count.hpp"
#include "game/shell/game_state.hpp"
#include "gui/xc_baseslider.hpp"
#include "gui/xc_gui_container.hpp"
#include "playthrough/level_player.hpp"
#include "playthrough/script_runner.hpp"

namespace playthrough {

namespace {

constexpr int32_t NOT_SHOWN = -1;
// Splashes at their own pace, on a slow machine's first frames.
constexpr int32_t START_LIMIT = 60 * 60;
// A level from the end of its intro to its finish panel.
constexpr int32_t LEVEL_LIMIT = 60 * 60 * 4;

std::wstring wide(const std::string &utf8) {
  return pugi::as_wide(utf8.c_str());
}

int32_t level_state() {
  const game::CScene_Level *scene = LEVEL_PLAYER::scene();
  return scene ? scene->state() : -1;
}

// Starts a level from its button in the open levels window.
void start_level(SCRIPT_RUNNER &runner, int32_t level) {
  runner.click("WINDOW_LEVELS", level);
  runner.add("level " + std::to_string(level) + " starts", [level] {
    return LEVEL_PLAYER::scene() && game::gCurrentLevel == level;
  });
}

// Waits until the tutorial shows `step` (its panel and arrows over the
// field, once the intro scroll has ended) and takes its picture.
void wait_tutorial_step(SCRIPT_RUNNER &runner, int32_t step,
                        const std::string &picture) {
  runner.add("the tutorial shows step " + std::to_string(step), [step] {
    const game::CScene_Level *scene = LEVEL_PLAYER::scene();
    return scene && tool_common::tutorial_step(*scene) == step &&
           level_state() == game::LEVEL_STATE_PLAYING;
  });
  runner.frames(30);
  runner.picture(picture);
}

// Plays the running level from its tape to the finish panel; pictures of
// its intro, of the water running and of the panel when `pictures` is set.
// Without `recorded` the player's best result may stay above this one.
void play_level(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options,
                int32_t level, bool pictures, bool recorded = true) {
  const std::string name = "level " + std::to_string(level);
  auto solution = std::make_shared<std::vector<tool_common::PLACEMENT>>();
  const std::string path =
      options.solutions + "/level_" + std::to_string(level) + ".solution";
  runner.check(name + " has its solution " + path, [path, solution] {
    return tool_common::read_solution(path, *solution) && !solution->empty();
  });
  if (pictures) {
    runner.add(name + " starts", [] {
      return level_state() == game::LEVEL_STATE_INTRO ||
             level_state() == game::LEVEL_STATE_PLAYING;
    });
    runner.picture("level_intro");
  }
  auto player = std::make_shared<std::unique_ptr<LEVEL_PLAYER>>();
  runner.add(
      name + " laid from its tape",
      [solution, player, &runner, name] {
        if (!*player)
          *player = std::make_unique<LEVEL_PLAYER>(*solution);
        if ((*player)->poll())
          return true;
        if (!(*player)->failure().empty())
          runner.fail(name + ": " + (*player)->failure());
        return false;
      },
      LEVEL_LIMIT);
  runner.add(name + " won", [] {
    return level_state() == game::LEVEL_STATE_WON ||
           level_state() == game::LEVEL_STATE_CLOSE_UP;
  });
  if (pictures) {
    runner.frames(4);
    runner.picture("level_water");
  }
  runner.wait_window("WINDOW_FINISH", VEX_GF::ANIM_OPENED, LEVEL_LIMIT);
  runner.check(name + " won with stars and a score", [level, recorded] {
    const game::CScene_Level *scene = LEVEL_PLAYER::scene();
    const game::gPlayer_Pluvo *player = game::current_profile();
    return scene && scene->result().stars >= 1 && scene->result().score > 0 &&
           player && !player->is_level_locked(level + 1) &&
           (!recorded || (player->level_stars(level) == scene->result().stars &&
                          player->level_score(level) == scene->result().score));
  });
  if (pictures)
    runner.picture("finish");
}

// The player's sound volume and screen mode when the options opened.
struct SETTINGS_BEFORE {
  float sound_volume = 0.0f;
  bool full_screen = false;
};

void quit_from_title(SCRIPT_RUNNER &runner) {
  runner.wait_window("WINDOW_MAIN_PANEL", NOT_SHOWN);
  runner.wait_window("Title", VEX_GF::ANIM_OPENED);
  runner.frames(10);
  runner.click("Title", 5);
  runner.wait_window("Confirm_Exit", VEX_GF::ANIM_OPENED);
  runner.answer("Confirm_Exit", 3);
}

void check_player(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options) {
  const std::wstring name = wide(options.player);
  runner.add("the player " + options.player + " is current", [name] {
    const game::gPlayer_Pluvo *player = game::current_profile();
    return player && player->get_name() == name;
  });
}

// The first start as far as the worlds: no player, a name typed, the
// first comic read.
void add_new_player(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options) {
  runner.wait_window("Title", VEX_GF::ANIM_OPENED, START_LIMIT);
  runner.check("no player yet", [] { return !game::current_profile(); });
  runner.wait_window("Players_EditBox", VEX_GF::ANIM_OPENED);
  runner.picture("title");
  runner.click("Players_EditBox", 2); // the line box
  runner.type(options.player);
  runner.click("Players_EditBox", 3);
  check_player(runner, options);

  runner.wait_window("WINDOW_COMICS1", VEX_GF::ANIM_OPENED);
  runner.click("WINDOW_COMICS1", 20); // shows once every frame has come in
  runner.picture("comic");
  runner.wait_window("WINDOW_WORLDS", VEX_GF::ANIM_OPENED);
  runner.picture("worlds");
}

// Clicks the button and takes the picture of the window it opens.
void open_with_picture(SCRIPT_RUNNER &runner, const char *from, int32_t button,
                       const char *window, const std::string &picture) {
  runner.click(from, button);
  runner.wait_window(window, VEX_GF::ANIM_OPENED);
  runner.picture(picture);
}

} // namespace

// ---- the first session -----------------------------------------------------

void add_first_session(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options) {
  add_new_player(runner, options);
  runner.click("WINDOW_WORLDS", 1);
  runner.wait_window("WINDOW_LEVELS", VEX_GF::ANIM_OPENED);

  start_level(runner, 1);
  wait_tutorial_step(runner, 1, "tutorial");
  play_level(runner, options, 1, false);
  runner.click("WINDOW_FINISH", 2); // next
  runner.add("level 2 starts", [] { return game::gCurrentLevel == 2; });
  wait_tutorial_step(runner, 9, "tutorial_level_2");
  play_level(runner, options, 2, false);
  runner.click("WINDOW_FINISH", 2);
  runner.add("level 3 starts", [] { return game::gCurrentLevel == 3; });
  play_level(runner, options, 3, true);

  auto money = std::make_shared<int32_t>(0);
  runner.click("WINDOW_FINISH", 1); // back to the menus
  runner.wait_window("WINDOW_MAIN_PANEL", VEX_GF::ANIM_OPENED);
  runner.click("WINDOW_MAIN_PANEL", 7);
  runner.wait_window("WINDOW_SHOP", VEX_GF::ANIM_OPENED);
  runner.picture("shop");
  runner.check("money earned", [money] {
    const game::gPlayer_Pluvo *player = game::current_profile();
    *money = player ? player->money : 0;
    return *money > 0;
  });
  // The first upgrade of the menus' first card costs what the first levels
  // pay; an item's buy button is its card's id times 100, plus 4.
  runner.click("WINDOW_SHOP", SESSION_MARKS::SHOP_ITEM * 100 + 4);
  runner.frames(10);
  runner.check("the first item is bought", [money] {
    const game::gPlayer_Pluvo *player = game::current_profile();
    return player && player->money >= 0 && player->money < *money &&
           player->shop_level(SESSION_MARKS::SHOP_ITEM) == 1;
  });

  runner.click("WINDOW_MAIN_PANEL", 6);
  runner.wait_window("WINDOW_TROPHIES", VEX_GF::ANIM_OPENED);
  runner.picture("trophies");
  runner.click("WINDOW_MAIN_PANEL", 8); // leave for the title

  auto before = std::make_shared<SETTINGS_BEFORE>();
  runner.wait_window("Title", VEX_GF::ANIM_OPENED);
  runner.click("Title", 2);
  runner.wait_window("Options", VEX_GF::ANIM_OPENED);
  runner.check("the options read the player", [before] {
    const game::gPlayer_Pluvo *player = game::current_profile();
    if (!player)
      return false;
    before->sound_volume = player->sound_volume;
    before->full_screen = player->full_screen;
    return true;
  });
  for (int32_t i = 0; i < 5; ++i)
    runner.click_point("sound volume down", [](float &x, float &y) {
      VEX_GF::G_WINDOW *options = SCRIPT_RUNNER::opened_window("Options");
      auto *slider =
          options
              ? dynamic_cast<VEX::XC_BASESLIDER *>(options->get_gui().find(9))
              : nullptr;
      if (!slider)
        return false;
      const VEX::XS_VECTOR3 at = slider->decrement_position().world().position;
      x = at.x;
      y = at.y;
      return true;
    });
  runner.click("Options", 7); // full screen
  runner.click("Options", 3);
  runner.wait_window("Options", NOT_SHOWN);
  runner.check("the volume and the screen mode changed", [before] {
    const game::gPlayer_Pluvo *player = game::current_profile();
    return player && player->sound_volume < before->sound_volume &&
           player->full_screen != before->full_screen;
  });
  quit_from_title(runner);
}

// ---- the second start ------------------------------------------------------

void add_new_player_session(SCRIPT_RUNNER &runner,
                            const SESSION_OPTIONS &options) {
  add_new_player(runner, options);
  runner.close_window();
}

// ---- over a save at the int limits ------------------------------------------

void add_limits_session(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options) {
  runner.wait_window("Title", VEX_GF::ANIM_OPENED, START_LIMIT);
  check_player(runner, options);
  runner.check("the save's numbers are read into their ranges", [] {
    const game::gPlayer_Pluvo *player = game::current_profile();
    if (!player || player->money != INT32_MAX ||
        player->lastComicsShowed != game::gPlayer_Pluvo::LAST_STORY_STAGE ||
        player->sound_volume > 100.0f || player->music_volume > 100.0f)
      return false;
    for (int32_t item = 1; item <= game::SHOP_ITEM_COUNT; ++item)
      if (player->shop_level(item) > game::SHOP_LEVEL_LIMIT)
        return false;
    return player->level_stars(1) == game::gPlayer_Pluvo::MAX_STARS;
  });
  runner.picture("limits_title");
  open_with_picture(runner, "Title", 1, "WINDOW_WORLDS", "limits_worlds");
  open_with_picture(runner, "WINDOW_WORLDS", 1, "WINDOW_LEVELS",
                    "limits_levels");
  start_level(runner, SESSION_MARKS::LEVELS_WON);
  play_level(runner, options, SESSION_MARKS::LEVELS_WON, false, false);
  runner.frames(30);
  runner.picture("limits_finish");
  runner.check("the coins leave the money at the largest int", [] {
    const game::gPlayer_Pluvo *player = game::current_profile();
    return player && player->money == INT32_MAX && player->score == INT32_MAX;
  });
  // Finish button 1 leads back to the menus; the panel's 7 and 6 open the
  // shop and the trophies.
  open_with_picture(runner, "WINDOW_FINISH", 1, "WINDOW_MAIN_PANEL",
                    "limits_main_panel");
  open_with_picture(runner, "WINDOW_MAIN_PANEL", 7, "WINDOW_SHOP",
                    "limits_shop");
  open_with_picture(runner, "WINDOW_MAIN_PANEL", 6, "WINDOW_TROPHIES",
                    "limits_trophies");
  runner.click("WINDOW_MAIN_PANEL", 8);
  quit_from_title(runner);
}

void add_start_session(SCRIPT_RUNNER &runner) {
  runner.wait_window("Title", VEX_GF::ANIM_OPENED, START_LIMIT);
  runner.close_window();
}

void add_second_session(SCRIPT_RUNNER &runner, const SESSION_OPTIONS &options) {
  runner.wait_window("Title", VEX_GF::ANIM_OPENED, START_LIMIT);
  check_player(runner, options);
  runner.check("the levels won are open, the bought item kept", [] {
    const game::gPlayer_Pluvo *player = game::current_profile();
    if (!player || player->money < 0 ||
        player->shop_level(SESSION_MARKS::SHOP_ITEM) != 1)
      return false;
    for (int32_t level = 1; level <= SESSION_MARKS::LEVELS_WON; ++level)
      if (player->level_stars(level) < 1)
        return false;
    return !player->is_level_locked(SESSION_MARKS::LEVELS_WON + 1);
  });
  runner.click("Title", 1);
  runner.wait_window("WINDOW_WORLDS", VEX_GF::ANIM_OPENED);
  runner.click("WINDOW_WORLDS", 1);
  runner.wait_window("WINDOW_LEVELS", VEX_GF::ANIM_OPENED);
  runner.check("the next level's button is open", [] {
    VEX_GF::G_WINDOW *levels = SCRIPT_RUNNER::opened_window("WINDOW_LEVELS");
    VEX::XC_GUI_OBJECT *lock =
        levels ? levels->get_gui().find(10000 + SESSION_MARKS::LEVELS_WON + 1)
               : nullptr;
    return lock && !lock->visible;
  });
  runner.click("WINDOW_MAIN_PANEL", 8);
  runner.wait_window("Title", VEX_GF::ANIM_OPENED);
  runner.frames(10);
  runner.picture("title_again");
  // The title closed with the pointer on Play, and its exit lies past Play
  // in its tree: the pointer's jump there from the main panel must still
  // let the exit take the click.
  quit_from_title(runner);
}

} // namespace playthrough
