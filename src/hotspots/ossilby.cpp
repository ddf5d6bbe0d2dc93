/*
 * Describes the item hotspots of another area as constant rows and hands eight of them to
 * ItemHotspot::add. The ninth, ignition, is reached through a pointer in utv, so those two form a
 * chain. Item keys are reused between areas: itm6 is a baby beaver here and a dog's ball in
 * lunmarrow.cpp, so a key says little without its area.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

constexpr ItemHotspot::Row motherBeaver{
    .symbol = "beaverCross_274",
    .itemUse = "itm6",
    .silent = true,
    .success = "You returned the baby beaver to it's mom! ",
    .refusal = "The mother beaver lost it's baby.  ",
};

constexpr ItemHotspot::Row scaredBeaver{
    .symbol = "beaverScared_111",
    .itemUse = "itm7",
    .success = "You lured the beaver with the piece of wood.",
    .refusal = "The beaver is scared! Find something to lure it out. ",
};

constexpr ItemHotspot::Row watersEdge{
    .symbol = "boatPlace_257",
    .itemUse = "itm11",
    .success = "You put the boat into the water. ",
    .refusal = "You need a boat to get across. ",
};

constexpr ItemHotspot::Row lockedBoat{
    .symbol = "boatlocked_245",
    .itemUse = "itm16",
    .success = "You unlocked the boat.",
    .refusal = "The boat is locked, the keyhole is black.",
};

constexpr ItemHotspot::Row screwedBoard{
    .symbol = "nailedBoard_91",
    .itemUse = "itm18",
    .stopFrame = 26,
    .success = "You used the screwdriver to remove the screws.",
    .refusal = "The board is screwed shut. ",
};

constexpr ItemHotspot::Row rope{
    .symbol = "ropeCut35_255",
    .itemUse = "itm3",
    .success = "You used the knife to cut the rope.",
    .refusal = "Some rope. It might be useful. ",
};

constexpr ItemHotspot::Row door{
    .symbol = "unlcok2_230",
    .itemUse = "itm2",
    .success = "You unlocked the door.",
    .refusal = "The door is locked! ",
};

// Has no symbol and is left out of the list below, because utv refers to it through its field
// then. It has to be declared before utv, and its static storage is what lets a constexpr row hold
// its address.
constexpr ItemHotspot::Row ignition{
    .itemUse = "itm1",
    .button = "hit2",
    .stopFrame = 126,
    .success = "You used the key!",
    .refusal = "Now you need the key! ",
};

constexpr ItemHotspot::Row utv{
    .symbol = "utv_281",
    .itemUse = "itm12",
    .success = "You attached the rope to the tree to pull out he UTV.",
    .refusal = "There's a winch but no rope. ",
    .then = &ignition,
};

} // namespace

void addOssilbyHotspots(Catalogue& catalogue) {
  ItemHotspot::add(catalogue, {motherBeaver, scaredBeaver, watersEdge, lockedBoat, screwedBoard,
                               rope, door, utv});
}

} // namespace doors
