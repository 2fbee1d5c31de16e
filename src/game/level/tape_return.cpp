// A carried piece put back on the tape: a gap wider than 120 px (room for a
// piece with 10 px on each side between two half pieces) near the pointer
// takes it at its middle, and a copy glides there in 0.2 s.
//
// Where the pointer is, with P(1) .. P(N) the x of the pieces in key order
// and x0 the returned piece's x: at or right of the last piece; left of the
// first; or between two, P(i) <= x0 < P(i + 1). A pointer exactly on a piece
// thus counts as right of it, so every x0 falls under one rule.
#include <vector>

#include "game/field/pipe_kinds.hpp"
#include "game/level/tape.hpp"

namespace game {

namespace {

constexpr float ROOM = 120.0f;

// A gap that takes the piece: its middle and the key the piece gets.
struct GAP {
  float middle;
  int32_t key;
};

} // namespace

bool TAPE::return_piece(std::unique_ptr<PIPE_PIECE> &piece) {
  if (!piece || any_lock())
    return false;
  const int32_t type = piece->type();
  make_rarer(type);
  reposition_pieces(0);

  std::vector<float> x(1, 0.0f); // x[i] for key i, from 1
  for (const auto &entry : pieces_)
    x.push_back(entry.second->position().x);
  const int32_t n = int32_t(pieces_.size());
  const float L = leftX_;
  const float E = endX_;
  const VEX::XS_VECTOR2 from = piece->position();
  const float x0 = from.x;

  // The gap between the pieces of keys j - 1 and j; j = 1 is the gap at the
  // left end and j = N + 1 the one at the right end.
  auto gap = [&](int32_t j) {
    const float left = j == 1 ? L : x[j - 1];
    const float right = j == n + 1 ? E : x[j];
    return GAP{left + (right - left) / 2.0f, j};
  };
  auto wide = [&](int32_t j) {
    const float left = j == 1 ? L : x[j - 1];
    const float right = j == n + 1 ? E : x[j];
    return right - left > ROOM;
  };

  bool found = false;
  GAP chosen{0.0f, 0};
  auto take = [&](int32_t j) {
    chosen = gap(j);
    found = true;
  };

  if (n == 0) {
    take(1);
  } else if (x0 >= x[n]) {
    if (wide(n + 1))
      take(n + 1);
    for (int32_t j = n; !found && j >= 1; --j)
      if (wide(j))
        take(j);
  } else if (x0 < x[1]) {
    if (x0 < float(startX_ + STRIP_LENGTH))
      for (int32_t j = 1; !found && j <= n + 1; ++j)
        if (wide(j))
          take(j);
  } else {
    int32_t i = 1;
    while (i < n && !(x[i] <= x0 && x0 < x[i + 1]))
      ++i;
    if (wide(i + 1)) {
      take(i + 1);
    } else {
      // The farthest wide gap on each side, as the game was tuned with;
      // the nearer of the two wins, the left one on a tie.
      const float m = x[i] + (x[i + 1] - x[i]) / 2.0f;
      int32_t left = 0;
      for (int32_t j = i; j >= 2; --j)
        if (wide(j))
          left = j;
      if (left == 0 && wide(1))
        left = 1;
      int32_t right = 0;
      for (int32_t j = i + 2; j <= n; ++j)
        if (wide(j))
          right = j;
      if (right == 0 && wide(n + 1))
        right = n + 1;
      if (left != 0 && right != 0)
        take(gap(right).middle - m < m - gap(left).middle ? right : left);
      else if (left != 0 || right != 0)
        take(left != 0 ? left : right);
    }
  }

  if (!found) {
    give_weight_back(type);
    return false;
  }
  store_returned(std::move(piece), chosen.middle, chosen.key);
  return true;
}

void TAPE::store_returned(std::unique_ptr<PIPE_PIECE> piece, float x,
                          int32_t key) {
  const VEX::XS_VECTOR2 from = piece->position();
  piece->set_position(x, rowY_);
  if (key <= int32_t(pieces_.size()))
    reposition_pieces(key);
  PIPE_PIECE &stored = *piece;
  pieces_[key] = std::move(piece);
  start_return_glide(from.x, from.y, stored);
}

void TAPE::start_return_glide(float x, float y, PIPE_PIECE &piece) {
  end_glide();
  piece.hide();
  glider_ = std::make_unique<PIPE_PIECE>(pictures_);
  glider_->load_sprite(piece.type());
  glider_->set_position(x, y);
  glider_->set_glide_start(x, y);
  const VEX::XS_VECTOR2 target = piece.position();
  glider_->set_glide_target(target.x, target.y);
  glider_->set_glide_elapsed(0.0f);
  glider_->set_glide_duration(GLIDE_SECONDS);
  glider_->set_bonus(piece.is_bonus());
  glider_->set_white();
  if (two_cell_pipe_parts(piece.type()) == 2 &&
      (piece.angle() == 0 || piece.angle() == 180))
    piece.set_angle(90.0f);
  glider_->set_angle(float(piece.angle()));
  glideTarget_ = &piece;
}

void TAPE::advance_glide() {
  if (!glider_)
    return;
  glider_->set_glide_elapsed(glider_->glide_elapsed() + host_.frame_time());
  const float f = glider_->glide_elapsed() / glider_->glide_duration();
  if (f >= 1.0f) {
    end_glide();
    return;
  }
  const VEX::XS_VECTOR2 start = glider_->glide_start();
  const VEX::XS_VECTOR2 target = glideTarget_->position();
  glider_->set_position(start.x + f * (target.x - start.x),
                        start.y + f * (target.y - start.y));
}

void TAPE::end_glide() {
  if (glideTarget_)
    glideTarget_->restore_colour();
  glider_.reset();
  glideTarget_ = nullptr;
}

} // namespace game
