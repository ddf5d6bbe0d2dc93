/*
 * Runs animations that a saved game plays through once, and registers them next to a table of
 * timed clips. A flag in the save is the memory: the widget tests it on one frame of its timeline,
 * sets it on another frame or at a tap, and turns to restore when it already holds. The rows alone
 * decide which frames those are.
 */
#include "scene.h"
#include "timed_clip.h"

namespace doors {
namespace {

/// An animation that plays once in a saved game, and from then on shows how it ended.
struct OnceClip : Widget {
  struct Row {
    std::string_view symbol;
    Flag played;
    int restFrame = 0; ///< Where it waits to be started.
    int testFrame = 1; ///< Where it finds that it has played.
    // With 0 no frame stores the flag, since frames count from 1; for lunmarrow.greeting the tap
    // stores it instead.
    int storeFrame = 0;
    bool playsOnWhenStored = true;
    int stopFrame = 0;
    bool hasEnd = true;
    std::string_view greeting; ///< Started by a tap, and spoken by the dog's owner on frame 2.
  };
  static Needs needs(const Row& row) {
    Needs needs{.frames = std::max(row.storeFrame, row.stopFrame)};
    if (row.hasEnd) needs.labels = {"end"};
    if (!row.greeting.empty()) needs.buttons = {"hit"};
    return needs;
  }

  OnceClip(Clip& owner, const Row& row) : Widget(owner), row(row) {
    if (row.greeting.empty()) return;
    clip.onClick("hit", [this, &row] {
      root.clickSound();
      s.set(row.played);
      clip.play();
    });
  }

  void enterFrame(int frame) override {
    // cindleford.totem is sent from frame 1 to 2, and there it is tested and stopped.
    if (frame < row.restFrame) return clip.gotoAndStop(row.restFrame);
    // Has to come before the store: hathervane.keyFall tests and stores on frame 4, so storing
    // first would make its first showing look like a repeat.
    if (frame == row.testFrame && s.holds(row.played)) return restore(row.hasEnd, "end");
    if (frame == row.restFrame || frame == row.stopFrame) clip.stop();
    if (frame == row.storeFrame) s.set(row.played);
    if (frame == row.storeFrame && row.playsOnWhenStored) clip.play();
    if (frame == 2 && !row.greeting.empty()) root.speak(row.greeting, "mj");
  }

  // Refers to the table's own row, which has to outlive the clip.
  const Row& row;
};

constexpr OnceClip::Row onceClips[] = {
    {.symbol = "introPopUp",
     .played = {"intro", 1},
     .storeFrame = 1,
     .stopFrame = 10,
     .hasEnd = false},
    {.symbol = "lunmarrow.greeting",
     .played = {"byard", 2},
     .restFrame = 1,
     .stopFrame = 6,
     .greeting = ownersPlea},
    {.symbol = "lunmarrow.getaway", .played = {"getaway", 2}, .storeFrame = 2, .stopFrame = 295},
    {.symbol = "hathervane.keyFall",
     .played = {"keyfall", 2},
     .restFrame = 1,
     .testFrame = 4,
     .storeFrame = 4,
     .stopFrame = 10},
    {.symbol = "cindleford.totem",
     .played = {"totem", 1},
     .restFrame = 2,
     .testFrame = 2,
     .storeFrame = 8,
     .playsOnWhenStored = false},
};

constexpr TimedClip::Row timedClips[] = {
    {.symbol = "brisolk.canoeRide",
     .textFrame = 5,
     .text = "This is fun!",
     .lastFrame = 108,
     .leadsTo = "end"},
    {.symbol = "yarrowin.gas", .onlyWhile = {"gasOk", true}, .lastFrame = 80, .leadsTo = "end"},
};

} // namespace

void addOnceClips(Catalogue& catalogue) {
  catalogue.addRows<OnceClip>(onceClips);
  catalogue.addRows<TimedClip>(timedClips);
}

} // namespace doors
