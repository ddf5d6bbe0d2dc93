/*
 * Describes the four item hotspots of Yarrowin as constant rows and registers them in one call.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

constexpr ItemHotspot::Row gate{
    .symbol = "Symbol112_248",
    .itemUse = "itm1",
    .success = "You unlocked the gate!",
    .refusal = "The gate is locked! Look for a key! ",
};

constexpr ItemHotspot::Row cryptDoor{
    .symbol = "cryptMc_287",
    .itemUse = "itm16",
    .success = "You unlocked the door.  ",
    .refusal = "The door is locked....  ",
};

// `itm6` is the black cat of the pickup table, and `itm3` in the next row is its shovel. The
// string alone ties them, so an id changed there must be changed here too.
constexpr ItemHotspot::Row gemOutOfReach{
    .symbol = "gemReach_281",
    .itemUse = "itm6",
    .stopFrame = 39,
    .success = "You let the cat go, it climbed the tree and knocked down the gem!",
    .refusal = "You can't reach! ",
};

constexpr ItemHotspot::Row looseDirt{
    .symbol = "holeGrave_273",
    .itemUse = "itm3",
    .success = "You dug in the loose dirt.",
    .refusal = "There might be something in the dirt. ",
};

} // namespace

void addYarrowinHotspots(Catalogue& catalogue) {
  ItemHotspot::add(catalogue, {gate, cryptDoor, gemOutOfReach, looseDirt});
}

} // namespace doors
