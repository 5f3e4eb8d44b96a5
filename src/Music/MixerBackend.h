// The game's sound device: SDL_mixer at 32000 Hz, sounds as WAV or MP3 samples on 64 channels,
// songs as MIDI files played by one FluidSynth synthesiser with a General MIDI soundfont, which
// is read once for all of them and plays into the mixer's music stream.
#pragma once

#include <memory>
#include <string>

#include "Music/AudioBackend.h"
#include "Music/SongSynth.h"

namespace Music {

inline constexpr const char* kDefaultSoundFont = kSongSoundFont;

// Starts the decoder that the MP3 sounds need beyond WAV; false when it can't be had.
using Mp3DecoderStart = bool (*)();
// SDL_mixer's own start of its MP3 decoder.
bool StartMixerMp3Decoder();

class MixerBackend final : public AudioBackend {
 public:
  // Without the soundfont songs don't load and the game plays without music. Without the MP3
  // decoder the MP3 sounds don't load; the rest plays.
  explicit MixerBackend(std::string soundFont = kDefaultSoundFont, Mp3DecoderStart startMp3 = StartMixerMp3Decoder);
  // Closes the device.
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  bool Open() override;
  // Ends SDL's audio thread and lets go of the synthesiser with the rest.
  void Close() override;

  SongId LoadSong(const char* file) override;
  // Reads from the disk all that the song's instruments need before it starts, on the calling
  // thread, so that the audio thread never waits for the disk while the song plays; the sounds
  // mix on meanwhile.
  void PlaySong(SongId song, bool loop) override;
  void StopSong(SongId song) override;
  void PauseSong(SongId song, bool pause) override;
  void SetSongVolume(SongId song, uint32_t volume) override;

  SampleId LoadSample(const char* file) override;
  ChannelId PlaySample(SampleId sample, bool loop) override;
  void StopChannel(ChannelId channel) override;
  void SetChannelVolume(ChannelId channel, uint32_t volume) override;

  // The buffers of the music stream the audio thread rendered since the device opened, and of
  // them those it took longer to render than they take to play: on a real device each of
  // those is heard as a gap, an underrun.
  struct Renders {
    uint64_t buffers = 0;
    uint64_t late = 0;
  };
  Renders RenderCounts() const;

 private:
  struct Device;
  std::unique_ptr<Device> device;
};

}  // namespace Music
