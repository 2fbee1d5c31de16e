// Reads the sound description text (the format is in README.md beside this
// file) into sound recipes.
//
// Every fault is a description_error whose text starts with "source:line:",
// so a data build stops on the first bad line and says where it is. Numbers
// are read the same whatever the user's locale.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "oggwriter/sound_recipe.hpp"

namespace oggwriter {

class description_error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// `source` names the text in error messages (usually its file name).
std::vector<sound_recipe> parse_description(const std::string &text,
                                            const std::string &source);

std::vector<sound_recipe> read_description_file(const std::string &path);

// Frequency of a note name such as "A4", "C#5" or "Eb3" (A4 = 440 Hz, equal
// temperament); 0 when the text is not a note name.
double note_frequency(const std::string &name);

} // namespace oggwriter
