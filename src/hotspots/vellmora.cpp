/*
 * Lays out the places in Vellmora where a carried item does something as constant rows, and hands
 * them to the catalogue. A row pairs an item id with its texts and may chain to a second row, as
 * the fireplace does to the bolt. The fish tank works in two stages, so it has a type that joins a
 * hotspot row with an item change. The tank and the fireplace meet in the stored flag `water`.
 */
#include "item_changer.h"
#include "item_hotspot.h"

namespace doors {
namespace {

constexpr ItemHotspot::Row tokenMachine{
    .symbol = "Symbol170_162",
    .itemUse = "itm19",
    .success = "You put the dollar into the token machine and it gave you 1 token!",
    .refusal = "The token machine takes dollars. ",
};

// Has no symbol and stays out of the list below, because it is reached through `fireplace.then`.
// It must be declared before that row, and its static storage is what lets a constant hold its
// address.
constexpr ItemHotspot::Row bolt{
    .itemUse = "itm8",
    .button = "hit2",
    .stopFrame = 70,
    .success = "You used the wrench to turn the bolt.",
    .refusal = "There's a bolt. ",
};

// A full mug puts the fire out, which lays the bolt bare.
constexpr ItemHotspot::Row fireplace{
    .symbol = "Symbol180_276",
    .itemUse = "itm5",
    .onlyWhile = {"water", 1},
    .success = "You put out the fire.",
    .refusal = "There's something strange about this fireplace. ",
    .then = &bolt,
};

constexpr ItemHotspot::Row bench{
    .symbol = "bench2_262",
    .itemUse = "itm16",
    .success = "You unlocked the bench.",
    .refusal = "The bench is locked, the keyhole is silver. ",
};

constexpr ItemHotspot::Row cabinet{
    .symbol = "cabinetDoors_303",
    .itemUse = "itm1",
    .success = "You unlocked the cabinet.",
    .refusal = "The doors are locked, the keyhole is gold.",
};

constexpr ItemHotspot::Row mouseCage{
    .symbol = "cageMC_310",
    .itemUse = "itm14",
    .success = "You gave the mouse some cheese!",
    .refusal = "Maybe the mouse wants something. ",
};

constexpr ItemHotspot::Row door{
    .symbol = "closetDoor_260",
    .itemUse = "itm2",
    .success = "You unlocked the door.",
    .refusal = "The door is locked, the keyhole is black. ",
};

constexpr ItemHotspot::Row crack{
    .symbol = "crackMc_326",
    .itemUse = "itm13",
    .success = "You broke open the wall.",
    .refusal = "There's a crack, maybe something is stuck in the wall. ",
};

constexpr ItemHotspot::Row mouseHole{
    .symbol = "mouseZoom_305",
    .itemUse = "itm3",
    .keepsItem = true,
    .secretKey = "secretGive1",
    .leadsTo = "e",
    .success = "You used the magnifying glass to see into the hole.",
    .refusal = " ",
};

constexpr ItemHotspot::Row blankPicture{
    .symbol = "pictureSee_263",
    .itemUse = "itm7",
    .keepsItem = true,
    .success = "You used the glasses on the picture.",
    .refusal = "It appears to be blank but is it? ",
};

// A bare `itm` is no id in the pickup table, so no item picked up there answers to it.
constexpr ItemHotspot::Row takesNothing{
    .symbol = "_item_Use_215",
    .itemUse = "itm",
    .refusal = " ",
};

constexpr ItemHotspot::Row hoseInTank{
    .symbol = "hoseAttach_317",
    .itemUse = "itm6",
    .success = "You put the hose into the fish tank.",
    .refusal = "The fish tank is open now. ",
};

// `changed` must stay equal to `fireplace.onlyWhile`, or a filled mug would not count as full
// there.
constexpr ItemChanger::Row fillMug{
    .item = "itm5",
    .changed = {"water", 1},
    .newName = "Bucket of water",
    .success = "You filled the bucket with water.",
    .hint = "Need some water for anything? ",
};

/// Takes the hose on frame 1, fills the mug on frame 2, and has done both on frame 3.
struct FishTank : ItemHotspot {
  // Starts from the needs of the item change and adds the button of the hose stage. There are
  // three frames because both the click and the restore below lead to frame 3.
  static Needs needs() {
    Needs needs = ItemChanger::needs(fillMug);
    needs.frames = 3;
    needs.buttons.emplace_back(hoseInTank.button);
    return needs;
  }

  explicit FishTank(Clip& owner) : ItemHotspot(owner, hoseInTank) {
    clip.onClick("hit3", [this] {
      // The frame is tested first, so on frame 1, before the hose is in, the change is not even
      // tried. If it returns false, the tank stays on its frame.
      if (clip.frame() >= 2 && ItemChanger::change(root, fillMug)) clip.gotoAndStop(3);
    });
  }

  void enterFrame(int frame) override {
    ItemHotspot::enterFrame(frame);
    // With `water` already at 1, a tank that reaches frame 2 goes on to frame 3 without another
    // click.
    if (frame == 2) restore(s.holds(fillMug.changed), 3);
  }
};

} // namespace

void addVellmoraHotspots(Catalogue& catalogue) {
  ItemHotspot::add(catalogue, {tokenMachine, fireplace, bench, cabinet, mouseCage, door, crack,
                               mouseHole, blankPicture, takesNothing});
  // Registered by type under the symbol of its hose row; putting `hoseInTank` in the list above as
  // well would register that symbol twice.
  catalogue.add<FishTank>(hoseInTank.symbol, FishTank::needs());
}

} // namespace doors
