// Level files damaged at random through the description the scene loads
// them with: a level is refused with a reason, or it holds numbers the play
// can add and multiply in 32 bits, and the file the level writer makes of
// it reads back into the same level.
#include <gtest/gtest.h>

#include <sstream>

#include "game/field/level_description.hpp"
#include "game/field/level_file_writer.hpp"
#include "game/field/level_limits.hpp"
#include "hostile_input.hpp"

namespace {

using game::LEVEL_DATA;
using game::LEVEL_DESCRIPTION;

// A valid level for the mutator to damage each round. It has a grid size, star times, available
// pipes, tasks, a starting pipe, a 2x2 obstacle spread over four cells, a final pipe, a lone
// obstacle and a decor, so damage can fall on every kind of value.
const char *const LEVEL =
    "<level fieldWidth='6' fieldHeight='8' scrollingType='2' "
    "percentOfBonusPipesOnTape='30' timeFor2Stars='90' timeFor3Stars='45' "
    "stepOfWaterFlowingOut='1.5'>"
    "<availablePipes pipe1='true' pipe3='true' pipe7='false'/>"
    "<additionalTasks task1='12' task3='7'/>"
    "<cell x='0' y='0' contentType='2' pipeType='4' pipeAngle='180' "
    "pipePartNumber='0' givesMoney='5' isSpecial='true' isDestructible='true' "
    "isStarting='true'/>"
    "<cell x='1' y='2' contentType='1' obstacleType='4' obstacleAngle='0' "
    "obstaclePartNumber='0' givesMoney='0' isSpecial='false' "
    "isDestructible='false'/>"
    "<cell x='1' y='1' contentType='1' obstacleType='4' "
    "obstaclePartNumber='1'/>"
    "<cell x='2' y='1' contentType='1' obstacleType='4' "
    "obstaclePartNumber='2'/>"
    "<cell x='2' y='2' contentType='1' obstacleType='4' "
    "obstaclePartNumber='3'/>"
    "<cell x='3' y='5' contentType='2' pipeType='12' pipeAngle='90' "
    "pipePartNumber='0' isFinal='true'/>"
    "<cell x='5' y='7' contentType='1' obstacleType='7' obstacleAngle='270'/>"
    "<decor type='2' x='1' y='3' offsetX='-2.5' offsetY='4' angle='90'/>"
    "</level>";

// The writer gets a copy, so nothing it does touches the loaded level. Saving with tab indents
// gives text that two writes can compare exactly.
std::string written(const LEVEL_DESCRIPTION &level) {
  LEVEL_DATA copy = level.data();
  pugi::xml_document document;
  game::write_level_document(copy, document);
  std::ostringstream text;
  document.save(text, "\t");
  return text.str();
}

TEST(HostileLevels, DamagedLevelFilesAreRefusedOrPlayableAndWriteBackTheSame) {
  // The fixed seed 41 makes each round's damage repeat from run to run.
  hostile::MUTATOR mutator(41);
  hostile::TALLY tally;
  for (int round = 0; round < hostile::rounds(300); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    tally.time([&] {
      const std::string text = mutator.damage(LEVEL);
      pugi::xml_document document;
      // Text pugixml cannot parse never reaches the level loader, so the round ends here.
      if (!document.load_string(text.c_str()))
        return;
      LEVEL_DESCRIPTION level;
      // The round number serves as the level number. A refusal must come with a reason.
      if (!level.load_document(round, document)) {
        EXPECT_FALSE(level.error().empty());
        return;
      }
      ++tally.accepted;
      const LEVEL_DATA &data = level.data();
      EXPECT_TRUE(game::level_number_fault(data).empty());
      EXPECT_LE(data.timeFor2Stars, game::MAX_STAR_SECONDS);
      EXPECT_GE(data.timeFor3Stars, 1);
      // The scene's own sums.
      EXPECT_GE(level.special_money_total(), 0);
      // Star seconds times 2000 must fit in 32 bits. For example, timeFor3Stars of 1073742 gives
      // 2147484000, which is past INT32_MAX 2147483647.
      EXPECT_LT(int64_t(2) * 1000 * data.timeFor3Stars, int64_t(INT32_MAX));

      // Write, read back, write again: the second text must equal the first, so anything the
      // writer drops or changes shows up as a difference.
      const std::string first = written(level);
      pugi::xml_document again;
      ASSERT_TRUE(again.load_string(first.c_str()));
      LEVEL_DESCRIPTION reread;
      ASSERT_TRUE(reread.load_document(round, again)) << reread.error();
      EXPECT_EQ(written(reread), first) << text;
      // Both calls run on the accepted level to exercise it. The generator hands out 0, 1, 2 and
      // so on instead of random numbers.
      level.hide_special_pipes();
      int draws = 0;
      level.randomize_obstacle_angles([&draws] { return draws++; });
    });
  }
  // Prints the tally gathered over all rounds under this label.
  tally.print("level files");
}

} // namespace
