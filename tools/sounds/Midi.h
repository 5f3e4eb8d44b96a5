// Standard MIDI Files: the songs as notes on tracks, written as format 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Sounds {

constexpr uint32_t kTicksPerBeat = 480;
constexpr uint32_t kDrumChannel = 9;  // channel 10 as musicians count

struct Note {
  uint32_t start;   // ticks from the song's start
  uint32_t length;  // ticks
  uint8_t pitch;
  uint8_t velocity;
};

struct Track {
  std::string name;
  uint8_t channel = 0;
  uint8_t program = 0;  // General MIDI, counted from 0
  uint8_t volume = 100;
  uint8_t pan = 64;
  uint8_t reverb = 40;
  std::vector<Note> notes;
};

struct Song {
  uint32_t beatsPerMinute = 120;
  uint32_t length = 0;  // ticks; the loop point, so that a looping song keeps its bars whole
  std::vector<Track> tracks;
};

std::vector<uint8_t> WriteMidi(const Song& song);

}  // namespace Sounds
