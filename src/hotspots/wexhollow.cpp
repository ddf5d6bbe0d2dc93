/*
 * Describes Wexhollow's item hotspots as constant rows and registers them. The single objects are
 * written out one by one, while the four balloons come from a small constexpr builder and differ
 * in symbol and flag key alone.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

constexpr ItemHotspot::Row letterB{
    .symbol = "LetterB_235",
    .itemUse = "itm18",
    .gated = true,
    .gate = {"bclue", 2},
    .success = "You unscrewed the letter B.",
    .refusal = "It appears to be screwed shut. ",
};

// Asks for `water` at 1 as well as for the mug itself. The mug's picture reads the same flag, so
// what is drawn and what the plant accepts agree.
constexpr ItemHotspot::Row plant{
    .symbol = "Symbol157_294",
    .itemUse = "itm5",
    .onlyWhile = {"water", 1},
    .success = "You watered the plant.",
    .refusal = " The plant needs watered.",
};

constexpr ItemHotspot::Row smallKeyhole{
    .symbol = "bookReturnLock_249",
    .itemUse = "itm7",
    .success = "You unlocked the door.",
    .refusal = "The door is locked, the keyhole is small! ",
};

constexpr ItemHotspot::Row door{
    .symbol = "doorLock4_314",
    .itemUse = "itm2",
    .success = "You unlocked the door. ",
    .refusal = "The door is locked! ",
};

constexpr ItemHotspot::Row fireplace{
    .symbol = "fireplaceMc1_298",
    .itemUse = "itm4",
    .success = "You lit the fireplace.",
    .refusal = "It does seem a bit chill in here.",
};

constexpr ItemHotspot::Row frontDoor{
    .symbol = "frontDOor_218",
    .itemUse = "itm1",
    .success = "You unlocked the door.",
    .refusal = "The door is locked! ",
};

constexpr ItemHotspot::Row computer{
    .symbol = "pcMccopy_273",
    .itemUse = "itm3",
    .success = "You put the CD into the computer. ",
    .refusal = "The computer actually works! ",
};

// Fills in what the balloons have in common. Since the item is kept, one push pin, `itm6`, serves
// all four, and each records 2 under its own key. Both views must point at text that outlives the
// row, as the literals below do.
constexpr ItemHotspot::Row balloon(std::string_view symbol, std::string_view key) {
  return {
      .symbol = symbol,
      .itemUse = "itm6",
      .silent = true,
      .keepsItem = true,
      .records = {key, 2},
      .stopFrame = 11,
      .success = "You popped the balloon.",
      .refusal = "A balloon..",
  };
}

// The keys run from 1 to 4 and do not follow the symbol names: `balloonPop4_231` goes with
// `bPop3`.
constexpr ItemHotspot::Row balloons[] = {
    balloon("balloonPop1_233", "bPop1"),
    balloon("balloonPop2_229", "bPop2"),
    balloon("balloonPop4_231", "bPop3"),
    balloon("balloonPop42_226", "bPop4"),
};

} // namespace

void addWexhollowHotspots(Catalogue& catalogue) {
  ItemHotspot::add(catalogue, {letterB, plant, smallKeyhole, door, fireplace, frontDoor, computer});
  catalogue.addRows<ItemHotspot>(balloons);
}

} // namespace doors
