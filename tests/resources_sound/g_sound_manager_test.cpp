// The sound manager over real sounds on OpenAL Soft's null backend. No audio
// thread runs, so a sound's playing flag changes only through play and stop,
// and the timelines below are exact.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <string>

#include "resources/g_sound_manager.hpp"
#include "resources_sound/sound_fixture.hpp"
#include "wait_until.hpp"

namespace VEX_GF {
namespace {

using sound_tests::gain_of;
using sound_tests::tone;

class SoundManagerTest : public sound_tests::SOUND_TEST {
protected:
  // Lists the sounds (each entry a line of attributes) under "sounds.xml"
  // and loads it.
  void load_list(const std::string &entries) {
    resources.add_file("sounds.xml", "<sounds>" + entries + "</sounds>");
    ASSERT_TRUE(manager.load("sounds.xml"));
  }

  // 'T' or 'F' for the name's playing flag after each of count updates.
  std::string timeline(const std::string &name, int count) {
    std::string states;
    for (int i = 0; i < count; ++i) {
      manager.update();
      states += manager.is_playing(name) ? 'T' : 'F';
    }
    return states;
  }

  G_SOUND_MANAGER manager;
};

TEST_F(SoundManagerTest, ReadsCompleteEntriesAndTheFirstOfEachName) {
  resources.add_file("click.ogg", tone(0.2));
  resources.add_file("theme.ogg", tone(0.2, 330.0));
  resources.add_file("broken.ogg", std::string("OggS but not really"));
  load_list(R"(
    <sound name="click" path="click.ogg" buffcount="3" streamed="false"/>
    <track name="theme" path="theme.ogg" buffcount="2" streamed="true"
           music="yes"/>
    <!-- entries lacking a required attribute -->
    <sound name="no_count" path="click.ogg" streamed="false"/>
    <sound path="click.ogg" buffcount="1" streamed="false"/>
    <sound name="no_path" buffcount="1" streamed="false"/>
    <sound name="no_streamed" path="click.ogg" buffcount="1"/>
    <sound name="click" path="theme.ogg" buffcount="1" streamed="true"
           music="1"/>
    <sound name="missing" path="missing.ogg" buffcount="1" streamed="0"/>
    <sound name="broken" path="broken.ogg" buffcount="1" streamed="1"/>)");
  EXPECT_EQ(manager.list_name(), "sounds.xml");

  for (const char *name : {"click", "theme", "missing", "broken"})
    EXPECT_TRUE(manager.has_sound(name)) << name;
  for (const char *name : {"no_count", "no_path", "no_streamed", ""})
    EXPECT_FALSE(manager.has_sound(name)) << name;

  // The first "click" holds click.ogg, decoded while playing, with its count;
  // the second took nothing.
  ASSERT_NE(manager.find("click"), nullptr);
  EXPECT_FALSE(manager.find("click")->whole());
  EXPECT_EQ(manager.find("click")->buffer_count(), 3);
  EXPECT_EQ(resources.references("click.ogg"), 1);
  EXPECT_EQ(resources.references("theme.ogg"), 1);
  ASSERT_NE(manager.find("theme"), nullptr);
  EXPECT_TRUE(manager.find("theme")->whole());

  // Known but silent.
  for (const char *name : {"missing", "broken"}) {
    EXPECT_EQ(manager.find(name), nullptr);
    manager.play(name, true, 0, 0);
    EXPECT_FALSE(manager.is_playing(name));
  }

  // The second "click" did not make it music either.
  manager.play("click", false, 0, 0);
  manager.play("theme", true, 0, 0);
  manager.set_music_volume(0.75f);
  EXPECT_EQ(gain_of(manager.find("click")), 0.5f);
  EXPECT_EQ(gain_of(manager.find("theme")), 0.75f);
}

// A deleted sound, or one that is not Ogg Vorbis, used to play silence
// without a word. Each file is told once by its name, however many entries
// list it and however often they are played; a sound that loads is not.
TEST_F(SoundManagerTest, AMissingOrUnreadableSoundIsToldOnceByItsFile) {
  std::vector<std::string> told;
  resources.manager().set_missing_file_teller(
      [&](const std::string &name) { told.push_back(name); });
  resources.add_file("click.ogg", tone(0.2));
  resources.add_file("broken.ogg", std::string("OggS but not really"));
  load_list(R"(
    <sound name="click" path="click.ogg" buffcount="2" streamed="true"/>
    <sound name="missing" path="missing.ogg" buffcount="2" streamed="true"/>
    <sound name="broken" path="broken.ogg" buffcount="2" streamed="false"/>
    <sound name="missing_too" path="missing.ogg" buffcount="2"
           streamed="false" music="true"/>)");
  for (int round = 0; round < 3; ++round)
    for (const char *name : {"click", "missing", "broken", "missing_too"}) {
      manager.play(name, false, 0, 0);
      manager.stop(name);
    }
  EXPECT_EQ(told, (std::vector<std::string>{"missing.ogg", "broken.ogg"}));
}

TEST_F(SoundManagerTest, StreamedTrueDecodesTheSoundWhole) {
  const char *const values[] = {"1", "t",     "T",  "y", "Y", "true",
                                "0", "false", "no", "n", "",  "maybe"};
  std::string entries;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "s" + std::to_string(i);
    resources.add_file(name + ".ogg", tone(0.05));
    entries += "<s name='" + name + "' path='" + name +
               ".ogg' buffcount='2' streamed='" + values[i] + "'/>";
  }
  load_list(entries);
  for (int i = 0; i < 12; ++i) {
    ASSERT_NE(manager.find("s" + std::to_string(i)), nullptr);
    EXPECT_EQ(manager.find("s" + std::to_string(i))->whole(), i < 6)
        << "streamed='" << values[i] << "'";
  }
}

TEST_F(SoundManagerTest, AListThatCannotBeReadLeavesNothingKnownOrHeld) {
  resources.add_file("click.ogg", tone(0.1));
  resources.add_file("not_xml.xml", std::string("<sounds><sound"));
  resources.add_file("other_root.xml",
                     std::string("<list><s name='click' path='click.ogg' "
                                 "buffcount='1' streamed='1'/></list>"));
  for (const char *list : {"absent.xml", "not_xml.xml", "other_root.xml"}) {
    SCOPED_TRACE(list);
    EXPECT_FALSE(manager.load(list));
    EXPECT_EQ(manager.list_name(), list);
    EXPECT_EQ(resources.references(list), 0);
  }
  EXPECT_FALSE(manager.has_sound("click"));
  EXPECT_EQ(resources.references("click.ogg"), 0);

  // Plays of unknown names do nothing, yet a cycled one leaves a record whose
  // steps do nothing either.
  manager.play("click", true, 0.5f, 0.25f);
  EXPECT_FALSE(manager.is_playing("click"));
  ASSERT_NE(manager.cycle("click"), nullptr);
  EXPECT_EQ(timeline("click", 12), "FFFFFFFFFFFF");
  EXPECT_EQ(manager.cycle("click")->active, 1);
}

TEST_F(SoundManagerTest, CycleSoundsThenRestsThenStartsAgainUntilStopped) {
  resources.add_file("water.ogg", tone(2.0));
  load_list(R"(<s name="water" path="water.ogg" buffcount="2"
                  streamed="true"/>)");
  manager.play("water", true, 0.5f, 0.25f);
  ASSERT_TRUE(manager.is_playing("water"));
  EXPECT_TRUE(manager.find("water")->looping());
  // Frames of 1/8 s: the phase begins at the first update, the sound stops
  // once 0.5 s have passed since then, rests 0.25 s and is played again; the
  // new sounding phase begins at the update after that play.
  EXPECT_EQ(timeline("water", 19), "TTTTFFTTTTTFFTTTTTF");
  EXPECT_EQ(manager.clock(), 19 * 0.125);
  const VEX::XS_SOUND_CYCLE *cycle = manager.cycle("water");
  ASSERT_NE(cycle, nullptr);
  EXPECT_EQ(cycle->pausing, 1);

  // Stopped while resting: no restart follows, and the record stays.
  manager.stop("water");
  EXPECT_EQ(timeline("water", 10), "FFFFFFFFFF");
  EXPECT_EQ(manager.cycle("water"), cycle);
  EXPECT_EQ(cycle->active, 0);
  EXPECT_EQ(cycle->phase_start, 0.0f);

  // A later cycled play reuses the record with the new times.
  manager.play("water", true, 0.25f, 0.125f);
  EXPECT_EQ(manager.cycle("water"), cycle);
  EXPECT_EQ(timeline("water", 8), "TTFTTTFT");
}

TEST_F(SoundManagerTest, OnlyALoopedPlayWithBothTimesMakesOrChangesACycle) {
  resources.add_file("loop.ogg", tone(1.0));
  load_list(R"(<s name="loop" path="loop.ogg" buffcount="2"
                  streamed="true"/>)");
  manager.play("loop", true, 2.0f, 0.0f);
  EXPECT_EQ(manager.cycle("loop"), nullptr);
  EXPECT_TRUE(manager.find("loop")->looping());
  EXPECT_EQ(timeline("loop", 30), std::string(30, 'T'));

  manager.play("loop", true, 1.0f, 1.0f);
  const VEX::XS_SOUND_CYCLE before = *manager.cycle("loop");
  manager.play("loop", false, 3.0f, 3.0f);
  manager.play("loop", true, 0.0f, 3.0f);
  const VEX::XS_SOUND_CYCLE *after = manager.cycle("loop");
  EXPECT_EQ(after->play_seconds, before.play_seconds);
  EXPECT_EQ(after->pause_seconds, before.pause_seconds);
  EXPECT_EQ(after->active, 1);
}

TEST_F(SoundManagerTest, VolumesAndMute) {
  resources.add_file("music.ogg", tone(1.0));
  resources.add_file("effect.ogg", tone(1.0, 880.0));
  resources.add_file("later.ogg", tone(1.0, 660.0));
  load_list(R"(
    <s name="music" path="music.ogg" buffcount="2" streamed="1" music="t"/>
    <s name="effect" path="effect.ogg" buffcount="2" streamed="1"
       music="false"/>
    <s name="later" path="later.ogg" buffcount="2" streamed="1"/>)");
  VEX::XC_SOUND *const music = manager.find("music");
  VEX::XC_SOUND *const effect = manager.find("effect");
  VEX::XC_SOUND *const later = manager.find("later");
  manager.play("music", true, 0, 0);
  manager.play("effect", false, 0, 0);
  EXPECT_EQ(gain_of(music), 0.5f);
  EXPECT_EQ(gain_of(effect), 0.5f);

  manager.set_music_volume(0.75f);
  manager.set_sound_volume(0.25f);
  EXPECT_EQ(gain_of(music), 0.75f);
  EXPECT_EQ(gain_of(effect), 0.25f);
  // A sound that holds no source gets its gain when it plays.
  EXPECT_EQ(gain_of(later), -1.0f);
  manager.play("later", false, 0, 0);
  EXPECT_EQ(gain_of(later), 0.25f);

  // Muted: every gain 0, a sound started now too; volumes given meanwhile
  // are lost, and unmuting brings back the ones from before.
  manager.set_mute(true);
  EXPECT_TRUE(manager.muted());
  manager.stop("later");
  manager.play("later", false, 0, 0);
  EXPECT_EQ(gain_of(music), 0.0f);
  EXPECT_EQ(gain_of(effect), 0.0f);
  EXPECT_EQ(gain_of(later), 0.0f);
  manager.set_music_volume(1.0f);
  manager.set_sound_volume(1.0f);
  EXPECT_EQ(gain_of(music), 0.0f);
  EXPECT_EQ(manager.music_volume(), 0.75f);
  manager.set_mute(false);
  EXPECT_EQ(gain_of(music), 0.75f);
  EXPECT_EQ(gain_of(effect), 0.25f);
  EXPECT_EQ(gain_of(later), 0.25f);

  // Gains outside 0 to 1 are brought into it.
  manager.set_music_volume(2.5f);
  manager.set_sound_volume(-1.0f);
  EXPECT_EQ(gain_of(music), 1.0f);
  EXPECT_EQ(gain_of(effect), 0.0f);
  EXPECT_TRUE(manager.is_playing("effect"));
}

TEST_F(SoundManagerTest, PlayingAPlayingSoundKeepsItGoing) {
  resources.add_file("theme.ogg", tone(3.0));
  load_list(R"(<s name="theme" path="theme.ogg" buffcount="2"
                  streamed="1" music="1"/>)");
  manager.play("theme", false, 0, 0);
  VEX::XC_SOUND *const theme = manager.find("theme");
  // The seconds played from the two buffers queued at the start, which
  // nothing unqueues here: the offset only grows unless the sound restarts.
  const auto offset = [theme] {
    float seconds = -1.0f;
    alGetSourcef(theme->source(), AL_SEC_OFFSET, &seconds);
    return seconds;
  };
  ASSERT_TRUE(test_support::wait_until([&] { return offset() > 0.2f; }));
  const float played = offset();
  manager.set_mute(true);
  manager.play("theme", true, 0, 0);
  EXPECT_TRUE(theme->looping());
  EXPECT_EQ(gain_of(theme), 0.0f);
  // Restarting would have rewound the source to its beginning.
  EXPECT_GE(offset(), played);
}

TEST_F(SoundManagerTest, ReleasingHandsEverythingBack) {
  resources.add_file("a.ogg", tone(0.1));
  resources.add_file("b.ogg", tone(0.1));
  {
    G_SOUND_MANAGER local;
    resources.add_file("list.xml",
                       std::string("<sounds>"
                                   "<s name='a' path='a.ogg' buffcount='1' "
                                   "streamed='1'/>"
                                   "<s name='b' path='b.ogg' buffcount='1' "
                                   "streamed='1'/>"
                                   "<s name='gone' path='gone.ogg' "
                                   "buffcount='1' streamed='1'/>"
                                   "</sounds>"));
    ASSERT_TRUE(local.load("list.xml"));
    EXPECT_EQ(resources.references("list.xml"), 1);
    // Loading the list again hands the first hold back.
    ASSERT_TRUE(local.load("list.xml"));
    EXPECT_EQ(resources.references("list.xml"), 1);
    EXPECT_EQ(resources.references("a.ogg"), 1);
    local.play("a", true, 0, 0);

    local.release_all();
    local.release_all();
    EXPECT_EQ(resources.references("a.ogg"), 0);
    EXPECT_EQ(resources.references("b.ogg"), 0);
    // The names stay known; no released sound is reached any more.
    EXPECT_TRUE(local.has_sound("a"));
    EXPECT_TRUE(local.has_sound("gone"));
    EXPECT_EQ(local.find("a"), nullptr);
    local.play("a", false, 0, 0);
    local.set_music_volume(1.0f);
    local.set_mute(true);
    EXPECT_FALSE(local.is_playing("a"));
    EXPECT_EQ(resources.references("list.xml"), 1);
  }
  EXPECT_EQ(resources.references("list.xml"), 0);
}

TEST_F(SoundManagerTest, TheOneManagerStartsAtHalfVolumeUnmuted) {
  G_SOUND_MANAGER *one = fGetSoundManager();
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one, fGetSoundManager());
  EXPECT_EQ(one->music_volume(), 0.5f);
  EXPECT_EQ(one->sound_volume(), 0.5f);
  EXPECT_FALSE(one->muted());
  EXPECT_EQ(one->clock(), 0.0);
  EXPECT_TRUE(one->list_name().empty());
}

} // namespace
} // namespace VEX_GF
