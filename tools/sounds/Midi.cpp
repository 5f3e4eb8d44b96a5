/*
 * Builds a format 1 Standard MIDI File in memory: a header chunk, a tempo track, then one track
 * chunk per instrument. Each note becomes a note-on and a note-off event. TrackChunk sorts these
 * by tick and writes them with variable-length deltas, ending with an end-of-track marker at the
 * song's length, where notes are also cut off.
 */
#include "Midi.h"

#include <algorithm>
#include <utility>

namespace Sounds {
namespace {

struct Event {
  uint32_t tick;
  std::vector<uint8_t> bytes;
};

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Writes seven bits per byte, most significant group first, with the top bit set on every byte but
// the last: 480 becomes 0x83 0x60, and 0 becomes a single 0x00.
void PutVariableLength(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

std::vector<uint8_t> MetaEvent(uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes = {0xFF, type};
  PutVariableLength(bytes, static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

// Events in time order; at one tick, releases go first so that a repeated pitch sounds again.
std::vector<uint8_t> TrackChunk(std::vector<Event> events, uint32_t end) {
  // Sort key: tick first, then note-offs (status 0x8n) ahead of everything else. The stable sort
  // keeps the setup events at tick zero in their given order.
  const auto order = [](const Event& e) { return std::pair(e.tick, (e.bytes[0] & 0xF0) != 0x80); };
  std::stable_sort(events.begin(), events.end(),
                   [&order](const Event& a, const Event& b) { return order(a) < order(b); });
  // Appended after sorting so end-of-track comes last. Deltas are unsigned differences, so every
  // event has to lie at or before end.
  events.push_back({end, MetaEvent(0x2F, {})});
  std::vector<uint8_t> body;
  uint32_t now = 0;
  for (const Event& event : events) {
    PutVariableLength(body, event.tick - now);
    body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    now = event.tick;
  }
  std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
  PutBigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<uint8_t> TempoTrack(const Song& song) {
  // 120 beats a minute gives 500000 microseconds a beat, written in three bytes. The second meta
  // event sets 4/4 time.
  const uint32_t microsPerBeat = 60'000'000 / song.beatsPerMinute;
  std::vector<uint8_t> tempo;
  PutBigEndian(tempo, microsPerBeat, 3);
  return TrackChunk({{0, MetaEvent(0x51, tempo)}, {0, MetaEvent(0x58, {4, 2, 24, 8})}}, song.length);
}

std::vector<uint8_t> InstrumentTrack(const Track& track, uint32_t end) {
  const uint8_t channel = track.channel & 0x0F;
  std::vector<Event> events = {
      {0, MetaEvent(0x03, std::vector<uint8_t>(track.name.begin(), track.name.end()))},
      {0, {static_cast<uint8_t>(0xC0 | channel), track.program}},
      {0, {static_cast<uint8_t>(0xB0 | channel), 7, track.volume}},
      {0, {static_cast<uint8_t>(0xB0 | channel), 10, track.pan}},
      {0, {static_cast<uint8_t>(0xB0 | channel), 91, track.reverb}},
  };
  for (const Note& note : track.notes) {
    // Notes running past the song's end are cut at it. Notes that start at or after the end, or
    // have zero length, are dropped.
    const uint32_t release = std::min(note.start + note.length, end);
    if (note.start >= release) continue;
    events.push_back({note.start, {static_cast<uint8_t>(0x90 | channel), note.pitch, note.velocity}});
    events.push_back({release, {static_cast<uint8_t>(0x80 | channel), note.pitch, 0}});
  }
  return TrackChunk(std::move(events), end);
}

}  // namespace

std::vector<uint8_t> WriteMidi(const Song& song) {
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
  PutBigEndian(file, 6, 4);
  PutBigEndian(file, 1, 2);
  // One more than the instrument tracks, for the tempo track written first.
  PutBigEndian(file, static_cast<uint32_t>(song.tracks.size() + 1), 2);
  PutBigEndian(file, kTicksPerBeat, 2);
  const std::vector<uint8_t> tempo = TempoTrack(song);
  file.insert(file.end(), tempo.begin(), tempo.end());
  for (const Track& track : song.tracks) {
    const std::vector<uint8_t> chunk = InstrumentTrack(track, song.length);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace Sounds
