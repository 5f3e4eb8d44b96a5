// How the songs' synthesiser is set up: the same whether it plays them while the game runs (on
// the desktop) or renders them when the game is built (for the browser).
#pragma once

namespace Music {

// Debian's timgm6mb-soundfont.
inline constexpr const char* kSongSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The synthesiser's gain at full volume; its own default is 0.2.
inline constexpr float kSongFullGain = 1.2f;
// Voices enough for the songs (86 at most at once, in the game-over song), not 256.
inline constexpr int kSongVoices = 128;

}  // namespace Music
