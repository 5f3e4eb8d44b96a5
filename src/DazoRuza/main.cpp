// ZANDoPLEX: brings the modules up in their fixed order, opens the window and runs the title
// screen until the player quits, or plays the replay the command line names and ends.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DazoRuza/CommandLine.h"
#include "DazoRuza/ReplayViewer.h"
#include "DazoRuza/ScreenLoop.h"
#include "Dovorud/Dovorud.h"
#include "Dovorud/Places.h"
#include "Dovorud/Platform.h"
#include "Music/AudioBackend.h"
#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/StartUp.h"
#include "RozoRuzavaZed/screens/Assets.h"
#include "RozoRuzavaZed/screens/ReplayFile.h"

namespace {

// The player's data folder becomes the working folder, made first for a new player: the game
// keeps its files there by their plain names.
void EnterDataFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    Dovorud::StopForPlayer(
        "cannot tell where your data folder is: neither XDG_DATA_HOME nor HOME is set\n"
        "Set HOME to your home folder, then start the game again.");
  }
  std::error_code error;
  const bool made = Dovorud::MakeDataFolder(folder, error);
  if (!error) std::filesystem::current_path(folder, error);
  if (error) {
    Dovorud::StopForPlayer("cannot use the data folder \"" + folder.string() + "\": " + error.message() +
                           "\nMake sure that it can be made and written to,\nthen start the game again.");
  }
  if (made) std::printf("Created the data folder %s.\n", folder.c_str());
}

// Without its pictures the game still runs, showing gaps; say why before the window opens.
void CheckAssetFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder / "bitmaps", error)) {
    std::fprintf(stderr, "ZANDoPLEX: the game's pictures are not in \"%s\"\n", (folder / "bitmaps").c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dataFolder = Dovorud::DataFolder();
  std::string replayFile;
  if (const auto status = DazoRuza::AnswerCommandLine(argc, argv, dataFolder, replayFile)) return *status;
  // A replay to play is read before anything starts: a faulty one is said and touches nothing.
  RozoRuzavaZed::ReplayReading replay;
  if (!replayFile.empty()) {
    replay = RozoRuzavaZed::ReadReplayFile(replayFile);
    if (replay.fault != RozoRuzavaZed::ReplayFault::NONE) {
      std::fprintf(stderr, "ZANDoPLEX: %s\n", RozoRuzavaZed::ReplayFaultWords(replay, replayFile).c_str());
      return 2;
    }
  }
  // Up before anything can fail or be saved: the player sees why the game stops in a box, and
  // a platform may keep the files elsewhere too.
  const auto platform = Dovorud::MakeEdgePlatform(dataFolder / "display");
  Dovorud::InstallPlatform(*platform);

  // Made absolute before the working folder changes.
  std::error_code error;
  const std::filesystem::path assetFolder = std::filesystem::absolute(Dovorud::AssetFolder(), error);
  CheckAssetFolder(assetFolder);
  RozoRuzavaZed::SetAssetFolder(assetFolder);
  EnterDataFolder(dataFolder);
  RozoRuzavaZed::CreateMissingPlayerFiles();

  const auto audio = Music::MakeEdgeAudioBackend();
  Music::InstallAudioBackend(*audio);
  // The sound device's thread renders the songs until the device closes: also when the game
  // ends from deep inside, with the window closed or on a fatal stop.
  const Dovorud::AtProgramEnd closeAudio([&audio] { audio->Close(); });

  RozoRuzavaZed::InitRozoRuzavaZed();
  Dovorud::Window("ZANDoPLEX", RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT);
  Dovorud::SetBuffering(true);
  if (replayFile.empty()) {
    DazoRuza::RunTitleScreen();
  } else {
    DazoRuza::WatchReplay(replay.replay);
  }
  return 0;
}
