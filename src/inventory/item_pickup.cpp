/*
 * Lets the player take an item from a scene: the gesture on its button puts id and name into the
 * first empty slot and marks the item as taken in the store. When frame 1 is entered again, that
 * mark hides it.
 */
#include "item_pickup.h"

namespace doors {

Needs ItemPickup::needs(const Row& row) {
  return {.buttons = {"itm"}, .labels = {"itemBox:" + std::string(row.id)}};
}

ItemPickup::ItemPickup(Clip& owner, const Row& row) : Widget(owner), row(row) {
  clip.on(row.trigger, "itm", [this] { itmBP(); });
}

void ItemPickup::enterFrame(int frame) {
  if (frame == 1 && s.has(row.id)) clip["itm"].visible = false;
}

void ItemPickup::itmBP() {
  if (row.sound) root.clickSound();
  // Nothing is stored until an empty slot turns up, so with a full backpack the item stays in the
  // scene and can be taken later.
  for (int n = 1; n <= slotCount; ++n) {
    if (s.text(slotKey(n)) != empty) continue;
    if (row.countsSecret) s.increment(keys::secrets);
    s.set(row.id, 1);
    s.set(slotKey(n), std::string(row.id));
    s.set(slotNameKey(n), std::string(row.name));
    root.info = row.message;
    clip["itm"].visible = false;
    // Slots refresh their picture from the store only on frame 1, so the one just filled is moved
    // here.
    root.itemBox(n).gotoAndStop(row.id);
    return;
  }
  root.info = "You don't have enough room!";
}

} // namespace doors
