#include "item_hotspot.h"

namespace doors {
namespace {

// The bear stands aside only once the jar holds honey.
constexpr ItemHotspot::Row bear{
    .symbol = "bearcopy_449",
    .itemUse = "itm5",
    .onlyWhile = {"honey", 1},
    .success = "You gave the honey to the bear.",
    .refusal = "The bear might want something to move. ",
};

constexpr ItemHotspot::Row tiedCanoe{
    .symbol = "canoeTied_424",
    .itemUse = "itm1",
    .success = "You cut the rope to release the canoe.",
    .refusal = "The canoe is tied to the tree, find a way to cut the rope. ",
};

// A game that is left during the ride resumes here without the canoe, so the ride can start again.
constexpr ItemHotspot::Row riverBank{
    .symbol = "canoeUse_386",
    .itemUse = "itm9",
    .leadsTo = "canoe",
    .repeats = true,
    .success = "You put the canoe into the water.",
    .refusal = " ",
};

constexpr ItemHotspot::Row goat{
    .symbol = "goatMove_487",
    .itemUse = "itm2",
    .stopFrame = 30,
    .success = "You gave the berries to the goat!",
    .refusal = "The goat won't move! ",
};

constexpr ItemHotspot::Row climbingSpot{
    .symbol = "ropeClimb_407",
    .itemUse = "itm3",
    .success = "You attached the rope.",
    .refusal = "You can't climb back up without some rope. ",
};

constexpr ItemHotspot::Row tent{
    .symbol = "tentFrontcopy_106",
    .itemUse = "itm16",
    .stopFrame = 17,
    .success = "You unlocked the tent.",
    .refusal = "The tent is locked! ",
};

} // namespace

void addBrisolkHotspots(Catalogue& catalogue) {
  ItemHotspot::add(catalogue, {bear, tiedCanoe, riverBank, goat, climbingSpot, tent});
}

} // namespace doors
