// Music over SDL_mixer, heard through SDL's disk audio driver: what the device mixes is written
// to a file as 16-bit stereo at 32000 Hz, and the tests read the level out of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Music/MixerBackend.h"
#include "Music/Music.h"
#include "support/AudioThread.h"
#include "support/TempFolder.h"

namespace Music {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kBytesPerSecond = 32000 * 2 * 2;
// What may have been mixed before a call and not yet reached the file: the stdio buffer and the
// buffer being mixed. Measuring starts after it.
constexpr uintmax_t kSettleBytes = 16384;
constexpr uintmax_t kWindowBytes = kBytesPerSecond / 5;
constexpr int kAudible = 1000;  // of 32767: about -30 dBFS

std::string SoundFile(const char* name) { return std::string(ZANDOPLEX_BUILD_DIR) + "/sound/" + name; }

class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // Mix faster than real time; the tests count bytes, not seconds.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    InstallAudioBackend(mixer);
  }

  uintmax_t Written() const {
    std::error_code error;
    const uintmax_t size = fs::file_size(output, error);
    return error ? 0 : size;
  }

  // Waits until the device has written this many bytes; false if it stalls.
  bool WaitForBytes(uintmax_t bytes) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Written() < bytes) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // The loudest sample of what is mixed next, after whatever was mixed before this call.
  int PeakOfNext() const { return PeakFrom(Written() + kSettleBytes); }

  // The loudest sample in the given number of bytes from start on.
  int PeakFrom(uintmax_t start, uintmax_t bytes = kWindowBytes) const {
    start = start / 4 * 4;
    EXPECT_TRUE(WaitForBytes(start + bytes)) << "the audio device stalled";
    std::ifstream in(output, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(start));
    std::vector<int16_t> samples(bytes / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
    int peak = 0;
    for (int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
  }

  // The game's three songs, in the order the game loads them.
  static std::array<uint32_t, 3> LoadTheSongs() {
    return {LoadSong(SoundFile("korvex_titlescreen.mid").c_str()), LoadSong(SoundFile("korvex_dance.mid").c_str()),
            LoadSong(SoundFile("korvex_gameover.mid").c_str())};
  }

  // Declared before the mixer, so the folder goes only after the device that writes into it.
  TempFolder folder;
  const fs::path output = folder.Path() / "mixed.raw";
  MixerBackend mixer;
};

// --- Every generated file plays, loud at full volume and silent at 0

struct GeneratedFile {
  const char* name;
  bool song;
};

const GeneratedFile kGeneratedFiles[] = {
    {"korvex_titlescreen.mid", true},
    {"korvex_dance.mid", true},
    {"korvex_gameover.mid", true},
    {"linemade.wav", false},
    {"countdown_secs.wav", false},
    {"countdown_go.wav", false},
    {"timeup.mp3", false},
};

// FluidSynth's reverb rings on after a song that ends, and it dithers what it writes, so a song
// that is over may keep the last bit or so (well below -60 dBFS).
constexpr int kSongSilence = 32;

TEST_F(DiskAudio, EveryGeneratedFileLoads) {
  ASSERT_TRUE(InitMusic());
  uint32_t songs = 0;
  uint32_t sounds = 0;
  for (const GeneratedFile& file : kGeneratedFiles) {
    const std::string path = SoundFile(file.name);
    if (file.song) {
      EXPECT_EQ(LoadSong(path.c_str()), ++songs) << file.name;
    } else {
      EXPECT_EQ(LoadSound(path.c_str()), ++sounds) << file.name;
    }
  }
}

class GeneratedFilePlays : public DiskAudio, public ::testing::WithParamInterface<GeneratedFile> {};

TEST_P(GeneratedFilePlays, AudibleAtFullVolumeAndSilentAtZero) {
  const GeneratedFile& file = GetParam();
  ASSERT_TRUE(InitMusic());
  const std::string path = SoundFile(file.name);
  const uint32_t handle = file.song ? LoadSong(path.c_str()) : LoadSound(path.c_str());
  ASSERT_EQ(handle, 1u);
  const auto play = file.song ? PlaySong : PlaySound;
  const auto setVolume = file.song ? SetSongVolume : SetSoundVolume;

  play(handle, true);
  setVolume(handle, 255);
  EXPECT_GT(PeakOfNext(), kAudible);

  // Silent at once, with the notes of a song that sound on: 0 is mixed as nothing at all.
  setVolume(handle, 0);
  EXPECT_EQ(PeakFrom(Written() + kSettleBytes, kBytesPerSecond), 0);
}

INSTANTIATE_TEST_SUITE_P(Sound, GeneratedFilePlays, ::testing::ValuesIn(kGeneratedFiles), [](const auto& test) {
  std::string name = test.param.name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
});

TEST_F(DiskAudio, VolumeScalesTheLevel) {
  ASSERT_TRUE(InitMusic());
  const uint32_t tick = LoadSound(SoundFile("countdown_secs.wav").c_str());
  PlaySound(tick, true);  // loops of 0.12 s, so every window holds a whole tick
  SetSoundVolume(tick, 255);
  const int full = PeakOfNext();
  SetSoundVolume(tick, 128);
  const int half = PeakOfNext();

  ASSERT_GT(full, kAudible);
  EXPECT_NEAR(static_cast<double>(half) / full, 0.5, 0.05);
}

// --- The mixer's single music stream

TEST_F(DiskAudio, OnlyTheCurrentSongIsStoppedPausedOrTurnedDown) {
  ASSERT_TRUE(InitMusic());
  const uint32_t title = LoadSong(SoundFile("korvex_titlescreen.mid").c_str());
  const uint32_t dance = LoadSong(SoundFile("korvex_dance.mid").c_str());
  PlaySong(title, true);
  PlaySong(dance, true);  // takes the stream; the title song is still playing to Music

  SetSongVolume(title, 0);
  PauseSong(title, true);
  StopSong(title);
  EXPECT_GT(PeakOfNext(), kAudible) << "the dance song must play on";

  PauseSong(dance, true);
  EXPECT_EQ(PeakOfNext(), 0) << "paused";
  PauseSong(dance, false);
  EXPECT_GT(PeakOfNext(), kAudible) << "resumed";
  StopSong(dance);
  EXPECT_EQ(PeakOfNext(), 0) << "stopped";
}

// The game-over song lasts two bars and a beat at 90 beats a minute: 6 s. A looping song starts
// over at once; one played once leaves the tail of its last chord, which is gone 1.5 s later.
constexpr uintmax_t kGameOverBytes = 6 * kBytesPerSecond;
constexpr uintmax_t kAfterGameOverBytes = kGameOverBytes + 3 * kBytesPerSecond / 2;

TEST_F(DiskAudio, ASongPlayedOnceEndsAndALoopingOneStartsOver) {
  ASSERT_TRUE(InitMusic());
  const uint32_t gameOver = LoadSong(SoundFile("korvex_gameover.mid").c_str());
  // Each time from when the song is in the stream, which is once PlaySong returns.
  PlaySong(gameOver, false);
  SetSongVolume(gameOver, 255);
  uintmax_t start = Written();
  EXPECT_GT(PeakFrom(start + kSettleBytes), kAudible) << "first play";
  EXPECT_LE(PeakFrom(start + kSettleBytes + kAfterGameOverBytes), kSongSilence) << "over after one play";

  PlaySong(gameOver, true);
  SetSongVolume(gameOver, 255);
  start = Written();
  EXPECT_GT(PeakFrom(start + kSettleBytes + kAfterGameOverBytes), kAudible) << "second time round";
}

TEST_F(DiskAudio, SongsTakeTurnsAndEachStartsFromItsBeginning) {
  ASSERT_TRUE(InitMusic());
  const auto [title, dance, gameOver] = LoadTheSongs();
  ASSERT_EQ(gameOver, 3u);
  // Each song in turn, each heard; the one before ends with it.
  for (const uint32_t song : {title, dance, title, gameOver}) {
    PlaySong(song, false);
    SetSongVolume(song, 255);
    EXPECT_GT(PeakOfNext(), kAudible) << "song " << song;
  }
  // The game-over song from its start again: over after one play, with nothing of the others.
  PlaySong(gameOver, false);
  SetSongVolume(gameOver, 255);
  const uintmax_t start = Written();
  EXPECT_LE(PeakFrom(start + kSettleBytes + kAfterGameOverBytes), kSongSilence);
  StopSong(gameOver);
  PlaySong(dance, true);
  EXPECT_GT(PeakOfNext(), kAudible) << "a stopped song leaves the synthesiser to the next";
}

// A song reads what its instruments need before it starts: while the songs play, one after the
// other, the audio thread reads nothing from the disk, where it would wait while the device
// runs dry.
TEST_F(DiskAudio, PlayingTheSongsReadsNothingOnTheAudioThread) {
  ASSERT_TRUE(InitMusic());
  const auto [title, dance, gameOver] = LoadTheSongs();
  ASSERT_EQ(gameOver, 3u);
  // The thread names itself once it runs, before it writes anything.
  ASSERT_TRUE(WaitForBytes(1)) << "the audio device stalled";
  const std::optional<uint64_t> before = AudioThreadBytesRead();
  ASSERT_TRUE(before.has_value()) << "no audio thread found";
  for (const uint32_t song : {title, dance, gameOver, title}) {
    PlaySong(song, false);
    SetSongVolume(song, 255);
    EXPECT_GT(PeakOfNext(), kAudible) << "song " << song;
  }
  EXPECT_EQ(AudioThreadBytesRead(), before);
}

// Closing, with a song and a sound playing, ends the audio thread before it returns; what was
// loaded is let go, and the device plays again once it opens again.
TEST_F(DiskAudio, CloseEndsTheAudioThreadAndTheDeviceOpensAgain) {
  ASSERT_TRUE(mixer.Open());
  const std::string dance = SoundFile("korvex_dance.mid");
  const std::string line = SoundFile("linemade.wav");
  mixer.PlaySong(mixer.LoadSong(dance.c_str()), true);
  mixer.PlaySample(mixer.LoadSample(line.c_str()), true);
  ASSERT_GT(PeakOfNext(), kAudible);
  ASSERT_TRUE(AudioThreadBytesRead().has_value()) << "no audio thread found";

  mixer.Close();
  EXPECT_FALSE(AudioThreadBytesRead().has_value()) << "the audio thread outlived the device";
  EXPECT_EQ(mixer.LoadSong(dance.c_str()), 0u);
  EXPECT_EQ(mixer.PlaySample(1, false), -1) << "a sample of before";
  mixer.PlaySong(1, true);  // a song of before: nothing

  ASSERT_TRUE(mixer.Open());
  const AudioBackend::SongId again = mixer.LoadSong(dance.c_str());
  EXPECT_EQ(again, 1u);
  mixer.PlaySong(again, true);
  EXPECT_GT(PeakOfNext(), kAudible);
}

// --- Channels: a play that has no channel, or whose channel moved on, touches nothing else

TEST_F(DiskAudio, ASoundWithoutAChannelLeavesTheOthersPlaying) {
  ASSERT_TRUE(InitMusic());
  constexpr int kMoreThanTheChannels = 65;
  std::vector<uint32_t> sounds;
  for (int i = 0; i < kMoreThanTheChannels; ++i) sounds.push_back(LoadSound(SoundFile("linemade.wav").c_str()));
  for (uint32_t sound : sounds) PlaySound(sound, true);

  SetSoundVolume(sounds.back(), 0);
  StopSound(sounds.back());
  EXPECT_GT(PeakOfNext(), kAudible);
}

TEST_F(DiskAudio, APlayThatEndedNoLongerReachesItsChannel) {
  ASSERT_TRUE(InitMusic());
  const uint32_t tick = LoadSound(SoundFile("countdown_secs.wav").c_str());
  const uint32_t line = LoadSound(SoundFile("linemade.wav").c_str());
  const uintmax_t beforeTick = Written();
  PlaySound(tick, false);
  ASSERT_GT(PeakFrom(beforeTick), kAudible);
  ASSERT_EQ(PeakOfNext(), 0) << "the tick has ended by itself";
  SetSoundVolume(tick, 0);  // to Music the tick still plays, so this reaches its idle channel

  PlaySound(line, true);  // on the channel the tick had, and at full volume
  SetSoundVolume(tick, 0);
  StopSound(tick);
  EXPECT_GT(PeakOfNext(), kAudible);
}

// --- When the device or the soundfont can't be had

TEST_F(DiskAudio, WithoutADeviceInitFailsAndNothingLoads) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_FALSE(InitMusic());
  EXPECT_EQ(LoadSound(SoundFile("linemade.wav").c_str()), 0u);
  EXPECT_EQ(LoadSong(SoundFile("korvex_dance.mid").c_str()), 0u);
}

TEST_F(DiskAudio, WithoutTheSoundFontSongsDoNotLoadButSoundsDo) {
  MixerBackend withoutFont("/nonexistent/TimGM6mb.sf2");
  InstallAudioBackend(withoutFont);
  ASSERT_TRUE(InitMusic());
  EXPECT_EQ(LoadSong(SoundFile("korvex_dance.mid").c_str()), 0u);
  const uint32_t line = LoadSound(SoundFile("linemade.wav").c_str());
  ASSERT_EQ(line, 1u);
  PlaySound(line, true);
  EXPECT_GT(PeakOfNext(), kAudible);
}

struct Mp3Decoder {
  const char* what;
  Mp3DecoderStart start;
  bool mp3;
  const char* line;
};

class WithOrWithoutMp3 : public DiskAudio, public ::testing::WithParamInterface<Mp3Decoder> {};

// The device starts without the MP3 decoder: only the MP3 sounds don't load, songs and WAV
// sounds play, and one console line says what stays silent.
TEST_P(WithOrWithoutMp3, SilencesOnlyWhatNeedsTheDecoder) {
  const Mp3Decoder& c = GetParam();
  MixerBackend partial(kDefaultSoundFont, c.start);
  InstallAudioBackend(partial);
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(InitMusic());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);

  EXPECT_EQ(LoadSong(SoundFile("korvex_dance.mid").c_str()), 1u);
  const uint32_t line = LoadSound(SoundFile("linemade.wav").c_str());
  ASSERT_EQ(line, 1u);
  EXPECT_EQ(LoadSound(SoundFile("timeup.mp3").c_str()), c.mp3 ? 2u : 0u);
  PlaySound(line, true);
  EXPECT_GT(PeakOfNext(), kAudible);
}

INSTANTIATE_TEST_SUITE_P(Decoder, WithOrWithoutMp3,
                         ::testing::Values(Mp3Decoder{"missing", [] { return false; }, false,
                                                      "No MP3 decoder: the MP3 sounds stay silent.\n"},
                                           Mp3Decoder{"present", StartMixerMp3Decoder, true, ""}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(DiskAudio, MissingFilesDoNotLoad) {
  ASSERT_TRUE(InitMusic());
  EXPECT_EQ(LoadSong(SoundFile("no_such_song.mid").c_str()), 0u);
  EXPECT_EQ(LoadSound(SoundFile("no_such_sound.wav").c_str()), 0u);
  EXPECT_EQ(LoadSound(SoundFile("linemade.wav").c_str()), 1u);
}

}  // namespace
}  // namespace Music
