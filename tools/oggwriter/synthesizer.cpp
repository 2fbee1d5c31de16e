// Oscillators are naive (not band-limited): fine for short effect sounds at
// the rates we write, and free of any table or dependency.
#include "oggwriter/synthesizer.hpp"

#include "oggwriter/effects.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace oggwriter {
namespace {

constexpr double two_pi = 6.283185307179586;
// How far before its end a loop may begin (see start_loop_quietly): short
// enough not to shift a beat noticeably.
constexpr double loop_start_search = 0.03;

double part_start(const sound_part &part, double timeline_end) {
  return part.start >= 0.0 ? part.start : timeline_end;
}

double oscillator(waveform wave, double phase) {
  switch (wave) {
  case waveform::sine:
    return std::sin(two_pi * phase);
  case waveform::square:
    return phase < 0.5 ? 1.0 : -1.0;
  case waveform::saw:
    return 2.0 * phase - 1.0;
  case waveform::triangle:
    return 4.0 * std::fabs(phase - 0.5) - 1.0;
  }
  return 0.0;
}

// Linear fade in over `attack`, a fall towards the sustain level over
// `decay` (quick at first, as a plucked or struck sound fades), and a linear
// fade out over `release` at the end. When attack and release together are
// longer than the part they are shortened in proportion, so a short note
// still starts and ends at zero and does not click.
class envelope {
public:
  envelope(const sound_part &part, int rate, std::int64_t frames)
      : frames_(frames), sustain_(std::clamp(part.sustain, 0.0, 1.0)) {
    double attack = std::max(0.0, part.attack);
    double release = std::max(0.0, part.release);
    if (attack + release > part.seconds && attack + release > 0.0) {
      double scale = part.seconds / (attack + release);
      attack *= scale;
      release *= scale;
    }
    attack_frames_ = attack * rate;
    decay_frames_ = std::max(0.0, part.decay) * rate;
    release_frames_ = release * rate;
  }

  double at(std::int64_t frame) const {
    double gain = 1.0;
    if (frame < attack_frames_) {
      gain = frame / attack_frames_;
    } else if (decay_frames_ > 0.0) {
      // exp(-5) leaves under 1 % of the fall: the decay time is where the
      // level has all but reached the sustain level.
      const double fall =
          std::exp(-5.0 * (frame - attack_frames_) / decay_frames_);
      gain = sustain_ + (1.0 - sustain_) * fall;
    }
    double left = static_cast<double>(frames_ - frame);
    if (left < release_frames_)
      gain *= left / release_frames_;
    return gain;
  }

private:
  std::int64_t frames_;
  double sustain_;
  double attack_frames_ = 0.0;
  double decay_frames_ = 0.0;
  double release_frames_ = 0.0;
};

// Two one-pole stages: a soft 12 dB per octave roll-off above the cut-off.
class lowpass_filter {
public:
  lowpass_filter(double cutoff, int rate)
      : coefficient_(cutoff > 0.0 ? 1.0 - std::exp(-two_pi * cutoff / rate)
                                  : 1.0) {}

  double step(double in) {
    first_ += coefficient_ * (in - first_);
    second_ += coefficient_ * (first_ - second_);
    return second_;
  }

private:
  double coefficient_;
  double first_ = 0.0;
  double second_ = 0.0;
};

// The difference between the signal and its low-passed self, twice: a soft
// 12 dB per octave roll-off below the cut-off.
class highpass_filter {
public:
  highpass_filter(double cutoff, int rate)
      : enabled_(cutoff > 0.0),
        coefficient_(enabled_ ? 1.0 - std::exp(-two_pi * cutoff / rate) : 0.0) {
  }

  double step(double in) {
    if (!enabled_)
      return in;
    first_low_ += coefficient_ * (in - first_low_);
    const double first = in - first_low_;
    second_low_ += coefficient_ * (first - second_low_);
    return first - second_low_;
  }

private:
  bool enabled_;
  double coefficient_;
  double first_low_ = 0.0;
  double second_low_ = 0.0;
};

// xorshift32: tiny, and the same on every platform.
class noise_source {
public:
  explicit noise_source(unsigned seed) : state_(seed ? seed : 0x9e3779b9u) {}

  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
  }

private:
  std::uint32_t state_;
};

void render_part(const sound_part &part, std::int64_t first_frame,
                 pcm_buffer &out) {
  const int rate = out.rate;
  const std::int64_t frames = std::llround(part.seconds * rate);
  const envelope env(part, rate, frames);
  lowpass_filter filter(part.lowpass, rate);
  highpass_filter rumble_filter(part.highpass, rate);
  noise_source noise(part.seed);
  double left_gain = 1.0, right_gain = 1.0;
  if (out.channels == 2) {
    left_gain = std::min(1.0, 1.0 - part.pan);
    right_gain = std::min(1.0, 1.0 + part.pan);
  }
  double phase = 0.0;
  for (std::int64_t i = 0; i < frames; ++i) {
    const std::int64_t frame = first_frame + i;
    if (frame < 0 || static_cast<std::size_t>(frame) >= out.frames())
      break;
    double value;
    if (part.type == sound_part::kind::noise) {
      value = noise.next();
    } else {
      value = oscillator(part.wave, phase);
      double frequency = part.frequency;
      if (part.sweep_to > 0.0)
        frequency += (part.sweep_to - part.frequency) * i / frames;
      phase += frequency / rate;
      phase -= std::floor(phase);
    }
    value = rumble_filter.step(filter.step(value)) * env.at(i) * part.volume;
    float *frame_samples = &out.samples[frame * out.channels];
    if (out.channels == 2) {
      frame_samples[0] += static_cast<float>(value * left_gain);
      frame_samples[1] += static_cast<float>(value * right_gain);
    } else {
      frame_samples[0] += static_cast<float>(value);
    }
  }
}

} // namespace

double timeline_length(const sound_recipe &recipe) {
  double end = 0.0;
  for (const sound_part &part : recipe.parts)
    end = std::max(end, part_start(part, end) + part.seconds);
  return end;
}

double sound_length(const sound_recipe &recipe) {
  if (recipe.loop_seconds > 0.0)
    return recipe.loop_seconds;
  return timeline_length(recipe) + effect_tail_seconds(recipe);
}

pcm_buffer synthesize(const sound_recipe &recipe) {
  pcm_buffer out;
  out.rate = recipe.rate;
  out.channels = recipe.channels;
  const std::int64_t total = std::llround(sound_length(recipe) * recipe.rate);
  const std::int64_t rendered = std::max<std::int64_t>(
      total, std::llround(timeline_length(recipe) * recipe.rate));
  out.samples.assign(static_cast<std::size_t>(rendered) * recipe.channels,
                     0.0f);

  double end = 0.0;
  for (const sound_part &part : recipe.parts) {
    const double start = part_start(part, end);
    end = std::max(end, start + part.seconds);
    if (part.type != sound_part::kind::silence)
      render_part(part, std::llround(start * recipe.rate), out);
  }

  if (recipe.loop_seconds > 0.0) {
    // What rings on past the end of a loop belongs to its next round.
    const std::size_t period = static_cast<std::size_t>(total) * out.channels;
    for (std::size_t i = period; i < out.samples.size(); ++i)
      out.samples[i % period] += out.samples[i];
    out.samples.resize(period);
    apply_effects_looped(recipe, out);
    start_loop_quietly(out, loop_start_search);
  } else {
    apply_effects(recipe, out);
  }
  if (recipe.peak_db > -100.0)
    normalize_peak(out, recipe.peak_db);
  for (float &sample : out.samples)
    sample = std::clamp(sample, -1.0f, 1.0f);
  return out;
}

} // namespace oggwriter
