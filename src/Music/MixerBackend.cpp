#include "Music/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "Music/MidiPresets.h"

namespace Music {
namespace {

constexpr int kMixRate = 32000;
constexpr int kChannels = 64;
constexpr int kChunkFrames = 1024;
// Plays counted per channel, so that a handle stays unique across 2^24 plays of one channel.
constexpr uint32_t kPlayCount = 1u << 24;
constexpr uint32_t kFullVolume = 255;
constexpr int kVoices = kSongVoices;
constexpr int kBytesPerFrame = 4;  // 16-bit stereo

// 0..255 onto the mixer's 0..128, rounded, so that 255 is full and only 0 is silent.
int MixerVolume(uint32_t volume) {
  return static_cast<int>((std::min(volume, kFullVolume) * MIX_MAX_VOLUME + kFullVolume / 2) / kFullVolume);
}

// The whole file when it is a standard MIDI file, else nothing.
std::vector<char> ReadMidi(const char* file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> midi{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  constexpr char kHeader[] = {'M', 'T', 'h', 'd'};
  if (midi.size() < sizeof kHeader || !std::equal(std::begin(kHeader), std::end(kHeader), midi.begin())) return {};
  return midi;
}

// Every channel starts on the first piano, the drum channel on the first drum kit, and goes
// back to them when a song ends.
const std::vector<Preset> kStartPresets = {{0, 0}, {kDrumBank, 0}};

struct Song {
  std::vector<char> midi;
  std::vector<Preset> presets;  // those its program changes select, but the start presets
  int volume = MIX_MAX_VOLUME;  // the mixer's, applied whenever the song becomes current
};

std::vector<Preset> SongPresets(const std::vector<char>& midi) {
  std::vector<Preset> presets = PresetsOf(midi);
  std::erase_if(presets, [](const Preset& p) { return std::ranges::find(kStartPresets, p) != kStartPresets.end(); });
  return presets;
}

// An MP3 file begins with an ID3 tag or with the sync bits of an MPEG audio frame.
bool IsMp3(const char* file) {
  SDL_RWops* in = SDL_RWFromFile(file, "rb");
  if (in == nullptr) return false;
  uint8_t head[3] = {};
  const size_t got = SDL_RWread(in, head, 1, sizeof head);
  SDL_RWclose(in);
  return got == sizeof head &&
         ((head[0] == 'I' && head[1] == 'D' && head[2] == '3') || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0));
}

}  // namespace

bool StartMixerMp3Decoder() { return (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == MIX_INIT_MP3; }

struct MixerBackend::Device {
  std::string soundFont;
  Mp3DecoderStart startMp3 = StartMixerMp3Decoder;
  bool open = false;
  bool haveSoundFont = false;
  bool mp3 = false;
  int rate = kMixRate;  // the device's, set before the audio thread renders

  std::vector<Song> songs;
  std::vector<Mix_Chunk*> samples;
  std::vector<uint32_t> plays = std::vector<uint32_t>(kChannels, 0);

  // One synthesiser for every song, made with the first song loaded. The audio thread renders
  // the current song's player into the music stream; both threads use the player under
  // songGuard, and the audio thread reaches the synthesiser only through the player.
  std::mutex songGuard;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  int soundFontId = FLUID_FAILED;
  std::vector<Preset> songPresets;  // held in memory for the song in the stream
  fluid_player_t* player = nullptr;
  SongId current = 0;  // the song in the music stream
  bool paused = false;
  int volume = MIX_MAX_VOLUME;  // the current song's, the mixer's
  // The synthesiser's output, before the volume: audio thread only.
  std::array<Sint16, static_cast<size_t>(kChunkFrames) * 2> rendered{};

  std::atomic<uint64_t> buffers{0};
  std::atomic<uint64_t> lateBuffers{0};

  const Song* FindSong(SongId song) const { return song >= 1 && song <= songs.size() ? &songs[song - 1] : nullptr; }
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

  // Reads the soundfont, once; false when it can't be read. Without songGuard, so the audio
  // thread mixes the sounds on meanwhile: no song plays yet, so it leaves the synthesiser alone.
  bool StartSynth() {
    if (synth != nullptr) return true;
    fluid_settings_t* made = new_fluid_settings();
    fluid_settings_setnum(made, "synth.sample-rate", rate);
    // Only the instruments the songs use are read into memory, not the whole soundfont.
    fluid_settings_setint(made, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(made, "synth.polyphony", kVoices);
    // The volume is the mixer's, applied to what the synthesiser writes.
    fluid_settings_setnum(made, "synth.gain", kSongFullGain);
    fluid_synth_t* started = new_fluid_synth(made);
    const int id = started != nullptr ? fluid_synth_sfload(started, soundFont.c_str(), 1) : FLUID_FAILED;
    if (id == FLUID_FAILED) {
      if (started != nullptr) delete_fluid_synth(started);
      delete_fluid_settings(made);
      return false;
    }
    settings = made;
    synth = started;
    soundFontId = id;
    for (const Preset& preset : kStartPresets) fluid_synth_pin_preset(synth, soundFontId, preset.bank, preset.program);
    return true;
  }

  // Reads the samples of a song's presets and keeps them while it is the song in the stream:
  // the synthesiser would read them when a program change selects a preset, which happens on
  // the audio thread. Those of the song before go first, so that only one song's are held.
  // With no song in the stream, as the audio thread then leaves the synthesiser alone.
  void KeepLoadedFor(const Song& song) {
    for (const Preset& preset : songPresets) fluid_synth_unpin_preset(synth, soundFontId, preset.bank, preset.program);
    songPresets = song.presets;
    for (const Preset& preset : songPresets) fluid_synth_pin_preset(synth, soundFontId, preset.bank, preset.program);
  }

  // Caller holds songGuard. The notes still sounding end with the song, as with a song of its own.
  void EndSong() {
    if (player == nullptr) return;
    delete_fluid_player(player);
    player = nullptr;
    fluid_synth_system_reset(synth);
    current = 0;
    paused = false;
  }

  // The stream comes in silent.
  void Render(Uint8* stream, int bytes) {
    const std::lock_guard lock(songGuard);
    if (player == nullptr || paused) return;
    // A song played once is over with its last event, and nothing more is heard of it.
    if (fluid_player_get_status(player) == FLUID_PLAYER_DONE) return;
    // Applied here, a new volume reaches every note at once: the synthesiser's own gain leaves
    // some of those begun before the change at their old level.
    const int pieceBytes = static_cast<int>(sizeof rendered);
    for (int at = 0; at < bytes; at += pieceBytes) {
      const int piece = std::min(pieceBytes, bytes - at);
      fluid_synth_write_s16(synth, piece / kBytesPerFrame, rendered.data(), 0, 2, rendered.data(), 1, 2);
      SDL_MixAudioFormat(stream + at, reinterpret_cast<const Uint8*>(rendered.data()), AUDIO_S16SYS,
                         static_cast<Uint32>(piece), volume);
    }
  }

  // The mixer's music hook, on the audio thread, for every buffer the device plays.
  static void RenderSong(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<Device*>(self);
    const auto start = std::chrono::steady_clock::now();
    device->Render(stream, bytes);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double plays = static_cast<double>(bytes / kBytesPerFrame) / device->rate;
    device->buffers.fetch_add(1, std::memory_order_relaxed);
    if (took.count() > plays) device->lateBuffers.fetch_add(1, std::memory_order_relaxed);
  }

  void Close() {
    if (!open) return;
    open = false;
    // Once the hook is off, the audio thread is out of it for good.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (Mix_Chunk* sample : samples) Mix_FreeChunk(sample);
    samples.clear();
    songs.clear();
    songPresets.clear();
    Mix_CloseAudio();
    if (player != nullptr) delete_fluid_player(player);
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
    player = nullptr;
    synth = nullptr;
    settings = nullptr;
    current = 0;
    paused = false;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  ~Device() { Close(); }
};

MixerBackend::MixerBackend(std::string soundFont, Mp3DecoderStart startMp3) : device(std::make_unique<Device>()) {
  device->soundFont = std::move(soundFont);
  device->startMp3 = startMp3;
}

MixerBackend::~MixerBackend() = default;

bool MixerBackend::Open() {
  if (device->open) return true;
  // Ctrl+C and SIGTERM end the game at once, as they end any terminal program; SDL would turn
  // them into a quit event that a sleeping event loop never sees.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The device opens without the MP3 decoder: that silences only the MP3 sounds.
  device->mp3 = device->startMp3();
  if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (!device->mp3) std::puts("No MP3 decoder: the MP3 sounds stay silent.");
  Mix_AllocateChannels(kChannels);
  Mix_QuerySpec(&device->rate, nullptr, nullptr);
  std::error_code error;
  device->haveSoundFont = std::filesystem::is_regular_file(device->soundFont, error);
  device->buffers = 0;
  device->lateBuffers = 0;
  Mix_HookMusic(Device::RenderSong, device.get());
  device->open = true;
  return true;
}

void MixerBackend::Close() { device->Close(); }

MixerBackend::Renders MixerBackend::RenderCounts() const {
  return {device->buffers.load(std::memory_order_relaxed), device->lateBuffers.load(std::memory_order_relaxed)};
}

AudioBackend::SongId MixerBackend::LoadSong(const char* file) {
  // Another soundfont than ours could sound anything but right, so without it: no music.
  if (!device->open || !device->haveSoundFont) return 0;
  std::vector<char> midi = ReadMidi(file);
  if (midi.empty() || !device->StartSynth()) return 0;
  std::vector<Preset> presets = SongPresets(midi);
  device->songs.push_back({std::move(midi), std::move(presets), MIX_MAX_VOLUME});
  return static_cast<SongId>(device->songs.size());
}

void MixerBackend::PlaySong(SongId song, bool loop) {
  const Song* midi = device->FindSong(song);
  if (!midi) return;
  {
    const std::lock_guard lock(device->songGuard);
    device->EndSong();
  }
  // Without songGuard: the sounds mix on while the disk is read.
  device->KeepLoadedFor(*midi);
  const std::lock_guard lock(device->songGuard);
  fluid_player_t* player = new_fluid_player(device->synth);
  if (player == nullptr) return;
  fluid_player_add_mem(player, midi->midi.data(), midi->midi.size());
  fluid_player_set_loop(player, loop ? -1 : 1);
  device->volume = midi->volume;
  if (fluid_player_play(player) != FLUID_OK) {
    delete_fluid_player(player);
    return;
  }
  device->player = player;
  device->current = song;
}

void MixerBackend::StopSong(SongId song) {
  const std::lock_guard lock(device->songGuard);
  if (song != 0 && song == device->current) device->EndSong();
}

void MixerBackend::PauseSong(SongId song, bool pause) {
  const std::lock_guard lock(device->songGuard);
  if (song != 0 && song == device->current) device->paused = pause;
}

void MixerBackend::SetSongVolume(SongId song, uint32_t volume) {
  if (!device->FindSong(song)) return;
  device->songs[song - 1].volume = MixerVolume(volume);
  const std::lock_guard lock(device->songGuard);
  if (song == device->current) device->volume = device->songs[song - 1].volume;
}

AudioBackend::SampleId MixerBackend::LoadSample(const char* file) {
  if (!device->open || (!device->mp3 && IsMp3(file))) return 0;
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

std::unique_ptr<AudioBackend> MakeEdgeAudioBackend() { return std::make_unique<MixerBackend>(); }

}  // namespace Music
