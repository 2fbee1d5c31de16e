// Starting SDL's subsystems: every start of ours, the game's window and the
// tests' events, goes through here.
#pragma once

#include <cstdint>

namespace VEX {

// SDL_InitSubSystem(flags) == 0. In a build with the leak check, the blocks
// allocated on this thread while they start are left out of the check at
// exit: src/platform/leak_check.cpp says why and what that can hide.
bool start_sdl_subsystems(uint32_t flags);

} // namespace VEX
