/*
 * Presses item boxes and pickups and checks which box is lit, what the hand holds and what the
 * store says of both. `press` pushes one box, and `slots` sums up the first three in a string such
 * as "[itm2] itm3 empty". While it builds that string it compares the boxes with the store, so a
 * test that reads it also checks that the two agree. The last tests cover pickups and the pictures
 * inside the boxes, which depend on values in the store.
 */
#include "playground.h"

namespace doors {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Presses without releasing, so the tests show that a box acts on the press.
void press(Playground& game, int slot) { game.pressOnly(slotKey(slot) + "/itemBox"); }

/// The first three slots as the player sees them, a lit one in brackets. The store must agree.
std::string slots(const Playground& game) {
  // The hand counts as empty unless one of the three boxes is lit. An item selected in a later
  // slot would therefore fail the check of `handy` below.
  std::string seen, hand = empty;
  for (int n = 1; n <= 3; ++n) {
    const std::string item(game.root().itemBox(n).label());
    const bool lit = game.root().itemBox(n)["bord"].frame() == 2;
    EXPECT_EQ(game.s().text(slotKey(n)), item);
    EXPECT_EQ(game.s().number("slotU") == n, lit);
    if (lit) hand = item;
    seen += (n > 1 ? " " : "") + (lit ? '[' + item + ']' : item);
  }
  EXPECT_EQ(game.s().text("handy"), hand);
  return seen;
}

TEST(Backpack, APressSelectsDeselectsSwitchesOrMoves) {
  Playground game("ossilby", {});
  game.give("itm2", "Key");
  game.give("itm3", "Knife");
  // In turn: an empty slot with an empty hand does nothing; slot 1 is selected, deselected and
  // selected again; slot 2 takes over the selection; the empty slot 3 receives the held itm3 and
  // the hand is emptied; slot 1 is selected once more.
  for (const auto& [slot, seen] : {std::pair{3, "itm2 itm3 empty"},
                                   {1, "[itm2] itm3 empty"},
                                   {1, "itm2 itm3 empty"},
                                   {1, "[itm2] itm3 empty"},
                                   {2, "itm2 [itm3] empty"},
                                   {3, "itm2 empty itm3"},
                                   {1, "[itm2] empty itm3"}}) {
    press(game, slot);
    EXPECT_EQ(slots(game), seen);
  }
  game.root().clearhand();
  // The first call removed the held itm2. The second finds an empty hand and must leave itm3
  // alone.
  game.root().clearhand();
  EXPECT_EQ(slots(game), "empty empty itm3");

  // Slot 3 takes the knife in hand and shows its name. Slot 1 is empty, so the knife moves there,
  // and the line must not change to "Key", the name of the item that lay there before.
  for (const int slot : {3, 1}) press(game, slot); // An emptied slot no longer gives its old name.
  EXPECT_EQ(game.root().info, "Knife");
  EXPECT_THAT(game.events(), IsEmpty());
}

TEST(Backpack, WithOneIdInTwoSlotsAPressOnTheOtherSwitchesToIt) {
  Playground game("vellmora",
                  {.room = {standIn("vellmora.magnifyingGlass"), standIn("vellmora.necklace")}});
  // Both pickups give itm3, behind the itm12 with which the game starts in slot1.
  game.tap("vellmora.magnifyingGlass/itm");
  game.tap("vellmora.necklace/itm");
  press(game, 2);
  // The selection goes by the slot and not by the id: with slot 2 lit, a press on slot 3 switches
  // although the hand holds the same id. The next press on slot 3 deselects.
  press(game, 3);
  EXPECT_EQ(slots(game), "itm12 itm3 [itm3]");
  press(game, 3);
  EXPECT_EQ(slots(game), "itm12 itm3 itm3");
  EXPECT_EQ(game.s().text("slot2Item"), "Magnifying glass");
  EXPECT_EQ(game.s().text("slot3Item"), "Necklaace");
}

TEST(Backpack, TheMapAndTheBoxToggleTheirCloseUpsAndLeaveTheHandAlone) {
  Playground game("lunmarrow", {.closeUps = {{"map", {}}, {"box", {}}, {"pc", {}}},
                                .slot = "lunmarrow.ItemSlot"});
  // `give` returns the slot that it filled, so the test does not depend on where the items went.
  const int map = game.give("itm11"), box = game.give("itm12");
  game.hold("itm1");
  game.root().zooms().gotoAndStop("pc");
  // The map replaces the open "pc". With a map open the first press on the box just closes it,
  // which leaves an empty label, and the second opens the box.
  for (const auto& [slot, shown] : {std::pair{map, "map"}, {box, ""}, {box, "box"}}) {
    press(game, slot);
    EXPECT_EQ(game.root().zooms().label(), shown);
  }
  game.tap("backBtn");
  press(game, map);
  EXPECT_EQ(game.root().zooms().label(), "map");
  // After four presses on the two items the third slot is still the selected one.
  EXPECT_EQ(slots(game), "itm11 itm12 [itm1]");
}

TEST(Backpack, TheGlassesToggleTheirOverlayAndAreSelectedAsUsual) {
  Playground game("pellinor",
                  {.room = {sketch::named("d3glasses", standIn("pellinor.glassesOverlay"))},
                   .slot = "pellinor.ItemSlot"});
  game.give("itm9");
  game.give("itm1");
  EXPECT_FALSE(game["d3glasses"].visible);
  // The overlay changes with presses on the glasses' own slot. Switching to itm1 leaves it on, and
  // going back to the glasses turns it off although they are selected again.
  for (const auto& [slot, shown, seen] : {std::tuple{1, true, "[itm9] itm1 empty"},
                                          {2, true, "itm9 [itm1] empty"},
                                          {1, false, "[itm9] itm1 empty"}}) {
    press(game, slot);
    EXPECT_EQ(game["d3glasses"].visible, shown);
    EXPECT_EQ(slots(game), seen);
  }
}

TEST(Pickups, GoIntoTheFirstFreeSlotOnTheirOwnTriggerAndStayGone) {
  Playground game("ossilby", {.room = {standIn("ossilby.silverKey"), standIn("ossilby.rope")}});
  game.hold("itm3");
  // The key does not react to a bare press, but the rope does and goes into slot 2, the first free
  // one. That is why no collecting sound has been heard so far.
  game.pressOnly("ossilby.silverKey/itm");
  game.pressOnly("ossilby.rope/itm");
  EXPECT_EQ(slots(game), "[itm3] itm12 empty");
  EXPECT_EQ(game.root().info, "You found some rope.");
  EXPECT_THAT(game.events(), IsEmpty());

  // Clearing the hand frees slot 1, and the key must go there rather than behind the rope.
  game.root().clearhand();
  game.tap("ossilby.silverKey/itm");
  EXPECT_EQ(slots(game), "itm2 itm12 empty");
  EXPECT_EQ(game.s().text("slot1Item"), "Silver key");
  EXPECT_THAT(game.events(), ElementsAre(collectSound));
  EXPECT_FALSE(game.canTap("itm"));

  // A value of 2 marks the key as used. A pickup that looked just for the value of a carried item
  // would be back after the restart.
  game.s().set("itm2", 2);
  game.restart();
  EXPECT_FALSE(game.canTap("itm"));
}

TEST(Pickups, AFullBackpackChangesNothingUntilASlotIsFree) {
  Playground game("vellmora", {.room = {standIn("vellmora.blackKey")}});
  // Starts at 2 because vellmora already has itm12 in slot1; one item more than this would not
  // fit.
  for (int n = 2; n <= slotCount; ++n) game.give("itm1");
  const auto before = game.s().values();
  game.tap("itm");
  EXPECT_EQ(game.root().info, "You don't have enough room!");
  // The whole store is compared, so a refused pickup may not even count as a secret. The sound
  // comes all the same.
  EXPECT_EQ(game.s().values(), before);
  EXPECT_THAT(game.events(), ElementsAre(collectSound));

  // Selecting slot 10 and clearing the hand frees that slot, and the key that was refused can now
  // be taken into it.
  press(game, 10);
  game.root().clearhand();
  game.tap("itm");
  EXPECT_EQ(game.s().text("slot10"), "itm2");
  EXPECT_EQ(game.s().number("secrets"), 2);
}

TEST(ItemPictures, AChangedItemKeepsItsLookInAnotherSlot) {
  Playground game("wexhollow", {.itemPictures = {{"itm5", standIn("i5_78")}}});
  game.hold("itm5");
  EXPECT_EQ(game.root().itemBox(1)["itm5"].frame(), 1);
  game.s().set("water", 1);
  // The press moves the held item to slot 2, where its picture is set up anew and reads the
  // changed value: frame 2 instead of 1.
  press(game, 2);
  EXPECT_EQ(game.root().itemBox(2)["itm5"].frame(), 2);
}

TEST(ItemPictures, TheJarShowsTheBugsCaughtSoFar) {
  Playground game("yarrowin", {.itemPictures = {{"itm7", standIn("itm_76")}}});
  // 2 is the value of a caught bug. With one of three caught the jar rests on frame 1 and shows
  // that bug alone.
  game.s().set("bug2", 2);
  game.hold("itm7");
  Clip& jar = game.root().itemBox(1)["itm7"];
  EXPECT_EQ(jar.frame(), 1);
  EXPECT_FALSE(jar["bug1"].visible);
  EXPECT_TRUE(jar["bug2"].visible);

  for (const char* bug : {"bug1", "bug3"}) game.s().set(bug, 2);
  press(game, 2);
  // With all three caught, the jar that appears in the new slot rests on frame 2.
  EXPECT_EQ(game.root().itemBox(2)["itm7"].frame(), 2);
}

TEST(ItemPictures, ThePinsSecondPictureIsGoneOnceThePinIsTaken) {
  Playground game("wexhollow",
                  {.room = {standIn("wexhollow.pinPicture"), standIn("wexhollow.pushPin")}});
  EXPECT_TRUE(game["wexhollow.pinPicture"]["itm"].visible);
  game.tap("itm");
  // Enters the room again, so that the picture is set up with the pin already gone.
  game.revisit();
  EXPECT_FALSE(game["wexhollow.pinPicture"]["itm"].visible);
}

} // namespace
} // namespace doors
