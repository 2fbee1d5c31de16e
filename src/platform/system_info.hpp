// Small questions to the system: memory, the user's locale, the desktop
// picture. None of them needs a window.
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

// Bytes of the process resident in memory; 0 when it cannot be told.
uint64_t working_set_bytes();

// Megabytes of physical memory not in use: total x (1 - load / 100), the
// load in whole percent, truncated. 0 when it cannot be told.
int32_t free_memory_mb();
// The same rule from the total and available amounts in kilobytes.
int32_t free_memory_mb_of(uint64_t total_kb, uint64_t available_kb);

// The engine never asks the system for a locale: always "no locale".
std::string locale_name();

// Desktops on Linux have no common way to set their picture: always false,
// as when the system refuses, and nothing changes.
bool set_wallpaper(const std::string &path);

// Opens a file or folder with the desktop's chosen program, or a web page in
// the browser: xdg-open started with an argument vector, never through a
// shell. Only existing files and folders and http or https addresses are
// opened; Windows programs (.exe, .bat, .com) never. True when xdg-open was
// started; it is not waited for.
bool shell_open(const std::string &path);
// Whether shell_open would hand this path to xdg-open.
bool shell_openable(const std::string &path);

} // namespace VEX
