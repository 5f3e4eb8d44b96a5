// The seam between Music and the sound device. The game installs the SDL_mixer back end;
// tests install a fake that records what was asked of it.
#pragma once

#include <cstdint>
#include <memory>

namespace Music {

class AudioBackend {
 public:
  // 0 names no song or sample.
  using SongId = uint32_t;
  using SampleId = uint32_t;
  // One play of a sample; negative when no channel could be had. Once that play is over and
  // its channel serves another play, operations on the old handle do nothing.
  using ChannelId = int32_t;

  // A back end that goes while installed takes its handles along: Music falls back to silence.
  virtual ~AudioBackend();

  // Opens the device and the decoders; false when the game has to run silent.
  virtual bool Open() = 0;
  // Ends what plays on the device's own thread and lets go of the device and of everything
  // loaded; afterwards every call but Open does nothing.
  virtual void Close() = 0;

  // Songs share one stream: playing a song ends the one before, and a song that is not the
  // current one is left alone by stop, pause and volume (its volume is kept for its next play).
  virtual SongId LoadSong(const char* file) = 0;
  virtual void PlaySong(SongId song, bool loop) = 0;
  virtual void StopSong(SongId song) = 0;
  virtual void PauseSong(SongId song, bool pause) = 0;
  // volume 0 (silent) .. 255 (full).
  virtual void SetSongVolume(SongId song, uint32_t volume) = 0;

  virtual SampleId LoadSample(const char* file) = 0;
  // Plays on a free channel at full volume.
  virtual ChannelId PlaySample(SampleId sample, bool loop) = 0;
  virtual void StopChannel(ChannelId channel) = 0;
  // volume 0 (silent) .. 255 (full).
  virtual void SetChannelVolume(ChannelId channel, uint32_t volume) = 0;
};

// The sound device of this build: SDL_mixer on the desktop, Web Audio in a browser.
std::unique_ptr<AudioBackend> MakeEdgeAudioBackend();

// Installs the back end for every later call. Handles given out before belong to the previous
// back end, so Music starts over: uninitialised, tables empty.
void InstallAudioBackend(AudioBackend& backend);

}  // namespace Music
