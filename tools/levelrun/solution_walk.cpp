#include "solution_walk.hpp"

#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_picture_source.hpp"
#include "game/field/pipe_piece.hpp"
#include "game/level/c_scene_level.hpp"
#include "level_harness.hpp"

namespace levelrun {

namespace {

// Far beyond any follow: the field moves 175 px a second.
constexpr int32_t FOLLOW_FRAME_LIMIT = 64 * 60;

} // namespace

std::string walk_solution(
    LEVEL_HARNESS &harness, const std::vector<PLACEMENT> &solution,
    const std::function<void(const std::vector<VEX::XS_POINT> &cells)> &laid,
    const std::function<void()> &followed) {
  game::CScene_Level *scene = harness.scene();
  if (!scene || !scene->field())
    return "no level runs";
  game::LEVEL_FIELD &field = *scene->field();
  // A piece needs no pictures to know its cells and openings.
  static game::PIPE_PICTURE_SOURCE noPictures("/nonexistent-levelrun-data");
  for (const PLACEMENT &placement : solution) {
    const VEX::XS_POINT at = click_point(field, placement);
    // The field anchors a two-cell piece by where the live pointer lies.
    harness.move(at.x, at.y);
    game::PIPE_PIECE piece(&noPictures);
    piece.load_sprite(placement.type);
    piece.set_angle(float(placement.angle));
    if (!field.place_piece(&piece, at.x, at.y))
      return "type " + std::to_string(placement.type) + " at " +
             std::to_string(placement.angle) + " degrees on (" +
             std::to_string(placement.x) + ", " + std::to_string(placement.y) +
             ") refused";
    std::vector<VEX::XS_POINT> cells;
    for (int32_t part = 0; part < game::pipe_cell_count(placement.type);
         ++part) {
      const VEX::XS_VECTOR2 cell = field.last_placed_cell(part);
      cells.emplace_back(int32_t(cell.x), int32_t(cell.y));
    }
    if (laid)
      laid(cells);
    for (int32_t frame = 0;
         frame < FOLLOW_FRAME_LIMIT &&
         field.scroll_state() == game::FIELD_SCROLL_TO_TARGET;
         ++frame)
      field.update(1000.0f * LEVEL_HARNESS::FRAME_SECONDS);
    if (followed)
      followed();
  }
  return std::string();
}

} // namespace levelrun
