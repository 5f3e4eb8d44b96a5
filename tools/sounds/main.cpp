// Writes the game's songs and sounds: make_sounds <sound folder> <time-up WAV for the MP3 encoder>.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Effects.h"
#include "Songs.h"

namespace {

// Opens with truncation, so an existing file is replaced. If the open fails, the stream is already
// bad, the write does nothing, and the check below still reports the path.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (out.good()) return true;
  std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sounds <sound folder> <time-up wav>\n");
    // Exit code 2 means wrong usage, while 1 means a file could not be written.
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Creates any missing parent folders and does nothing if the folder exists. The std::filesystem
  // overload used here throws on failure.
  std::filesystem::create_directories(folder);
  // The && chain stops at the first failed write, so later files are not written. The time-up
  // sound goes to the second argument's path, not into the folder.
  const bool written = WriteFile(folder / "korvex_titlescreen.mid", Sounds::WriteMidi(Sounds::TitleSong())) &&
                       WriteFile(folder / "korvex_dance.mid", Sounds::WriteMidi(Sounds::DanceSong())) &&
                       WriteFile(folder / "korvex_gameover.mid", Sounds::WriteMidi(Sounds::GameOverSong())) &&
                       WriteFile(folder / "linemade.wav", Sounds::LineMade().ToWav()) &&
                       WriteFile(folder / "countdown_secs.wav", Sounds::CountdownSecond().ToWav()) &&
                       WriteFile(folder / "countdown_go.wav", Sounds::CountdownGo().ToWav()) &&
                       WriteFile(argv[2], Sounds::TimeUp().ToWav());
  return written ? 0 : 1;
}
