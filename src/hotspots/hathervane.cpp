/*
 * Sets out Hathervane's hotspots as constant rows, from a plain exchange of an item for the next
 * frame to a door with a further lock behind it, and registers them with the catalogue. The rows
 * only pick options, which ItemHotspot reads when a clip is built, shown or tapped. It keeps
 * references to the rows, so they must outlive the clips.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

// Success plays frames 2 to 40 once. On a later visit the used item sends the clip from frame 1
// straight to its label "end", so the throw is not played again.
constexpr ItemHotspot::Row ballThrow{
    .symbol = "Symbol173_233",
    .itemUse = "itm6",
    .stopFrame = 40,
    .success = "You tossed the ball.",
    .refusal = "You need a ball. ",
};

constexpr ItemHotspot::Row stallDoor{
    .symbol = "Symbol59_288",
    .itemUse = "itm16",
    .silent = true,
    .success = "You unlocked the stall door.  ",
    .refusal = "Find some way to unlock the stall door.  ",
};

// The hairpin only gives access to the pin lock, which opens the door.
constexpr ItemHotspot::Row closetDoor{
    .symbol = "closetDoor_272",
    .itemUse = "itm3",
    .silent = true,
    .doneWhen = {"closet", 1},
    .staysPut = true,
    .closeUp = "closet",
    .repeats = true,
    .success = "You stuck the hairpin into the lock. ",
    .refusal = "The door is locked, you might be able to pick the lock.  ",
};

constexpr ItemHotspot::Row gate{
    .symbol = "gate1Mccopy2_283",
    .itemUse = "itm2",
    .stopFrame = 30,
    .success = "You unlocked the gate.",
    .refusal = "The gate is locked. ",
};

constexpr ItemHotspot::Row policeGuard{
    .symbol = "policeguy_204",
    .itemUse = "itm7",
    .success = "You gave him the donuts! He looks happy now!",
    .refusal = "He won't let you leave and he doesn't look happy. ",
};

constexpr ItemHotspot::Row ballTossMachine{
    .symbol = "skeetball_232",
    .itemUse = "itm11",
    .success = "You put the token into the slot.",
    .refusal = "It takes tokens. ",
};

// He asks only once something in his scene has moved him to frame 2.
constexpr ItemHotspot::Row ticketMan{
    .symbol = "talkBox2_331",
    .itemUse = "itm12",
    .gated = true,
    .success = "You gave him the ticket!",
    .refusal = "He wants a game ticket. ",
};

// It keeps the item and records nothing, so it never counts as done and wants the item in hand on
// each visit. With keepsPlaying, the clip is not stopped on frame 1.
constexpr ItemHotspot::Row darkVent{
    .symbol = "useLighter_259",
    .itemUse = "itm4",
    .keepsItem = true,
    .keepsPlaying = true,
    .leadsTo = "h",
    .success = "You used the lighter to see inside the vent.",
    .refusal = "It's too dark to see inside there. ",
};

constexpr ItemHotspot::Row screwedVent{
    .symbol = "ventMccopy_257",
    .itemUse = "itm18",
    .success = "You unscrewed the vent.",
    .refusal = "The vent is screwed shut. ",
};

} // namespace

void addHathervaneHotspots(Catalogue& catalogue) {
  ItemHotspot::add(catalogue, {ballThrow, stallDoor, closetDoor, gate, policeGuard, ballTossMachine,
                               ticketMan, darkVent, screwedVent});
}

} // namespace doors
