/*
 * Changes the item in hand without using it up, and lets a jar collect bugs. A tap checks the hand
 * and a stored flag, then writes the flag, the new name and the look of the picture. A second tap
 * finds the flag set and only shows a message. The item's id stays in hand throughout, and the
 * picture lookup relies on that.
 */
#include "item_changer.h"

namespace doors {
namespace {

std::string picturePath(std::string_view item) { return "/itemBox/" + std::string(item); }

// Finds the picture through the slot in use and the id in hand, so it may be called only while the
// item is still held.
Clip& heldPicture(const GameRoot& root) {
  return root.itemBox(root.s.number(keys::slotU))[root.s.text(keys::handy)];
}

// The name is stored twice, for the slot and for the hand, and both must change together or they
// would disagree.
void renameHeldItem(SaveStore& s, const std::string& name) {
  s.set(slotNameKey(s.number(keys::slotU)), name);
  s.set(keys::handyN, name);
}

// Other hotspots test these exact values: Brisolk's bear waits for honey 1, and the cave arrows
// for torch 1 and fire 1.
constexpr ItemChanger::Row changers[] = {
    {.symbol = "fillWatercopy14_406", // Brisolk's beehive
     .item = "itm5",
     .changed = {"honey", 1},
     .newName = "Bottle full of honey.",
     .success = "You filled the bottle with honey.",
     .hint = "There's honey inside the hive and no bees!"},
    {.symbol = "fillWatercopy15_422", // Brisolk's campfire
     .item = "itm10",
     .changed = {"torch", 1},
     .newName = "Torch",
     .success = "You lit the stick, now you hvae a torch.",
     .hint = "There's a fire burning but no one around."},
    {.symbol = "fillWatercopy12_415", // Cindleford's fire
     .item = "itm6",
     .changed = {"fire", 1},
     .newName = "Torch",
     .success = "You lit the stick on fire.",
     .hint = "Fire. "},
    {.symbol = "fillWatercopy11_306", // Wexhollow's water source
     .item = "itm5",
     .changed = {"water", 1},
     .newName = "Cup of water",
     .success = "You filled the coffee cup with water.",
     .hint = "The water isn't very cold. "},
};

/// One of Yarrowin's lightning bugs. Its key also names its picture in the jar.
struct BugCatch : Widget {
  static constexpr std::string_view jar = "itm7";
  struct Row {
    std::string_view symbol, bugN;
  };
  static Needs needs(const Row& row) {
    return {.buttons = {"buggy"}, .clips = {picturePath(jar) + '/' + std::string(row.bugN)}};
  }

  BugCatch(Clip& owner, const Row& row) : Widget(owner), caught{row.bugN, 2} {
    clip.onClick("buggy", [this] {
      if (inHand(s, jar) && !s.holds(caught)) putInJar();
      else root.info = "A lightning bug.";
    });
  }

  void enterFrame(int frame) override {
    if (frame == 1 && s.holds(caught)) clip.visible = false;
  }

  void putInJar() {
    s.set(caught);
    // Yarrowin's dark passage opens at a count of 3. The caught flag, tested before this call,
    // keeps one bug from counting twice.
    s.increment("bugs");
    heldPicture(root)[caught.key].visible = true;
    root.info = "You caught the lightning bug in the jar.";
    const int bugs = s.number("bugs");
    renameHeldItem(s, "Jar with" + std::to_string(bugs) +
                          (bugs == 1 ? " lightning bug." : " lightning bugs."));
    clip["buggy"].visible = false;
  }

  const Flag caught;
};

constexpr BugCatch::Row bugs[] = {
    {"bugCatch1_264", "bug1"}, {"bugCatch1copy_323", "bug2"}, {"bugCatch1copy2_294", "bug3"}};

} // namespace

Needs ItemChanger::needs(const Row& row) {
  // Asks for a second frame in the picture, since change moves it there.
  return {.buttons = {"hit3"}, .clips = {picturePath(row.item) + ":2"}};
}

ItemChanger::ItemChanger(Clip& owner, const Row& row) : Widget(owner) {
  clip.onClick("hit3", [this, &row] { change(root, row); });
}

bool ItemChanger::change(GameRoot& root, const Row& row) {
  if (!inHand(root.s, row.item) || root.s.holds(row.changed)) {
    root.info = row.hint;
    return false;
  }
  root.s.set(row.changed);
  root.info = row.success;
  renameHeldItem(root.s, std::string(row.newName));
  heldPicture(root).gotoAndStop(2);
  return true;
}

void addItemChangers(Catalogue& catalogue) {
  catalogue.addRows<ItemChanger>(changers);
  catalogue.addRows<BugCatch>(bugs);
}

} // namespace doors
