/*
 * Drives the launcher as one timeline on which a frame is a screen: the intro, the list, then the
 * games. Entering a frame sets its screen up. Picking an entry jumps to the game's frame and loads
 * its movie into m1; home unloads it and returns to the list. Presses inside a game are told apart
 * by name, to start or skip the overlay.
 */
#include "launcher.h"

namespace doors {
namespace {

constexpr std::chrono::milliseconds overlayDelay{500};

std::string entryOf(int game) { return 'b' + std::to_string(game); }
std::string labelOf(int game) { return 's' + std::to_string(game); }

} // namespace

Needs Launcher::needs() {
  // With ten games that is 2 + 10 = 12.
  Needs needs{.frames = list + gameCount,
              .buttons = {"contentMask", "track", "slider", "home"},
              .clips = {"content", "hit", "m1", "loader"},
              .texts = {"level_mc/level_txt"},
              .labels = {"start"}};
  for (int game = 1; game <= gameCount; ++game) {
    needs.buttons.push_back("content/" + entryOf(game));
    needs.labels.push_back(labelOf(game));
  }
  return needs;
}

void Launcher::enterFrame(int frame) {
  clip.stop();
  if (frame == intro) {
    adClock_.start();
    ad_val = true;
    return;
  }
  shell.mainpageadscallfun();
  frame == list ? showList() : showGame();
}

// ---- The list. Its handlers and timers go when its clips do.

void Launcher::showList() {
  Clip& content = clip["content"];
  scrollbar_.emplace(content, clip["contentMask"], clip["track"], clip["slider"]);
  clip["slider"].every({}, [this] { clk_up(); });
  for (int game = 1; game <= gameCount; ++game)
    content.onClick(entryOf(game), [this, game] { load(game); });
}

void Launcher::clk_up() {
  const Box marker = clip["hit"].bounds();
  const Clip& content = clip["content"];
  // The loop doesn't stop at a hit: with entries 3 and 4 both under the marker it ends on 4, and
  // with none the old number stays.
  for (int game = 1; game <= gameCount; ++game)
    if (marker.overlaps(content[entryOf(game)].bounds()))
      clip["level_mc"]["level_txt"].text = std::to_string(game);
}

void Launcher::load(int game) {
  clip.gotoAndStop(labelOf(game));
  clip["m1"].load(movieOf(game), [this](Clip& root) { mclip = root.weak_from_this(); });
}

// ---- A game

void Launcher::showGame() {
  clip.onClick("home", [this] { homefun(); });
  clip.on(Gesture::press, {}, [this](const PointerEvent& press) { clk(press); });
}

void Launcher::homefun() {
  clip["m1"].unloadAndStop();
  clip.gotoAndStop(list);
}

void Launcher::clk(const PointerEvent& press) {
  const std::string& name = press.target.name();
  if (name == "btn1") clip.after(overlayDelay, [this] { play_fun(); });
  else if (name == "playBtn1" || name == "newGameBtn") play_fun1();
}

void Launcher::play_fun() {
  // Half a second after the press the loader may be gone, and a second press in that time finds it
  // past frame 1 and doesn't start it over.
  if (Clip& loader = clip["loader"]; loader && loader.frame() == 1) loader.gotoAndPlay(2);
}

void Launcher::play_fun1() {
  if (Clip& loader = clip["loader"]; loader.label() == "s1") loader.gotoAndStop("end");
}

} // namespace doors
