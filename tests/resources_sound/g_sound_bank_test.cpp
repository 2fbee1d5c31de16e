// The sound bank over real sounds on OpenAL Soft's null backend; a sound
// "ends" in these tests when the test stops it.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <string>

#include <pugixml.hpp>

#include "platform/xc_sound.hpp"
#include "resources/g_sound_bank.hpp"
#include "resources_sound/sound_fixture.hpp"
#include "wait_until.hpp"

namespace VEX_GF {
namespace {

using sound_tests::gain_of;
using sound_tests::tone;

// Builds a sound bank from inline XML over the shared sound fixture and reaches its items through
// the groups.
class SoundBankTest : public sound_tests::SOUND_TEST {
protected:
  void load_bank(const char *xml) {
    ASSERT_TRUE(document.load_string(xml));
    bank.load_xml(document.document_element());
  }

  // Returns null when the group, the item or its loaded sound is missing.
  VEX::XC_SOUND *sound_of(const char *group, const char *name) const {
    const G_SOUND_GROUP *found = bank.find_group(group);
    const G_SOUND_BANK_ITEM *item = found ? found->find(name) : nullptr;
    return item ? item->sound : nullptr;
  }

  // The position in seconds comes from OpenAL's AL_SEC_OFFSET. The sound must be loaded, since the
  // result of sound_of is dereferenced.
  float offset_of(const char *group, const char *name) const {
    float seconds = -1.0f;
    alGetSourcef(sound_of(group, name)->source(), AL_SEC_OFFSET, &seconds);
    return seconds;
  }

  pugi::xml_document document;
  G_SOUND_BANK bank;
};

TEST_F(SoundBankTest, ReadsGroupsOfSoundsAndTheLaterOfEqualNames) {
  load_bank(R"(<bank>
    <group name="fx">
      <sound name="b" path="first.ogg" streamed="1" cnt_buffers="3"/>
      <sound name="a" path="a.ogg" streamed="no" cnt_buffers="2"
             looped="true"/>
      <sound name="b" path="b.ogg" streamed="yes" cnt_buffers="4"/>
    </group>
    <group name="music"><track name="x" path="x.ogg"/></group>
    <group name="old"><s name="y" path="y.ogg"/><s name="z" path="z.ogg"/></group>
    <group name="old"><s name="w" path="w.ogg"/></group>
  </bank>)");
  // The later "old" group replaces the first, so there are three groups and 2 + 1 + 1 = 4 sounds.
  // The element name of a sound (sound, track or s) makes no difference.
  EXPECT_EQ(bank.count(), 3u);
  EXPECT_EQ(bank.count_sounds(), 4u);
  EXPECT_EQ(bank.find_group("nope"), nullptr);
  ASSERT_NE(bank.find_group("old"), nullptr);
  EXPECT_NE(bank.find_group("old")->find("w"), nullptr);
  EXPECT_EQ(bank.find_group("old")->find("y"), nullptr);

  const G_SOUND_GROUP &fx = *bank.find_group("fx");
  EXPECT_EQ(fx.count(), 2u);
  EXPECT_EQ(fx.volume, 1.0f);
  const G_SOUND_BANK_ITEM &a = *fx.find("a");
  const G_SOUND_BANK_ITEM &b = *fx.find("b");
  EXPECT_EQ(a.path, "a.ogg");
  // "no" parses as 0 and "1" or "yes" as 1, and looped="true" becomes 1. Unloaded items hold no
  // sound, and a group's volume starts at 1.
  EXPECT_EQ(a.streamed, 0);
  EXPECT_EQ(a.cnt_buffers, 2);
  EXPECT_EQ(a.looped, 1);
  EXPECT_EQ(b.path, "b.ogg");
  EXPECT_EQ(b.streamed, 1);
  EXPECT_EQ(b.cnt_buffers, 4);
  EXPECT_EQ(b.looped, 0);
  EXPECT_EQ(b.sound, nullptr);
}

TEST_F(SoundBankTest, LoadsPlaysAtTheGroupVolumeAndUnloads) {
  resources.add_file("a.ogg", tone(3.0));
  resources.add_file("b.ogg", tone(0.5, 660.0));
  load_bank(R"(<bank>
    <group name="fx">
      <s name="a" path="a.ogg" streamed="1" cnt_buffers="3"/>
      <s name="b" path="b.ogg" streamed="0" cnt_buffers="2"/>
      <s name="gone" path="gone.ogg" streamed="1" cnt_buffers="1"/>
    </group>
    <group name="idle"><s name="c" path="a.ogg" streamed="1"/></group>
  </bank>)");
  EXPECT_EQ(bank.load("nope"), 0);
  EXPECT_EQ(bank.load("fx"), 1);
  // Loading a loaded group again returns 1 without taking a second reference on a.ogg.
  EXPECT_EQ(bank.load("fx"), 1);
  EXPECT_EQ(resources.references("a.ogg"), 1);
  ASSERT_NE(sound_of("fx", "a"), nullptr);
  EXPECT_EQ(sound_of("fx", "a")->buffer_count(), 3);
  EXPECT_TRUE(sound_of("fx", "a")->whole());
  EXPECT_FALSE(sound_of("fx", "b")->whole());
  // An entry whose file is absent stays without a sound after loading.
  EXPECT_EQ(sound_of("fx", "gone"), nullptr);

  struct CASE {
    const char *group;
    const char *sound;
    int32_t result;
  };
  // play returns -1 for an unknown group, an unknown name, an entry without a sound, and a sound
  // in a group that was never loaded ("idle").
  const CASE cases[] = {{"nope", "a", -1},
                        {"fx", "nope", -1},
                        {"fx", "gone", -1},
                        {"idle", "c", -1},
                        {"fx", "a", 1}};
  for (const CASE &c : cases)
    EXPECT_EQ(bank.play(c.group, c.sound), c.result)
        << c.group << " " << c.sound;
  EXPECT_TRUE(sound_of("fx", "a")->playing());
  EXPECT_EQ(gain_of(sound_of("fx", "a")), 1.0f);

  // Playing again starts over from the beginning.
  ASSERT_TRUE(
      test_support::wait_until([&] { return offset_of("fx", "a") > 0.2f; }));
  const float played = offset_of("fx", "a");
  EXPECT_EQ(bank.play("fx", "a"), 1);
  EXPECT_LT(offset_of("fx", "a"), played);

  EXPECT_EQ(bank.set_volume("nope", 50), -1);
  // The volume is a percentage of the gain: 25 gives 0.25, and a sound started later picks up that
  // gain too.
  EXPECT_EQ(bank.set_volume("fx", 25), 1);
  EXPECT_EQ(gain_of(sound_of("fx", "a")), 0.25f);
  EXPECT_EQ(bank.play_delayed("fx", "b", 0.0f), 1);
  EXPECT_EQ(gain_of(sound_of("fx", "b")), 0.25f);

  // At volume 0 nothing plays.
  sound_of("fx", "b")->stop();
  EXPECT_EQ(bank.set_volume("fx", 0), 1);
  // play still reports success at volume 0, but the sound does not start.
  EXPECT_EQ(bank.play("fx", "b"), 1);
  EXPECT_FALSE(sound_of("fx", "b")->playing());

  EXPECT_NEAR(bank.length("fx", "a"), 3.0f, 0.01f);
  // Length comes from the loaded sound: about 3 s for the three-second tone, and 0 when there is
  // no sound or no group.
  EXPECT_EQ(bank.length("fx", "gone"), 0.0f);
  EXPECT_EQ(bank.length("nope", "a"), 0.0f);

  EXPECT_EQ(bank.unload("nope"), 0);
  EXPECT_EQ(bank.unload("fx"), 1);
  EXPECT_EQ(resources.references("a.ogg"), 0);
  EXPECT_EQ(resources.references("b.ogg"), 0);
  // Unloading hands every reference back and clears the items' sounds, after which play returns -1
  // again.
  EXPECT_EQ(sound_of("fx", "a"), nullptr);
  EXPECT_EQ(bank.play("fx", "a"), -1);
}

TEST_F(SoundBankTest, PlaylistStepsInNameOrderAtMostOncePerPeriod) {
  for (const char *name : {"a", "b", "c"})
    resources.add_file(std::string(name) + ".ogg", tone(3.0));
  load_bank(R"(<bank>
    <group name="list">
      <s name="c" path="c.ogg" streamed="1"/>
      <s name="a" path="a.ogg" streamed="1"/>
      <s name="b" path="b.ogg" streamed="1"/>
    </group>
    <group name="empty"/>
  </bank>)");
  ASSERT_EQ(bank.load("list"), 1);
  // With 0.5 s frames and a 1 s period, the playlist checks on every second update.
  VEX::xcFRAME_DELTA = 0.5f;

  // Which of a, b, c plays ('-' for none), after each of count updates.
  const auto steps = [&](int count) {
    std::string playing;
    for (int i = 0; i < count; ++i) {
      bank.update();
      char now = '-';
      for (const char *name : {"a", "b", "c"})
        if (sound_of("list", name)->is_playing())
          now = name[0];
      playing += now;
    }
    return playing;
  };

  // The playlist orders sounds by name rather than by their order in the document, and it starts
  // the first one at once, so a plays before any update.
  ASSERT_EQ(bank.play_playlist("list", 1.0f), 1);
  EXPECT_EQ(steps(0), "");
  EXPECT_TRUE(sound_of("list", "a")->is_playing());
  // a still plays at the check after one period: nothing changes.
  EXPECT_EQ(steps(4), "aaaa");
  // Each sound that ended is followed at the next check, not before.
  const struct {
    const char *ended;
    const char *then;
  } turns[] = {{"a", "-b"}, {"b", "-c"}, {"c", "-a"}};
  for (const auto &turn : turns) {
    sound_of("list", turn.ended)->stop();
    // The first update after a stop plays nothing, and the next check starts the following name.
    // After c the playlist wraps to a.
    EXPECT_EQ(steps(2), turn.then) << turn.ended << " ended";
  }

  EXPECT_EQ(bank.play_playlist("empty", 2.0f), -1);
  EXPECT_EQ(bank.play_playlist("nope", 2.0f), -1);
  // The failed calls still leave the playlist flag at 1 and store the new period of 2 s.
  EXPECT_EQ(bank.playlist, 1);
  EXPECT_EQ(bank.period, 2.0f);
}

TEST_F(SoundBankTest, ClearingAGroupWhileItsPlaylistRunsIsSafe) {
  for (const char *name : {"a", "b", "c"})
    resources.add_file(std::string(name) + ".ogg", tone(3.0));
  load_bank(R"(<bank><group name="list">
      <s name="a" path="a.ogg" streamed="1"/>
      <s name="b" path="b.ogg" streamed="1"/>
    </group></bank>)");
  ASSERT_EQ(bank.load("list"), 1);
  VEX::xcFRAME_DELTA = 0.5f;
  // With the period equal to one frame, every update is a check.
  ASSERT_EQ(bank.play_playlist("list", 0.5f), 1);
  VEX::XC_SOUND *a = sound_of("list", "a");
  EXPECT_EQ(bank.clear_group("nope"), 0);
  EXPECT_EQ(bank.clear_group("list"), 1);
  EXPECT_EQ(bank.count_sounds(), 0u);
  // Cleared items keep their references.
  EXPECT_EQ(resources.references("a.ogg"), 1);
  a->stop();
  bank.update();
  // The update after clearing neither restarts the stopped sound nor reaches the cleared items.
  EXPECT_FALSE(a->playing());

  // New items: the playlist goes on after the name it remembers.
  pugi::xml_document more;
  ASSERT_TRUE(more.load_string(R"(<group>
      <s name="b" path="b.ogg" streamed="1"/>
      <s name="c" path="c.ogg" streamed="1"/></group>)"));
  // Reading new items into the same group and loading it lets the playlist resume after the
  // remembered name "a", so b starts and c does not.
  bank.find_group("list")->load_xml(more.document_element());
  ASSERT_EQ(bank.load("list"), 1);
  bank.update();
  EXPECT_TRUE(sound_of("list", "b")->is_playing());
  EXPECT_FALSE(sound_of("list", "c")->is_playing());
}

} // namespace
} // namespace VEX_GF
