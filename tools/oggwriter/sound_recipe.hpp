// What a synthesised sound is made of: a list of parts laid on one timeline.
//
// Plain data shared by the description parser, the synthesiser and tests that
// build sounds in code. Times are seconds, frequencies hertz, volumes 0..1.
#pragma once

#include <string>
#include <vector>

namespace oggwriter {

enum class waveform { sine, square, saw, triangle };

// One part of a sound. A tone sounds one frequency (gliding to `sweep_to` when
// that is above 0); a noise part is white noise; silence only moves the
// timeline on. A note sequence becomes one tone part per note.
struct sound_part {
  enum class kind { tone, noise, silence } type = kind::tone;
  waveform wave = waveform::sine;
  double frequency = 440.0;
  double sweep_to = 0.0;
  double seconds = 0.0;
  double volume = 0.5;
  double attack = 0.005;
  double decay = 0.0;   // after the attack, falls towards `sustain` over this
  double sustain = 1.0; // level held after the decay, 0..1
  double release = 0.02;
  double lowpass = 0.0;  // cut-off in hertz; 0 leaves the signal unfiltered
  double highpass = 0.0; // cut-off in hertz; 0 leaves the signal unfiltered
  double pan = 0.0;      // -1 left .. +1 right; ignored for mono sounds
  double start = -1.0;   // below 0: where the previous part ended
  unsigned seed = 1;     // noise only: the same seed gives the same noise
};

// A feedback delay over the whole mix; off while `delay` is 0.
struct echo_setting {
  double delay = 0.0;    // seconds between repeats
  double feedback = 0.0; // level of each repeat relative to the one before
  double mix = 0.0;      // level of the first repeat
};

// A small room over the whole mix; off while `mix` is 0.
struct reverb_setting {
  double mix = 0.0;   // level of the reverberation added to the dry sound
  double decay = 1.0; // seconds for the reverberation to fall by 60 dB
};

struct sound_recipe {
  std::string name;
  int rate = 44100;
  int channels = 1;
  double quality = 0.4; // Vorbis VBR quality, -0.1 .. 1
  std::vector<sound_part> parts;
  echo_setting echo;
  reverb_setting reverb;
  // Above 0: the sound lasts exactly this long and is meant to repeat; what
  // sounds past the end (releases, echoes) is laid over its start, so the
  // last sample leads into the first without a jump.
  double loop_seconds = 0.0;
  // Above -100: the finished mix is scaled so its peak lies at this level
  // in dBFS.
  double peak_db = -1000.0;
};

} // namespace oggwriter
