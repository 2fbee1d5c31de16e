/*
 * Checks the belt itself. Its geometry follows the screen width, pieces are fed on a timed
 * schedule, and the belt fills to twelve slots 60 px apart. Taking a piece lets the pieces behind
 * it slide up and renumbers the keys. The tests also cover the call button and the hit test, the
 * locks that freeze the belt, the stripe's phase, reset, and relayout after a width change.
 * TAPE_RUN advances the level clock by 15 ms a frame, and pieces move 1.875 px a frame. Nothing
 * moves until start() is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tape_fixture.hpp"
#include "tape_window.hpp"

namespace game {
namespace {

using test::TAPE_RUN;

TEST(Tape, GeometryFollowsTheScreenWidth) {
  struct CASE {
    int32_t width, startX;
    float leftX, endX;
  };
  // In both rows leftX is startX + 35 and endX is leftX + 690; the first piece enters half a slot
  // before endX.
  for (const CASE &c :
       {CASE{1024, 138, 173.0f, 863.0f}, CASE{1366, 303, 338.0f, 1028.0f}}) {
    TAPE_RUN run;
    run.host.width = c.width;
    run.tape.init(run.data);
    EXPECT_EQ(run.tape.start_x(), c.startX);
    EXPECT_FLOAT_EQ(run.tape.left_x(), c.leftX);
    EXPECT_FLOAT_EQ(run.tape.end_x(), c.endX);
    // On an empty tape the frontier sits at the left end.
    EXPECT_FLOAT_EQ(run.tape.frontier_x(), c.leftX);
    run.tape.start();
    EXPECT_FLOAT_EQ(run.tape.first_piece_position().x, c.endX - 30.0f);
  }
}

TEST(Tape, NothingMovesBeforeTheStart) {
  TAPE_RUN run;
  run.frames(100);
  EXPECT_TRUE(run.tape.pieces().empty());
  // Before start(), frames add no pieces, and the first piece position reads x 0.
  EXPECT_EQ(run.tape.first_piece_position().x, 0.0f);
}

// Times (level ms) at which the tape reaches 1, 2, ... n pieces.
std::vector<int32_t> arrival_times(TAPE_RUN &run, size_t n) {
  std::vector<int32_t> times;
  run.tape.start();
  // The first piece arrives in the frame start() is called, so its time is the clock at that
  // moment.
  times.push_back(run.now);
  while (times.size() < n)
    times.push_back(run.run_until_count(times.size() + 1));
  return times;
}

TEST(Tape, ThreeComeAtOnceThenEachAfterTheDelay) {
  struct CASE {
    float lo, hi;
    int32_t shopLevel, shopValue, delay;
  };
  // With a minimum above the maximum the delay is still 3000, and shop 7 at level 2 with value -50
  // turns 3000 into 1500.
  const CASE cases[] = {{3000, 3000, 0, 0, 3000},
                        {4000, 3000, 0, 0, 3000},
                        {3000, 3000, 2, -50, 1500}};
  for (const CASE &c : cases) {
    TAPE_RUN run;
    run.host.config["minimumTimeDelayBeforeAddingNewPipeOnTape"] = c.lo;
    run.host.config["maximumTimeDelayBeforeAddingNewPipeOnTape"] = c.hi;
    run.host.shop[7] = c.shopLevel;
    run.host.config["shop_7_upgrade2_value"] = float(c.shopValue);
    const std::vector<int32_t> t = arrival_times(run, 5);
    // A piece leaves the 60-px entry zone after 32 frames of 1.875 px; the
    // next one, exactly a slot behind its leader, is held back one frame.
    EXPECT_EQ(t[1] - t[0], 32 * 15);
    EXPECT_EQ(t[2] - t[1], 33 * 15);
    // The delay runs from the first frame that sees the new piece.
    EXPECT_EQ(t[3] - (t[2] + 15), c.delay);
    EXPECT_EQ(t[4] - (t[3] + 15), c.delay);
  }
}

TEST(Tape, DelayBetweenMinimumAndMaximumComesFromADraw) {
  TAPE_RUN run;
  run.host.config["minimumTimeDelayBeforeAddingNewPipeOnTape"] = 1000.0f;
  run.host.config["maximumTimeDelayBeforeAddingNewPipeOnTape"] = 2000.5f;
  // Three choices of three draws and a bonus draw each, then the delay's.
  run.draws.values = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11230};
  const std::vector<int32_t> t = arrival_times(run, 4);
  // With a span of 1000, the thirteenth draw 11230 gives 1000 + 230 = 1230 ms.
  EXPECT_EQ(t[3] - (t[2] + 15), 1000 + 11230 % 1000);
}

TEST(Tape, TwelvePiecesFillItAndTheStripeStops) {
  TAPE_RUN run;
  run.host.config["minimumTimeDelayBeforeAddingNewPipeOnTape"] = 100.0f;
  run.host.config["maximumTimeDelayBeforeAddingNewPipeOnTape"] = 100.0f;
  run.tape.start();
  // A 100 ms delay lets all twelve pieces arrive well within the frames that follow.
  run.run_until_count(12);
  run.frames(2000);
  ASSERT_EQ(run.tape.pieces().size(), 12u);
  EXPECT_EQ(run.tape.pieces().size(), size_t(TAPE::PLACES))
      << "the places the tools count on";
  const std::vector<float> xs = run.xs();
  for (size_t i = 0; i < xs.size(); ++i)
    EXPECT_FLOAT_EQ(xs[i], 173.0f + 60.0f * float(i));
  // A full belt stops, and the stripe phase stops with it.
  EXPECT_FALSE(run.tape.is_moving());
  const double phase = run.tape.stripe_phase();
  run.frames(10);
  EXPECT_EQ(run.tape.stripe_phase(), phase);

  // A take frees a slot: the rest slide up and a new piece comes.
  run.tape.take_piece(3);
  run.frames(1);
  EXPECT_TRUE(run.tape.is_moving());
  run.frames(2000);
  EXPECT_EQ(run.tape.pieces().size(), 12u);
}

TEST(Tape, TakingAPieceLetsTheOnesBehindSlideUp) {
  TAPE_RUN run;
  // The huge delay keeps the feed from adding a fourth piece while the test watches the slide.
  run.host.config["minimumTimeDelayBeforeAddingNewPipeOnTape"] = 1e6f;
  run.host.config["maximumTimeDelayBeforeAddingNewPipeOnTape"] = 1e6f;
  run.tape.start();
  run.run_until_count(3);
  run.frames(600);
  ASSERT_EQ(run.xs(), (std::vector<float>{173.0f, 233.0f, 293.0f}));
  const auto taken = run.tape.take_piece(2);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(run.tape.taken_count(), 1);
  // The frontier moves back to the slot of the taken piece, 233.
  EXPECT_FLOAT_EQ(run.tape.frontier_x(), 233.0f);
  EXPECT_EQ(run.tape.take_piece(2), nullptr); // keys stay until renumbered
  run.frames(100);
  EXPECT_EQ(run.xs(), (std::vector<float>{173.0f, 233.0f}));
  run.tape.reposition_pieces(0);
  // After reposition_pieces(0), the two remaining pieces are numbered so that key 2 exists again.
  EXPECT_EQ(run.tape.pieces().count(2), 1u);
}

// On a slow machine a frame slides a piece further than the 10 px window in
// which it stops behind the one ahead: the pieces still never lie on each
// other, neither while the tape fills nor after one is taken from the middle.
TEST(Tape, SlowFramesNeverStackPieces) {
  TAPE_RUN run;
  run.host.frameTime = 0.25f; // 30 px a frame
  run.host.config["minimumTimeDelayBeforeAddingNewPipeOnTape"] = 250.0f;
  run.host.config["maximumTimeDelayBeforeAddingNewPipeOnTape"] = 250.0f;
  const auto closest = [&run] {
    std::vector<float> xs = run.xs();
    std::sort(xs.begin(), xs.end());
    // Starting from SLOT lets the check pass while fewer than two pieces lie on the tape; 50 px is
    // the closest gap allowed.
    float least = TAPE::SLOT;
    for (size_t i = 1; i < xs.size(); ++i)
      least = std::min(least, xs[i] - xs[i - 1]);
    return least;
  };
  run.tape.start();
  for (int32_t i = 0; i < 400; ++i) {
    run.frames(1);
    ASSERT_GE(closest(), 50.0f) << "frame " << i;
  }
  ASSERT_EQ(run.tape.pieces().size(), 12u);
  ASSERT_NE(run.tape.take_piece(6), nullptr);
  for (int32_t i = 0; i < 400; ++i) {
    run.frames(1);
    ASSERT_GE(closest(), 50.0f) << "after the take, frame " << i;
  }
}

TEST(Tape, KeysRenumberAroundAGap) {
  TAPE_RUN run;
  for (int32_t i = 0; i < 3; ++i)
    run.tape.add_random_piece();
  run.tape.take_piece(2);
  // Once key 2 of keys 1–3 is taken, reposition_pieces(1) leaves the two pieces at keys 2 and 3,
  // with key 1 free.
  run.tape.reposition_pieces(1);
  EXPECT_EQ(run.tape.pieces().count(1), 0u);
  EXPECT_EQ(run.tape.pieces().count(2), 1u);
  EXPECT_EQ(run.tape.pieces().count(3), 1u);

  // An emptied tape that had given three pieces gives three at once again.
  run.tape.take_piece(2);
  run.tape.take_piece(3);
  EXPECT_EQ(run.tape.generated_count(), 3);
  run.tape.reposition_pieces(0);
  // generated_count keeps its 3 on an empty tape until reposition_pieces(0) sets it back to 0.
  EXPECT_EQ(run.tape.generated_count(), 0);
}

TEST(Tape, CallButtonBringsTheNextPieceNow) {
  TAPE_RUN run;
  test::TAPE_WINDOW window;
  // Without a window, a click never hits the button.
  EXPECT_FALSE(run.tape.on_click(100)); // no window
  run.host.window = &window;
  // Image 1 at (500, 700), 90 x 40: x 498 to 543, y 680 to 720.
  const std::pair<VEX::XS_POINT, bool> cases[] = {
      {{498, 680}, true},  {{543, 720}, true},  {{520, 700}, true},
      {{497, 700}, false}, {{544, 700}, false}, {{520, 721}, false}};
  for (const auto &c : cases) {
    run.host.pointer = c.first;
    run.host.sounds.clear();
    EXPECT_EQ(run.tape.on_click(4321), c.second)
        << c.first.x << "," << c.first.y;
    // Each hit plays exactly one sound, and a miss plays none.
    EXPECT_EQ(run.host.sounds.size(), c.second ? 1u : 0u);
  }
  // A hit sets the next feed time to the click's own time, 4321.
  EXPECT_EQ(run.tape.next_add_time(), 4321);
}

TEST(Tape, HitTestUsesTheMeshBoxWithAMargin) {
  TAPE_RUN run;
  run.data.availablePipes = {{7, true}};
  // Type 7 is placed first and gets key 1; type 1 then gets key 2.
  run.tape.add_random_piece(); // 100 x 50 turned to 90: box 50 wide
  run.data.availablePipes = {{1, true}};
  run.tape.add_random_piece();
  run.tape.pieces().at(1)->set_position(300.0f, 711.0f);
  run.tape.pieces().at(2)->set_position(400.0f, 711.0f);
  // Piece 1 at x 300 hits from 272 to 328, which is its 25 px half-width plus 3 px. In y it hits
  // from 661 to 761, 50 px either side, while 762 misses.
  const std::pair<VEX::XS_POINT, int32_t> cases[] = {
      {{272, 711}, 1},  {{328, 661}, 1},  {{328, 761}, 1}, {{271, 711}, -1},
      {{329, 711}, -1}, {{300, 762}, -1}, {{372, 711}, 2}, {{428, 711}, 2}};
  for (const auto &c : cases) {
    run.host.pointer = c.first;
    EXPECT_EQ(run.tape.piece_at(), c.second) << c.first.x << "," << c.first.y;
  }
  // At 270 degrees the box is not swapped: 100 wide.
  run.tape.pieces().at(1)->set_angle(270.0f);
  run.host.pointer = {248, 711};
  // At 270 the box is 100 wide, so x 248, 52 px left of the centre, still hits.
  EXPECT_EQ(run.tape.piece_at(), 1);
}

TEST(Tape, LocksFreezeTheTapeWhilePiecesLieOnIt) {
  TAPE_RUN run;
  run.tape.start();
  run.tape.set_tutorial_lock_b(true);
  // Lock b freezes the belt only while a piece lies on it; start() has just laid the first piece.
  EXPECT_TRUE(run.tape.is_frozen());
  const std::vector<float> before = run.xs();
  run.frames(50);
  EXPECT_EQ(run.xs(), before);
  run.tape.take_piece(1);
  EXPECT_FALSE(run.tape.is_frozen());
  run.tape.set_feed_stopped(true);
  EXPECT_TRUE(run.tape.is_frozen());

  // reset_tutorial_locks(true) sets lock c, clears lock b and the feed stop, and zeroes the taken
  // count.
  run.tape.reset_tutorial_locks(true);
  EXPECT_EQ(run.tape.taken_count(), 0);
  EXPECT_TRUE(run.tape.lock_c());
  EXPECT_FALSE(run.tape.lock_b() || run.tape.feed_stopped());
}

TEST(Tape, StripeShowsItsPhaseAndMovesWithTheBelt) {
  TAPE_RUN run;
  test::TAPE_WINDOW window;
  run.host.window = &window;
  run.tape.start();
  run.frames(10); // 10 x 1.875 px
  // 10 frames × 1.875 px = 18.75 px of a 44 px stripe period.
  EXPECT_NEAR(run.tape.stripe_phase(), 18.75 / 44.0, 1e-6);
  run.tape.draw();
  const VEX::XC_MESH &mesh = *window.stripe->get_mesh();
  // The 792 px texture holds 18 periods of 44 px, and the 748 px mesh shows 17 of them.
  EXPECT_FLOAT_EQ(mesh.width(), 748.0f);
  EXPECT_FLOAT_EQ(mesh.height(), 30.0f);
  EXPECT_EQ(mesh.get_hot_spot(), VEX::HS_UL);
  const float left = float(run.tape.stripe_phase() / 18.0);
  EXPECT_FLOAT_EQ(mesh.vertex_array.vertices[0].u, left);
  // The u range starts at phase / 18 and spans 17 of the 18 periods, so the texture scrolls with
  // the belt.
  EXPECT_FLOAT_EQ(mesh.vertex_array.vertices[1].u, left + 17.0f / 18.0f);
}

TEST(Tape, ResetEmptiesButKeepsWeightsAndLocks) {
  TAPE_RUN run;
  run.tape.start();
  run.frames(300);
  run.tape.take_piece(1);
  run.tape.set_tutorial_lock_d(true);
  const auto weights = run.tape.probabilities();
  run.tape.reset();
  EXPECT_TRUE(run.tape.pieces().empty());
  EXPECT_FALSE(run.tape.is_started());
  EXPECT_EQ(run.tape.taken_count(), 0);
  EXPECT_EQ(run.tape.next_add_time(), 0);
  EXPECT_EQ(run.tape.stripe_phase(), 0.0);
  // Reset empties the belt and zeroes its counters, clock and stripe, but keeps the type weights
  // and the tutorial lock.
  EXPECT_EQ(run.tape.probabilities(), weights);
  EXPECT_TRUE(run.tape.lock_d());
}

TEST(Tape, WidthChangeShiftsEveryPiece) {
  TAPE_RUN run;
  run.host.width = 1366;
  run.tape.init(run.data);
  run.tape.start();
  run.frames(40);
  const std::vector<float> wide = run.xs();
  const float frontier = run.tape.frontier_x();
  run.host.width = 1024;
  // Going from 1366 to 1024 shifts every piece and the frontier left by (1366 − 1024) / 2 = 171.
  run.tape.relayout(1366);
  EXPECT_EQ(run.tape.start_x(), 138);
  const std::vector<float> narrow = run.xs();
  ASSERT_EQ(narrow.size(), wide.size());
  for (size_t i = 0; i < wide.size(); ++i)
    EXPECT_FLOAT_EQ(narrow[i], wide[i] - 171.0f);
  EXPECT_FLOAT_EQ(run.tape.frontier_x(), frontier - 171.0f);
}

} // namespace
} // namespace game
