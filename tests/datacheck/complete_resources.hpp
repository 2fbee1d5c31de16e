// A small Resources folder that holds exactly what the data check requires:
// tiny pictures, atlases of flat cells at the required sizes, one-glyph-set
// fonts, short tones, the protected configuration archive. The tests break
// copies of it one piece at a time.
#pragma once

#include <map>
#include <string>

namespace datacheck_tests {

// The text of strings.xml's one row; every font holds its characters.
constexpr const char *STRING_TEXT = "Hé!";
constexpr const char *PASSWORD = "fixture-secret";

// Writes the folder `start_folder`/Resources.
void write_complete_resources(const std::string &start_folder);

// Writes a flat PNG picture of that size to `path`.
void write_picture(const std::string &path, int width, int height);

// Writes its configuration archive again: every required key 1, except the
// keys given.
void write_config_archive(const std::string &start_folder,
                          const std::map<std::string, std::string> &values);

} // namespace datacheck_tests
