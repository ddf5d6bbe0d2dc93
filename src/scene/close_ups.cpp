/*
 * Opens and closes the close-ups that lie over a room. The buttons and props here move the clip
 * `root.zooms()` to a labelled frame, and the close button sends it back to frame 1. `ZoomView`
 * halts on whichever frame is entered and clears `root.zoomsOpen` on the closed ones. Some openers
 * depend on the save: the office exit refuses until its conditions are met, while a prop opens its
 * close-up regardless and uses its flag for its own look and message. `addCloseUps` registers them
 * all.
 */
#include "scene.h"

namespace doors {
namespace {

// The catalogue's form of a close-up's label: "map" becomes "zooms:map". `gotoAndStop` takes the
// bare label instead, since it is called on the clip itself.
std::string closeUp(std::string_view label) { return "zooms:" + std::string(label); }

/// Frame 1 is closed; each close-up is a labelled frame, on which `bg` keeps taps from the room.
struct ZoomView : Widget {
  struct Row {
    std::string_view symbol;
    // Another frame that counts as closed, besides frame 1; 0 stands for none.
    int secondClosedFrame = 0;
  };
  static Needs needs(const Row& /*row*/) { return {.frames = 2, .buttons = {"bg"}}; }

  ZoomView(Clip& owner, const Row& row) : Widget(owner), row(row) {}

  // Stops on each frame entered, as the close-ups are neighbouring frames and playing on would run
  // from one into the next. With 44 as the second closed frame, entering 1 or 44 clears
  // `zoomsOpen`, and entering 43 leaves it alone.
  void enterFrame(int frame) override {
    clip.stop();
    if (frame == 1 || frame == row.secondClosedFrame) root.zoomsOpen = false;
  }

  // A reference, not a copy: the row must outlive the widget.
  const Row& row;
};

constexpr ZoomView::Row views[] = {
    {"ZoomView"}, {"quorrin.ZoomView", 44}, {"brisolk.ZoomView", 56}};

// Clears no flag itself: arriving at frame 1 is what makes `ZoomView` mark the close-ups as
// closed.
struct ZoomCloseButton : Widget {
  explicit ZoomCloseButton(Clip& owner) : Widget(owner) {
    clip.onClick("backBtn", [this] { root.zooms().gotoAndStop(1); });
  }
};

/// Its button takes taps, as every button does, and nothing answers them.
struct ClickBlocker : Widget {
  explicit ClickBlocker(Clip& owner) : Widget(owner) { clip.stop(); }
};

// Opens one close-up whatever the state of the game; an opener with a condition needs a type of
// its own, such as `GatedExitArrow`.
struct ZoomButton : Widget {
  struct Row {
    std::string_view symbol, label;
    bool sound = false;
  };
  static Needs needs(const Row& row) {
    return {.buttons = {"btn1"}, .labels = {closeUp(row.label)}};
  }

  ZoomButton(Clip& owner, const Row& row) : Widget(owner) {
    clip.stop();
    clip.onClick("btn1", [this, &row] {
      if (row.sound) root.clickSound();
      root.zooms().gotoAndStop(row.label);
    });
  }
};

// A name for true, so that a table's row says what its last value turns on.
constexpr bool sound = true;

// A row without a third value is silent. Labels may recur: "gutter" is opened from Lunmarrow
// silently and from Pellinor with a sound.
constexpr ZoomButton::Row openers[] = {
    // Vellmora
    {"_btnPresscopy114_322", "secret1"},
    {"_btnPresscopy77_265", "picpuz"},
    {"pic1copy5_127", "wolf"},
    // Quorrin
    {"quorrin.open.bouy", "bouy"},
    {"quorrin.open.cake", "cake"},
    {"quorrin.open.base1", "base1"},
    {"quorrin.open.base0", "base0"},
    {"_btnPresss1copy16_350", "cooler"},
    {"quorrin.open.backpack", "backpack"},
    {"quorrin.open.pp1", "pp1"},
    {"quorrin.open.pp2", "pp2"},
    // Lunmarrow
    {"lunmarrow.open.filecab2", "filecab2"},
    {"lunmarrow.open.pc", "pc"},
    {"_btnPresscopy118_467", "trunk"},
    {"lunmarrow.open.pocket", "pocket"},
    {"lunmarrow.open.envelope", "envelope"},
    {"lunmarrow.open.gutter", "gutter"},
    {"lunmarrow.open.trashcan", "trashcan"},
    {"lunmarrow.open.phone", "phone"},
    // Ossilby
    {"ossilby.open.x3", "x3"},
    {"ossilby.open.x2", "x2"},
    {"ossilby.open.x1", "x1"},
    {"ossilby.open.sign", "sign"},
    {"ossilby.open.treedown", "treedown"},
    {"_btnPresscopy77_283", "obox"},
    {"_btnPresscopy94_240", "toolbox"},
    {"ossilby.open.outhouse1", "outhouse1"},
    {"ossilby.open.outhouse0", "outhouse0"},
    // Hathervane
    {"hathervane.open.token", "token"},
    {"hathervane.open.bag", "bag"},
    {"hathervane.open.phone1", "phone1"},
    {"hathervane.open.phone0", "phone0"},
    {"hathervane.open.bc", "bc"},
    {"_btnPresscopy74_230", "arcade"},
    // Brisolk
    {"_btnPresscopy69_475", "ebox"},
    {"brisolk.open.tent", "tent"},
    {"brisolk.open.chestLock1", "chestLock1"},
    {"brisolk.open.c1", "c1"},
    {"brisolk.open.can", "can"},
    {"brisolk.open.c2", "c2"},
    // Cindleford
    {"_btnPresscopy68_460", "chest1"},
    {"cindleford.open.stone", "stone"},
    // Yarrowin
    {"yarrowin.open.stone1", "stone1", sound},
    {"yarrowin.open.ts1", "ts1", sound},
    {"yarrowin.open.ts2", "ts2", sound},
    {"yarrowin.open.ts3", "ts3", sound},
    {"yarrowin.open.ts4", "ts4", sound},
    {"yarrowin.open.ts5", "ts5", sound},
    {"yarrowin.open.spiders", "spiders", sound},
    {"yarrowin.open.tombOpen1", "tombOpen1"},
    {"_btnPresscopy71_327", "trunk1"},
    // Pellinor
    {"pellinor.open.filecab1", "filecab1"},
    {"pellinor.open.note1", "note1"},
    {"pellinor.open.kb", "kb"},
    {"_btnPresscopy120_385", "drawer"},
    {"pellinor.open.pbook", "pbook"},
    {"pellinor.open.gutter", "gutter", sound},
    {"pellinor.open.boxes", "boxes", sound},
    {"_btnPresss1copy13_381", "safe", sound},
    // Wexhollow
    {"wexhollow.open.card1", "card1"},
    {"wexhollow.open.bp", "bp"},
    {"wexhollow.open.rb", "rb"},
    {"wexhollow.open.gbox", "gbox", sound},
    {"wexhollow.open.yellowPaper", "yellowPaper"},
};

/// The way out of the detective's office, which leads onto the map.
struct GatedExitArrow : Widget {
  explicit GatedExitArrow(Clip& owner) : Widget(owner) {
    clip.stop();
    // The order decides which message is seen: with neither the mission read nor the map in hand,
    // the player is told of the mission first. Either refusal leaves the close-ups where they are.
    clip.onClick("btn1", [this] {
      root.clickSound();
      if (!s.holds(missionRead)) root.info = missionUnread;
      else if (!s.has("itm11")) root.info = "You need a map before leaving!";
      else root.zooms().gotoAndStop("map");
    });
  }
};

/// Opens the close-up that is labelled like its flag, and stands open once the flag holds.
struct ZoomProp : Widget {
  struct Row {
    std::string_view symbol;
    // Serves twice: its key alone is the close-up's label, and the whole flag decides whether the
    // prop stands open. {"shack", 2} therefore leads to the label "shack".
    Flag opened;
    std::string_view button;
    bool sound = false;
    // Empty for a prop that says nothing.
    std::string_view textWhileLocked;
  };
  static Needs needs(const Row& row) {
    return {.frames = 2, .buttons = {std::string(row.button)}, .labels = {closeUp(row.opened.key)}};
  }

  ZoomProp(Clip& owner, const Row& row) : Widget(owner), row(row) {
    clip.onClick(row.button, [this, &row] {
      if (row.sound) root.clickSound();
      root.zooms().gotoAndStop(row.opened.key);
      // The close-up opens even while the flag does not hold; the text only accompanies it.
      // Tapping the shed door before {"shack", 2} holds both shows "shack" and says that the door
      // is locked.
      if (!row.textWhileLocked.empty() && !s.holds(row.opened)) root.info = row.textWhileLocked;
    });
  }

  void enterFrame(int frame) override {
    // The flag is read on arrival at frame 1 only, so storing it later does not by itself change a
    // prop already on show. Frame 2 is the open look.
    if (frame == 1) restore(s.holds(row.opened), 2);
  }

  const Row& row;
};

// The values are positional, so the shed door spells out false for the sound in order to reach its
// text. The two "chest2" rows share a label but wait for different values.
constexpr ZoomProp::Row props[] = {
    {"foodHatch_316", {"fish", 1}, "btn1"},                               // fish-tank hatch
    {"unlockGlassCase_286", {"chest1", 1}, "hit"},                        // glass case, chest
    {"Symbol5copy6_423", {"cab1", 1}, "hit"},                             // cabinet
    {"cupboardOpen_525", {"doors1", 1}, "hit", sound},                    // cupboard
    {"lunmarrow.panel", {"panelP", 1}, "hit"},                            // never opens
    {"shedDoor_583", {"shack", 2}, "hit", false, "The door is locked. "}, // shed door
    {"blueLocker_294", {"footlocker", 1}, "btn1"},                        // footlocker
    {"crateMc3copy2_493", {"crate1", 1}, "hit", sound},                   // crate
    {"treasureBoxMc2_383", {"chest2", 2}, "btn1"},                        // Cindleford's chest
    {"chestNew_1copy_283", {"chest2", 1}, "btn1"},                        // Yarrowin's chest
};

} // namespace

// Widgets with a table take their needs from each row; those without one have them written out
// here. Names in the needs must match those that the widget's handlers use.
void addCloseUps(Catalogue& catalogue) {
  catalogue.addRows<ZoomView>(views);
  catalogue.add<ZoomCloseButton>("Symbol158_89", {.buttons = {"backBtn"}});
  catalogue.add<ClickBlocker>("ClickBlocker", {.buttons = {"blocker"}});
  catalogue.add<ClickBlocker>("InertButton", {.buttons = {"btn1"}});
  catalogue.addRows<ZoomButton>(openers);
  catalogue.add<GatedExitArrow>("lunmarrow.exitArrow",
                                {.buttons = {"btn1"}, .labels = {closeUp("map")}});
  catalogue.addRows<ZoomProp>(props);
}

} // namespace doors
