// A sound device for tests: nothing is heard, everything asked of it is kept. A file loads
// when it can be opened for reading, so a missing sound folder behaves as in the game.
// Songs share one stream as with the real device; sounds play on 64 channels until stopped
// or ended with EndChannel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Music/AudioBackend.h"

namespace Music {

class FakeAudio final : public AudioBackend {
 public:
  enum class Op {
    Open,
    Close,
    LoadSong,
    PlaySong,
    StopSong,
    PauseSong,
    SetSongVolume,
    LoadSample,
    PlaySample,
    StopChannel,
    SetChannelVolume
  };

  // One call as it arrived: the song, sample or channel it named, and its flag or volume.
  struct Call {
    Op op;
    int64_t target;
    int64_t value;
    bool operator==(const Call&) const = default;
  };

  struct Song {
    std::string file;
    bool looping = false;
    bool paused = false;
    uint32_t volume = 255;
    uint32_t plays = 0;
  };

  struct Channel {
    SampleId sample = 0;
    ChannelId play = -1;  // the handle of the play on it
    bool playing = false;
    bool looping = false;
    uint32_t volume = 255;
  };

  static constexpr int kChannels = 64;
  // Ids handed out differ from Music's handles, so that a mix-up of the two shows.
  static constexpr SongId kFirstSong = 101;
  static constexpr SampleId kFirstSample = 201;

  // Whether Open succeeds, as when the device can or cannot be had.
  bool deviceAvailable = true;
  std::vector<Call> calls;

  bool Open() override;
  void Close() override;
  SongId LoadSong(const char* file) override;
  void PlaySong(SongId song, bool loop) override;
  void StopSong(SongId song) override;
  void PauseSong(SongId song, bool pause) override;
  void SetSongVolume(SongId song, uint32_t volume) override;
  SampleId LoadSample(const char* file) override;
  ChannelId PlaySample(SampleId sample, bool loop) override;
  void StopChannel(ChannelId channel) override;
  void SetChannelVolume(ChannelId channel, uint32_t volume) override;

  // The song in the stream (0: none), and whether it is heard (current, not paused).
  SongId CurrentSong() const { return current; }
  bool SongAudible(SongId song) const;
  const Song& SongState(SongId song) const;
  // The song loaded from this file, by its name in the asset folder; 0 when none was.
  SongId SongFrom(const std::string& file) const;

  const Channel& ChannelState(int channel) const;
  // The sample loaded from this file, by its name in the asset folder; 0 when none was.
  SampleId SampleFrom(const std::string& file) const;
  const std::string& SampleFile(SampleId sample) const;
  // The channels now playing this sample.
  std::vector<int> ChannelsPlaying(SampleId sample) const;
  // A play that ends by itself.
  void EndChannel(int channel);

  // How many calls of this op arrived, and of it on this target.
  size_t Count(Op op) const;
  size_t Count(Op op, int64_t target) const;

 private:
  bool open = false;
  std::vector<Song> songs;
  SongId current = 0;
  std::vector<std::string> samples;
  std::vector<Channel> channels = std::vector<Channel>(kChannels);
  ChannelId lastPlay = -1;

  Song* FindSong(SongId song);
  Channel* FindPlay(ChannelId play);
};

}  // namespace Music
