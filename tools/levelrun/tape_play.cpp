#include "tape_play.hpp"

#include <algorithm>
#include <map>

#include "common/tutorial_targets.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_picture_source.hpp"
#include "game/field/pipe_press.hpp"
#include "game/field/screen_geometry.hpp"
#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"

namespace levelrun {
namespace {

constexpr int32_t RIGHT_BUTTON = 2;

// The placement is one the scene takes now: on the step's cell while the
// tutorial points at one.
bool step_allows(const game::CScene_Level &scene, const PLACEMENT &placement) {
  const auto cell = tool_common::tutorial_step_cell(scene);
  return !cell || (cell->x == placement.x && cell->y == placement.y);
}

// The key of the first tape piece whose type a ready placement takes, or
// -1.
int32_t piece_for_ready_placement(TAPE_HAND &hand,
                                  const game::CScene_Level &scene,
                                  const std::vector<PLACEMENT> &missing) {
  std::vector<int32_t> readyTypes;
  for (const PLACEMENT &placement : missing) {
    const bool onTape =
        std::any_of(scene.tape()->pieces().begin(),
                    scene.tape()->pieces().end(), [&](const auto &entry) {
                      return entry.second->type() == placement.type;
                    });
    if (onTape && step_allows(scene, placement) && hand.is_ready(placement))
      readyTypes.push_back(placement.type);
  }
  for (const auto &entry : scene.tape()->pieces())
    if (std::find(readyTypes.begin(), readyTypes.end(), entry.second->type()) !=
        readyTypes.end())
      return entry.first;
  return -1;
}

// The key of the tape piece the solution misses least: the first whose type
// no placement needs, else the first of a type the tape holds more of than
// the placements still need, else the first.
int32_t piece_to_spare(const game::TAPE &tape,
                       const std::vector<PLACEMENT> &missing) {
  std::map<int32_t, int32_t> surplus;
  for (const auto &entry : tape.pieces())
    ++surplus[entry.second->type()];
  for (const PLACEMENT &placement : missing)
    --surplus[placement.type];
  for (int32_t least = 1; least >= -1; --least)
    for (const auto &entry : tape.pieces()) {
      const int32_t type = entry.second->type();
      const bool needed =
          std::any_of(missing.begin(), missing.end(),
                      [type](const PLACEMENT &p) { return p.type == type; });
      if ((least == 1 && !needed) || (least == 0 && surplus[type] > 0) ||
          least == -1)
        return entry.first;
    }
  return -1;
}

// Counts a frame of waiting for the type of the first placement still
// missing, the front of a route laid outwards from the start, while neither
// the tape nor the hand holds one.
void count_waits(const game::CScene_Level &scene, TAPE_PLAY &play) {
  if (play.missing.empty())
    return;
  const int32_t front = play.missing.front().type;
  for (const auto &entry : scene.tape()->pieces())
    if (entry.second->type() == front)
      return;
  if (scene.hand_piece() && scene.hand_piece()->type() == front)
    return;
  ++play.waitFrames[front];
}

} // namespace

int32_t TAPE_PLAY::longest_wait(double &framesPerPiece) const {
  int32_t longest = 0;
  framesPerPiece = 0.0;
  for (const auto &[type, count] : laid) {
    const auto waited = waitFrames.find(type);
    const double each =
        waited == waitFrames.end() ? 0.0 : double(waited->second) / count;
    if (longest == 0 || each > framesPerPiece) {
      longest = type;
      framesPerPiece = each;
    }
  }
  return longest;
}

// ---- single clicks
// ------------------------------------------------------------

bool TAPE_HAND::until_playing(int32_t limit) {
  for (int32_t i = 0; i < limit; ++i) {
    const game::CScene_Level *scene = harness_.scene();
    if (!scene || scene->state() != game::LEVEL_STATE_INTRO)
      break;
    harness_.frame();
  }
  return harness_.scene() &&
         harness_.scene()->state() == game::LEVEL_STATE_PLAYING;
}

bool TAPE_HAND::is_ready(const PLACEMENT &placement) {
  game::CScene_Level &scene = *harness_.scene();
  const VEX::XS_POINT at = click_point(*scene.field(), placement);
  if (at.x < 0 || at.y < 0 || !game::is_on_field(at.y))
    return false;
  // The field anchors a two-cell piece by where the live pointer lies
  // inside its cell, not by the point it is asked about: the hand hovers
  // over the point first, as a player's does.
  harness_.move(at.x, at.y);
  // A probe piece needs no pictures to know its cells and openings.
  static game::PIPE_PICTURE_SOURCE noPictures("/nonexistent-levelrun-data");
  game::PIPE_PIECE probe(&noPictures);
  probe.load_sprite(placement.type);
  probe.set_angle(float(placement.angle));
  return scene.field()->can_place(&probe, at.x, at.y);
}

bool TAPE_HAND::take(int32_t key) {
  game::CScene_Level &scene = *harness_.scene();
  const auto found = scene.tape()->pieces().find(key);
  if (found == scene.tape()->pieces().end())
    return false;
  const VEX::XS_VECTOR2 at = found->second->position();
  harness_.click(int32_t(at.x), int32_t(at.y));
  return scene.has_piece_in_hand();
}

bool TAPE_HAND::place(const PLACEMENT &placement) {
  game::CScene_Level &scene = *harness_.scene();
  const VEX::XS_POINT at = click_point(*scene.field(), placement);
  const int32_t x = at.x, y = at.y;
  for (int32_t turns = 0;
       turns < 4 && scene.hand_piece() &&
       int32_t(scene.hand_piece()->angle()) % 360 != placement.angle % 360;
       ++turns)
    turn(x, y);
  harness_.click(x, y);
  return !scene.has_piece_in_hand();
}

void TAPE_HAND::turn(int32_t x, int32_t y) {
  harness_.click(x, y, RIGHT_BUTTON);
}

bool TAPE_HAND::give_back() {
  game::CScene_Level &scene = *harness_.scene();
  harness_.click(scene.tape()->start_x() + game::TAPE::STRIP_LENGTH - 20,
                 int32_t(game::TAPE::ROW_Y));
  return !scene.has_piece_in_hand();
}

bool TAPE_HAND::hand_to_press() {
  game::CScene_Level &scene = *harness_.scene();
  const VEX::XS_VECTOR2 centre = scene.press()->centre();
  harness_.click(int32_t(centre.x), int32_t(centre.y));
  return !scene.has_piece_in_hand();
}

bool TAPE_HAND::act_on_tutorial(TAPE_PLAY &play) {
  std::vector<PLACEMENT> &missing = play.missing;
  game::CScene_Level &scene = *harness_.scene();
  const int32_t step = tool_common::tutorial_step(scene);
  const auto cell = tool_common::tutorial_step_cell(scene);
  switch (step) {
  case 2: { // a right click, anywhere
    const VEX::XS_VECTOR2 at = scene.field()->cell_centre(0, 0);
    turn(int32_t(at.x), int32_t(at.y));
    return true;
  }
  case 5: { // the rock: a click selects it, the next destroys it
    if (!cell || scene.field()->scroll_state() != game::FIELD_SCROLL_STILL)
      return true;
    const VEX::XS_VECTOR2 at = scene.field()->cell_centre(cell->x, cell->y);
    harness_.click(int32_t(at.x), int32_t(at.y));
    harness_.click(int32_t(at.x), int32_t(at.y));
    return true;
  }
  case 6: { // the completion piece onto the step's cell
    if (scene.hand_mode() != 1) {
      const auto button = tool_common::completion_button_point(scene);
      if (!button)
        return false;
      harness_.click(int32_t(button->x), int32_t(button->y));
    }
    if (!cell || scene.hand_mode() != 1)
      return true;
    const VEX::XS_VECTOR2 at = scene.field()->cell_centre(cell->x, cell->y);
    harness_.click(int32_t(at.x), int32_t(at.y));
    // The completion piece lays the solution's pipe on that cell.
    const size_t before = missing.size();
    missing.erase(std::remove_if(missing.begin(), missing.end(),
                                 [&](const PLACEMENT &p) {
                                   return p.x == cell->x && p.y == cell->y &&
                                          scene.field()->is_plain_pipe_at(p.x,
                                                                          p.y);
                                 }),
                  missing.end());
    play.placements += int32_t(before - missing.size());
    return true;
  }
  case 8: // any piece into the press
    if (scene.press()->state() == game::PRESS_READY &&
        !scene.tape()->pieces().empty() &&
        take(scene.tape()->pieces().begin()->first)) {
      ++play.takes;
      if (hand_to_press())
        ++play.presses;
    }
    return true;
  case 10: // any key
    harness_.click(100, 100, 'K');
    return true;
  default:
    return false;
  }
}

// ---- the whole play
// -----------------------------------------------------------

TAPE_PLAY play_from_tape(LEVEL_HARNESS &harness,
                         const std::vector<PLACEMENT> &solution,
                         int32_t frame_limit, const PLAY_PACE &pace) {
  TAPE_PLAY play;
  play.missing = solution;
  TAPE_HAND hand(harness);
  if (!hand.until_playing(frame_limit))
    return play;
  int32_t shownStep = game::TUTORIAL_DONE;
  int32_t laid = 0;
  int32_t busyUntil = 0; // level time in ms
  for (; play.frames < frame_limit && !play.missing.empty(); ++play.frames) {
    game::CScene_Level *scene = harness.scene();
    if (!scene || scene->state() != game::LEVEL_STATE_PLAYING)
      break;
    if (play.waterStartMs < 0 && scene->field()->is_water_started())
      play.waterStartMs = scene->water_timer();
    // A newcomer reads each step's panel, and takes time over each piece.
    const int32_t step = tool_common::tutorial_step(*scene);
    if (step != shownStep && step != game::TUTORIAL_DONE) {
      play.stepsShown.push_back({step, scene->water_timer()});
      busyUntil = std::max(busyUntil, scene->level_time() + pace.read_ms);
    }
    shownStep = step;
    if (play.placements != laid) {
      laid = play.placements;
      busyUntil = std::max(busyUntil, scene->level_time() + pace.placement_ms);
    }
    if (scene->level_time() < busyUntil) {
      harness.frame();
      continue;
    }
    // A piece left in the hand goes back, or to the press.
    if (scene->has_piece_in_hand() && !hand.give_back() &&
        scene->press()->state() == game::PRESS_READY && hand.hand_to_press())
      ++play.presses;
    if (hand.act_on_tutorial(play)) {
      if (play.missing.empty())
        break;
      harness.frame();
      continue;
    }
    count_waits(*scene, play);
    const game::TAPE &tape = *scene->tape();
    const int32_t key = piece_for_ready_placement(hand, *scene, play.missing);
    if (key != -1 && hand.take(key)) {
      ++play.takes;
      const int32_t type = scene->hand_piece()->type();
      for (auto p = play.missing.begin(); p != play.missing.end(); ++p)
        if (p->type == type && step_allows(*scene, *p) && hand.is_ready(*p) &&
            hand.place(*p)) {
          ++play.placements;
          ++play.laid[type];
          play.missing.erase(p);
          break;
        }
      if (scene->has_piece_in_hand() && hand.give_back())
        ++play.returns;
    } else if (key == -1 &&
               tape.pieces().size() >= size_t(game::TAPE::PLACES) &&
               scene->press()->state() == game::PRESS_READY &&
               hand.take(piece_to_spare(tape, play.missing))) {
      // A full tape feeds nothing more: the press takes a piece off it.
      ++play.takes;
      if (hand.hand_to_press())
        ++play.presses;
      else if (hand.give_back())
        ++play.returns;
    }
    // The winning placement is the last thing done: the level shows its
    // state as the click left it.
    if (play.missing.empty())
      break;
    harness.frame();
  }
  const game::CScene_Level *scene = harness.scene();
  play.won = play.missing.empty() && scene &&
             scene->state() != game::LEVEL_STATE_PLAYING &&
             scene->state() != game::LEVEL_STATE_INTRO;
  return play;
}

} // namespace levelrun
