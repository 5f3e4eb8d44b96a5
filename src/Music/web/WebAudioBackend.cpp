// The game's sound in a browser, through Web Audio. Sounds are read from the game's files and
// decoded by the browser; songs, which no browser synthesises from MIDI, were rendered when the
// game was built (tools/songs), and a song's file "x.mid" stands for the rendered "x.mp3" beside
// it in the site, fetched when the song is loaded, with "x.song" saying how to play it back.
// Volumes are linear, as the desktop's mixer's are. Browsers let a page sound only after a
// gesture: the first key, click or tap starts the sound, and nothing waits for it.
#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Music/AudioBackend.h"

// clang-format off
EM_JS(int, audio_open, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const context = new Context();
  const master = context.createGain();
  const analyser = context.createAnalyser();
  analyser.fftSize = 2048;
  master.connect(analyser);
  analyser.connect(context.destination);
  const audio = Module.zandoplexAudio = {
    context, master, analyser, songs: {}, samples: {}, channels: {}, nextChannel: 1, current: 0,
    // How loud the page sounds now: the root mean square of the last samples, 0 to 1.
    level() {
      const samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      let sum = 0;
      for (const s of samples) sum += s * s;
      return Math.sqrt(sum / samples.length);
    },
    start(song) {
      if (!song.buffer) return;
      const source = context.createBufferSource();
      source.buffer = song.buffer;
      const gain = context.createGain();
      gain.gain.value = song.volume * song.gain;
      source.connect(gain);
      gain.connect(master);
      if (song.loop) {
        source.loop = true;
        source.loopStart = song.start;
        source.loopEnd = song.start + song.length;
        source.start(0, song.start + song.offset);
      } else {
        source.start(0, song.start + song.offset, Math.max(song.length - song.offset, 0));
      }
      song.source = source;
      song.gainNode = gain;
      song.startedAt = context.currentTime - song.offset;
    },
    silence(song) {
      if (!song.source) return;
      song.source.stop();
      song.gainNode.disconnect();
      song.source = null;
      song.gainNode = null;
    },
  };
  // Also a context that the browser stopped later (as phones do for a call) comes back with the
  // next gesture.
  const unlock = () => {
    if (context.state !== 'running') context.resume();
  };
  for (const type of ['keydown', 'mousedown', 'pointerdown', 'touchend']) window.addEventListener(type, unlock, true);
  return 1;
});

// The game is over: its sound with it.
EM_JS(void, audio_close, (), {
  Module.zandoplexAudio.context.close();
});

EM_JS(void, audio_load_song, (int id, const char* url, double start, double length, double gain), {
  const audio = Module.zandoplexAudio;
  const song = audio.songs[id] = {buffer: null, start, length, gain, volume: 1, loop: false, offset: 0,
                                  playing: false, paused: false, source: null, gainNode: null, startedAt: 0};
  const where = UTF8ToString(url);
  fetch(where)
      .then((answer) => answer.ok ? answer.arrayBuffer() : Promise.reject(new Error(answer.status)))
      .then((bytes) => audio.context.decodeAudioData(bytes))
      .then((buffer) => {
        song.buffer = buffer;
        // A song played before it arrived starts now.
        if (audio.current === id && song.playing && !song.paused) audio.start(song);
      })
      .catch((error) => err(`The song ${where} could not be loaded: ${error}`));
});

EM_JS(void, audio_play_song, (int id, int loop), {
  const audio = Module.zandoplexAudio;
  const song = audio.songs[id];
  if (audio.current && audio.songs[audio.current]) {
    const before = audio.songs[audio.current];
    audio.silence(before);
    before.playing = false;
  }
  Object.assign(song, {loop: loop != 0, offset: 0, playing: true, paused: false});
  audio.current = id;
  audio.start(song);
});

EM_JS(void, audio_stop_song, (int id), {
  const audio = Module.zandoplexAudio;
  if (audio.current !== id) return;
  const song = audio.songs[id];
  audio.silence(song);
  song.playing = false;
  audio.current = 0;
});

EM_JS(void, audio_pause_song, (int id, int pause), {
  const audio = Module.zandoplexAudio;
  const song = audio.songs[id];
  if (audio.current !== id || !song.playing || song.paused == (pause != 0)) return;
  song.paused = pause != 0;
  if (song.paused) {
    // Where the song is, so that it goes on from there.
    const played = song.source ? audio.context.currentTime - song.startedAt : song.offset;
    song.offset = song.loop ? played % song.length : Math.min(played, song.length);
    audio.silence(song);
  } else {
    audio.start(song);
  }
});

EM_JS(void, audio_song_volume, (int id, double volume), {
  const song = Module.zandoplexAudio.songs[id];
  song.volume = volume;
  if (song.gainNode) song.gainNode.gain.value = volume * song.gain;
});

EM_JS(int, audio_load_sample, (const char* file), {
  const audio = Module.zandoplexAudio;
  const path = UTF8ToString(file);
  if (!FS.analyzePath(path).exists) return 0;
  const bytes = FS.readFile(path);
  const id = Object.keys(audio.samples).length + 1;
  const sample = audio.samples[id] = {buffer: null};
  audio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length))
      .then((buffer) => { sample.buffer = buffer; })
      .catch((error) => err(`The sound ${path} could not be decoded: ${error}`));
  return id;
});

EM_JS(int, audio_play_sample, (int id, int loop), {
  const audio = Module.zandoplexAudio;
  const sample = audio.samples[id];
  if (!sample || !sample.buffer) return -1;
  const source = audio.context.createBufferSource();
  source.buffer = sample.buffer;
  source.loop = loop != 0;
  const gain = audio.context.createGain();
  source.connect(gain);
  gain.connect(audio.master);
  const channel = audio.nextChannel++;
  audio.channels[channel] = {source, gain};
  source.onended = () => {
    gain.disconnect();
    delete audio.channels[channel];
  };
  source.start();
  return channel;
});

EM_JS(void, audio_stop_channel, (int channel), {
  const playing = Module.zandoplexAudio.channels[channel];
  if (playing) playing.source.stop();
});

EM_JS(void, audio_channel_volume, (int channel, double volume), {
  const playing = Module.zandoplexAudio.channels[channel];
  if (playing) playing.gain.gain.value = volume;
});
// clang-format on

namespace Music {
namespace {

constexpr double kFullVolume = 255.0;

class WebAudioBackend final : public AudioBackend {
 public:
  ~WebAudioBackend() override { Close(); }
  WebAudioBackend() = default;
  WebAudioBackend(const WebAudioBackend&) = delete;
  WebAudioBackend& operator=(const WebAudioBackend&) = delete;

  bool Open() override {
    if (!open) open = audio_open() != 0;
    return open;
  }
  void Close() override {
    if (open) audio_close();
    open = false;
    songs = 0;
  }

  SongId LoadSong(const char* file) override {
    if (!open || file == nullptr) return 0;
    // The rate, where the pass starts and how long it is, in samples; and the gain at full volume.
    std::filesystem::path path(file);
    std::ifstream playback(path.replace_extension(".song"));
    double rate = 0;
    double start = 0;
    double length = 0;
    double gain = 0;
    if (!(playback >> rate >> start >> length >> gain) || rate <= 0) return 0;
    // The site holds the game's folders as they are, the song's sound beside the file.
    const std::string url = path.replace_extension(".mp3").relative_path().string();
    audio_load_song(static_cast<int>(++songs), url.c_str(), start / rate, length / rate, gain);
    return songs;
  }

  void PlaySong(SongId song, bool loop) override {
    if (Known(song)) audio_play_song(static_cast<int>(song), loop ? 1 : 0);
  }
  void StopSong(SongId song) override {
    if (Known(song)) audio_stop_song(static_cast<int>(song));
  }
  void PauseSong(SongId song, bool pause) override {
    if (Known(song)) audio_pause_song(static_cast<int>(song), pause ? 1 : 0);
  }
  void SetSongVolume(SongId song, uint32_t volume) override {
    if (Known(song)) audio_song_volume(static_cast<int>(song), Linear(volume));
  }

  SampleId LoadSample(const char* file) override {
    if (!open || file == nullptr) return 0;
    return static_cast<SampleId>(audio_load_sample(file));
  }
  ChannelId PlaySample(SampleId sample, bool loop) override {
    if (!open || sample == 0) return -1;
    return audio_play_sample(static_cast<int>(sample), loop ? 1 : 0);
  }
  void StopChannel(ChannelId channel) override {
    if (open && channel > 0) audio_stop_channel(channel);
  }
  void SetChannelVolume(ChannelId channel, uint32_t volume) override {
    if (open && channel > 0) audio_channel_volume(channel, Linear(volume));
  }

 private:
  static double Linear(uint32_t volume) { return std::min(volume, 255U) / kFullVolume; }
  bool Known(SongId song) const { return open && song >= 1 && song <= songs; }

  bool open = false;
  SongId songs = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeEdgeAudioBackend() { return std::make_unique<WebAudioBackend>(); }

}  // namespace Music
