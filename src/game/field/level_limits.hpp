// The numbers a level may hold and still be played: the scene multiplies the
// star times by 1000 and by 2, scales each frame's water by the step and
// adds coins and the bonus share to the player's, all in 32 bits. A level
// file beyond these limits is refused whole, with a message that names the
// value, rather than played with arithmetic that wraps.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class LEVEL_DATA;

constexpr int32_t MAX_STAR_SECONDS = 24 * 60 * 60;
constexpr float MAX_WATER_STEP = 100.0f;
constexpr int32_t MAX_CELL_MONEY = 100000;

// Empty when every number is within its limit; otherwise what is wrong,
// as the end of a sentence that starts with the file's name ("gives ...").
std::string level_number_fault(const LEVEL_DATA &data);

} // namespace game
