// Draws every picture of the game into a folder and the desktop icon into another, then a
// contact sheet and previews of the screens next to the given sheet path, so the set can be
// looked at as a whole.
//   picture_generator <bitmaps folder> <contact sheet .bmp> <font folder> <icons folder>
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Catalog.h"
#include "Icon.h"
#include "Sheets.h"
#include "Text.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <bitmaps folder> <contact sheet .bmp> <font folder> <icons folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path sheet = argv[2];
  if (!Pictures::OpenFonts(argv[3])) {
    std::fprintf(stderr, "cannot open the fonts in %s: %s\n", argv[3], SDL_GetError());
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);

  std::vector<Pictures::Drawn> drawn;
  bool written = true;
  for (const Pictures::PictureEntry& entry : Pictures::Catalog()) {
    Pictures::Canvas picture = entry.draw();
    if (picture.Width() != entry.width || picture.Height() != entry.height) {
      std::fprintf(stderr, "%s came out %d x %d instead of %d x %d\n", entry.name.c_str(), picture.Width(),
                   picture.Height(), entry.width, entry.height);
      written = false;
    }
    const std::filesystem::path file = folder / (entry.name + ".bmp");
    if (!picture.SaveBmp(file.string())) {
      std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), SDL_GetError());
      written = false;
    }
    drawn.push_back({entry.name, std::move(picture)});
  }
  for (const auto& [name, preview] : Pictures::Previews(drawn)) {
    const std::filesystem::path file = sheet.parent_path() / ("preview-" + name + ".bmp");
    written = preview.SaveBmp(file.string()) && written;
  }
  if (!Pictures::WriteIcons(argv[4])) {
    std::fprintf(stderr, "cannot write the icons into %s\n", argv[4]);
    written = false;
  }
  // Last, as the build takes the sheet to stand for the whole set.
  written = Pictures::ContactSheet(drawn).SaveBmp(sheet.string()) && written;
  Pictures::CloseFonts();
  return written ? 0 : 1;
}
