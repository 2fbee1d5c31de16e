#include "common/solution_laying.hpp"

#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_picture_source.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/field/screen_geometry.hpp"

namespace tool_common {

namespace {

// The view follows a laid piece by its host's frame on each update, at 175
// px a second: 10,000 frames (over 150 s) carry it further than any field
// reaches, and a follow that never arrives still ends.
constexpr int32_t FOLLOW_FRAME_LIMIT = 10000;
// The time each update runs. The view's move does not depend on it; it runs
// only the field's animation clocks, which no verdict reads. One frame of
// levelrun's shell, a power of two so that the clocks add up exactly.
constexpr float FOLLOW_STEP_MS = 1000.0f / 64.0f;

std::string cell_text(const PLACEMENT &placement) {
  return "(" + std::to_string(placement.x) + ", " +
         std::to_string(placement.y) + ")";
}

} // namespace

VEX::XS_POINT click_point(const game::LEVEL_FIELD &field,
                          const PLACEMENT &placement) {
  const VEX::XS_VECTOR2 origin = field.origin();
  return VEX::XS_POINT(
      int32_t(origin.x) + game::CELL_SIZE * placement.x + placement.ox,
      int32_t(origin.y) + game::CELL_SIZE * placement.y + placement.oy);
}

std::string lay_solution(game::LEVEL_FIELD &field,
                         const std::vector<PLACEMENT> &solution,
                         const SOLUTION_CLICKS &clicks) {
  // A piece needs no pictures to know its cells and openings.
  static game::PIPE_PICTURE_SOURCE noPictures("/nonexistent-tool-data");
  for (const PLACEMENT &placement : solution) {
    const std::string where = "line " + std::to_string(placement.line) + ": ";
    const VEX::XS_POINT at = click_point(field, placement);
    // A player clicks what the screen shows of the field above the tape.
    if (at.x < 0 || at.x >= clicks.screenWidth || at.y < 0 ||
        !game::is_on_field(at.y))
      return where + "cell " + cell_text(placement) + " is off screen at (" +
             std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
    if (clicks.pointAt)
      clicks.pointAt(at);
    game::PIPE_PIECE piece(&noPictures);
    piece.load_sprite(placement.type);
    piece.set_angle(float(placement.angle));
    if (!field.place_piece(&piece, at.x, at.y))
      return where + "refused at " + cell_text(placement);
    if (clicks.laid)
      clicks.laid(piece);
    for (int32_t frame = 0;
         frame < FOLLOW_FRAME_LIMIT &&
         field.scroll_state() == game::FIELD_SCROLL_TO_TARGET;
         ++frame)
      field.update(FOLLOW_STEP_MS);
    if (clicks.followed)
      clicks.followed();
  }
  return std::string();
}

} // namespace tool_common
