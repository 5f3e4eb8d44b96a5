// Music: songs and sounds by handle. Handles count from 1 in load order, songs and sounds
// separately; 0 means none, and every operation on a handle that is not loaded does nothing.
// Volumes run from 0 (silent) to 255 (full). Called from the game thread only.
#pragma once

#include <cstdint>

namespace Music {

bool InitMusic();

uint32_t LoadSong(const char* file);
void PlaySong(uint32_t song, bool repeat);
void StopSong(uint32_t song);
void PauseSong(uint32_t song, bool pause);
void SetSongVolume(uint32_t song, uint32_t volume);

uint32_t LoadSound(const char* file);
void PlaySound(uint32_t sound, bool repeat);
void StopSound(uint32_t sound);
void SetSoundVolume(uint32_t sound, uint32_t volume);

}  // namespace Music
