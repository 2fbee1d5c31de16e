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
  double release = 0.02;
  double lowpass = 0.0; // cut-off in hertz; 0 leaves the signal unfiltered
  double pan = 0.0;     // -1 left .. +1 right; ignored for mono sounds
  double start = -1.0;  // below 0: where the previous part ended
  unsigned seed = 1;    // noise only: the same seed gives the same noise
};

struct sound_recipe {
  std::string name;
  int rate = 44100;
  int channels = 1;
  double quality = 0.4; // Vorbis VBR quality, -0.1 .. 1
  std::vector<sound_part> parts;
};

} // namespace oggwriter
