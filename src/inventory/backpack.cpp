/*
 * Runs the inventory slots: shows what each holds, and selects, moves or puts down items when one
 * is pressed. The backpack numbers its slots, and that number picks the store keys a slot works
 * on. All slots share `slotU`, `handy` and `handyN` in the store; an empty hand goes with slot
 * number 0. A press looks for a toggle of the item first and then follows the ordinary rules of
 * selection.
 */
#include "inventory.h"

namespace doors {
namespace {

/// An item that does something of its own when its slot is pressed.
struct SlotToggle {
  std::string_view id;
  std::string_view closeUp; ///< Opens and closes this; such an item never enters the hand.
  std::string_view overlay; ///< Shows and hides this clip, and is selected as usual.
};

class ItemSlot : public Widget {
public:
  struct Row {
    std::string_view symbol;
    std::array<SlotToggle, 2> toggles;
  };
  static Needs needs(const Row& /*row*/) {
    return {.buttons = {"itemBox"}, .clips = {"itemBox/bord:2"}, .labels = {"itemBox:empty"}};
  }

  ItemSlot(Clip& owner, const Row& row) : Widget(owner), row_(row) {
    clip.on(Gesture::hover, "itemBox", [this] { slot1MO(); });
    clip.onPress("itemBox", [this] { slot1BP(); });
  }

  // Relies on `n` being set already, since real slots count from 1. The frame labels of `itemBox`
  // are item ids, so the content is also the frame to show.
  void enterFrame(int frame) override {
    if (frame != 1) return;
    clip["itemBox"].stop();
    clip["itemBox"].gotoAndStop(content());
    light(n, s.number(keys::slotU) == n);
  }

  int n = 0; ///< Given by the backpack.

private:
  std::string content() const { return s.text(slotKey(n)); }
  void light(int slot, bool on) { root.itemBox(slot)["bord"].gotoAndStop(on ? 2 : 1); }

  // Moving an item clears the old slot's id but not its name, so the content is tested first to
  // keep a stale name off the info line.
  void slot1MO() {
    if (content() != empty) root.info = s.text(slotNameKey(n));
  }

  // A close-up ends the press early, while an overlay goes on to the selection. Say slot 2 is
  // selected: pressing empty slot 5 moves the item there, pressing slot 2 deselects it, and
  // pressing a full slot 4 selects that one instead. An empty slot pressed with an empty hand does
  // nothing.
  void slot1BP() {
    for (const SlotToggle& toggle : row_.toggles) {
      // Unused places of the array have an empty id and are skipped.
      if (toggle.id.empty() || toggle.id != content()) continue;
      if (!toggle.closeUp.empty()) return toggleCloseUp(toggle.closeUp);
      root.d3glassesOpen = !root.d3glassesOpen;
      root.named(toggle.overlay).visible = root.d3glassesOpen;
    }

    const int selected = s.number(keys::slotU);
    if (s.text(keys::handy) != empty && (content() == empty || selected == n))
      putDownFrom(selected);
    else if (content() != empty) selectInPlaceOf(selected);
  }

  void toggleCloseUp(std::string_view label) {
    // Asks whether the flag has a value at all, not whether it is true; without one the press does
    // nothing. One flag serves every close-up, so pressing the box while the map is open closes
    // the map.
    if (!root.zoomsOpen) return;
    root.zoomsOpen = !*root.zoomsOpen;
    *root.zoomsOpen ? root.zooms().gotoAndStop(label) : root.zooms().gotoAndStop(1);
  }

  /// Puts the item in hand into this slot: another one moves it, its own deselects it.
  void putDownFrom(int selected) {
    const std::string item = s.text(keys::handy);
    if (selected != n) {
      root.itemBox(selected).gotoAndStop(1);
      s.set(slotKey(selected), empty);
    }
    s.set(slotKey(n), item);
    s.set(slotNameKey(n), s.text(keys::handyN));
    clip["itemBox"].gotoAndStop(item);
    light(selected, false);
    s.set(keys::handy, empty);
    s.set(keys::slotU, 0);
  }

  // The item keeps its place in the slot, and the hand gets a copy of its id and name. `selected`
  // is 0 if nothing was in hand, so `root.itemBox` is asked for 0 then.
  void selectInPlaceOf(int selected) {
    light(selected, false);
    s.set(keys::slotU, n);
    s.set(keys::handy, content());
    s.set(keys::handyN, s.text(slotNameKey(n)));
    light(n, true);
  }

  // Only a reference, so the row must outlive the slot; the constant array below lasts as long as
  // the program.
  const Row& row_;
};

constexpr SlotToggle map{.id = "itm11", .closeUp = "map"};
constexpr SlotToggle boxOfPigFeet{.id = "itm12", .closeUp = "box"};
constexpr SlotToggle glasses{.id = "itm9", .overlay = "d3glasses"};

constexpr ItemSlot::Row slots[] = {
    {"ItemSlot"},
    {"lunmarrow.ItemSlot", {map, boxOfPigFeet}},
    {"pellinor.ItemSlot", {glasses, map}},
};

struct Backpack : Widget {
  using Widget::Widget;

  static Needs needs() {
    Needs needs;
    // The same string names a slot's clip here and its content in the store.
    for (int n = 1; n <= slotCount; ++n) needs.clips.push_back(slotKey(n));
    return needs;
  }

  void enterFrame(int /*frame*/) override {
    for (int n = 1; n <= slotCount; ++n)
      if (auto* const slot = clip[slotKey(n)].script<ItemSlot>()) slot->n = n;
  }
};

} // namespace

void addBackpack(Catalogue& catalogue) {
  catalogue.add<Backpack>("Backpack", Backpack::needs());
  catalogue.addRows<ItemSlot>(slots);
}

} // namespace doors
