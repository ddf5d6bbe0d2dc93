/*
 * Describes the item hotspots of one area as constant rows and registers them with the catalogue
 * in a single call. A row ties a symbol to the key of an item and to the texts for success and
 * refusal; the behaviour itself comes from ItemHotspot, so changes here are changes of data. The
 * rows use designated initializers, which C++ accepts only in the order in which Row declares its
 * fields.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

constexpr ItemHotspot::Row scaredDog{
    .symbol = "Symbol184_586",
    .itemUse = "itm6",
    .success = "You gave the dog the ball! ",
    .refusal = "The dog is scared! Find a way to make him happy! ",
};

constexpr ItemHotspot::Row dogsHome{
    .symbol = "Symbol185_405",
    .itemUse = "itm3",
    .success = "You returned the dog! ",
    .refusal = "Yep, the dog is gone. ",
};

constexpr ItemHotspot::Row ballOutOfReach{
    .symbol = "ballReach_404",
    .itemUse = "itm4",
    .stopFrame = 31,
    .success = "You used the pool net to knock down the ball. ",
    .refusal = "There's a tennis ball but you can't reach! ",
};

constexpr ItemHotspot::Row returnBox{
    .symbol = "blueBox_460",
    .itemUse = "itm14",
    .success = "You put the movie into the Blue Box. ",
    .refusal = "Find your late movie! ",
};

constexpr ItemHotspot::Row tinyPrint{
    .symbol = "magUse_248",
    .itemUse = "itm7",
    .keepsItem = true,
    .success = "You used the magnifying glass to see. ",
    .refusal = "It's too small to see. ",
};

constexpr ItemHotspot::Row screwedCover{
    .symbol = "windowLiftcopy_592",
    .itemUse = "itm18",
    .silent = true,
    .success = "You unscrewed the cover. ",
    .refusal = "The cover is screwed closed.  ",
};

// Names its own button, unlike the other rows here, which keep Row's default.
constexpr ItemHotspot::Row betty{
    .symbol = "girl3_472",
    .itemUse = "itm13",
    .button = "hit2",
    .records = {"docks", 1},
    .face = "betty",
    .success = "Thanks fenny! You're my hero! Oh, yeah the squidy guy lives down by the docks.",
    .refusal = "Hey fenny, how's it going? I can't seem to find the cleaner.",
};

} // namespace

void addLunmarrowHotspots(Catalogue& catalogue) {
  // A row takes effect only by being listed here; declaring it above registers nothing.
  ItemHotspot::add(
      catalogue, {scaredDog, dogsHome, ballOutOfReach, returnBox, tinyPrint, screwedCover, betty});
}

} // namespace doors
