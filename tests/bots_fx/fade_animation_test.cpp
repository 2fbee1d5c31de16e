// The fade animation's frame order, cycle pause, overrun and end rules, its
// text form, and the cross-fade alpha at a frame change.
#include <gtest/gtest.h>

#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "bots/xc_fade_animation.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {
namespace {

// Frames shown over n frame changes (each forced by running the time out).
std::vector<uint32_t> frames(XC_FADE_ANIMATION &animation, int n) {
  // Zeroing the remaining time and the start delay makes each update due for a frame change. Only
  // updates that report FADE_FRAMES_MOVED add a frame.
  std::vector<uint32_t> shown;
  for (int i = 0; i < n; ++i) {
    animation.remaining = 0;
    animation.start_delay = 0;
    if (animation.update() == FADE_FRAMES_MOVED)
      shown.push_back(animation.frame);
  }
  return shown;
}

TEST(FadeAnimation, FrameOrderAndEndRules) {
  // A 2 by 2 grid of four frames numbered from 1. The looped animation wraps from 4 to 1, and the
  // bouncing one turns at 4 and at 1.
  XC_FADE_ANIMATION looped(nullptr, nullptr, 2, 2, 4, 10, true, true, false,
                           false);
  looped.playing = true;
  EXPECT_EQ(looped.frame, 1u);
  EXPECT_EQ(frames(looped, 6), (std::vector<uint32_t>{2, 3, 4, 1, 2, 3}));

  XC_FADE_ANIMATION bouncing(nullptr, nullptr, 2, 2, 4, 10, true, true, true,
                             false);
  bouncing.playing = true;
  EXPECT_EQ(frames(bouncing, 7), (std::vector<uint32_t>{2, 3, 4, 3, 2, 1, 2}));

  XC_FADE_ANIMATION once(nullptr, nullptr, 2, 2, 4, 10, true, false, false,
                         false);
  once.playing = true;
  // Without a loop the animation stops after frame 4, and next_frame then keeps 4.
  EXPECT_EQ(frames(once, 6), (std::vector<uint32_t>{2, 3, 4}));
  EXPECT_FALSE(once.playing);
  EXPECT_EQ(once.next_frame(4), 4u);

  XC_FADE_ANIMATION backward(nullptr, nullptr, 2, 2, 4, 10, false, true, false,
                             false);
  backward.playing = true;
  // A backward animation starts at the last frame, counts down and wraps from 1 to 4.
  EXPECT_EQ(backward.frame, 4u);
  EXPECT_EQ(frames(backward, 4), (std::vector<uint32_t>{3, 2, 1, 4}));
}

TEST(FadeAnimation, RestartPauseAndDelays) {
  XC_FADE_ANIMATION animation(nullptr, nullptr, 2, 2, 4, 10, true, true, false,
                              false);
  animation.playing = true;
  // The pause is set as the start delay only on reaching frame 4, the end of a cycle; frames 2 and
  // 3 leave it at 0.
  animation.restart_pause = 0.5f;
  xcFRAME_DELTA = 0.1f;
  for (uint32_t expected : {2u, 3u}) {
    animation.remaining = 0;
    animation.update();
    EXPECT_EQ(animation.frame, expected);
    EXPECT_EQ(animation.start_delay, 0.0f);
  }
  animation.remaining = 0;
  animation.update();
  EXPECT_EQ(animation.frame, 4u);
  EXPECT_EQ(animation.start_delay, 0.5f);
  // The delay runs down before the frame time does.
  animation.remaining = 0;
  // While the delay runs, an update only takes one frame delta, 0.1, off it (0.5 to 0.4) and
  // reports 0 with the frame unchanged.
  EXPECT_EQ(animation.update(), 0);
  EXPECT_FLOAT_EQ(animation.start_delay, 0.4f);
  EXPECT_EQ(animation.frame, 4u);

  XC_FADE_ANIMATION idle(nullptr, nullptr, 2, 2, 4, 10, true, true, false,
                         false);
  // An animation that is not playing reports 0.
  EXPECT_EQ(idle.update(), 0); // not playing
}

TEST(FadeAnimation, OverrunAdvancesSeveralFrames) {
  XC_FADE_ANIMATION animation(nullptr, nullptr, 4, 2, 8, 10, true, true, false,
                              false);
  animation.playing = true;
  // A time overrun of two and a half frame times moves from frame 1 to 4 in one update. The next
  // frame becomes 5 and the remaining time is a full frame time again.
  animation.remaining = -2.5f * animation.frame_time;
  EXPECT_EQ(animation.update(), FADE_FRAMES_MOVED);
  EXPECT_EQ(animation.frame, 4u);
  EXPECT_EQ(animation.following, 5u);
  EXPECT_EQ(animation.remaining, animation.frame_time);
}

TEST(FadeAnimation, TextFormRoundTrip) {
  XC_FADE_ANIMATION animation(nullptr, nullptr, 4, 2, 3, 8, 10, true, false,
                              true, false);
  // The text form has eight fields; by_str reads it back with 1 and reproduces the same text.
  EXPECT_EQ(animation.to_str(), "1 1 0 0 4 2 8 10.000000");
  XC_FADE_ANIMATION copy;
  EXPECT_EQ(copy.by_str(animation.to_str()), 1);
  EXPECT_EQ(copy.to_str(), animation.to_str());
  EXPECT_EQ(copy.first_frame, 1u);
  EXPECT_EQ(copy.last_frame, 8u);
  EXPECT_TRUE(copy.ping_pong);
  EXPECT_FALSE(copy.loop);
}

TEST(FadeAnimation, BadTextAndZeroGridsAreRefused) {
  std::vector<std::string> messages;
  // The hook collects the reported message so its exact text can be checked; the previous hook is
  // put back afterwards.
  XF_MESSAGE_HOOK previous =
      set_message_hook([&](const std::string &text, const std::string &) {
        messages.push_back(text);
      });
  XC_FADE_ANIMATION animation(nullptr, nullptr, 4, 2, 8, 10, true, true, false,
                              false);
  const std::string before = animation.to_str();
  // Seven fields are refused with -1 and one message.
  EXPECT_EQ(animation.by_str("1 1 0 0 4 2 8"), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Error in XC_FADE_ANIMATION::by_str: Count params must be 8");
  set_message_hook(previous);

  xcLAST_ERROR.clear();
  // A zero grid field in the text, zero rows and a zero speed in setup are all refused with -1,
  // and the text form afterwards equals the one from before.
  EXPECT_EQ(animation.by_str("1 1 0 0 0 2 8 10"), -1);
  EXPECT_FALSE(xcLAST_ERROR.empty());
  EXPECT_EQ(animation.setup(4, 0, 8, 10, true, true, false, false), -1);
  EXPECT_EQ(animation.setup(4, 2, 8, 0, true, true, false, false), -1);
  EXPECT_EQ(animation.to_str(), before);
}

TEST(FadeAnimation, FrameCellsCountFromOneRowByRow) {
  XC_FADE_ANIMATION animation(nullptr, nullptr, 2, 2, 4, 10, true, true, false,
                              false);
  const XS_VERTEX *v = animation.vertex_array.vertices;
  // Frame 3 is the first cell of the second row: u runs from 0 to 0.5 and v from 0.5 to 1.
  animation.set_frame_uv(3);
  EXPECT_FLOAT_EQ(v[0].u, 0.0f);
  EXPECT_FLOAT_EQ(v[0].v, 0.5f);
  EXPECT_FLOAT_EQ(v[2].u, 0.5f);
  EXPECT_FLOAT_EQ(v[2].v, 1.0f);
  animation.flip_u = animation.flip_v = true;
  // With both flips, frame 2, the top-right cell, runs u from 1 down to 0.5 and v from 0.5 down to
  // 0.
  animation.set_frame_uv(2);
  EXPECT_FLOAT_EQ(v[0].u, 1.0f);
  EXPECT_FLOAT_EQ(v[0].v, 0.5f);
  EXPECT_FLOAT_EQ(v[2].u, 0.5f);
  EXPECT_FLOAT_EQ(v[2].v, 0.0f);
}

class FadeDrawing : public RecordingRenderer {};

// At a frame change the outgoing frame has run out: it is drawn fully
// transparent over a fully opaque incoming one, never flashing back.
TEST_F(FadeDrawing, CrossFadeAlphaStaysInRange) {
  XC_TEXTURE *sheet = renderer->create_blank_texture(8, 8);
  XC_FADE_ANIMATION animation(sheet, nullptr, 2, 2, 4, 10, true, true, false,
                              false);
  animation.cross_fade = true;
  // Each call sets the remaining time, forgets the recorded device calls, draws and flushes, so
  // exactly one batched draw of two quads is recorded.
  auto alphas = [&](float remaining) {
    animation.remaining = remaining;
    device->forget();
    animation.draw();
    renderer->flush();
    EXPECT_EQ(device->draws.size(), 1u);
    const auto &v = device->draws.at(0).vertices;
    EXPECT_EQ(v.size(), 8u);
    return std::make_pair(int(v.at(0).color.a), int(v.at(4).color.a));
  };
  const float t = animation.frame_time;
  // The first quad's alpha rises from 0 to 255 as the remaining time falls from one frame time to
  // 0, and the second takes the complement. At half time that gives 128 and 127, and a negative
  // time stays at 255 and 0.
  EXPECT_EQ(alphas(t), std::make_pair(0, 255));
  EXPECT_EQ(alphas(t / 2), std::make_pair(128, 127));
  EXPECT_EQ(alphas(-0.01f * t), std::make_pair(255, 0));
  EXPECT_EQ(alphas(0.0f), std::make_pair(255, 0));
}

} // namespace
} // namespace VEX
