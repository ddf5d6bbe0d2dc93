/*
 * Drives single props and item hotspots the way a player would, then reads back the text, frames,
 * flags, hand and sounds that result. In the tests built on Spot the symbol under test stands in
 * room "a" as "spot"; use() puts an item in hand and taps with it, and frameOnReturn() re-enters
 * the room to see what was remembered. The fountain needs a close-up too, so it has a fixture of
 * its own. Steps build on each other, as an item stays in hand for later taps.
 */
#include "spot.h"

namespace doors {
namespace {

TEST(ClickProp, StoresItsFlagAndShowsTheChange) {
  struct Case {
    const char* symbol;
    Flag flag;
    std::size_t sounds;
    const char* text;
    int frame, frameOnReturn;
  };
  for (const Case& c : {
           Case{"rockRemove_418", {"rock9", 2}, 1, "You moved the rock.", 2, 2},
           Case{"rockMove_447", {"rockmove2", 2}, 0, "You moved the rock.", 2, 2},
           Case{"tpLift_119", {"tp", 2}, 1, "Oops!", 21, 22},
           Case{"turnSwitchcopy_250", {"switch2", 2}, 0, "earlier", 30, 31},
           Case{"clueFine_276", {"bclue", 2}, 1, "It says to open the big B. ", 1, 1},
       }) {
    SCOPED_TRACE(c.symbol);
    Spot game("quorrin", c.symbol);
    // A press without its release must leave the prop untaken, or the return would already show
    // its later frame.
    game.pressOnly("spot/hit");
    EXPECT_EQ(game.frameOnReturn(), 1);
    // Known text beforehand lets the switch row prove that it writes nothing: it expects "earlier"
    // to survive the tap.
    game.root().info = "earlier";
    game.tap("spot/hit");
    game.wait(40);
    EXPECT_TRUE(game.s().holds(c.flag));
    EXPECT_EQ(game.info(), c.text);
    EXPECT_EQ(game.frame(), c.frame);
    EXPECT_EQ(game.frameOnReturn(), c.frameOnReturn);
    EXPECT_EQ(game.events().size(), c.sounds);
  }
}

struct Fountain : testing::Test {
  // Members are initialised before this body runs, so `game` is ready although it is declared
  // below. The first tap has to open the close-up, as the second one's target stands only there.
  Fountain() {
    game.tap("btn1");
    game.tap("Symbol26_141/hit");
  }

  Playground game{
      "vellmora",
      {.room = {named("secret1", standIn("secretWall_319")), standIn("_btnPresscopy114_322")},
       .closeUps = {{"secret1", {standIn("Symbol26_141")}}}}};
};

TEST_F(Fountain, EndsItsCloseUpAndOpensTheWallOnce) {
  game.wait(45);
  EXPECT_EQ(game.root().zooms().frame(), 1);
  EXPECT_EQ(game["secret1"].frame(), 15);
  EXPECT_EQ(game.s().number("secrets"), 2);
  game.tap("btn1");
  game.wait(45);
  EXPECT_EQ(game["Symbol26_141"].label(), "end");
}

TEST_F(Fountain, LeftEarlyOpensTheWallByTheNextVisit) {
  // Leaving at once keeps the wall on frame 1 for the whole wait, yet the next visit finds it at
  // its end, so the outcome was recorded without the animation having been watched.
  game.tap("backBtn");
  game.wait(45);
  EXPECT_EQ(game["secret1"].frame(), 1);
  game.revisit();
  EXPECT_EQ(game["secret1"].label(), "end");
}

TEST(PictureButton, PlaysThePictureOnlyOnce) {
  Spot game("pellinor", "picturebtn_257",
            {.room = {named("pictureFrame", standIn("picture1copy5_379"))}});
  game.tap("spot/hit");
  game.wait(20);
  // A replay would start the picture again, and it would no longer stand on frame 15 right after
  // this tap.
  game.tap("spot/hit");
  EXPECT_EQ(game["pictureFrame"].frame(), 15);
  EXPECT_EQ(game.frame(), 1);
  EXPECT_EQ(game.frameOnReturn(), 2);
}

TEST(LegacyHotspot, OnlyShowsItsText) {
  for (const auto& [symbol, button, text] : {std::tuple{"milkSet_560", "hit", "Milk.  "},
                                             {"fillWatercopy13_377", "hit3", "Fresh water."},
                                             {"bookReturnLock_241", "hit", " "}}) {
    Spot game("brisolk", symbol);
    game.s().set("water", 1);
    game.use("itm4", button);
    EXPECT_EQ(game.info(), text);
    EXPECT_EQ(game.hand(), "itm4");
    EXPECT_EQ(game.frameOnReturn(), 1);
    EXPECT_EQ(game.s().number("water"), 1);
    EXPECT_THAT(game.events(), IsEmpty());
  }
}

TEST(ItemChanger, RenamesAndRepaintsTheItemInHandOnce) {
  struct Case {
    const char *symbol, *item, *picture, *flag, *name, *success, *hint;
  };
  for (const Case& c : {
           Case{"fillWatercopy14_406", "itm5", "brisolk.i5_78", "honey", "Bottle full of honey.",
                "You filled the bottle with honey.", "There's honey inside the hive and no bees!"},
           Case{"fillWatercopy15_422", "itm10", "i10copy_171", "torch", "Torch",
                "You lit the stick, now you hvae a torch.",
                "There's a fire burning but no one around."},
           Case{"fillWatercopy12_415", "itm6", "i6_287", "fire", "Torch",
                "You lit the stick on fire.", "Fire. "},
           Case{"fillWatercopy11_306", "itm5", "i5_78", "water", "Cup of water",
                "You filled the coffee cup with water.", "The water isn't very cold. "},
       }) {
    SCOPED_TRACE(c.symbol);
    Spot game("brisolk", c.symbol, {.itemPictures = {{c.item, standIn(c.picture)}}});
    game.use("itm19", "hit3");
    const std::string hint = c.hint;
    EXPECT_EQ(game.info(), hint);
    EXPECT_EQ(game.s().number(c.flag), 0);

    game.use(c.item, "hit3");
    EXPECT_EQ(game.info(), c.success);
    EXPECT_EQ(game.s().number(c.flag), 1);
    EXPECT_EQ(game.s().text("slot2Item"), c.name);
    EXPECT_EQ(game[c.picture].frame(), 2);
    EXPECT_EQ(game.hand(), c.item);

    // The item is still in hand but has been changed already, so the hotspot falls back to its
    // hint instead of repeating the success.
    game.tap("spot/hit3");
    EXPECT_EQ(game.info(), hint);
    game.tap("slot5/itemBox");
    EXPECT_EQ(game.s().text("slot5Item"), c.name);
    EXPECT_THAT(game.events(), IsEmpty());
  }
}

TEST(ItemChanger, TheFishTankFillsTheMugOnceTheHoseIsIn) {
  Spot game("vellmora", "hoseAttach_317");
  // Filling is tried before the hose, itm6, is in, and the water stays at 0. The same tap
  // afterwards fills the bucket and takes the spot from frame 2 to 3.
  game.use("itm5", "hit3");
  EXPECT_EQ(game.s().number("water"), 0);
  game.use("itm6");
  EXPECT_EQ(game.frameOnReturn(), 2);
  game.use("itm5", "hit3");
  EXPECT_EQ(game.info(), "You filled the bucket with water.");
  EXPECT_EQ(game.s().text("handyN"), "Bucket of water");
  EXPECT_EQ(game.frame(), 3);
  EXPECT_EQ(game.frameOnReturn(), 3);
}

TEST(BugCatch, FillsTheJarBugByBugUntilItLightsThePassage) {
  Spot game("yarrowin", "upArrowBtncopy8_293",
            {.room = {named("fly1", standIn("bugCatch1_264")),
                      named("fly2", standIn("bugCatch1copy_323")),
                      named("fly3", standIn("bugCatch1copy2_294"))},
             .itemPictures = {{"itm7", standIn("itm_76")}}});
  game.tap("fly2/buggy");
  EXPECT_EQ(game.info(), "A lightning bug.");
  // This also leaves the jar, itm7, in hand, which the catches below depend on.
  game.use("itm7", "btn1");
  EXPECT_EQ(game.info(), "It's too dark to go in there. ");

  game.tap("fly2/buggy");
  EXPECT_EQ(game.s().text("slot1Item"), "Jar with1 lightning bug.");
  // The jar shows which bug was caught, not how many: fly2 makes bug2 visible while bug1 stays
  // hidden.
  EXPECT_TRUE(game["bug2"].visible);
  EXPECT_FALSE(game["bug1"].visible);
  EXPECT_FALSE(game.canTap("fly2/buggy"));
  game.revisit();
  EXPECT_FALSE(game.canTap("fly2/buggy"));

  game.tap("fly3/buggy");
  game.tap("spot/btn1");
  EXPECT_EQ(game.info(), "You need more lightning bugs to see.");
  game.tap("fly1/buggy");
  EXPECT_EQ(game.s().text("handyN"), "Jar with3 lightning bugs.");
  game.tap("spot/btn1");
  EXPECT_NE(game.place(), "a");
}

} // namespace
} // namespace doors
