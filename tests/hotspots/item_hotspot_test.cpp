#include "item_hotspot.h"
#include "spot.h"

namespace doors {
namespace {

TEST(ItemHotspot, RefusesAllButItsItemThenUsesItUpForGood) {
  Spot game("vellmora", "cabinetDoors_303");
  game.tap("spot/hit");
  EXPECT_EQ(game.info(), "The doors are locked, the keyhole is gold.");

  game.use("itm16");
  EXPECT_EQ(game.hand(), "itm16");
  EXPECT_EQ(game.s().number("itm16"), 1);
  // One sound for each of the two refused taps.
  EXPECT_THAT(game.events(), ElementsAre(collectSound, collectSound));

  game.hold("itm1");
  // The slot has to be read while the item is still in hand, to check further down that this very
  // slot was emptied.
  const int slot = game.s().number("slotU");
  // A press without its release must neither unlock the doors nor save anything.
  game.pressOnly("spot/hit");
  EXPECT_EQ(game.frameOnReturn(), 1);

  game.tap("spot/hit");
  EXPECT_EQ(game.info(), "You unlocked the cabinet.");
  EXPECT_EQ(game.frame(), 2);
  EXPECT_EQ(game.s().number("itm1"), 2);
  EXPECT_EQ(game.hand(), empty);
  EXPECT_EQ(game.s().text(slotKey(slot)), empty);
  // Frame 2 must come from the saves and not just from the running game.
  game.restart();
  EXPECT_EQ(game.frame(), 2);
}

// Holds `needs` and the tables to each other: the least art that the bake accepts can be played.
TEST(ItemHotspot, EveryMemberCanBeServedInTheLeastArt) {
  int served = 0;
  Catalogue members;
  addItemHotspots(members);
  for (const auto& [symbol, entry] : members.entries()) {
    SCOPED_TRACE(symbol);
    Spot game("quorrin", symbol);
    // Members run by another script, or with no words for success, are passed over. `served` makes
    // sure that this does not skip them all and leave the test empty.
    const auto* const script = game.spot().script<ItemHotspot>();
    if (!script || script->row.success.empty()) continue;
    const ItemHotspot::Row& row = script->row;
    // Brings the member to where it can be used at all: a gated one takes its item from frame 2,
    // and some work only while a flag is set.
    if (row.gated) game.spot().gotoAndStop(2);
    if (row.onlyWhile) game.s().set(row.onlyWhile);
    // A reference to the live text, so that each check below reads what the latest tap said. A
    // copy would go stale after the first.
    const std::string& said = row.face.empty() ? game.info() : game.root().talkText;

    for (const auto* stage = &row; stage; stage = stage->then) {
      const std::string button(stage->button);
      game.tap("spot/" + button);
      EXPECT_EQ(said, stage->refusal);
      // Taken after the refusal, so that any later frame is the work of the item. From 1 to 2
      // counts as moved, and a row with `staysPut` has to remain at 1.
      const int waiting = game.frame();
      game.use(std::string(stage->itemUse), button);
      EXPECT_EQ(said, stage->success);
      game.wait(130);
      if (!row.leadsTo.empty()) EXPECT_EQ(game.place(), row.leadsTo);
      else EXPECT_EQ(game.frame() > waiting, !row.staysPut);
      // A member that leads elsewhere has left its room, so the spot may be gone by now.
      EXPECT_FALSE(game.spot() && game.spot().playing());
    }
    ++served;
  }
  EXPECT_GT(served, 0);
}

// Covers the refusal and the success alike. The frame check proves that the item was accepted, so
// that silence cannot come from a tap that did nothing.
TEST(ItemHotspot, SilentOnesMakeNoSound) {
  for (const auto& [symbol, item] : {std::pair{"windowLiftcopy_592", "itm18"},
                                     {"beaverCross_274", "itm6"},
                                     {"Symbol59_288", "itm16"},
                                     {"balloonPop1_233", "itm6"}}) {
    Spot game("ossilby", symbol);
    game.tap("spot/hit");
    game.use(item);
    EXPECT_GT(game.frame(), 1) << symbol;
    EXPECT_THAT(game.events(), IsEmpty()) << symbol;
  }
}

// After 3 frames it is at 6 and still playing; after 60 it has stopped at 30, not 63. Either way a
// return shows `end`, so leaving halfway does not play the rest again.
TEST(ItemHotspot, PlaysOnceToItsStopFrameAndIsLaterShownOnEnd) {
  for (const int framesWatched : {3, 60}) {
    Spot game("brisolk", "goatMove_487");
    game.use("itm2");
    game.wait(framesWatched);
    EXPECT_EQ(game.spot().playing(), framesWatched == 3);
    EXPECT_EQ(game.frame(), std::min(3 + framesWatched, 30)); // The tap takes a frame too.
    game.frameOnReturn();
    EXPECT_EQ(game.spot().label(), "end");
  }
}

TEST(ItemHotspot, TheBatLoopsUntilItIsDrivenOff) {
  Spot game("cindleford", "batGet_445");
  game.tap("spot/hit");
  // 200 frames are more than two rounds of 90, so a loop that runs past its end is caught.
  for (int n = 0; n < 200; ++n, game.wait(1)) ASSERT_LE(game.frame(), 90);
  EXPECT_TRUE(game.spot().playing());
  game.use("itm8");
  game.wait(5);
  EXPECT_EQ(game.spot().label(), "end");
  EXPECT_EQ(game.frameOnReturn(), 91);
}

// The flag, not the item, tells whether the vessel is full. The refusal leaves itm5 in hand, so
// once the flag is set a plain tap is enough. Filling it does not move the spot by itself.
TEST(ItemHotspot, AVesselIsRefusedUntilItIsFull) {
  for (const auto& [symbol, flag] : {std::pair{"bearcopy_449", "honey"},
                                     {"Symbol157_294", "water"},
                                     {"Symbol180_276", "water"}}) {
    SCOPED_TRACE(symbol);
    Spot game("brisolk", symbol);
    game.use("itm5");
    EXPECT_EQ(game.hand(), "itm5");
    game.s().set(flag, 1);
    EXPECT_EQ(game.frameOnReturn(), 1);
    game.tap("spot/hit");
    EXPECT_EQ(game.frame(), 2);
  }
}

// Reading the clue does not change a gate that is already on show, so itm18 is still refused.
// Coming back to the room puts the gate on frame 2, where the same item works.
TEST(ItemHotspot, AGateIsReadOnlyWhenShown) {
  Spot game("wexhollow", "LetterB_235", {.room = {named("clue", standIn("clueFine_276"))}});
  game.tap("clue/hit");
  game.use("itm18");
  EXPECT_EQ(game.hand(), "itm18");
  EXPECT_EQ(game.frameOnReturn(), 2);
  game.tap("spot/hit");
  EXPECT_EQ(game.frame(), 3);
  EXPECT_EQ(game.frameOnReturn(), 3);
}

// The box opens at frame 1 again on each return, but what was given is kept: btn1 now leads to
// frame 3, where a first visit would show 2.
TEST(ItemHotspot, TheTicketManStartsClosedAndRemembersHisTicket) {
  Spot game("hathervane", holding(standIn("talkBox2_331"), {on(1, standIn("_NextFrame_283"))}));
  game.tap("btn1");
  game.use("itm12");
  EXPECT_EQ(game.frameOnReturn(), 1);
  game.tap("btn1");
  EXPECT_EQ(game.frame(), 3);
}

TEST(ItemHotspot, TwoStagesComeInOrder) {
  struct Case {
    const char *symbol, *first, *second;
    int lastFrame, frameOnReturn;
  };
  for (const Case& c :
       {Case{"utv_281", "itm12", "itm1", 126, 127}, Case{"Symbol180_276", "itm5", "itm8", 70, 71},
        Case{"fireStart_410", "itm10", "itm7", 3, 3}}) {
    SCOPED_TRACE(c.symbol);
    Spot game("ossilby", c.symbol);
    // Symbol180_276 refuses itm5 without water, as the vessel test shows.
    game.s().set("water", 1);
    // The second item must do nothing before its turn, on either button, and must not be lost.
    game.use(c.second);
    game.tap("spot/hit2");
    EXPECT_EQ(game.hand(), c.second);
    game.use(c.first);
    EXPECT_EQ(game.frameOnReturn(), 2);
    game.use(c.second, "hit2");
    // Longer than the longest animation, which stops at 126. A return can show the frame after the
    // stop, as 127 for utv_281.
    game.wait(150);
    EXPECT_EQ(game.frame(), c.lastFrame);
    EXPECT_EQ(game.frameOnReturn(), c.frameOnReturn);
  }
}

// Unlike most items, these stay at 1 in the store and in hand. What is recorded varies: the last
// two cases have an empty flag, so there is nothing to check and they start again at frame 1.
// glasses_249 starts again too, although it records d3.
TEST(ItemHotspot, AKeptItemStaysInHand) {
  struct Case {
    const char *symbol, *item;
    Flag recorded;
    int frameOnReturn;
  };
  for (const Case& c : {Case{"treeTrunkcopy_428", "itm11", {"treecut5", 2}, 2},
                        Case{"treeToCanoe_429", "itm11", {"canoed", 2}, 2},
                        Case{"balloonPop42_226", "itm6", {"bPop4", 2}, 12},
                        Case{"balloonPop4_231", "itm6", {"bPop3", 2}, 12},
                        Case{"glasses_249", "itm9", {"d3", true}, 1},
                        Case{"magUse_248", "itm7", {}, 1}, Case{"pictureSee_263", "itm7", {}, 1}}) {
    SCOPED_TRACE(c.symbol);
    Spot game("cindleford", c.symbol);
    game.use(c.item);
    EXPECT_GT(game.frame(), 1);
    EXPECT_EQ(game.hand(), c.item);
    EXPECT_EQ(game.s().number(c.item), 1);
    EXPECT_TRUE(!c.recorded || game.s().holds(c.recorded));
    EXPECT_EQ(game.frameOnReturn(), c.frameOnReturn);
  }
}

// The item is taken in hand once, before the loop, so the second visit also shows that it is kept.
// `secrets` has to stay at 2 then, and the text has to outlast the change of room.
TEST(ItemHotspot, TheMouseHoleCountsItsSecretOnceAndSpeaksInTheRoomEntered) {
  Spot game("vellmora", "mouseZoom_305");
  game.hold("itm3");
  for (int visit = 0; visit < 2; ++visit, game.revisit()) {
    game.tap("spot/hit");
    EXPECT_EQ(game.place(), "e");
    EXPECT_EQ(game.info(), "You used the magnifying glass to see into the hole.");
    EXPECT_EQ(game.s().number("secrets"), 2);
  }
}

TEST(ItemHotspot, ACanoeRideThatWasLeftCanBeStartedAgain) {
  Spot game("brisolk", "canoeUse_386", {.places = {{"canoe", {standIn("brisolk.canoeRide")}}}});
  game.tap("spot/hit");
  EXPECT_EQ(game.place(), "a");
  game.use("itm9");
  game.wait(50);
  // The restart has to fall in the middle of the ride. The player is then back in room a with itm9
  // spent, so an empty-handed tap must be enough to set off again.
  ASSERT_EQ(game.place(), "canoe");

  game.restart();
  ASSERT_EQ(game.place(), "a");
  game.tap("spot/hit");
  game.wait(110);
  EXPECT_EQ(game.place(), "end");
}

TEST(ItemHotspot, WinningWithAnItemLeavesNothingInTheStore) {
  Spot game("cindleford", "Symbol154_371");
  game.use("itm5");
  EXPECT_EQ(game.place(), "end");
  EXPECT_THAT(game.s().values(), IsEmpty());
}

// The item only gives access to the close-up, and later taps open that without it or any text. The
// door itself stays on frame 1 until the `closet` flag is set, which is what solving the lock
// leaves behind.
TEST(ItemHotspot, TheClosetFollowsItsPinLockAndNotTheHairpin) {
  Spot game("hathervane", "closetDoor_272", {.closeUps = {{"closet", {}}}});
  game.tap("spot/hit");
  EXPECT_EQ(game.closeUp(), "");
  game.use("itm3");
  EXPECT_EQ(game.closeUp(), "closet");
  game.tap("backBtn");
  EXPECT_EQ(game.frameOnReturn(), 1);

  game.tap("spot/hit");
  EXPECT_EQ(game.closeUp(), "closet");
  EXPECT_EQ(game.info(), "");
  game.s().set("closet", 1);
  EXPECT_EQ(game.frameOnReturn(), 2);
}

// itm4 does not open the trunk but leaves showkey1 in the store; itm2 opens it.
TEST(ItemHotspot, TheTrunkHintsAtItsKeyAndThenOpensItsCloseUp) {
  Spot game("pellinor", "trunklock_466", {.closeUps = {{"trunk", {}}}});
  game.use("itm4");
  EXPECT_TRUE(game.s().holds({"showkey1", true}));
  game.use("itm2");
  EXPECT_EQ(game.closeUp(), "trunk");
  EXPECT_EQ(game.frame(), 2);
}

// The door is dead, without even a sound, until a tap on the mailbox moves it to frame 2 in the
// same room. Once unlocked it returns on frame 3 and lets the player in without the key or the
// text.
TEST(ItemHotspot, AMailboxRevealsTheFlatDoorWhichStaysAWayIn) {
  Spot game("pellinor", "mbox1_241", {.room = {named("doors2", standIn("findApt_355"))}});
  game.tap("doors2/hit");
  EXPECT_THAT(game.events(), IsEmpty());
  game.tap("spot/hit");
  EXPECT_EQ(game["doors2"].frame(), 2);

  game.hold("itm1");
  game.tap("doors2/hit");
  EXPECT_EQ(game.place(), "j");
  EXPECT_EQ(game.info(), "You unlocked the apartment. ");
  game.revisit();
  EXPECT_EQ(game["doors2"].frame(), 3);
  game.tap("doors2/hit");
  EXPECT_EQ(game.place(), "j");
  EXPECT_EQ(game.info(), "");
}

TEST(ItemHotspot, TheMailboxWallNamesItsBoxesWhichShareOneKey) {
  Art wall = symbol("Symbol162_238", 1);
  for (int n = 11; n <= 34; ++n)
    wall.children.push_back(named("mbox" + std::to_string(n),
                                  holding(standIn("mbox1_241"), {field("nm"), field("an")})));
  Spot game("pellinor", wall);
  game.hold("itm16");
  game.tap("mbox26/hit");
  // Only the tapped box opens at once; the others follow when the room is shown again.
  EXPECT_EQ(game["mbox11"].frame(), 1);
  game.revisit();
  // The plates fit six boxes to a letter, counted from mbox11: mbox26 is 15 further on, two full
  // letters and then the fourth, so C-4.
  for (const auto& [box, plate] :
       {std::pair{"mbox11", "Braxton A-1"}, {"mbox26", "Vaza C-4"}, {"mbox34", "Rosedale D-6"}}) {
    EXPECT_EQ(game[box]["nm"].text + ' ' + game[box]["an"].text, plate);
    EXPECT_EQ(game[box].frame(), 2);
  }
}

TEST(ItemHotspot, PeopleAnswerInTheBubble) {
  Spot boy("pellinor", "boy1Mc_347");
  boy.use("itm6");
  // Empties the list, so that the check below hears the second tap alone.
  boy.events();
  boy.tap("spot/hit2");
  EXPECT_EQ(boy["txt"].text, "That's all I know.");
  EXPECT_EQ(boy["faces"].label(), "boy1");
  EXPECT_THAT(boy.events(), IsEmpty());

  Spot librarian("pellinor", "ladYBook_371");
  librarian.use("itm8");
  EXPECT_EQ(librarian.frameOnReturn(), 2);
  librarian.tap("spot/hit");
  EXPECT_THAT(librarian["txt"].text, testing::StartsWith("This book was checked out"));
  EXPECT_EQ(librarian.info(), "");

  // The bare tap must not set `docks`; it takes itm13, and on the second button.
  Spot betty("lunmarrow", "girl3_472");
  betty.tap("spot/hit2");
  EXPECT_FALSE(betty.s().has("docks"));
  betty.use("itm13", "hit2");
  EXPECT_TRUE(betty.s().holds({"docks", 1}));
}

TEST(ItemHotspot, ThePlayersWaitThenOfferTheJacketThenPlay) {
  Art players = holding(standIn("girlsVolleyball_352"), {on(3, standIn("Item_4_286"))});
  players.labels["loop"] = 4;
  Spot game("quorrin", players);
  game.s().set("itm7", 2); // As if the chipmunk had the ball.
  // They wait on frame 2 until they have the ball, then offer the jacket on 3 until it is taken,
  // and from then on loop from 4 to 101. The 250 frames watched cover that loop of 98 more than
  // twice.
  EXPECT_EQ(game.frameOnReturn(), 2);
  game.use("itm7");
  EXPECT_EQ(game.frameOnReturn(), 3);
  game.tap("itm");
  game.revisit();
  for (int n = 0; n < 250; ++n, game.wait(1))
    ASSERT_TRUE(game.spot().playing() && game.frame() >= 4 && game.frame() <= 101);
}

// What counts is the store, not the hand. Having itm11 is enough in the first case, but in the
// second itm5 must have been used up: 1 is refused and 2 lets the player go.
TEST(Exit, EndsTheGameOnlyOnceItIsEarned) {
  struct Case {
    const char *game, *symbol;
    Flag notEnough, enough;
    const char* refusal;
  };
  for (const Case& c :
       {Case{"vellmora", "_item_Usecopy3_280", {"itm12", 1}, {"itm11", 1},
             "You can't leave until you find your other shoe! "},
        Case{"quorrin", "takeBike_396", {"itm5", 1}, {"itm5", 2},
             "You need to fix the tire before escaping on this bike! "}}) {
    Spot game(c.game, c.symbol);
    game.s().set(c.notEnough);
    game.tap("spot/hit");
    EXPECT_EQ(game.place(), "a");
    EXPECT_EQ(game.info(), c.refusal);
    game.s().set(c.enough);
    game.tap("spot/hit");
    EXPECT_EQ(game.place(), "end");
  }
}

// Each condition is tried without the other: first the right item unlit, then the light lit but
// itm19 in hand. Only both together lead to room c, and the item is kept.
TEST(GatedArrow, WantsTheLightLitAndInHand) {
  struct Case {
    const char *symbol, *button, *item;
    Flag lit;
    std::size_t sounds;
    const char *text, *refusal;
  };
  for (const Case& c : {
           Case{"upArrowBtncopy7_490", "hit", "itm10", {"torch", 1}, 2, "",
                "You need some light to see inside the cave."},
           Case{"upArrowBtncopy6_443", "btn1", "itm6", {"fire", 1}, 1,
                "You used the torch to see in the cave.",
                "You need light to see inside the cave, it's dark in there! "},
           Case{"upArrowBtncopy8_293", "btn1", "itm7", {"bugs", 3}, 1,
                "You used the jar of lightning bugs to see!", "It's too dark to go in there. "},
       }) {
    SCOPED_TRACE(c.symbol);
    Spot game("brisolk", c.symbol);
    game.use(c.item, c.button);
    EXPECT_EQ(game.info(), c.refusal); // The light in hand, but not lit.
    game.s().set(c.lit);
    game.use("itm19", c.button);
    EXPECT_EQ(game.info(), c.refusal);
    ASSERT_EQ(game.place(), "a");

    // Drops the sounds of the refusals, so that the count below is that of the last tap.
    game.events();
    game.use(c.item, c.button);
    EXPECT_EQ(game.place(), "c");
    EXPECT_EQ(game.info(), c.text);
    EXPECT_EQ(game.hand(), c.item);
    EXPECT_EQ(game.events().size(), c.sounds);
  }
}

} // namespace
} // namespace doors
