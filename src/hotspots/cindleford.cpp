/*
 * Gives Cindleford's hotspots as constant rows and registers them, while ItemHotspot supplies the
 * behaviour. No row tests a flag that another row stores, so each spot depends just on the item in
 * hand and its own progress. The widgets hold references to the rows, which must therefore outlive
 * the clips.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

constexpr ItemHotspot::Row canoeInWater{
    .symbol = "Symbol154_371",
    .itemUse = "itm5",
    .leadsTo = "end",
    .success = "You used the long pole.",
    .refusal = "Now you need a long pole to steer the canoe in the water.",
};

// Until the item is used, the clip plays from frame 1 to 90 and starts again. Success goes to the
// label "end", which the clip must have.
constexpr ItemHotspot::Row bat{
    .symbol = "batGet_445",
    .itemUse = "itm8",
    .loopFrame = 90,
    .success = "You used the boomerang to get rid of the bat!",
    .refusal = "A bat! Try to get rid of it! ",
};

constexpr ItemHotspot::Row river{
    .symbol = "canoeSet_370",
    .itemUse = "itm9",
    .success = "You put the canoe down, now you need a long pole of sorts.",
    .refusal = "This river is the way out, you need a raft or canoe. ",
};

// Must stand before firePit, which takes its address. It waits on frame 2 and has frame 3 as its
// after-state.
constexpr ItemHotspot::Row kindling{
    .itemUse = "itm7",
    .button = "hit2",
    .success = "You used the glass bottle and the sun to start a fire!.",
    .refusal = "You need something to start a fire. ",
};

constexpr ItemHotspot::Row firePit{
    .symbol = "fireStart_410",
    .itemUse = "itm10",
    .success = "You put the dry grass under the logs.",
    .refusal = "You could build a fire here buy you need some dry grass. ",
    .then = &kindling,
};

constexpr ItemHotspot::Row firePlace{
    .symbol = "fireWoodSet_409",
    .itemUse = "itm12",
    .success = "You placed the logs.",
    .refusal = "You need logs to start a fire. ",
};

// The item stays in hand and its own key is left alone, so only treecut5 = 2 marks this spot as
// done. The trunk below takes the same item under a flag of its own.
constexpr ItemHotspot::Row tree{
    .symbol = "treeTrunkcopy_428",
    .itemUse = "itm11",
    .keepsItem = true,
    .records = {"treecut5", 2},
    .success = "You cut down the tree.",
    .refusal = "You could cut this tree down and make a canoe out of it. ",
};

constexpr ItemHotspot::Row trunk{
    .symbol = "treeToCanoe_429",
    .itemUse = "itm11",
    .keepsItem = true,
    .records = {"canoed", 2},
    .success = "You carved the tree into a conoe.",
    .refusal = "You need to carve the tree into a canoe. ",
};

constexpr ItemHotspot::Row vineAnchor{
    .symbol = "vinePlace_401",
    .itemUse = "itm3",
    .success = "You attached the vine to cross!",
    .refusal = "Find a way to cross. ",
};

} // namespace

void addCindlefordHotspots(Catalogue& catalogue) {
  // The kindling is not listed, since firePit brings it in as its second stage.
  ItemHotspot::add(catalogue,
                   {canoeInWater, bat, river, firePit, firePlace, tree, trunk, vineAnchor});
}

} // namespace doors
