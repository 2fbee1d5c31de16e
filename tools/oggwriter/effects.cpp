// The reverb is a small Schroeder room in the manner of Freeverb: four damped
// comb filters in parallel, then two all-pass filters. Each channel of a
// stereo sound gets slightly longer delays than the one before, which widens
// the room. Everything is plain arithmetic on doubles, so the result is the
// same on every run.
#include "oggwriter/effects.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace oggwriter {
namespace {

constexpr double quiet = 0.001; // -60 dB: where a tail counts as ended
// Caps effect_tail_seconds, so a reverb with a 20 s decay still adds only 8 s after the dry sound.
constexpr double longest_tail = 8.0;
// The one-shot tail ends with a fade this long: 1323 frames at 44100 Hz.
constexpr double tail_fade = 0.03;

// A ring buffer: front() gives the value pushed `length` pushes earlier, or zero until the ring
// has filled. A length of 0 becomes 1, so the shortest delay is one frame.
class delay_line {
public:
  explicit delay_line(std::size_t length)
      : buffer_(std::max<std::size_t>(length, 1)) {}

  double front() const { return buffer_[at_]; }
  void push(double value) {
    buffer_[at_] = value;
    at_ = (at_ + 1) % buffer_.size();
  }

private:
  std::vector<double> buffer_;
  std::size_t at_ = 0;
};

// The delay is rounded to frames, so 0.25 s at 44100 Hz gives 11025. The first repeat comes back
// at `mix`, and the nth at mix * feedback^(n-1), because the line stores the input plus the
// fed-back repeat.
class echo_effect {
public:
  echo_effect(const echo_setting &setting, int rate)
      : line_(static_cast<std::size_t>(std::llround(setting.delay * rate))),
        feedback_(setting.feedback), mix_(setting.mix) {}

  double step(double in) {
    // The repeat has to be read before the push, which overwrites that slot.
    const double repeat = line_.front();
    line_.push(in + feedback_ * repeat);
    return in + mix_ * repeat;
  }

private:
  delay_line line_;
  double feedback_;
  double mix_;
};

// A comb filter with a one-pole lowpass in its loop. With damping 0.3, each pass keeps 70% of the
// newly delayed value and 30% of the previous damped one, so the highs die faster than the lows.
class comb_filter {
public:
  comb_filter(std::size_t length, double feedback, double damping)
      : line_(length), feedback_(feedback), damping_(damping) {}

  double step(double in) {
    const double out = line_.front();
    damped_ = out * (1.0 - damping_) + damped_ * damping_;
    line_.push(in + damped_ * feedback_);
    return out;
  }

private:
  delay_line line_;
  double feedback_;
  double damping_;
  double damped_ = 0.0;
};

class allpass_filter {
public:
  explicit allpass_filter(std::size_t length) : line_(length) {}

  // The all-pass feedback is fixed at 0.5.
  double step(double in) {
    const double delayed = line_.front();
    line_.push(in + delayed * 0.5);
    return delayed - in;
  }

private:
  delay_line line_;
};

class reverb_effect {
public:
  reverb_effect(const reverb_setting &setting, int rate, int channel)
      : mix_(setting.mix) {
    // The lengths are frames at 44100 Hz and are scaled to the recipe's rate, so 1116 becomes 558
    // at 22050 Hz. On channel 1 each length grows by 23 before scaling, so 1116 becomes 1139.
    static const int comb_lengths[] = {1116, 1188, 1277, 1356};
    static const int allpass_lengths[] = {556, 441};
    const double scale = rate / 44100.0;
    const int spread = 23 * channel;
    for (int length : comb_lengths) {
      const std::size_t frames =
          static_cast<std::size_t>(std::llround((length + spread) * scale));
      // Each pass round the comb loses enough to fall by 60 dB in `decay`.
      const double feedback =
          std::pow(quiet, static_cast<double>(frames) / rate / setting.decay);
      combs_.emplace_back(frames, feedback, 0.3);
    }
    for (int length : allpass_lengths)
      allpasses_.emplace_back(
          static_cast<std::size_t>(std::llround((length + spread) * scale)));
  }

  double step(double in) {
    double wet = 0.0;
    for (comb_filter &comb : combs_)
      wet += comb.step(in);
    // Averages the four combs before the all-passes; mix_ then sets how much of the result is
    // added to the dry input.
    wet *= 0.25;
    for (allpass_filter &allpass : allpasses_)
      wet = allpass.step(wet);
    return in + mix_ * wet;
  }

private:
  double mix_;
  std::vector<comb_filter> combs_;
  std::vector<allpass_filter> allpasses_;
};

// The recipe's effects for one channel, in the order echo then reverb.
class effect_chain {
public:
  // A vector holding zero or one effect serves as an optional. Its conditions match has_effects,
  // and each channel builds its own chain, so every channel's delays start at silence.
  effect_chain(const sound_recipe &recipe, int channel) {
    if (recipe.echo.delay > 0.0)
      echo_.emplace_back(recipe.echo, recipe.rate);
    if (recipe.reverb.mix > 0.0)
      reverb_.emplace_back(recipe.reverb, recipe.rate, channel);
  }

  double step(double in) {
    for (echo_effect &echo : echo_)
      in = echo.step(in);
    for (reverb_effect &reverb : reverb_)
      in = reverb.step(in);
    return in;
  }

private:
  std::vector<echo_effect> echo_;
  std::vector<reverb_effect> reverb_;
};

bool has_effects(const sound_recipe &recipe) {
  return recipe.echo.delay > 0.0 || recipe.reverb.mix > 0.0;
}

} // namespace

// The echo counts repeats until their level falls below `quiet`. With mix 0.5 and feedback 0.5,
// ceil(log(0.002)/log(0.5)) = 9, giving 10 repeats, or 2.5 s at a 0.25 s delay. Without feedback,
// or at a mix already below `quiet`, only the first repeat is counted. The reverb adds its whole
// decay time.
double effect_tail_seconds(const sound_recipe &recipe) {
  double tail = 0.0;
  const echo_setting &echo = recipe.echo;
  if (echo.delay > 0.0 && echo.mix > 0.0) {
    int repeats = 1;
    if (echo.feedback > 0.0 && echo.mix > quiet)
      repeats += static_cast<int>(
          std::ceil(std::log(quiet / echo.mix) / std::log(echo.feedback)));
    tail += echo.delay * repeats;
  }
  if (recipe.reverb.mix > 0.0)
    tail += recipe.reverb.decay;
  return std::min(tail, longest_tail);
}

// Works in place, one channel at a time, on the interleaved samples.
void apply_effects(const sound_recipe &recipe, pcm_buffer &mix) {
  if (!has_effects(recipe))
    return;
  const std::size_t frames = mix.frames();
  const std::size_t fade = std::min<std::size_t>(
      frames, static_cast<std::size_t>(tail_fade * mix.rate));
  for (int c = 0; c < mix.channels; ++c) {
    effect_chain chain(recipe, c);
    for (std::size_t i = 0; i < frames; ++i) {
      float &sample = mix.samples[i * mix.channels + c];
      double value = chain.step(sample);
      // Over the last `fade` frames the gain falls from (fade-1)/fade to exactly 0 on the final
      // frame. When fade is 0 this never applies.
      if (frames - i <= fade)
        value *= static_cast<double>(frames - i - 1) / fade;
      sample = static_cast<float>(value);
    }
  }
}

// Both passes read dry samples: the first pass writes nothing, and in the second each sample is
// read before it is overwritten.
void apply_effects_looped(const sound_recipe &recipe, pcm_buffer &mix) {
  if (!has_effects(recipe))
    return;
  const std::size_t frames = mix.frames();
  for (int c = 0; c < mix.channels; ++c) {
    effect_chain chain(recipe, c);
    // One period to fill the delays with the end of the loop, as they would
    // be when the loop comes round, then the period that is kept.
    for (std::size_t i = 0; i < frames; ++i)
      chain.step(mix.samples[i * mix.channels + c]);
    for (std::size_t i = 0; i < frames; ++i) {
      float &sample = mix.samples[i * mix.channels + c];
      sample = static_cast<float>(chain.step(sample));
    }
  }
}

void start_loop_quietly(pcm_buffer &loop, double search_seconds) {
  const std::size_t frames = loop.frames();
  const std::size_t search = std::min<std::size_t>(
      frames, static_cast<std::size_t>(search_seconds * loop.rate));
  // A frame's loudness is its largest absolute sample over all channels.
  const auto loudness = [&](std::size_t frame) {
    float largest = 0.0f;
    for (int c = 0; c < loop.channels; ++c)
      largest =
          std::max(largest, std::fabs(loop.samples[frame * loop.channels + c]));
    return largest;
  };
  // Frame 0 is the starting candidate and only a strictly quieter frame replaces it, so the loop
  // is left as it is unless the search window holds something quieter.
  std::size_t quietest = 0;
  for (std::size_t frame = frames - search; frame < frames; ++frame)
    if (loudness(frame) < loudness(quietest))
      quietest = frame;
  // Rotating by whole frames (quietest * channels samples) keeps the channels interleaved in step.
  std::rotate(loop.samples.begin(),
              loop.samples.begin() + quietest * loop.channels,
              loop.samples.end());
}

void normalize_peak(pcm_buffer &mix, double peak_db) {
  float peak = 0.0f;
  for (float sample : mix.samples)
    peak = std::max(peak, std::fabs(sample));
  if (peak <= 0.0f)
    return;
  // For example, -1 dB gives a target of about 0.891, so a peak of 0.5 gets a gain of about 1.78.
  // The early return keeps a silent mix from dividing by zero.
  const double gain = std::pow(10.0, peak_db / 20.0) / peak;
  for (float &sample : mix.samples)
    sample = static_cast<float>(sample * gain);
}

} // namespace oggwriter
