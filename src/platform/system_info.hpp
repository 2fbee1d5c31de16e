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

// The user's locale as the environment names it (LC_ALL, then LC_MESSAGES,
// then LANG, as the C library looks them up), or "no locale" when none is
// set.
std::string locale_name();

// Desktops on Linux have no common way to set their picture: always false,
// as when the system refuses, and nothing changes.
bool set_wallpaper(const std::string &path);

} // namespace VEX
