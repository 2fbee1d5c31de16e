// The next piece of the tape: the tutorial's stop and forced types, the
// weighted draw, the bonus draw, the key at the right end, and the weight
// taken off its type while it lies on the tape.
#include "game/field/pipe_kinds.hpp"
#include "game/field/shop_items.hpp"
#include "game/level/tape.hpp"

namespace game {

bool TAPE::tutorial_stops_adding() const {
  return (lockA_ && takenCount_ == 1) || (lockB_ && takenCount_ == 2) ||
         (lockD_ && takenCount_ == 3) || (lockC_ && takenCount_ == 1);
}

int32_t TAPE::forced_type() const {
  int32_t type = 0;
  if (lockA_)
    type = 5;
  if (lockB_)
    type = 2;
  if (lockC_)
    type = 7;
  if (lockD_)
    type = 5;
  return type;
}

void TAPE::make_rarer(int32_t type) {
  if (probabilities_[type] > probabilityStep_)
    probabilities_[type] -= probabilityStep_;
}

void TAPE::give_weight_back(int32_t type) {
  probabilities_[type] += probabilityStep_;
}

void TAPE::add_random_piece() {
  if (tutorial_stops_adding())
    return;
  if (generatedCount_ < 3)
    ++generatedCount_;
  auto piece = std::make_unique<PIPE_PIECE>(pictures_);

  static const std::map<int32_t, bool> noPipes;
  const TAPE_PIPE_CHOICE choice(data_ ? data_->availablePipes : noPipes,
                                probabilities_);
  int32_t type = choice.choose(draw_);
  if (const int32_t forced = forced_type())
    type = forced;

  piece->load_sprite(type);
  if (two_cell_pipe_parts(type) == 2)
    piece->rotate_clockwise();
  piece->set_position(endX_ - NEW_PIECE_OFFSET, rowY_);

  const int32_t bonusDraw = draw_() % 100;
  int32_t limit = data_ ? data_->percentOfBonusPipesOnTape : 0;
  if (host_.shop_level(SHOP_LUCKY_BELT) == 1)
    limit += host_.config_int(shop_upgrade_value_key(SHOP_LUCKY_BELT, 1));
  if (bonusDraw < limit)
    piece->set_bonus(true);

  if (!pieces_.empty())
    reposition_pieces(0);
  pieces_[int32_t(pieces_.size()) + 1] = std::move(piece);
  make_rarer(type);
}

} // namespace game
