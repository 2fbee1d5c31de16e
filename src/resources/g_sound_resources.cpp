/*
 * Defines the global sound-resources hook, which stays null until the engine installs one.
 */
#include "resources/g_sound_resources.hpp"

namespace VEX_GF {

G_SOUND_RESOURCES *gSoundResources = nullptr;

} // namespace VEX_GF
