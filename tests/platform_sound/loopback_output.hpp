// A sound output whose clock the test advances: OpenAL Soft's loopback
// device mixes only when asked, on the caller's thread, so what a sound
// plays depends on the steps a test takes and never on the scheduler.
//
// The output's context is made current when it opens: sounds opened after
// that play into it, and must be destroyed before the output. A test plays
// the audio thread's part itself: render one step, then update the sounds.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace VEX {
class XC_SOUND;
}

namespace VEX_TEST {

class LOOPBACK_OUTPUT {
public:
  static constexpr int RATE = 44100;
  // The audio thread updates the sounds every 10 ms.
  static constexpr int FRAMES_PER_STEP = RATE / 100;

  LOOPBACK_OUTPUT();
  ~LOOPBACK_OUTPUT();
  LOOPBACK_OUTPUT(const LOOPBACK_OUTPUT &) = delete;
  LOOPBACK_OUTPUT &operator=(const LOOPBACK_OUTPUT &) = delete;

  bool is_open() const { return context_ != nullptr; }
  // Mixes that many sample frames of 16-bit stereo and keeps them.
  void render(int frames);
  // Plays the sound on, one step of output at a time, each followed by its
  // update (the audio thread's refill step) unless `refills` says no for
  // that step (counted from 0); stops once the sound has stopped or after
  // `most` steps. Answers the steps rendered.
  int play(VEX::XC_SOUND &sound, int most,
           const std::function<bool(int step)> &refills = nullptr);
  // Every frame rendered so far, the two channels averaged, full scale 1.
  const std::vector<float> &frames() const { return frames_; }

private:
  void *device_ = nullptr;
  void *context_ = nullptr;
  // OpenAL Soft's alcRenderSamplesSOFT.
  void (*render_samples_)() = nullptr;
  std::vector<float> frames_;
};

// Root-mean-square loudness of consecutive windows of that many frames, from
// the given frame on (a last, shorter window is dropped).
std::vector<double> window_loudness(const std::vector<float> &frames,
                                    size_t window, size_t from = 0);

} // namespace VEX_TEST
