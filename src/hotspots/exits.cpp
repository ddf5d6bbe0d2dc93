// Ways out that have to be earned. They take nothing and store nothing.
#include "hotspots.h"

namespace doors {
namespace {

/// Ends the game.
struct ExitHotspot : Widget {
  struct Row {
    std::string_view symbol, item;
    bool onceUsed; ///< Otherwise it is enough to have found the item.
    std::string_view success, refusal;
  };
  static Needs needs(const Row& /*row*/) { return {.buttons = {"hit"}}; }

  ExitHotspot(Clip& owner, const Row& row) : Widget(owner) {
    clip.onClick("hit", [this, &row] {
      root.clickSound();
      if (row.onceUsed ? !s.holds(used(row.item)) : !s.has(row.item)) {
        root.info = row.refusal;
        return;
      }
      if (!row.success.empty()) root.info = row.success;
      root.clip.gotoAndStop("end");
    });
  }
};

constexpr ExitHotspot::Row exits[] = {
    {.symbol = "_item_Usecopy3_280", // Vellmora's way out
     .item = "itm11",
     .onceUsed = false,
     .refusal = "You can't leave until you find your other shoe! "},
    {.symbol = "takeBike_396", // Quorrin's bike
     .item = "itm5",
     .onceUsed = true,
     .success = "You escaped on the bike!",
     .refusal = "You need to fix the tire before escaping on this bike! "},
};

/// An up arrow into a dark place, which lets the player through only with a light in hand.
struct GatedArrow : Widget {
  struct Row {
    std::string_view symbol, button, item;
    Flag lit;
    bool soundsTwice = false;
    std::string_view success, refusal;
    std::string_view tooDim; ///< The refusal while the light is on its way to `lit`.
  };
  static Needs needs(const Row& row) { return {.buttons = {std::string(row.button)}}; }

  GatedArrow(Clip& owner, const Row& row) : Widget(owner) {
    clip.stop();
    clip.onClick(row.button, [this, &row] {
      root.clickSound();
      const bool held = inHand(s, row.item);
      if (!held || !s.holds(row.lit)) {
        const bool dim = held && !row.tooDim.empty() && s.number(row.lit.key) > 0;
        root.info = dim ? row.tooDim : row.refusal;
        return;
      }
      if (row.soundsTwice) root.clickSound();
      root.clip.gotoAndStop(root.upMove);
      if (!row.success.empty()) root.info = row.success;
    });
  }
};

constexpr GatedArrow::Row arrows[] = {
    {.symbol = "upArrowBtncopy7_490", // Brisolk's cave
     .button = "hit",
     .item = "itm10",
     .lit = {"torch", 1},
     .soundsTwice = true,
     .refusal = "You need some light to see inside the cave."},
    {.symbol = "upArrowBtncopy6_443", // Cindleford's cave
     .button = "btn1",
     .item = "itm6",
     .lit = {"fire", 1},
     .success = "You used the torch to see in the cave.",
     .refusal = "You need light to see inside the cave, it's dark in there! "},
    {.symbol = "upArrowBtncopy8_293", // Yarrowin's dark passage
     .button = "btn1",
     .item = "itm7",
     .lit = {"bugs", 3},
     .success = "You used the jar of lightning bugs to see!",
     .refusal = "It's too dark to go in there. ",
     .tooDim = "You need more lightning bugs to see."},
};

} // namespace

void addExits(Catalogue& catalogue) {
  catalogue.addRows<ExitHotspot>(exits);
  catalogue.addRows<GatedArrow>(arrows);
}

} // namespace doors
