/*
 * Registers an area's item hotspots, eleven as plain rows and one, the volleyball players, through
 * a class derived from ItemHotspot. VolleyballPlayers hands the row players to its base and
 * overrides enterFrame() to choose its frames from the item itm4 and the flag lady2. Two pairs of
 * rows share an item key, duck with gum and chipmunk with players, so a change to one key touches
 * both partners.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

// The key itm10 also stands in the marbles list of sockets.cpp, as does itm9 of watersEdge, so
// renaming either has to include that list.
constexpr ItemHotspot::Row oarPlace{
    .symbol = "Symbol150_410",
    .itemUse = "itm10",
    .success = "You placed the oars into the canoe.",
    .refusal = "You need oars. ",
};

constexpr ItemHotspot::Row jacketPlace{
    .symbol = "Symbol151_411",
    .itemUse = "itm4",
    .success = "You placed the live jacket into the canoe.",
    .refusal = "You need a life jacket, in case you tip over! ",
};

constexpr ItemHotspot::Row bikeLock{
    .symbol = "bikeLocked_389",
    .itemUse = "itm3",
    .success = "You unlocked the bike.",
    .refusal = "The bike is locked up! ",
};

constexpr ItemHotspot::Row bikeTire{
    .symbol = "bikeTireFix_391",
    .itemUse = "itm5",
    .success = "You aired up the bike tire.",
    .refusal = "The bike tire is flat! ",
};

constexpr ItemHotspot::Row watersEdge{
    .symbol = "boatSets_409",
    .itemUse = "itm9",
    .success = "You sat the canoe next to the water.",
    .refusal = "You need a boat to go in the water. ",
};

// The duck and the gum take the same item, so serving one shows both as served.
constexpr ItemHotspot::Row duck{
    .symbol = "duckMc_416",
    .itemUse = "itm6",
    .stopFrame = 11,
    .success = "You fed the bread to the duck!",
    .refusal = "The duck appears to be hungry. ",
};

constexpr ItemHotspot::Row gum{
    .symbol = "gumScrape_144",
    .itemUse = "itm6",
    .success = "You scraped the hard gum.",
    .refusal = "The gum is too hard, find something to scrape it. ",
};

constexpr ItemHotspot::Row bookPage{
    .symbol = "paperCrayonMc_148",
    .itemUse = "itm14",
    .stopFrame = 41,
    .success = "You used the crayon on the book!",
    .refusal = "There's something strange about this page... ",
};

constexpr ItemHotspot::Row ropedDoor{
    .symbol = "ropeCut2_376",
    .itemUse = "itm8",
    .success = "You cut the rope.",
    .refusal = "There's rope locking the door, try cutting it with something. ",
};

constexpr ItemHotspot::Row vendingMachine{
    .symbol = "vendingmachine_new_131",
    .itemUse = "itm19",
    .success = "You put in the money!",
    .refusal = "You need dollar bills for this. ",
};

// The chipmunk takes the item that the players wait for.
constexpr ItemHotspot::Row chipmunk{
    .symbol = "chipmunk_198",
    .itemUse = "itm7",
    .success = "You gave the acorn to the chipmunk.",
    .refusal = "The chipmunk wants a tasty snack. ",
};

// VolleyballPlayers looks up the flag in records, so changing it here also changes when frame 3 is
// shown instead of frame 2.
constexpr ItemHotspot::Row players{
    .symbol = "girlsVolleyball_352",
    .itemUse = "itm7",
    .silent = true,
    .gated = true,
    .records = {"lady2", 1},
    .success = "You gave them the volleyball.",
    .refusal = "Help find their volleyball.",
};

/// They wait on frame 2, offer the life jacket on frame 3, and play for good once it is taken.
struct VolleyballPlayers : ItemHotspot {
  // Also given to the catalogue as the number of frames; on reaching it the clip jumps back to
  // "loop".
  static constexpr int lastFrame = 101;

  explicit VolleyballPlayers(Clip& owner) : ItemHotspot(owner, players) {}

  void enterFrame(int frame) override {
    // Without itm4 the clip rests on frame 3 if lady2 holds, otherwise on frame 2. With itm4 this
    // test fails on frame 1 and the next branch starts the loop.
    if (frame == 1 && !s.has("itm4")) clip.gotoAndStop(s.holds(row.records) ? 3 : 2);
    else if (frame == 1 || frame == lastFrame) clip.gotoAndPlay("loop");
    else if (frame == 4) clip.play();
  }
};

} // namespace

void addQuorrinHotspots(Catalogue& catalogue) {
  ItemHotspot::add(catalogue, {oarPlace, jacketPlace, bikeLock, bikeTire, watersEdge, duck, gum,
                               bookPage, ropedDoor, vendingMachine, chipmunk});
  // Added apart from the list above, because the derived class has to be named. Its needs are
  // written out here and have to include the label "loop", to which enterFrame() jumps.
  catalogue.add<VolleyballPlayers>(
      players.symbol,
      {.frames = VolleyballPlayers::lastFrame, .buttons = {"hit"}, .labels = {"loop"}});
}

} // namespace doors
