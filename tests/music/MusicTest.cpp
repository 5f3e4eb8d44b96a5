// Music over the fake sound device: handles, the guard, and the module's own play records.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Music/Music.h"
#include "support/FakeAudio.h"

namespace Music {
namespace {

using Op = FakeAudio::Op;

constexpr const char* kTitle = "sound/korvex_titlescreen.mid";
constexpr const char* kDance = "sound/korvex_dance.mid";
constexpr const char* kLine = "sound/linemade.wav";
constexpr const char* kTick = "sound/countdown_secs.wav";
constexpr const char* kMissing = "sound/no_such_file.wav";

// Each test installs its own FakeAudio, so Music starts over without a device started or a handle
// loaded.
class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallAudioBackend(audio); }

  // Starts the device and loads the title and dance songs and the line and tick sounds, each 1
  // and 2 in its own table.
  void StartWithTwoOfEach() {
    ASSERT_TRUE(InitMusic());
    ASSERT_EQ(LoadSong(kTitle), 1u);
    ASSERT_EQ(LoadSong(kDance), 2u);
    ASSERT_EQ(LoadSound(kLine), 1u);
    ASSERT_EQ(LoadSound(kTick), 2u);
    // Clears the record of calls, so each test sees only the calls its own steps make.
    audio.calls.clear();
  }

  // These give the fake's ids for a file, which need not equal Music's handles.
  FakeAudio::SongId Title() const { return audio.SongFrom(kTitle); }
  FakeAudio::SongId Dance() const { return audio.SongFrom(kDance); }
  FakeAudio::SampleId Line() const { return audio.SampleFrom(kLine); }
  FakeAudio::SampleId Tick() const { return audio.SampleFrom(kTick); }

  FakeAudio audio;
};

// --- Loading and handle numbering

TEST_F(MusicTest, LoadsAnswerZeroBeforeInitAndAfterAFailedInit) {
  EXPECT_EQ(LoadSong(kTitle), 0u);
  EXPECT_EQ(LoadSound(kLine), 0u);

  // Makes InitMusic fail on the fake, so that Music is left not started.
  audio.deviceAvailable = false;
  EXPECT_FALSE(InitMusic());
  EXPECT_EQ(LoadSong(kTitle), 0u);
  EXPECT_EQ(LoadSound(kLine), 0u);

  // The zero answers come from Music itself: no load ever reached the device.
  EXPECT_EQ(audio.Count(Op::LoadSong), 0u);
  EXPECT_EQ(audio.Count(Op::LoadSample), 0u);
}

TEST_F(MusicTest, SongsAndSoundsAreNumberedSeparatelyFromOneAndAFailedLoadUsesNoNumber) {
  ASSERT_TRUE(InitMusic());
  EXPECT_EQ(LoadSound(kLine), 1u);
  EXPECT_EQ(LoadSong(kTitle), 1u);
  // A failed load takes no number, so the dance song below still gets 2, and the tick sound gets 2
  // as well.
  EXPECT_EQ(LoadSong(kMissing), 0u);
  EXPECT_EQ(LoadSound(kMissing), 0u);
  EXPECT_EQ(LoadSong(kDance), 2u);
  EXPECT_EQ(LoadSound(kTick), 2u);

  // Each handle reaches the file it was loaded from.
  PlaySong(2, true);
  EXPECT_EQ(audio.CurrentSong(), Dance());
  PlaySound(2, false);
  EXPECT_EQ(audio.ChannelsPlaying(Tick()).size(), 1u);
  EXPECT_TRUE(audio.ChannelsPlaying(Line()).empty());
}

// Installing a device resets Music: the handles loaded before are gone, and nothing reaches either
// device until InitMusic runs on the new one.
TEST_F(MusicTest, InstallingAnotherDeviceStartsOver) {
  StartWithTwoOfEach();
  FakeAudio other;
  InstallAudioBackend(other);

  PlaySong(1, true);
  PlaySound(1, false);
  EXPECT_EQ(LoadSong(kTitle), 0u) << "not started on the new device";
  EXPECT_TRUE(other.calls.empty());
  EXPECT_TRUE(audio.calls.empty());

  ASSERT_TRUE(InitMusic());
  // Numbering starts again at 1 on the new device.
  EXPECT_EQ(LoadSong(kDance), 1u);
}

// The fake is destroyed at the end of the block while it is still installed; later calls must
// neither reach it nor start Music.
TEST_F(MusicTest, ADeviceThatGoesWhileInstalledLeavesMusicSilent) {
  {
    FakeAudio shortLived;
    InstallAudioBackend(shortLived);
    ASSERT_TRUE(InitMusic());
    ASSERT_EQ(LoadSong(kTitle), 1u);
  }
  PlaySong(1, true);  // must not reach the device that is gone
  EXPECT_FALSE(InitMusic());
  EXPECT_EQ(LoadSong(kTitle), 0u);
}

// --- The guard: started, handle in 1..length, slot not empty

struct GuardedCall {
  const char* name;
  std::function<void(uint32_t handle)> call;
};

// Each operation that takes a handle, with a fixed second argument; the tests run each one alone
// and check the calls it made.
const std::vector<GuardedCall> kGuardedCalls = {
    {"PlaySong", [](uint32_t h) { PlaySong(h, true); }},
    {"StopSong", [](uint32_t h) { StopSong(h); }},
    {"PauseSong", [](uint32_t h) { PauseSong(h, true); }},
    {"SetSongVolume", [](uint32_t h) { SetSongVolume(h, 100); }},
    {"PlaySound", [](uint32_t h) { PlaySound(h, false); }},
    {"StopSound", [](uint32_t h) { StopSound(h); }},
    {"SetSoundVolume", [](uint32_t h) { SetSoundVolume(h, 100); }},
};

TEST_F(MusicTest, HandlesOutsideTheTablesReachNothing) {
  StartWithTwoOfEach();
  // 0 is below the tables, 3 is one past the two loaded, and 0xFFFFFFFF checks that the range test
  // does not overflow.
  for (const uint32_t handle : {0u, 3u, 0xFFFFFFFFu}) {
    for (const GuardedCall& guarded : kGuardedCalls) {
      guarded.call(handle);
      EXPECT_TRUE(audio.calls.empty()) << guarded.name << "(" << handle << ")";
      audio.calls.clear();
    }
  }
}

// A failed restart leaves Music not started, so handle 1, loaded before, is refused even though
// its slot was filled.
TEST_F(MusicTest, AfterAFailedRestartLoadedHandlesReachNothing) {
  StartWithTwoOfEach();
  PlaySong(1, true);
  PlaySound(1, true);
  audio.calls.clear();

  audio.deviceAvailable = false;
  ASSERT_FALSE(InitMusic());
  // Drops whatever the failed InitMusic recorded, so only the guarded calls are checked.
  audio.calls.clear();
  for (const GuardedCall& guarded : kGuardedCalls) {
    guarded.call(1);
    EXPECT_TRUE(audio.calls.empty()) << guarded.name;
    audio.calls.clear();
  }
}

// Music not started, over a device that is open and would load and play whatever reached it:
// no load and no operation on a handle may get through.
TEST_F(MusicTest, NothingIsCalledBeforeInit) {
  ASSERT_TRUE(InitMusic());
  InstallAudioBackend(audio);  // Music starts over, uninitialised; the device stays open
  audio.calls.clear();

  EXPECT_EQ(LoadSong(kTitle), 0u);
  EXPECT_EQ(LoadSound(kLine), 0u);
  for (const GuardedCall& guarded : kGuardedCalls) guarded.call(1);
  EXPECT_TRUE(audio.calls.empty());
}

// --- Songs: the module's own playing record

TEST_F(MusicTest, PlayingAPlayingSongStopsAndRestartsIt) {
  StartWithTwoOfEach();
  PlaySong(1, true);
  // `true` is the looping flag of the play.
  EXPECT_EQ(audio.calls, (std::vector<FakeAudio::Call>{{Op::PlaySong, Title(), true}}));

  audio.calls.clear();
  PlaySong(1, false);
  // A second play of the song becomes a stop and then a fresh play. The fake counts two plays, and
  // looping takes the latest flag.
  EXPECT_EQ(audio.calls, (std::vector<FakeAudio::Call>{{Op::StopSong, Title(), 0}, {Op::PlaySong, Title(), false}}));
  EXPECT_EQ(audio.SongState(Title()).plays, 2u);
  EXPECT_FALSE(audio.SongState(Title()).looping);
}

TEST_F(MusicTest, StopSongStopsOnlyAPlayingSong) {
  StartWithTwoOfEach();
  StopSong(1);
  EXPECT_EQ(audio.Count(Op::StopSong), 0u) << "never played";

  PlaySong(1, true);
  StopSong(1);
  // The first stop clears Music's record of the song, so the second stop reaches nothing.
  // CurrentSong 0 means that no song holds the stream.
  StopSong(1);
  EXPECT_EQ(audio.Count(Op::StopSong, Title()), 1u);
  EXPECT_EQ(audio.CurrentSong(), 0u);
}

TEST_F(MusicTest, PauseActsOnlyOnAPlayingSongAndKeepsItPlaying) {
  StartWithTwoOfEach();
  // These calls are on a song that never played or was stopped, so none reaches the device.
  PauseSong(1, true);
  PlaySong(2, true);
  StopSong(2);
  PauseSong(2, false);
  EXPECT_EQ(audio.Count(Op::PauseSong), 0u);
  EXPECT_EQ(audio.CurrentSong(), 0u) << "resuming a stopped song must not start it";

  PlaySong(1, true);
  PauseSong(1, true);
  EXPECT_FALSE(audio.SongAudible(Title()));
  PauseSong(1, false);
  EXPECT_TRUE(audio.SongAudible(Title()));

  // Pausing keeps the song in Music's playing record, which is why the stop below still goes
  // through.
  PauseSong(1, true);
  StopSong(1);
  EXPECT_EQ(audio.Count(Op::StopSong, Title()), 1u) << "a paused song is still playing, so it can be stopped";
}

TEST_F(MusicTest, SongVolumeIsSetOnlyWhilePlayingSoAVolumeSetBeforeAPlayIsLost) {
  StartWithTwoOfEach();
  SetSongVolume(1, 20);
  PlaySong(1, true);
  EXPECT_EQ(audio.Count(Op::SetSongVolume), 0u);
  // The volume set before the play was dropped, so the fake's default of 255 stays.
  EXPECT_EQ(audio.SongState(Title()).volume, 255u);

  StopSong(1);
  SetSongVolume(1, 40);
  EXPECT_EQ(audio.Count(Op::SetSongVolume), 0u) << "stopped";
}

// --- Volumes: 0..255, larger taken as 255

struct VolumeCase {
  uint32_t asked;
  uint32_t set;
};

// Each pair is the volume asked for and the volume the device receives: values up to 255 pass
// unchanged, and anything larger, up to the 32-bit maximum, becomes 255.
const VolumeCase kVolumes[] = {{0, 0}, {1, 1}, {60, 60}, {255, 255}, {256, 255}, {300, 255}, {0xFFFFFFFF, 255}};

TEST_F(MusicTest, VolumesAbove255AreTakenAs255) {
  StartWithTwoOfEach();
  PlaySong(1, true);
  PlaySound(1, true);
  for (const VolumeCase& volume : kVolumes) {
    audio.calls.clear();
    SetSongVolume(1, volume.asked);
    SetSoundVolume(1, volume.asked);
    // The song call comes first and the sound call second, matching the order of the calls above.
    ASSERT_EQ(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0].value, volume.set) << "song, asked " << volume.asked;
    EXPECT_EQ(audio.calls[1].value, volume.set) << "sound, asked " << volume.asked;
  }
}

// --- Sounds: one play of a sound at a time, different sounds together

TEST_F(MusicTest, ASoundNeverOverlapsItselfButTwoSoundsPlayTogether) {
  StartWithTwoOfEach();
  PlaySound(1, false);
  const std::vector<int> first = audio.ChannelsPlaying(Line());
  PlaySound(2, false);
  // Playing the line sound again cuts off its earlier play, so one channel holds it, now looping,
  // beside the tick.
  PlaySound(1, true);

  ASSERT_EQ(first.size(), 1u);
  const std::vector<int> line = audio.ChannelsPlaying(Line());
  const std::vector<int> tick = audio.ChannelsPlaying(Tick());
  ASSERT_EQ(line.size(), 1u) << "the earlier play is cut off";
  ASSERT_EQ(tick.size(), 1u);
  EXPECT_NE(line[0], tick[0]);
  EXPECT_TRUE(audio.ChannelState(line[0]).looping) << "the latest play";
}

TEST_F(MusicTest, SoundVolumeActsOnlyOnTheLatestPlay) {
  StartWithTwoOfEach();
  SetSoundVolume(1, 10);
  EXPECT_EQ(audio.Count(Op::SetChannelVolume), 0u) << "before the first play";

  PlaySound(1, false);
  const int earlier = audio.ChannelsPlaying(Line()).at(0);
  // The fake ends the channel as if the sound had run out. Music is not told, so it still holds
  // that channel for the line sound.
  audio.EndChannel(earlier);  // ended by itself: Music still counts it as playing
  // The tick is given the channel that was freed.
  PlaySound(2, false);        // takes over the channel
  // Replaying the line sound stops its old play first. The checks below show that this must not
  // cut the tick, which now owns that channel.
  PlaySound(1, false);
  SetSoundVolume(1, 85);

  const std::vector<int> line = audio.ChannelsPlaying(Line());
  const std::vector<int> tick = audio.ChannelsPlaying(Tick());
  ASSERT_EQ(line.size(), 1u);
  ASSERT_EQ(tick.size(), 1u) << "stopping the ended play must not cut the sound now on its channel";
  EXPECT_EQ(audio.ChannelState(line[0]).volume, 85u);
  EXPECT_EQ(audio.ChannelState(tick[0]).volume, 255u);
}

TEST_F(MusicTest, StopSoundStopsOnlyAPlayingSound) {
  StartWithTwoOfEach();
  StopSound(1);
  EXPECT_EQ(audio.Count(Op::StopChannel), 0u);

  PlaySound(1, true);
  PlaySound(2, true);
  StopSound(1);
  StopSound(1);
  EXPECT_EQ(audio.Count(Op::StopChannel), 1u);
  EXPECT_TRUE(audio.ChannelsPlaying(Line()).empty());
  EXPECT_EQ(audio.ChannelsPlaying(Tick()).size(), 1u);
}

TEST_F(MusicTest, APlayWithoutAChannelStillCountsAsPlaying) {
  StartWithTwoOfEach();
  std::vector<uint32_t> sounds;
  // With the two sounds from the setup, these are kChannels more handles, one for each channel;
  // playing them all fills every channel.
  for (int i = 0; i < FakeAudio::kChannels; ++i) sounds.push_back(LoadSound(kLine));
  for (uint32_t sound : sounds) PlaySound(sound, true);

  // The fake has no free channel, so the play gets channel -1. Music still records the play and
  // passes -1 on, and the check of every channel shows that no playing sound was stopped.
  PlaySound(1, false);  // every channel is busy
  audio.calls.clear();
  SetSoundVolume(1, 30);
  StopSound(1);
  EXPECT_EQ(audio.calls, (std::vector<FakeAudio::Call>{{Op::SetChannelVolume, -1, 30}, {Op::StopChannel, -1, 0}}));
  for (int channel = 0; channel < FakeAudio::kChannels; ++channel) {
    EXPECT_TRUE(audio.ChannelState(channel).playing) << channel;
  }
}

}  // namespace
}  // namespace Music
