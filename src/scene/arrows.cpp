/*
 * Makes the buttons that take the player from one place to another by moving the root's clip. Two
 * tables pair symbols with destinations, and `addArrows` registers their rows with the catalogue.
 * A `RoomArrow` looks its destination up in the root at each click, while a `JumpButton` carries a
 * fixed label and may be held back until the mission is read.
 */
#include "scene.h"

namespace doors {
namespace {

/// Leads wherever the room on show says that its direction leads.
struct RoomArrow : Widget {
  struct Row {
    std::string_view symbol;
    std::string GameRoot::*move;
  };
  static Needs needs(const Row& /*row*/) { return {.buttons = {"btn1"}}; }

  // The handler keeps a reference to the row, so rows must outlive their widgets, as these static
  // tables do.
  RoomArrow(Clip& owner, const Row& row) : Widget(owner) {
    clip.stop();
    clip.onClick("btn1", [this, &row] {
      root.clickSound();
      root.clip.gotoAndStop(root.*row.move);
    });
  }
};

constexpr RoomArrow::Row arrows[] = {
    {"upArrow", &GameRoot::upMove},
    {"leftArrow", &GameRoot::leftMove},
    {"rightArrow", &GameRoot::rightMove},
    {"downArrow", &GameRoot::downMove},
};

/// Leads to one fixed place.
struct JumpButton : Widget {
  struct Row {
    std::string_view symbol, label;
    bool needsMission = false, closesCloseUp = false;
    std::string_view button = "btn1";
    Gesture gesture = Gesture::click;
  };
  static Needs needs(const Row& row) {
    // Nothing stands before the colon because the label is sought on the root's own clip: "mart"
    // becomes ":mart", where a close-up's would begin with "zooms:".
    return {.buttons = {std::string(row.button)}, .labels = {':' + std::string(row.label)}};
  }

  JumpButton(Clip& owner, const Row& row) : Widget(owner) {
    // A row with another gesture, such as `endButton`, is not stopped here.
    if (row.gesture == Gesture::click) clip.stop();
    clip.on(row.gesture, row.button, [this, &row] {
      // Returning early leaves both the room and any close-up as they were.
      if (row.needsMission && !s.holds(missionRead)) {
        root.info = missionUnread;
        return;
      }
      root.clip.gotoAndStop(row.label);
      if (row.closesCloseUp) root.zooms().gotoAndStop(1);
    });
  }
};

constexpr JumpButton::Row jumps[] = {
    {.symbol = "lunmarrow.jump.a", .label = "a", .closesCloseUp = true},
    {.symbol = "lunmarrow.jump.b", .label = "b", .needsMission = true, .closesCloseUp = true},
    {.symbol = "lunmarrow.jump.mart", .label = "mart", .closesCloseUp = true},
    {.symbol = "lunmarrow.jump.docks", .label = "docks", .closesCloseUp = true},
    {.symbol = "pellinor.jump.d", .label = "d", .needsMission = true, .closesCloseUp = true},
    {.symbol = "hathervane.jump.l", .label = "l"},
    {.symbol = "hathervane.jump.k", .label = "k"},
    {.symbol = "endButton", .label = "end", .button = "endHit", .gesture = Gesture::press},
};

} // namespace

void addArrows(Catalogue& catalogue) {
  catalogue.addRows<RoomArrow>(arrows);
  catalogue.addRows<JumpButton>(jumps);
}

} // namespace doors
