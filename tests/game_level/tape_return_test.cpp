/*
 * Exercises TAPE::return_piece, which puts a piece held at the pointer back onto the belt. The
 * tests check where the piece is stored (its key and x), and that the caller's unique_ptr is
 * emptied only when the tape takes the piece. They also check the type weight, a tutorial lock
 * refusing the piece, the angle of a two-cell piece, and the copy that glides to the stored piece.
 * Every case builds a fresh TAPE_RUN, lays pieces at fixed x values, and then looks the returned
 * piece up by its raw pointer.
 */
#include <gtest/gtest.h>

#include "tape_fixture.hpp"

namespace game {
namespace {

using test::TAPE_RUN;

// Pieces of type 1 resting at the given x on the 1024 screen (L 173,
// E 863), keys in that order.
void lay(TAPE_RUN &run, const std::vector<float> &xs) {
  // With type 1 as the only available pipe, every add_random_piece makes a type 1 piece, so the
  // laid pieces are known.
  run.data.availablePipes = {{1, true}};
  for (size_t i = 0; i < xs.size(); ++i) {
    run.tape.add_random_piece();
    // Keys start at 1 and follow the order of xs, so piece i has key i + 1; at() throws if that
    // key was not made.
    run.tape.pieces().at(int32_t(i) + 1)->set_position(xs[i], 711.0f);
  }
}

std::unique_ptr<PIPE_PIECE> carried(TAPE_RUN &run, int32_t type, float x,
                                    float angle = 0.0f) {
  // The piece is built off the tape, as if held at the pointer, 21 px above the rest height of 711
  // that the glide test aims at.
  auto piece = std::make_unique<PIPE_PIECE>(run.pipes.pictures());
  piece->load_sprite(type);
  piece->set_angle(angle);
  piece->set_position(x, 690.0f);
  return piece;
}

// The key and x at which the tape stored a return, or (-1, 0) when it
// refused.
std::pair<int32_t, float> stored(TAPE_RUN &run, PIPE_PIECE *piece) {
  // The search compares raw pointers because return_piece empties the unique_ptr on success, so
  // the test keeps the address from before the call.
  for (const auto &entry : run.tape.pieces())
    if (entry.second.get() == piece)
      return {entry.first, entry.second->position().x};
  // -1 can mark a refusal because keys begin at 1.
  return {-1, 0.0f};
}

TEST(TapeReturn, FindsAGapNearThePointer) {
  const std::vector<float> five = {173, 233, 293, 353, 413};
  std::vector<float> slots;
  for (int32_t i = 0; i < 12; ++i)
    slots.push_back(173.0f + 60.0f * float(i));
  // The gaps here are 173–303, 423–673 and 673–863; the two pieces 60 apart leave no room between
  // them.
  const std::vector<float> tie = {303, 363, 423, 673};
  struct CASE {
    const char *name;
    std::vector<float> pieces;
    float x0;
    int32_t key;
    float x;
  };
  // Each expected x is the midpoint of the chosen gap, for example (173 + 303) / 2 = 238, and the
  // key is one more than the number of pieces left of that gap. In the tie case, 393 lies 155 from
  // both 238 and (423 + 673) / 2 = 548, and the left gap wins.
  const CASE cases[] = {
      {"empty tape", {}, 400, 1, 518},
      {"right of the last", five, 600, 6, 638},
      {"exactly on the last", five, 413, 6, 638},
      {"exactly on a middle one", five, 293, 6, 638},
      {"left of the first, gap at L", {413, 473}, 200, 1, 293},
      {"left of the first, first wide gap", {173, 473, 533}, 150, 2, 323},
      {"between two, wide", {173, 473}, 300, 2, 323},
      {"between two, only room at E", {173, 233, 293}, 250, 4, 578},
      {"equal distances go left", tie, 393, 1, 238},
      {"full tape", slots, 500, -1, 0},
  };
  for (const CASE &c : cases) {
    TAPE_RUN run;
    lay(run, c.pieces);
    auto piece = carried(run, 2, c.x0);
    PIPE_PIECE *raw = piece.get();
    const bool taken = run.tape.return_piece(piece);
    // Success and an emptied pointer must always agree: on a refusal the caller still owns the
    // piece.
    EXPECT_EQ(taken, c.key != -1) << c.name;
    EXPECT_EQ(piece == nullptr, taken) << c.name;
    const auto where = stored(run, raw);
    EXPECT_EQ(where.first, c.key) << c.name;
    if (taken) {
      EXPECT_FLOAT_EQ(where.second, c.x) << c.name;
      // The count rises by exactly one, so a return never replaces a piece already stored.
      EXPECT_EQ(run.tape.pieces().size(), c.pieces.size() + 1) << c.name;
    }
  }
}

TEST(TapeReturn, WeightIsTakenOffAndGivenBackOnARefusal) {
  TAPE_RUN run;
  auto piece = carried(run, 2, 400);
  ASSERT_TRUE(run.tape.return_piece(piece));
  // The same type sits at 10 when the return is refused, so a stored return lowers it to 5 here.
  EXPECT_DOUBLE_EQ(run.tape.probabilities().at(2), 5.0);

  TAPE_RUN full;
  std::vector<float> slots;
  for (int32_t i = 0; i < 12; ++i)
    slots.push_back(173.0f + 60.0f * float(i));
  lay(full, slots);
  auto refused = carried(full, 2, 400);
  EXPECT_FALSE(full.tape.return_piece(refused));
  // Twelve pieces 60 apart leave only 30 px before E, so the tape refuses, and the weight stays at
  // 10.
  EXPECT_DOUBLE_EQ(full.tape.probabilities().at(2), 10.0);
}

TEST(TapeReturn, AnyTutorialLockRefusesEvenOnAnEmptyTape) {
  TAPE_RUN run;
  run.tape.reset_tutorial_locks(true); // lock c
  auto piece = carried(run, 2, 400);
  // Lock c alone refuses the piece even with room on the tape, and the piece stays with the
  // caller.
  EXPECT_FALSE(run.tape.return_piece(piece));
  EXPECT_NE(piece, nullptr);
  EXPECT_DOUBLE_EQ(run.tape.probabilities().at(2), 10.0);
}

TEST(TapeReturn, TwoCellPieceLiesAtNinetyDegrees) {
  const std::pair<float, int32_t> cases[] = {
      {0.0f, 90}, {180.0f, 90}, {90.0f, 90}, {270.0f, 270}};
  for (const auto &c : cases) {
    TAPE_RUN run;
    auto piece = carried(run, 7, 400, c.first);
    PIPE_PIECE *raw = piece.get();
    ASSERT_TRUE(run.tape.return_piece(piece));
    EXPECT_EQ(raw->angle(), c.second) << c.first;
    EXPECT_EQ(run.tape.glider()->angle(), c.second) << c.first;
  }
}

TEST(TapeReturn, CopyGlidesFromThePointerToThePiece) {
  TAPE_RUN run;
  run.tape.start();
  auto piece = carried(run, 3, 200);
  piece->set_bonus(true);
  PIPE_PIECE *raw = piece.get();
  ASSERT_TRUE(run.tape.return_piece(piece));
  // The stored piece stays hidden while a copy carrying its type and bonus flag glides from the
  // pointer's x, 200.
  EXPECT_FALSE(raw->is_visible());
  const PIPE_PIECE *glider = run.tape.glider();
  ASSERT_NE(glider, nullptr);
  EXPECT_TRUE(glider->is_bonus());
  EXPECT_EQ(glider->type(), 3);
  EXPECT_FLOAT_EQ(glider->position().x, 200.0f);

  run.frames(6);
  // Frames last 1/64 s and the glide 0.2 s, so after 6 frames the glider has covered 0.46875 of
  // the way in x and of the 21 px in y.
  const float f = (6.0f / 64.0f) / 0.2f;
  const VEX::XS_VECTOR2 target = raw->position();
  EXPECT_NEAR(run.tape.glider()->position().x, 200.0f + f * (target.x - 200.0f),
              1e-3f);
  EXPECT_NEAR(run.tape.glider()->position().y, 690.0f + f * 21.0f, 1e-3f);
  // After 13 frames (more than the 12.8 frames in 0.2 s), the glide has ended and the piece shows
  // itself.
  run.frames(7);
  EXPECT_EQ(run.tape.glider(), nullptr);
  EXPECT_TRUE(raw->is_visible());
}

TEST(TapeReturn, ClearingOrTakingEndsARunningGlide) {
  TAPE_RUN run;
  auto piece = carried(run, 3, 200);
  PIPE_PIECE *raw = piece.get();
  ASSERT_TRUE(run.tape.return_piece(piece));
  // Taking the gliding piece ends the glide and makes the piece visible again.
  const auto taken = run.tape.take_piece(1);
  EXPECT_EQ(taken.get(), raw);
  EXPECT_EQ(run.tape.glider(), nullptr);
  EXPECT_TRUE(raw->is_visible());

  auto another = carried(run, 3, 200);
  ASSERT_TRUE(run.tape.return_piece(another));
  run.tape.clear(); // the glider's piece goes: no glide follows it
  EXPECT_EQ(run.tape.glider(), nullptr);
  run.tape.start();
  // Running frames after clear() and start() exercises the update with no glider left.
  run.frames(20);
}

} // namespace
} // namespace game
