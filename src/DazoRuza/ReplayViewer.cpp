/*
 * Plays a replay's tape back through the ordinary game. WatchReplay switches gGameMode to the
 * replay's mode, starts playback with a Viewer pacing the game's waits, runs PlayGame as
 * FROM_A_REPLAY, then stops playback and restores the mode. At each wait the Viewer reads the
 * viewer's keys, holds while paused, and shortens the wait by the chosen speed, carrying
 * remainders forward. A playback that ran to its end keeps its last picture; a tape the game stops
 * matching is reported as damaged.
 */
#include "DazoRuza/ReplayViewer.h"

#include <array>
#include <string_view>

#include "DazoRuza/MainState.h"
#include "DazoRuza/PlayGame.h"
#include "Dovorud/Dovorud.h"
#include "Dovorud/Tape.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace DazoRuza {

using namespace RozoRuzavaZed;

namespace {

constexpr std::array<uint32_t, 4> kSpeeds{1, 2, 4, 8};
constexpr uint32_t kViewerPassMs = 10;
constexpr int32_t kCaptionX = 430;

// The viewer's side of a replay: its keys, its speed, its caption. The game's waits come here.
class Viewer {
 public:
  explicit Viewer(const ReplayEntry& whose) : entry(whose) {}

  void Pace(uint32_t ms) {
    if (!captionShown) ShowCaption();
    ReadKeys();
    // While paused, the game is held inside this wait, but keys are still read so that P can
    // resume and Esc can leave.
    while (paused && !left) {
      Dovorud::UpdateWindow();
      Dovorud::Wait(kViewerPassMs);
      ReadKeys();
    }
    if (left) return;
    // A wait at 8x is an eighth as long; what is left over goes with the next.
    owed += ms;
    const uint32_t speed = kSpeeds[step];
    // At speed 8, two 5 ms waits give owed 5 and then 10. The first sleeps 0 ms and the second
    // sleeps 1 ms, keeping 2 owed, so the total stays near ms / speed.
    const uint32_t real = owed / speed;
    owed -= real * speed;
    if (real != 0) Dovorud::Wait(real);
  }

  // The game's last picture stays, said to be the end, until a key or a click.
  void HoldTheEnd() {
    ended = true;
    ShowCaption();
    Dovorud::FlushKeys();
    // A button already held when the end is reached does not count; only a fresh press after it
    // leaves.
    bool wasDown = Dovorud::MouseLeft();
    for (;;) {
      Dovorud::UpdateWindow();
      Dovorud::Wait(kViewerPassMs);
      uint32_t key = 0;
      if (Dovorud::ReadKey(key)) return;
      const bool down = Dovorud::MouseLeft();
      if (down && !wasDown) return;
      wasDown = down;
    }
  }

 private:
  void ReadKeys() {
    uint32_t key = 0;
    while (!left && Dovorud::ReadKey(key)) {
      if (key == Dovorud::VK_ESCAPE) {
        left = true;
        Dovorud::LeavePlayback();
        return;
      }
      if (key == Dovorud::VK_P || key == Dovorud::VK_PAUSE) {
        paused = !paused;
      } else if (key == Dovorud::VK_RIGHT && step + 1 < kSpeeds.size()) {
        ++step;
      } else if (key == Dovorud::VK_LEFT && step > 0) {
        --step;
      } else {
        // Other keys change nothing, so the caption is not redrawn for them.
        continue;
      }
      ShowCaption();
    }
  }

  // Over the keys' help: whose replay, at what speed or paused, and how to leave.
  void ShowCaption() {
    captionShown = true;
    DrawKeyHelpPanel();
    DrawString(entry.name.empty() ? "REPLAY" : "REPLAY OF", kCaptionX, 27);
    DrawString(entry.name, kCaptionX, 52);
    if (ended) {
      DrawString("ENDED", kCaptionX, 90);
    } else if (paused) {
      DrawString("PAUSED", kCaptionX, 90);
    } else {
      const int32_t x = DrawString("SPEED ", kCaptionX, 90);
      DrawNr(0, static_cast<int32_t>(kSpeeds[step]), 1, static_cast<uint32_t>(x), 93);
      DrawString("X", x + 16, 90);
    }
    DrawString("ESC: BACK", kCaptionX, 115);
    Dovorud::UpdateWindow();
  }

  const ReplayEntry& entry;
  std::size_t step = 0;
  uint32_t owed = 0;
  bool paused = false;
  bool left = false;
  bool ended = false;
  bool captionShown = false;
};

}  // namespace

void WatchReplay(const Replay& replay) {
  // The player's own mode is kept and put back at the end, since the replay's mode drives PlayGame
  // meanwhile.
  const int32_t mode = gGameMode;
  gGameMode = replay.entry.mode;
  Viewer viewer(replay.entry);
  Dovorud::StartPlayback(replay.tape, [&viewer](uint32_t ms) { viewer.Pace(ms); });
  PlayGame(Played::FROM_A_REPLAY);
  const Dovorud::Playback playback = Dovorud::StopPlayback();
  // Whatever the replayed game left in pressed_escape is cleared, so the caller sees no escape
  // from it.
  pressed_escape = false;
  if (playback == Dovorud::Playback::NOT_THIS_GAME) {
    ShowNotice(ReplayFaultCaption(ReplayFault::DAMAGED));
  } else if (playback == Dovorud::Playback::PLAYED) {
    viewer.HoldTheEnd();
  }
  gGameMode = mode;
}

void WatchReplayFile(const std::string& file) {
  const ReplayReading reading = ReadReplayFile(file);
  if (reading.fault != ReplayFault::NONE) {
    ShowNotice(ReplayFaultCaption(reading.fault));
    return;
  }
  WatchReplay(reading.replay);
}

}  // namespace DazoRuza
