#include "Music/Music.h"

#include <algorithm>
#include <vector>

#include "Music/AudioBackend.h"

namespace Music {
namespace {

// Stands in until a real back end is installed: no device, so the game runs silent.
class NoAudio final : public AudioBackend {
 public:
  bool Open() override { return false; }
  void Close() override {}
  SongId LoadSong(const char*) override { return 0; }
  void PlaySong(SongId, bool) override {}
  void StopSong(SongId) override {}
  void PauseSong(SongId, bool) override {}
  void SetSongVolume(SongId, uint32_t) override {}
  SampleId LoadSample(const char*) override { return 0; }
  ChannelId PlaySample(SampleId, bool) override { return -1; }
  void StopChannel(ChannelId) override {}
  void SetChannelVolume(ChannelId, uint32_t) override {}
};

struct ModStruct {
  AudioBackend::SongId mod = 0;  // 0: empty slot
  bool playing = false;          // our own record; the device is never asked whether it ended
};

struct SndStruct {
  AudioBackend::SampleId snd = 0;  // 0: empty slot
  AudioBackend::ChannelId channel = -1;
  bool playing = false;
};

NoAudio noAudio;
AudioBackend* backend = &noAudio;
bool init = false;
std::vector<ModStruct> mod;
std::vector<SndStruct> snd;

constexpr uint32_t kMaxVolume = 255;

uint32_t ClampVolume(uint32_t volume) { return std::min(volume, kMaxVolume); }

bool IsEmpty(const ModStruct& s) { return s.mod == 0; }
bool IsEmpty(const SndStruct& s) { return s.snd == 0; }

// Puts the entry into the first empty slot, else appends it; answers its handle. No slot is
// ever emptied now, but the rule keeps handles dense and never reuses a live one if one is.
template <typename Slot>
uint32_t AddSlot(std::vector<Slot>& table, const Slot& add) {
  auto slot = std::find_if(table.begin(), table.end(), [](const Slot& s) { return IsEmpty(s); });
  if (slot == table.end()) {
    table.push_back(add);
    return static_cast<uint32_t>(table.size());
  }
  *slot = add;
  return static_cast<uint32_t>(slot - table.begin()) + 1;
}

// The guard of every operation on a handle: started, in range, and not an empty slot.
template <typename Slot>
Slot* Find(std::vector<Slot>& table, uint32_t handle) {
  if (!init || handle < 1 || handle > table.size()) return nullptr;
  Slot& slot = table[handle - 1];
  return IsEmpty(slot) ? nullptr : &slot;
}

uint32_t AddSong(AudioBackend::SongId add) { return AddSlot(mod, ModStruct{add, false}); }
uint32_t AddSound(AudioBackend::SampleId add) { return AddSlot(snd, SndStruct{add, -1, false}); }

}  // namespace

AudioBackend::~AudioBackend() {
  if (backend != this) return;
  backend = &noAudio;
  init = false;
}

void InstallAudioBackend(AudioBackend& installed) {
  backend = &installed;
  init = false;
  mod.clear();
  snd.clear();
}

bool InitMusic() {
  init = false;
  init = backend->Open();
  return init;
}

uint32_t LoadSong(const char* file) {
  if (!init) return 0;
  const AudioBackend::SongId song = backend->LoadSong(file);
  return song == 0 ? 0 : AddSong(song);
}

void PlaySong(uint32_t song, bool repeat) {
  ModStruct* s = Find(mod, song);
  if (!s) return;
  if (s->playing) StopSong(song);
  backend->PlaySong(s->mod, repeat);
  s->playing = true;
}

void StopSong(uint32_t song) {
  ModStruct* s = Find(mod, song);
  if (!s || !s->playing) return;
  backend->StopSong(s->mod);
  s->playing = false;
}

void PauseSong(uint32_t song, bool pause) {
  const ModStruct* s = Find(mod, song);
  if (!s || !s->playing) return;
  backend->PauseSong(s->mod, pause);
}

void SetSongVolume(uint32_t song, uint32_t volume) {
  const ModStruct* s = Find(mod, song);
  if (!s || !s->playing) return;
  backend->SetSongVolume(s->mod, ClampVolume(volume));
}

uint32_t LoadSound(const char* file) {
  if (!init) return 0;
  const AudioBackend::SampleId sample = backend->LoadSample(file);
  return sample == 0 ? 0 : AddSound(sample);
}

void PlaySound(uint32_t sound, bool repeat) {
  SndStruct* s = Find(snd, sound);
  if (!s) return;
  if (s->playing) StopSound(sound);
  s->channel = backend->PlaySample(s->snd, repeat);
  s->playing = true;
}

void StopSound(uint32_t sound) {
  SndStruct* s = Find(snd, sound);
  if (!s || !s->playing) return;
  backend->StopChannel(s->channel);
  s->playing = false;
}

void SetSoundVolume(uint32_t sound, uint32_t volume) {
  const SndStruct* s = Find(snd, sound);
  if (!s || !s->playing) return;
  backend->SetChannelVolume(s->channel, ClampVolume(volume));
}

}  // namespace Music
