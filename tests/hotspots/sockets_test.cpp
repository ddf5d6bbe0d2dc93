// Sockets, their gates, and the collectors.
#include "spot.h"

namespace doors {
namespace {

TEST(ItemSocket, ShowsWhichItemItHolds) {
  const std::string marble = "You placed the marble.", slot = "A slot for something. ";
  const std::string gem = "You placed the gem.", gemSlot = "There's a slot for something. ";
  for (const auto& [symbol, key, item, frame, placed, refusal] :
       {std::tuple{"ballSet_163", "marb1", "itm9", 2, marble, slot},
        {"ballSetcopy4_173", "marb5", "itm13", 6, marble, slot},
        {"gemSet1copy_311", "gem2", "itm10", 4, gem, gemSlot}}) {
    SCOPED_TRACE(symbol);
    Spot game("quorrin", symbol);
    game.use("itm7");
    EXPECT_EQ(game.info(), refusal);
    EXPECT_EQ(game.hand(), "itm7");
    // The key of an empty socket reads 1 and not 0, and a refused item leaves it there.
    EXPECT_EQ(game.s().number(key), 1);
    game.use(item);
    EXPECT_EQ(game.info(), placed);
    EXPECT_EQ(game.frame(), frame);
    EXPECT_EQ(game.hand(), empty);
    EXPECT_EQ(game.s().number(item), 1);
    EXPECT_EQ(game.frameOnReturn(), frame);
  }
}

TEST(SocketGate, TheSafeOpensOnlyWithAllFiveSocketsFilled) {
  // The marbles are mixed on purpose: ballSet_163 takes itm13 here and itm9 in the test above, so
  // which marble sits in which socket does not matter to the safe.
  const std::pair<std::string, std::string> fillings[] = {{"ballSetcopy2_171", "itm9"},
                                                          {"ballSet_163", "itm13"},
                                                          {"ballSetcopy4_173", "itm11"},
                                                          {"ballSetcopy_170", "itm10"},
                                                          {"ballSetcopy3_172", "itm12"}};
  Playground::Scenery scenery;
  for (const auto& [socket, item] : fillings) scenery.room.push_back(standIn(socket));
  Spot game("quorrin", "safe1mC_162", scenery);
  for (const auto& [socket, item] : fillings) {
    // Taps the safe with 0 to 4 sockets filled in turn. The refused marble stays in hand, and the
    // tap on the socket below relies on that.
    game.use(item);
    EXPECT_EQ(game.info(), "Nothing happened. ");
    game.tap(socket + "/hit");
  }
  game.tap("spot/hit");
  EXPECT_EQ(game.frame(), 2);
  EXPECT_EQ(game.frameOnReturn(), 2);
}

TEST(SocketGate, TheCoffinOpensByItselfAfterTheThirdGem) {
  const std::pair<std::string, std::string> fillings[] = {
      {"gemSet1_310", "itm10"}, {"gemSet1copy_311", "itm8"}, {"gemSet1copy2_312", "itm9"}};
  Art coffin = holding(standIn("stoneCoffincopy_308"), {standIn("Symbol162_309")});
  for (const auto& [socket, item] : fillings) coffin.children.push_back(standIn(socket));
  Spot game("yarrowin", coffin);
  for (const auto& [socket, item] : fillings) {
    game.hold(item);
    // Checked at the start of each round, so it covers none, one and two gems. The coffin itself
    // is never tapped; the third gem alone sets it off.
    EXPECT_EQ(game.frame(), 1);
    game.tap(socket + "/hit");
    game.wait(30);
  }
  EXPECT_EQ(game.frame(), 10);
  EXPECT_EQ(game.frameOnReturn(), 11);
}

TEST(ItemCollector, ShowsEachPieceAndCompletesWithTheLast) {
  struct Case {
    std::string symbol, picture, placed, completed;
  };
  const std::string shelved = "You placed the book on the shelf.";
  for (const Case& c : {Case{"littleBox2copy4_220", "itm", "", "You placed the gem into the slot."},
                        Case{"booksSet_265", "i", shelved, shelved}}) {
    SCOPED_TRACE(c.symbol);
    Spot game("wexhollow", c.symbol);
    const auto shows = [&](const char* n) { return game.spot()[c.picture + n].visible; };
    game.use("itm7");
    EXPECT_EQ(game.hand(), "itm7");

    game.hold("itm10");
    // Wipes what the refused itm7 may have written, as the first case expects an empty text after
    // a piece is placed. That is why hold() and tap() stand here in place of use().
    game.root().info.clear();
    game.tap("spot/hit");
    EXPECT_EQ(game.info(), c.placed);
    EXPECT_TRUE(shows("10"));
    game.use("itm8");
    // Beyond the frame, this revisit makes the next check look at pictures restored from the
    // stored state. The pieces go in as 10, 8, 9 to show that their order is free.
    EXPECT_EQ(game.frameOnReturn(), 1);
    EXPECT_TRUE(shows("8") && !shows("9") && shows("10"));

    game.use("itm9");
    EXPECT_EQ(game.info(), c.completed);
    EXPECT_EQ(game.frame(), 2);
    EXPECT_EQ(game.frameOnReturn(), 2);
  }
}

TEST(CoinMachine, CountsQuartersAndIgnoresTheButtonsOfOtherFrames) {
  Spot game("lunmarrow", "safe1mCcopy_206");
  game.use("itm10");
  game.tap("spot/hit1");
  EXPECT_EQ(game.info(), "It needs 2 more quarters.  ");
  // With one quarter in, neither "hit" nor "hit2" takes the next one, and it stays in hand. The
  // quarters go in through "hit", then "hit1", then "hit2".
  game.use("itm8");
  game.tap("spot/hit2");
  EXPECT_EQ(game.hand(), "itm8");
  game.tap("spot/hit1");
  EXPECT_EQ(game.frameOnReturn(), 3);
  game.use("itm9", "hit2");
  EXPECT_EQ(game.s().number("itm9"), 1);
  EXPECT_EQ(game.frameOnReturn(), 4);
}

// Swaps in the symbol that plays the eating and adds the bubble. The art must have a child named
// "coon", since the search result is used directly.
Art raccoon(const std::string& symbol, const std::string& eating) {
  Art art = holding(standIn(symbol), {clip("bub", 1)});
  std::ranges::find(art.children, "coon", &Art::name)->symbol = eating;
  return art;
}

TEST(Raccoon, IsFullOnceItHasEatenItsLastAcorn) {
  Spot game("brisolk", raccoon("racoonGiveNuts_379", "cooncopy_381"));
  for (const char* acorn : {"itm7", "itm8", "itm6"}) {
    game.wait(80);
    EXPECT_EQ(game["coon"].frame(), 1);
    EXPECT_TRUE(game["bub"].visible && game.spot()[acorn].visible);
    game.use(acorn);
    EXPECT_FALSE(game.spot()[acorn].visible);
  }
  // Pins the end of the meal to the frame: after 68 frames nothing is recorded yet, and the 69th
  // brings the text, the stored value and frame 2 together.
  game.wait(68);
  EXPECT_FALSE(game["bub"].visible);
  EXPECT_FALSE(game.s().has("corns"));
  game.wait(1);
  EXPECT_EQ(game.info(), "The racoon appears to be full now!");
  EXPECT_EQ(game.s().number("corns"), 2);
  EXPECT_EQ(game.frame(), 2);
  EXPECT_THAT(game.events(), IsEmpty());
}

TEST(Raccoon, FinishesItsMealWhetherOrNotItIsWatched) {
  // 5 frames leave the meal unfinished and 80 see it through. Both must come to the same stored
  // value and the same frame on return.
  for (const int framesWatched : {5, 80}) {
    Spot game("ossilby", raccoon("racoonGiveNuts_247", "cooncopy_248"));
    game.use("itm14");
    game.wait(framesWatched);
    EXPECT_FALSE(game["pop"].visible);
    EXPECT_EQ(game.frame(), framesWatched == 5 ? 1 : 2);
    EXPECT_EQ(game.frameOnReturn(), 3);
    EXPECT_EQ(game.s().number("corns"), 2);
  }
}

} // namespace
} // namespace doors
