#include "Music/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Music {
namespace {

constexpr int kMixRate = 32000;
constexpr int kChannels = 64;
constexpr int kChunkFrames = 1024;
// Plays counted per channel, so that a handle stays unique across 2^24 plays of one channel.
constexpr uint32_t kPlayCount = 1u << 24;
constexpr uint32_t kFullVolume = 255;

// 0..255 onto the mixer's 0..128, rounded, so that 255 is full and only 0 is silent.
int MixerVolume(uint32_t volume) {
  return static_cast<int>((std::min(volume, kFullVolume) * MIX_MAX_VOLUME + kFullVolume / 2) / kFullVolume);
}

}  // namespace

struct MixerBackend::Device {
  std::string soundFont;
  bool open = false;
  bool haveSoundFont = false;

  std::vector<Mix_Music*> songs;
  std::vector<int> songVolumes;  // the mixer's volume, applied whenever the song becomes current
  SongId current = 0;            // the song in the mixer's one music stream

  std::vector<Mix_Chunk*> samples;
  std::vector<uint32_t> plays = std::vector<uint32_t>(kChannels, 0);

  Mix_Music* Song(SongId song) const { return song >= 1 && song <= songs.size() ? songs[song - 1] : nullptr; }
  Mix_Chunk* Sample(SampleId sample) const {
    return sample >= 1 && sample <= samples.size() ? samples[sample - 1] : nullptr;
  }

  // The mixer channel of this play while no later play has taken it, else -1. A negative
  // channel means "all channels" to the mixer, so it never gets through.
  int ChannelOf(ChannelId handle) const {
    if (!open || handle < 0) return -1;
    const int channel = handle % kChannels;
    const uint32_t play = static_cast<uint32_t>(handle / kChannels);
    return plays[static_cast<size_t>(channel)] == play ? channel : -1;
  }

  ~Device() {
    if (!open) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (Mix_Music* song : songs) Mix_FreeMusic(song);
    for (Mix_Chunk* sample : samples) Mix_FreeChunk(sample);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

MixerBackend::MixerBackend(std::string soundFont) : device(std::make_unique<Device>()) {
  device->soundFont = std::move(soundFont);
}

MixerBackend::~MixerBackend() = default;

bool MixerBackend::Open() {
  if (device->open) return true;
  // Ctrl+C and SIGTERM end the game at once, as they end any terminal program; SDL would turn
  // them into a quit event that a sleeping event loop never sees.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  constexpr int kDecoders = MIX_INIT_MID | MIX_INIT_MP3;
  const bool decoders = (Mix_Init(kDecoders) & kDecoders) == kDecoders;
  if (!decoders || Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  std::error_code error;
  device->haveSoundFont = std::filesystem::is_regular_file(device->soundFont, error);
  if (device->haveSoundFont) Mix_SetSoundFonts(device->soundFont.c_str());
  device->open = true;
  return true;
}

AudioBackend::SongId MixerBackend::LoadSong(const char* file) {
  if (!device->open) return 0;
  Mix_Music* song = Mix_LoadMUS(file);
  if (!song) return 0;
  // Another soundfont than ours could sound anything but right, so without it: no music.
  if (Mix_GetMusicType(song) == MUS_MID && !device->haveSoundFont) {
    Mix_FreeMusic(song);
    return 0;
  }
  device->songs.push_back(song);
  device->songVolumes.push_back(MIX_MAX_VOLUME);
  return static_cast<SongId>(device->songs.size());
}

void MixerBackend::PlaySong(SongId song, bool loop) {
  Mix_Music* music = device->Song(song);
  if (!music) return;
  Mix_VolumeMusic(device->songVolumes[song - 1]);
  if (Mix_PlayMusic(music, loop ? -1 : 1) == 0) device->current = song;
}

void MixerBackend::StopSong(SongId song) {
  if (song == 0 || song != device->current) return;
  Mix_HaltMusic();
  device->current = 0;
}

void MixerBackend::PauseSong(SongId song, bool pause) {
  if (song == 0 || song != device->current) return;
  if (pause) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

void MixerBackend::SetSongVolume(SongId song, uint32_t volume) {
  if (!device->Song(song)) return;
  device->songVolumes[song - 1] = MixerVolume(volume);
  if (song == device->current) Mix_VolumeMusic(device->songVolumes[song - 1]);
}

AudioBackend::SampleId MixerBackend::LoadSample(const char* file) {
  if (!device->open) return 0;
  Mix_Chunk* sample = Mix_LoadWAV(file);
  if (!sample) return 0;
  device->samples.push_back(sample);
  return static_cast<SampleId>(device->samples.size());
}

AudioBackend::ChannelId MixerBackend::PlaySample(SampleId sample, bool loop) {
  Mix_Chunk* chunk = device->Sample(sample);
  if (!chunk) return -1;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return -1;
  // A channel keeps its volume from play to play; every play starts at full.
  Mix_Volume(channel, MIX_MAX_VOLUME);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
  uint32_t& play = device->plays[static_cast<size_t>(channel)];
  play = (play + 1) % kPlayCount;
  return static_cast<ChannelId>(play * kChannels + static_cast<uint32_t>(channel));
}

void MixerBackend::StopChannel(ChannelId handle) {
  const int channel = device->ChannelOf(handle);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerBackend::SetChannelVolume(ChannelId handle, uint32_t volume) {
  const int channel = device->ChannelOf(handle);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace Music
