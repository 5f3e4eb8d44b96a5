#include <memory>

#include "Music/AudioBackend.h"

namespace Music {
namespace {

class Silent final : public AudioBackend {
 public:
  bool Open() override { return false; }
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

}  // namespace

std::unique_ptr<AudioBackend> MakeEdgeAudioBackend() { return std::make_unique<Silent>(); }

}  // namespace Music
