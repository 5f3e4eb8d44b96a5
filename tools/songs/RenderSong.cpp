// Renders one of the game's songs for the browser, where no synthesiser plays MIDI: the same
// FluidSynth and soundfont as the desktop game, into a WAV file that lame then compresses, and a
// line on how to play it back.
//
//   render_song MIDI WAV SONG loop|once
//
// A song played once ends with its last event, as on the desktop. A song that loops is one pass
// with the notes still sounding at its end laid over its start, as every pass after the first
// sounds; before and after that pass the WAV holds a little more of the loop, so that a decoder
// that adds samples at the start (as MP3 decoders may) still finds a whole pass wherever the
// player starts counting. The SONG file says, in samples: the rate, where the pass starts, how
// long it is, and the gain that brings the WAV back to the synthesiser's level at full volume.
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Music/SongSynth.h"

namespace {

// The desktop mixes at this rate too.
constexpr int kRate = 32000;
constexpr int kBlock = 64;  // the synthesiser's own block; its player moves on once a block
// Room before and after the pass: more than any decoder's delay.
constexpr size_t kPad = 4096;
// The notes sounding on after the last event are followed this long at most, and no longer
// than they are heard.
constexpr size_t kMaxTail = 10 * kRate;
constexpr float kSilence = 1.0f / 32768;
constexpr float kHeadroom = 0.98f;

struct Stereo {
  std::vector<float> left;
  std::vector<float> right;

  size_t Size() const { return left.size(); }
};

void RenderBlock(fluid_synth_t* synth, Stereo& out) {
  const size_t at = out.Size();
  out.left.resize(at + kBlock);
  out.right.resize(at + kBlock);
  fluid_synth_write_float(synth, kBlock, out.left.data(), static_cast<int>(at), 1, out.right.data(),
                          static_cast<int>(at), 1);
}

bool Quiet(const Stereo& out, size_t from) {
  for (size_t i = from; i < out.Size(); ++i) {
    if (std::abs(out.left[i]) > kSilence || std::abs(out.right[i]) > kSilence) return false;
  }
  return true;
}

void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

bool WriteWav(const std::string& file, const Stereo& sound, float scale) {
  std::ofstream out(file, std::ios::binary);
  const auto bytes = static_cast<uint32_t>(sound.Size() * 4);
  out.write("RIFF", 4);
  Put(out, 36 + bytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 2, 2);
  Put(out, kRate, 4);
  Put(out, kRate * 4, 4);
  Put(out, 4, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, bytes, 4);
  for (size_t i = 0; i < sound.Size(); ++i) {
    for (const float sample : {sound.left[i], sound.right[i]}) {
      const long value = std::lround(std::clamp(sample * scale, -1.0f, 1.0f) * 32767.0f);
      Put(out, static_cast<uint32_t>(static_cast<int32_t>(value)), 2);
    }
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || (std::string_view(argv[4]) != "loop" && std::string_view(argv[4]) != "once")) {
    std::fputs("usage: render_song MIDI WAV SONG loop|once\n", stderr);
    return 2;
  }
  const bool loop = std::string_view(argv[4]) == "loop";
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setint(settings, "synth.polyphony", Music::kSongVoices);
  fluid_settings_setnum(settings, "synth.gain", Music::kSongFullGain);
  // The player keeps time by the samples rendered, not by the clock on the wall.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = synth != nullptr ? new_fluid_player(synth) : nullptr;
  if (player == nullptr || fluid_synth_sfload(synth, Music::kSongSoundFont, 1) == FLUID_FAILED ||
      fluid_player_add(player, argv[1]) != FLUID_OK || fluid_player_play(player) != FLUID_OK) {
    std::fprintf(stderr, "render_song: cannot play %s with %s\n", argv[1], Music::kSongSoundFont);
    return 1;
  }

  Stereo pass;
  while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) RenderBlock(synth, pass);
  const size_t length = pass.Size();
  if (length == 0) {
    std::fprintf(stderr, "render_song: %s holds no notes\n", argv[1]);
    return 1;
  }

  Stereo sound;
  if (loop) {
    Stereo tail;
    while (tail.Size() < kMaxTail && (tail.Size() < kRate / 2 || !Quiet(tail, tail.Size() - kRate / 2))) {
      RenderBlock(synth, tail);
    }
    for (size_t i = 0; i < tail.Size(); ++i) {
      pass.left[i % length] += tail.left[i];
      pass.right[i % length] += tail.right[i];
    }
    // The end of the pass before it, the pass, and the start of the one after it.
    for (size_t i = 0; i < length + 2 * kPad; ++i) {
      const size_t at = (i + length - kPad % length) % length;
      sound.left.push_back(pass.left[at]);
      sound.right.push_back(pass.right[at]);
    }
  } else {
    sound.left.assign(kPad, 0.0f);
    sound.right.assign(kPad, 0.0f);
    sound.left.insert(sound.left.end(), pass.left.begin(), pass.left.end());
    sound.right.insert(sound.right.end(), pass.right.begin(), pass.right.end());
    sound.left.resize(sound.Size() + kPad, 0.0f);
    sound.right.resize(sound.left.size(), 0.0f);
  }

  float peak = 0;
  for (size_t i = 0; i < sound.Size(); ++i) peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
  const float scale = peak > 0 ? kHeadroom / peak : 1.0f;
  if (!WriteWav(argv[2], sound, scale)) {
    std::fprintf(stderr, "render_song: cannot write %s\n", argv[2]);
    return 1;
  }
  std::ofstream song(argv[3]);
  song << kRate << ' ' << kPad << ' ' << length << ' ' << 1.0f / scale << '\n';
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return song ? 0 : 1;
}
