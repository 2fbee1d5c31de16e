// The game's identity from game.xml (company, product, version, copyright)
// and the per-user folder derived from it, where Settings.xml, players.xml
// and the statistics live.
//
// The folder is the platform's per-user folder for the company and product,
// named from their UTF-8 text (never cut to bytes, which could yield '/' or
// NUL). When the platform can give none, every per-user file is left alone
// and the player is told once. Main thread only.
#pragma once

#include <string>

namespace game {

std::wstring get_company();
std::wstring get_product();
std::wstring get_version();
std::wstring get_copyright();

// "<per-user data>/<company>/<product>/", created with mode 0700; empty when
// it cannot be had.
std::string get_settings_folder();

// Loads the game's configuration and switches the engine's letterbox on
// whatever happens; then reads the four texts from the document of that
// resource name (false when it is missing). Nothing of the per-user folder
// is read here: the game takes the folder's lock before it reads
// Settings.xml there.
bool load_game_info(const std::string &resource_name);
// Empties the four texts.
void release_game_info();

} // namespace game
