/*
 * Builds drum hits out of ordinary sound parts. Each voice is a fixed table of one or two parts,
 * each with a share of the hit's volume. drum_hit copies the table and stamps the hit's start,
 * volume, pan and seed onto every part. All parts share one struck envelope: a 1 ms attack, a
 * decay to zero sustain and a 10 ms release.
 */
#include "oggwriter/percussion.hpp"

namespace oggwriter {
namespace {

// With sustain 0 the part dies away over `decay`, so `seconds` only needs to be a little longer
// than it, as in the kick's 0.3 s against a 0.28 s decay.
sound_part struck(sound_part::kind type, double seconds, double decay) {
  sound_part part;
  part.type = type;
  part.seconds = seconds;
  part.attack = 0.001;
  part.decay = decay;
  part.sustain = 0.0;
  part.release = 0.01;
  return part;
}

// The glide runs from `from` to `to` over the part, so the kick falls from 140 Hz to 45 Hz.
sound_part falling_sine(double from, double to, double seconds, double decay) {
  sound_part part = struck(sound_part::kind::tone, seconds, decay);
  part.wave = waveform::sine;
  part.frequency = from;
  part.sweep_to = to;
  return part;
}

// A cut-off of 0 leaves that side open, so the hat, with a highpass of 7000 and a lowpass of 0, is
// filtered only from below.
sound_part filtered_noise(double seconds, double decay, double highpass,
                          double lowpass) {
  sound_part part = struck(sound_part::kind::noise, seconds, decay);
  part.highpass = highpass;
  part.lowpass = lowpass;
  return part;
}

// Each voice as (part, share of the hit's volume) pairs.
std::vector<std::pair<sound_part, double>>
voice_parts(const std::string &voice) {
  if (voice == "kick")
    return {{falling_sine(140.0, 45.0, 0.3, 0.28), 1.0},
            {filtered_noise(0.015, 0.012, 0.0, 3000.0), 0.25}};
  if (voice == "snare")
    return {{filtered_noise(0.2, 0.16, 900.0, 7000.0), 0.8},
            {falling_sine(200.0, 170.0, 0.1, 0.08), 0.5}};
  if (voice == "hat")
    return {{filtered_noise(0.06, 0.05, 7000.0, 0.0), 1.0}};
  if (voice == "shaker") {
    sound_part part = filtered_noise(0.07, 0.06, 4500.0, 11000.0);
    // A 15 ms attack instead of 1 ms softens the shaker's onset.
    part.attack = 0.015;
    return {{part, 1.0}};
  }
  if (voice == "tom")
    return {{falling_sine(160.0, 110.0, 0.3, 0.25), 1.0},
            {filtered_noise(0.03, 0.02, 0.0, 2000.0), 0.15}};
  // An unknown voice gives an empty table, so drum_hit returns no parts.
  return {};
}

} // namespace

std::vector<sound_part> drum_hit(const std::string &voice, double start,
                                 double volume, double pan, unsigned seed) {
  std::vector<sound_part> parts;
  for (auto [part, share] : voice_parts(voice)) {
    part.start = start;
    // Volume is split by share: a snare hit at 0.6 gives its noise 0.48 and its sine 0.3.
    part.volume = volume * share;
    part.pan = pan;
    // Every part of the hit gets the same seed, but only noise parts use it.
    part.seed = seed;
    parts.push_back(part);
  }
  return parts;
}

// This list has to be kept in step with the names checked in voice_parts.
const char *drum_voice_names() {
  return "kick, snare, hat, shaker, tom";
}

} // namespace oggwriter
