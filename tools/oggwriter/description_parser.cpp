/*
 * Turns a text description into sound_recipe values. parse_description splits each line into
 * words, dropping everything from a word that begins with '#', and hands them with their line
 * number to a parser whose open sound is always the last recipe in its list. 'sound NAME' opens a
 * recipe; 'end', the next 'sound' or the end of the text closes it and checks its length. Part
 * lines add tones, noise, silences, expanded note sequences and drum hits to the open recipe,
 * setting lines shape the whole sound, and any fault throws description_error naming the source
 * and line.
 */
#include "oggwriter/description_parser.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include "oggwriter/percussion.hpp"
#include "oggwriter/synthesizer.hpp"

namespace oggwriter {
namespace {

// The upper bound for every time value and for a finished sound's length.
constexpr double longest_sound = 600.0; // seconds
// The most times 'repeat' may play a sequence.
constexpr int most_repeats = 1000;

// Options of a sequence (`notes`, `beat`) rather than of its single notes.
struct sequence_options {
  // Seconds of silence after each step, and how many times the sequence plays (at least 1).
  double gap = 0.0;
  int repeat = 1;
};

// The words of a sequence that name its notes or pattern: those before the
// first option name.
std::size_t first_option(const std::vector<std::string> &words,
                         std::size_t first,
                         std::initializer_list<const char *> options) {
  // Returns words.size() when no option name follows; for "notes sine 0.2 C4 E4 volume 0.5" with
  // first 3 it returns 5.
  std::size_t at = first;
  for (; at < words.size(); ++at) {
    bool option = false;
    for (const char *name : options)
      option = option || words[at] == name;
    if (option)
      break;
  }
  return at;
}

// Empty pieces are kept: "C4+" gives "C4" and "", and a text without the separator gives one
// piece.
std::vector<std::string> split(const std::string &text, char separator) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
       from = at + 1)
    pieces.push_back(text.substr(from, at - from));
  pieces.push_back(text.substr(from));
  return pieces;
}

// A comment starts at a word that begins with '#', so that sharp note names
// such as C#5 stay whole.
std::vector<std::string> split_words(const std::string &line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  // Once a word begins with '#', the rest of the line is dropped.
  for (std::string word; in >> word && word[0] != '#';)
    words.push_back(word);
  return words;
}

bool valid_name(const std::string &name) {
  // Empty names and names starting with '.' or '-' are refused; after that only letters, digits,
  // '_', '-' and '.' pass.
  if (name.empty() || name[0] == '.' || name[0] == '-')
    return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok)
      return false;
  }
  return true;
}

class parser {
public:
  explicit parser(std::string source) : source_(std::move(source)) {}

  void line(int number, const std::vector<std::string> &words);
  std::vector<sound_recipe> finish();

private:
  // Every fault goes through here, tagged with the line being read.
  [[noreturn]] void fail(const std::string &message) const {
    throw description_error(source_ + ":" + std::to_string(line_) + ": " +
                            message);
  }
  sound_recipe &current(const std::string &keyword);
  void close_sound();
  void expect_arguments(const std::vector<std::string> &words,
                        std::size_t count);
  double number(const std::string &word, const std::string &what, double low,
                double high) const;
  double frequency(const std::string &word, const std::string &what) const;
  waveform wave(const std::string &word) const;
  void read_options(const std::vector<std::string> &words, std::size_t first,
                    std::initializer_list<const char *> allowed,
                    sound_part &part, sequence_options *sequence);
  void add_tone(const std::vector<std::string> &words);
  void add_noise(const std::vector<std::string> &words);
  void add_silence(const std::vector<std::string> &words);
  void add_notes(const std::vector<std::string> &words);
  void add_beat(const std::vector<std::string> &words);
  void set_effect(const std::vector<std::string> &words);
  double sequence_start(const sound_part &first) const;

  std::string source_;
  int line_ = 0;
  // The line of the open sound's 'sound' keyword, which faults found at its close report.
  int sound_line_ = 0;
  // True from 'sound' until its close; only then is sounds_.back() the open recipe.
  bool open_ = false;
  std::vector<sound_recipe> sounds_;
  // Every name used in the whole description, for the duplicate check.
  std::set<std::string> names_;
};

sound_recipe &parser::current(const std::string &keyword) {
  // Part and setting keywords need an open sound.
  if (!open_)
    fail("'" + keyword + "' outside a sound: begin one with 'sound NAME'");
  return sounds_.back();
}

void parser::close_sound() {
  // With no open sound this does nothing, so closing twice is harmless.
  if (!open_)
    return;
  open_ = false;
  const sound_recipe &recipe = sounds_.back();
  // A sound with no parts or no length fails, reported at its 'sound' line rather than the current
  // one.
  if (recipe.parts.empty() || sound_length(recipe) <= 0.0)
    throw description_error(source_ + ":" + std::to_string(sound_line_) +
                            ": sound '" + recipe.name + "' has nothing in it");
  if (sound_length(recipe) > longest_sound)
    throw description_error(source_ + ":" + std::to_string(sound_line_) +
                            ": sound '" + recipe.name +
                            "' is longer than 600 seconds");
}

void parser::expect_arguments(const std::vector<std::string> &words,
                              std::size_t count) {
  // words[0] is the keyword, so count values means count + 1 words; 'echo' with 3 values needs 4
  // words.
  if (words.size() != count + 1)
    fail("'" + words[0] + "' takes " + std::to_string(count) +
         (count == 1 ? " value" : " values"));
}

double parser::number(const std::string &word, const std::string &what,
                      double low, double high) const {
  double value = 0.0;
  const char *end = word.data() + word.size();
  // from_chars ignores the locale and must consume the whole word, so "1.5s" fails, as does any
  // inf or nan.
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value))
    fail(what + " '" + word + "' is not a number");
  if (value < low || value > high) {
    std::ostringstream range;
    // The classic locale prints the range with '.' whatever the global locale is.
    range.imbue(std::locale::classic());
    range << low << " to " << high;
    fail(what + " " + word + " is outside " + range.str());
  }
  return value;
}

double parser::frequency(const std::string &word,
                         const std::string &what) const {
  // Below half the rate, or the tone folds back into a different pitch.
  const double limit = sounds_.back().rate / 2.0 - 1.0;
  // note_frequency gives 0 for anything that is not a note name, which must then parse as a plain
  // number from 1 up to the limit: at rate 44100 that is 22049.
  double value = note_frequency(word);
  if (value == 0.0)
    value = number(word, what, 1.0, limit);
  else if (value > limit)
    fail(what + " " + word + " is too high for rate " +
         std::to_string(sounds_.back().rate));
  return value;
}

waveform parser::wave(const std::string &word) const {
  if (word == "sine")
    return waveform::sine;
  if (word == "square")
    return waveform::square;
  if (word == "saw")
    return waveform::saw;
  if (word == "triangle")
    return waveform::triangle;
  // fail never returns, so no return follows.
  fail("unknown waveform '" + word + "' (sine, square, saw, triangle)");
}

void parser::read_options(const std::vector<std::string> &words,
                          std::size_t first,
                          std::initializer_list<const char *> allowed,
                          sound_part &part, sequence_options *sequence) {
  const sound_recipe &recipe = sounds_.back();
  // Options come as key and value, so i steps by 2 and an unpaired last key fails; a key given
  // twice keeps its last value.
  for (std::size_t i = first; i < words.size(); i += 2) {
    const std::string &key = words[i];
    bool known = false;
    for (const char *name : allowed)
      known = known || key == name;
    if (!known)
      fail("'" + words[0] + "' has no option '" + key + "'");
    if (i + 1 >= words.size())
      fail("option '" + key + "' needs a value");
    const std::string &value = words[i + 1];
    if (key == "volume")
      part.volume = number(value, "volume", 0.0, 1.0);
    else if (key == "attack")
      part.attack = number(value, "attack", 0.0, longest_sound);
    else if (key == "decay")
      part.decay = number(value, "decay", 0.0, longest_sound);
    else if (key == "sustain")
      part.sustain = number(value, "sustain", 0.0, 1.0);
    else if (key == "highpass")
      part.highpass = number(value, "highpass", 1.0, recipe.rate / 2.0);
    else if (key == "release")
      part.release = number(value, "release", 0.0, longest_sound);
    else if (key == "sweep")
      part.sweep_to = frequency(value, "sweep");
    else if (key == "lowpass")
      part.lowpass = number(value, "lowpass", 1.0, recipe.rate / 2.0);
    else if (key == "at")
      part.start = number(value, "at", 0.0, longest_sound);
    else if (key == "seed")
      part.seed =
          static_cast<unsigned>(number(value, "seed", 0.0, 4294967295.0));
    else if (key == "gap")
      sequence->gap = number(value, "gap", 0.0, longest_sound);
    else if (key == "repeat")
      sequence->repeat =
          static_cast<int>(number(value, "repeat", 1, most_repeats));
    else if (key == "pan") {
      // 'channels 2' must come earlier, as the channels line must precede the first part.
      if (recipe.channels != 2)
        fail("'pan' needs 'channels 2'");
      part.pan = number(value, "pan", -1.0, 1.0);
    }
  }
}

void parser::add_tone(const std::vector<std::string> &words) {
  if (words.size() < 4)
    fail("'tone' takes WAVE FREQUENCY SECONDS and options");
  sound_part part;
  part.type = sound_part::kind::tone;
  part.wave = wave(words[1]);
  part.frequency = frequency(words[2], "frequency");
  part.seconds = number(words[3], "seconds", 0.001, longest_sound);
  // Options start after WAVE FREQUENCY SECONDS; frequency limits use the rate already set, which
  // must precede any part.
  read_options(words, 4,
               {"volume", "attack", "decay", "sustain", "release", "sweep",
                "lowpass", "highpass", "pan", "at"},
               part, nullptr);
  sounds_.back().parts.push_back(part);
}

void parser::add_noise(const std::vector<std::string> &words) {
  if (words.size() < 2)
    fail("'noise' takes SECONDS and options");
  sound_part part;
  part.type = sound_part::kind::noise;
  part.seconds = number(words[1], "seconds", 0.001, longest_sound);
  read_options(words, 2,
               {"volume", "attack", "decay", "sustain", "release", "lowpass",
                "highpass", "pan", "at", "seed"},
               part, nullptr);
  sounds_.back().parts.push_back(part);
}

void parser::add_silence(const std::vector<std::string> &words) {
  expect_arguments(words, 1);
  sound_part part;
  part.type = sound_part::kind::silence;
  part.seconds = number(words[1], "seconds", 0.001, longest_sound);
  sounds_.back().parts.push_back(part);
}

// Where a sequence begins: at its `at` time, or where the timeline so far
// ends.
double parser::sequence_start(const sound_part &first) const {
  // A negative start counts as no 'at' time, since 'at' accepts only 0 and up.
  return first.start >= 0.0 ? first.start : timeline_length(sounds_.back());
}

// A note sequence becomes one tone per note of each step (a chord such as
// `C4+E4+G4` sounds its notes together) and one silence per rest, each at its
// own start time. A step may last several steps' time (`C5:2`); `gap` seconds
// of silence follow each step and `repeat` plays the whole sequence again.
void parser::add_notes(const std::vector<std::string> &words) {
  if (words.size() < 4)
    fail("'notes' takes WAVE SECONDS NOTE... and options");
  sound_part note;
  note.type = sound_part::kind::tone;
  note.wave = wave(words[1]);
  note.seconds = number(words[2], "seconds", 0.001, longest_sound);
  const auto options = {"volume",  "attack",  "decay",    "sustain",
                        "release", "lowpass", "highpass", "pan",
                        "at",      "gap",     "repeat"};
  // The note words run from word 3 up to the first option name.
  const std::size_t first = first_option(words, 3, options);
  if (first == 3)
    fail("'notes' needs at least one note");
  sequence_options sequence;
  read_options(words, first, options, note, &sequence);

  // Read every step once, so a fault is reported whatever the repeat count.
  struct step {
    std::vector<double> frequencies; // none for a rest
    double steps = 1.0;
  };
  std::vector<step> steps;
  for (std::size_t i = 3; i < first; ++i) {
    const std::vector<std::string> held = split(words[i], ':');
    // "C5:2" holds C5 for two steps; "C5" for one.
    if (held.size() > 2)
      fail("note '" + words[i] + "' has more than one ':'");
    step current;
    if (held.size() == 2)
      current.steps = number(held[1], "note length", 0.01, 1000);
    // '-', 'r' and 'R' mark a rest; anything else splits on '+' into chord notes, each a note name
    // or a frequency.
    if (held[0] != "-" && held[0] != "r" && held[0] != "R")
      for (const std::string &name : split(held[0], '+'))
        current.frequencies.push_back(frequency(name, "note"));
    steps.push_back(current);
  }

  // Each step takes a slot of note plus gap: seconds 0.25 and gap 0.05 give 0.3 s, so a C5:2 step
  // sounds 2 * 0.3 - 0.05 = 0.55 s and the next starts 0.6 s later.
  const double step_seconds = note.seconds + sequence.gap;
  double at = sequence_start(note);
  sound_recipe &recipe = sounds_.back();
  for (int round = 0; round < sequence.repeat; ++round) {
    for (const step &current : steps) {
      sound_part part = note;
      part.start = at;
      part.seconds = current.steps * step_seconds - sequence.gap;
      // Fails when a step's slots do not outlast the gap: seconds 0.001, gap 0.5 and a :0.01 step
      // give 0.01 * 0.501 - 0.5 < 0.
      if (part.seconds <= 0.0)
        fail("a note of " + std::to_string(current.steps) +
             " steps is shorter than the gap");
      // A rest keeps the note's settings but becomes one silence part; a chord adds one tone per
      // note, all with the same start.
      if (current.frequencies.empty())
        part.type = sound_part::kind::silence;
      for (double frequency : current.frequencies) {
        part.frequency = frequency;
        recipe.parts.push_back(part);
      }
      if (current.frequencies.empty())
        recipe.parts.push_back(part);
      at += current.steps * step_seconds;
    }
  }
  // Trailing gaps and rests still take their time.
  sound_part rest;
  rest.type = sound_part::kind::silence;
  rest.start = sequence_start(note);
  // Two one-step notes of 0.25 s with gap 0.05 from time 0 leave at = 0.6, so this silence runs
  // from 0 for 0.55 s.
  rest.seconds = at - rest.start - sequence.gap;
  recipe.parts.push_back(rest);
}

// A drum pattern: `x` a hit, `o` a soft hit (half the volume), `.` or `-` a
// step of silence; every step lasts SECONDS.
void parser::add_beat(const std::vector<std::string> &words) {
  if (words.size() < 4)
    fail("'beat' takes VOICE SECONDS PATTERN and options");
  const std::string &voice = words[1];
  // The voice counts as unknown when a trial hit gives no parts.
  if (drum_hit(voice, 0.0, 1.0, 0.0, 1).empty())
    fail("unknown drum voice '" + voice + "' (" + drum_voice_names() + ")");
  sound_part hit;
  hit.seconds = number(words[2], "seconds", 0.001, longest_sound);
  const std::string &pattern = words[3];
  for (char c : pattern)
    if (c != 'x' && c != 'o' && c != '.' && c != '-')
      fail("pattern '" + pattern + "' may hold only x, o, '.' and '-'");
  sequence_options sequence;
  read_options(words, 4, {"volume", "pan", "at", "repeat"}, hit, &sequence);

  const double start = sequence_start(hit);
  sound_recipe &recipe = sounds_.back();
  // The seed rises by one per hit, so each hit gets its own seed, in the same order on every run.
  unsigned seed = 1;
  for (int round = 0; round < sequence.repeat; ++round) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      const char c = pattern[i];
      if (c != 'x' && c != 'o')
        continue;
      // Steps count across rounds: for pattern "x.o." of 0.1 s, round 1 step 2 starts at start +
      // (4 + 2) * 0.1 = start + 0.6.
      const double at = start + (round * pattern.size() + i) * hit.seconds;
      const double volume = c == 'x' ? hit.volume : hit.volume / 2;
      for (const sound_part &part :
           drum_hit(voice, at, volume, hit.pan, seed++))
        recipe.parts.push_back(part);
    }
  }
  // Covers the whole pattern times repeat, so trailing '.' steps still count: "x..." of 0.1 s
  // repeated twice lasts 0.8 s.
  sound_part whole;
  whole.type = sound_part::kind::silence;
  whole.start = start;
  whole.seconds = sequence.repeat * pattern.size() * hit.seconds;
  recipe.parts.push_back(whole);
}

// Settings of the whole sound; they may stand anywhere in it.
void parser::set_effect(const std::vector<std::string> &words) {
  // line() sends only echo, reverb, loop and normalize here, so the last branch is normalize.
  sound_recipe &recipe = sounds_.back();
  const std::string &keyword = words[0];
  if (keyword == "echo") {
    expect_arguments(words, 3);
    recipe.echo.delay = number(words[1], "echo delay", 0.001, 2.0);
    recipe.echo.feedback = number(words[2], "echo feedback", 0.0, 0.95);
    recipe.echo.mix = number(words[3], "echo mix", 0.0, 1.0);
  } else if (keyword == "reverb") {
    expect_arguments(words, 2);
    recipe.reverb.mix = number(words[1], "reverb mix", 0.0, 1.0);
    recipe.reverb.decay = number(words[2], "reverb decay", 0.05, 8.0);
  } else if (keyword == "loop") {
    expect_arguments(words, 1);
    recipe.loop_seconds = number(words[1], "loop", 0.01, longest_sound);
  } else {
    expect_arguments(words, 1);
    recipe.peak_db = number(words[1], "normalize", -60.0, 0.0);
  }
}

void parser::line(int number_of_line, const std::vector<std::string> &words) {
  line_ = number_of_line;
  // A blank or comment-only line changes nothing but line_.
  if (words.empty())
    return;
  const std::string &keyword = words[0];
  if (keyword == "sound") {
    expect_arguments(words, 1);
    // The previous sound closes and is checked before the new name is.
    close_sound();
    if (!valid_name(words[1]))
      fail("sound name '" + words[1] +
           "' may hold only letters, digits, '_', '-' and '.'");
    // A name may appear once in the whole description, not just once in a row.
    if (!names_.insert(words[1]).second)
      fail("sound '" + words[1] + "' is defined twice");
    sounds_.emplace_back();
    sounds_.back().name = words[1];
    open_ = true;
    sound_line_ = line_;
    return;
  }
  if (keyword == "end") {
    expect_arguments(words, 0);
    // Called only for its check: 'end' without an open sound fails.
    current(keyword);
    close_sound();
    return;
  }
  sound_recipe &recipe = current(keyword);
  if (keyword == "rate" || keyword == "channels" || keyword == "quality") {
    expect_arguments(words, 1);
    // Rate, channels and quality must settle before any part, since frequency limits and pan
    // depend on them.
    if (!recipe.parts.empty())
      fail("'" + keyword + "' must come before the sound's first part");
    if (keyword == "rate") {
      // number checks the 22050 to 44100 span, then only its two ends pass.
      double rate = number(words[1], "rate", 22050, 44100);
      if (rate != 22050 && rate != 44100)
        fail("rate must be 22050 or 44100");
      recipe.rate = static_cast<int>(rate);
    } else if (keyword == "channels") {
      double channels = number(words[1], "channels", 1, 2);
      if (channels != 1 && channels != 2)
        fail("channels must be 1 or 2");
      recipe.channels = static_cast<int>(channels);
    } else {
      recipe.quality = number(words[1], "quality", -0.1, 1.0);
    }
  } else if (keyword == "tone") {
    add_tone(words);
  } else if (keyword == "noise") {
    add_noise(words);
  } else if (keyword == "silence") {
    add_silence(words);
  } else if (keyword == "notes") {
    add_notes(words);
  } else if (keyword == "beat") {
    add_beat(words);
  } else if (keyword == "echo" || keyword == "reverb" || keyword == "loop" ||
             keyword == "normalize") {
    set_effect(words);
  } else {
    fail("unknown keyword '" + keyword + "'");
  }
}

std::vector<sound_recipe> parser::finish() {
  close_sound();
  // Moves the recipes out, so call this once per parse.
  return std::move(sounds_);
}

} // namespace

double note_frequency(const std::string &name) {
  // Each letter's semitones above C within its octave, indexed from 'A'.
  static const int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
  if (name.size() < 2)
    return 0.0;
  const char letter = name[0];
  if (letter < 'A' || letter > 'G')
    return 0.0;
  int semitone = semitones[letter - 'A'];
  std::size_t at = 1;
  if (name[at] == '#')
    ++semitone, ++at;
  else if (name[at] == 'b')
    --semitone, ++at;
  // Exactly one digit must follow, so octaves run 0 to 9; "C10", "H4" and "c4" give 0.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9')
    return 0.0;
  const int octave = name[at] - '0';
  // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C#5 gives 12 * 6 + 1 = 73, 440 * 2^(4/12) ≈ 554.37 Hz;
  // "Cb4" gives semitone -1, the pitch of B3.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<sound_recipe> parse_description(const std::string &text,
                                            const std::string &source) {
  parser p(source);
  std::istringstream in(text);
  int number = 0;
  // Line numbers start at 1 and count every line, so faults name the line as it stands in the
  // text.
  for (std::string line; std::getline(in, line);)
    p.line(++number, split_words(line));
  return p.finish();
}

std::vector<sound_recipe> read_description_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened fails before parsing, named by its path.
  if (!in)
    throw description_error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_description(text.str(), path);
}

} // namespace oggwriter
