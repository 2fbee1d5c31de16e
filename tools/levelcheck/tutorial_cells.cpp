#include "levelcheck/tutorial_cells.hpp"

#include "game/field/level_description.hpp"
#include "game/field/level_field.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/pipe_network.hpp"
#include "game/field/pipe_piece.hpp"
#include "levelcheck/check_host.hpp"
#include "levelcheck/level_check.hpp"

namespace levelcheck {

namespace {

// The top of the tutorial's panel where the first step shows it: centred
// on y 530, its picture 160 high. The first piece's cell must show above
// it, or the panel hides the cell and the water source the step names.
constexpr int32_t PANEL_TOP = 530 - 160 / 2;
constexpr int32_t STRAIGHT = 5; // the piece the first step's tape gives

struct TUTORIAL_CELLS {
  VEX::XS_POINT firstPiece; // a straight there joins the start network
  bool destructionStep;     // the level has the obstacle below
  VEX::XS_POINT obstacle;   // removed outright by one destruction
};

std::string cell_text(VEX::XS_POINT cell) {
  return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// Lays a straight on the cell at the first angle that fits; true when it
// then lies in the start network.
bool straight_joins_start(game::LEVEL_FIELD &field, CHECK_HOST &host,
                          VEX::XS_POINT cell) {
  game::PIPE_PICTURE_SOURCE noPictures("/nonexistent-levelcheck-data");
  game::PIPE_PIECE piece(&noPictures);
  piece.load_sprite(STRAIGHT);
  const VEX::XS_VECTOR2 centre = field.cell_centre(cell.x, cell.y);
  host.pointer = VEX::XS_POINT(int32_t(centre.x), int32_t(centre.y));
  for (int32_t angle : {0, 90}) {
    piece.set_angle(float(angle));
    if (!field.can_place(&piece, host.pointer.x, host.pointer.y))
      continue;
    if (!field.place_piece(&piece, host.pointer.x, host.pointer.y))
      return false;
    game::PIPE_NETWORK &network = *field.network();
    return network.build_start_network() &&
           network.graph_contains(1, cell.x, cell.y);
  }
  return false;
}

} // namespace

std::string check_tutorial_cells(const pugi::xml_document &document,
                                 int32_t number) {
  if (number != 1 && number != 2)
    return std::string();
  const TUTORIAL_CELLS needs =
      number == 1
          ? TUTORIAL_CELLS{VEX::XS_POINT(7, 18), false, VEX::XS_POINT()}
          : TUTORIAL_CELLS{VEX::XS_POINT(9, 24), true, VEX::XS_POINT(9, 21)};
  const std::string level = "tutorial: level " + std::to_string(number);

  game::LEVEL_DESCRIPTION description;
  if (!description.load_document(number, document))
    return level + " does not load: " + description.error();
  description.hide_special_pipes();
  game::LEVEL_DATA &data = description.data();
  if (data.percentOfBonusPipesOnTape != 0)
    return level + " offers bonus pieces; the tutorial's tape has none";
  if (needs.destructionStep) {
    const game::FIELD_CELL *cell =
        data.cell_at(needs.obstacle.x, needs.obstacle.y);
    if (!cell || cell->contentType != game::CELL_OBSTACLE ||
        !cell->isDestructible ||
        game::obstacle_strength(cell->obstacleType) != 1)
      return level + " needs a destructible obstacle of strength 1 at " +
             cell_text(needs.obstacle);
  }

  CHECK_HOST host;
  game::LEVEL_FIELD field(&host);
  field.setup(data);
  // Set up, the field shows the level's end, as it does once scrolled
  // there: level 1's idle step 7 begins only with the final cell below the
  // top row.
  if (number == 1 && !field.is_final_cell_below_top_row())
    return level + ": the final cell never shows below the top row, so "
                   "the step pointing under it never begins";
  skip_intro(field);
  const float top = field.cell_centre(0, needs.firstPiece.y).y -
                    float(game::CELL_SIZE) / 2.0f;
  if (top < 0.0f || top + float(game::CELL_SIZE) > float(PANEL_TOP))
    return level + ": row " + std::to_string(needs.firstPiece.y) +
           " is not in view above the tutorial's panel when play starts";
  if (!straight_joins_start(field, host, needs.firstPiece))
    return level + ": a straight on " + cell_text(needs.firstPiece) +
           " does not join the start network";
  return std::string();
}

} // namespace levelcheck
