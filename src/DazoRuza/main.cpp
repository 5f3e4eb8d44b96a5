// ZANDoPLEX: brings the modules up in their fixed order, opens the window and runs the title
// screen until the player quits.
#include "DazoRuza/ScreenLoop.h"
#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "Dovorud/SdlPlatform.h"
#include "Music/AudioBackend.h"
#include "Music/MixerBackend.h"
#include "RozoRuzavaZed/StartUp.h"

int main() {
  Dovorud::SdlPlatform platform;
  Dovorud::InstallPlatform(platform);
  Music::MixerBackend audio;
  Music::InstallAudioBackend(audio);

  RozoRuzavaZed::InitRozoRuzavaZed();
  Dovorud::Window("ZANDoPLEX", 700, 750);
  Dovorud::SetBuffering(true);
  DazoRuza::RunTitleScreen();
  return 0;
}
