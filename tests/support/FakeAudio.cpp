/*
 * Every backend entry point first appends a Call to `calls`, whatever its outcome, then updates a
 * small model that tests read back: loaded songs with one current slot, loaded sample files, and
 * 64 channels. Ids are list positions offset by kFirstSong or kFirstSample, and 0 means a failed
 * load. Loads succeed only between an Open that found deviceAvailable and a Close. Close empties
 * the lists and frees every channel.
 */
#include "support/FakeAudio.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Music {
namespace {

// False for a null name and for any file that cannot be opened, so a load fails as it would
// without the file.
bool Readable(const char* file) { return file && std::ifstream(file, std::ios::binary).good(); }

// The game loads its files from its asset folder: "sound/linemade.wav" names the file loaded as
// that, or as that in any folder.
bool Names(const std::string& name, const std::string& loaded) {
  // Matching on "/" + name keeps a partial name from matching: "linemade.wav" matches
  // "sound/linemade.wav" but not "sound/xlinemade.wav".
  return loaded == name || loaded.ends_with("/" + name);
}

}  // namespace

bool FakeAudio::Open() {
  calls.push_back({Op::Open, 0, 0});
  open = deviceAvailable;
  return open;
}

void FakeAudio::Close() {
  calls.push_back({Op::Close, 0, 0});
  open = false;
  songs.clear();
  current = 0;
  samples.clear();
  // Fresh default channels: none playing, each at volume 255.
  channels.assign(kChannels, Channel{});
}

AudioBackend::SongId FakeAudio::LoadSong(const char* file) {
  calls.push_back({Op::LoadSong, 0, 0});
  // A failed load is still recorded above. Loading the same file twice gives two ids, and SongFrom
  // finds the first of them.
  if (!open || !Readable(file)) return 0;
  songs.push_back(Song{file});
  // The first loaded song gets 101, the second 102.
  return kFirstSong + static_cast<SongId>(songs.size()) - 1;
}

FakeAudio::Song* FakeAudio::FindSong(SongId song) {
  return song >= kFirstSong && song - kFirstSong < songs.size() ? &songs[song - kFirstSong] : nullptr;
}

void FakeAudio::PlaySong(SongId song, bool loop) {
  calls.push_back({Op::PlaySong, song, loop});
  Song* s = FindSong(song);
  // An unknown id changes nothing, and the current song stays.
  if (!s) return;
  s->looping = loop;
  s->paused = false;
  ++s->plays;
  // Only one song is current; playing another replaces it without touching the old one's state.
  current = song;
}

void FakeAudio::StopSong(SongId song) {
  calls.push_back({Op::StopSong, song, 0});
  // Stopping a song that is not current is only recorded.
  if (song == current) current = 0;
}

void FakeAudio::PauseSong(SongId song, bool pause) {
  calls.push_back({Op::PauseSong, song, pause});
  // Only the current song can be paused or resumed.
  if (song == current) FindSong(song)->paused = pause;
}

void FakeAudio::SetSongVolume(SongId song, uint32_t volume) {
  calls.push_back({Op::SetSongVolume, song, volume});
  // Applies to any loaded song, current or not; a volume of 300 is stored as 255.
  if (Song* s = FindSong(song)) s->volume = std::min<uint32_t>(volume, 255);
}

AudioBackend::SampleId FakeAudio::LoadSample(const char* file) {
  calls.push_back({Op::LoadSample, 0, 0});
  if (!open || !Readable(file)) return 0;
  samples.emplace_back(file);
  return kFirstSample + static_cast<SampleId>(samples.size()) - 1;
}

AudioBackend::ChannelId FakeAudio::PlaySample(SampleId sample, bool loop) {
  calls.push_back({Op::PlaySample, sample, loop});
  // A sample id never handed out gets -1 and takes no channel.
  if (sample < kFirstSample || sample - kFirstSample >= samples.size()) return -1;
  // The lowest-numbered free channel is taken; when all 64 are playing, the play fails with -1.
  auto free = std::find_if(channels.begin(), channels.end(), [](const Channel& c) { return !c.playing; });
  if (free == channels.end()) return -1;
  *free = Channel{sample, ++lastPlay, true, loop, 255};
  // Handles come from a counter that Close does not reset, so a handle is never reused even when
  // its channel is: the first play gets 0, the next 1.
  return free->play;
}

FakeAudio::Channel* FakeAudio::FindPlay(ChannelId play) {
  auto found =
      std::find_if(channels.begin(), channels.end(), [play](const Channel& c) { return c.playing && c.play == play; });
  // Only playing channels match, so the handle of a stopped or ended play is found nowhere.
  return found == channels.end() ? nullptr : &*found;
}

void FakeAudio::StopChannel(ChannelId channel) {
  calls.push_back({Op::StopChannel, channel, 0});
  // Works by handle; an ended or unknown handle is only recorded.
  if (Channel* c = FindPlay(channel)) c->playing = false;
}

void FakeAudio::SetChannelVolume(ChannelId channel, uint32_t volume) {
  calls.push_back({Op::SetChannelVolume, channel, volume});
  if (Channel* c = FindPlay(channel)) c->volume = std::min<uint32_t>(volume, 255);
}

// The checks short-circuit before SongState, so 0 or a non-current id never throws here.
bool FakeAudio::SongAudible(SongId song) const { return song != 0 && song == current && !SongState(song).paused; }

const FakeAudio::Song& FakeAudio::SongState(SongId song) const {
  // Throws instead of returning a default, so asking after a song never loaded fails the test.
  if (song < kFirstSong || song - kFirstSong >= songs.size()) throw std::out_of_range("no such song");
  return songs[song - kFirstSong];
}

AudioBackend::SongId FakeAudio::SongFrom(const std::string& file) const {
  auto found = std::find_if(songs.begin(), songs.end(), [&file](const Song& s) { return Names(file, s.file); });
  // The song's place in the list gives its id, as LoadSong numbered it.
  return found == songs.end() ? 0 : kFirstSong + static_cast<SongId>(found - songs.begin());
}

const FakeAudio::Channel& FakeAudio::ChannelState(int channel) const {
  // Takes a channel index from 0 to 63, not a play handle; at throws outside that range.
  return channels.at(static_cast<size_t>(channel));
}

AudioBackend::SampleId FakeAudio::SampleFrom(const std::string& file) const {
  auto found = std::find_if(samples.begin(), samples.end(), [&file](const std::string& s) { return Names(file, s); });
  return found == samples.end() ? 0 : kFirstSample + static_cast<SampleId>(found - samples.begin());
}

// at throws std::out_of_range for an id below kFirstSample or past the loaded samples.
const std::string& FakeAudio::SampleFile(SampleId sample) const { return samples.at(sample - kFirstSample); }

std::vector<int> FakeAudio::ChannelsPlaying(SampleId sample) const {
  std::vector<int> playing;
  for (int c = 0; c < kChannels; ++c) {
    const Channel& state = channels[static_cast<size_t>(c)];
    // Reports channel indices, not play handles, to match ChannelState and EndChannel.
    if (state.playing && state.sample == sample) playing.push_back(c);
  }
  return playing;
}

// Takes a channel index and adds nothing to calls, as it stands for a play ending by itself, not a
// call.
void FakeAudio::EndChannel(int channel) { channels.at(static_cast<size_t>(channel)).playing = false; }

size_t FakeAudio::Count(Op op) const {
  return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [op](const Call& c) { return c.op == op; }));
}

size_t FakeAudio::Count(Op op, int64_t target) const {
  // Loads are recorded with target 0, so Count(op, 0) counts every load of that op.
  return static_cast<size_t>(std::count_if(calls.begin(), calls.end(),
                                           [op, target](const Call& c) { return c.op == op && c.target == target; }));
}

}  // namespace Music
