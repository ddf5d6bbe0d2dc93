/*
 * Plays whole puzzles from the first wrong move to the solved state: key sequences, coloured
 * buttons, branches, turning tiles and a jaw that is dragged. Most stand in the close-up "puzzle"
 * of a CloseUp game, whose room holds the clip that the solution should open; others stand in a
 * near view or directly in the room. A typical test makes a nearly right attempt, checks that
 * nothing opened, solves the puzzle, and then reopens or revisits it to see what was kept.
 */
#include "spot.h"

namespace doors {
namespace {

/// A game with a puzzle in its open close-up, and a clip in the room for it to open.
struct CloseUp : Playground {
  // `opens` must be the name under which the puzzle looks for its clip in the room. With the
  // default "box" a puzzle that looks for another name finds nothing to open.
  CloseUp(std::vector<Art> contents, const std::string& opens = "box")
      : Playground("quorrin", {.room = {named(opens, standIn("cooler_349"))},
                               .closeUps = {{"puzzle", std::move(contents)}}}) {
    reopen();
  }

  // The close-ups count as shut on frame 1, so each later frame means that one is on show.
  bool isOpen() const { return root().zooms().frame() > 1; }
  // Leaves by way of frame 1 and enters again, so that the checks that follow see the puzzle as a
  // new visit sets it up.
  void reopen() {
    root().zooms().gotoAndStop(1);
    root().zooms().gotoAndStop("puzzle");
  }
  void tapTimes(int times, const std::string& path) {
    while (times-- > 0) tap(path);
  }
};

Art withKeys(const std::string& sequence) {
  return holding(standIn(sequence), {named("right", standIn("pianoKeyPresscopy_236")),
                                     named("wrong", standIn("pianoKeyPress_234"))});
}

TEST(SequenceClip, OpensAfterItsRightKeysInARow) {
  struct Case {
    const char* symbol;
    int taps;
    Flag solved;
    const char *opens, *labelOnReturn;
  };
  for (const Case& c : {Case{"sequencer2_164", 17, {"arcaded", 2}, "arcade", "end"},
                        Case{"sequencer_122", 8, {"footlocker", 1}, "footlocker", ""},
                        Case{"arrowMc_260", 11, {"chest2", 1}, "chest2", ""}}) {
    SCOPED_TRACE(c.symbol);
    CloseUp game({withKeys(c.symbol)}, c.opens);
    game.tap("right/btn");
    game.tap("wrong/btn");
    EXPECT_THAT(game.events(), ElementsAre("sound SoundIdKlink", "sound SoundIdKlink"));
    // The wrong key must have thrown away the first right one. For arrowMc_260, 1 tap before it
    // and 10 here make 11, which would set the flag if the count had simply gone on.
    game.tapTimes(c.taps - 1, "right/btn");
    EXPECT_FALSE(game.s().has(c.solved.key));

    game.tap("right/btn");
    EXPECT_TRUE(game.s().holds(c.solved));
    EXPECT_EQ(game[c.opens].frame(), 2);
    game.reopen();
    EXPECT_EQ(game[c.symbol].label(), c.labelOnReturn);
  }
}

TEST(SequenceClip, ClosesItsCloseUpEvenWithNothingToOpen) {
  // arrowMc_260 opens "chest2", but this room holds only "box". The close-up has to shut all the
  // same.
  CloseUp game({withKeys("arrowMc_260")});
  game.tapTimes(11, "right/btn");
  EXPECT_FALSE(game.isOpen());
}

/// A close-up drawn in room "a": shown on frame 2 with its back button, and left on frame 1.
Art nearView(std::vector<Art> inside) {
  Art view = clip("view", 2, {on(2, {.children = std::move(inside)}), on(2, standIn("backButton"))});
  // Index 1 is frame 2, and without this halt a view that plays on could come round to frame 1 by
  // itself, which the tests read as closed.
  view.playback[1] = false;
  return view;
}

TEST(SequenceClip, ClosesTheNearViewThatItStandsIn) {
  // The chest that it opens holds it, and stays open.
  Art chest = clip("chest2", 2, {on(1, withKeys("arrowMc_260"))});
  chest.playback[1] = false;
  Playground game("quorrin", {.room = {nearView({chest})}});
  // The keys exist only on frame 2 of the view, so it has to be shown before they can be tapped.
  game["view"].gotoAndStop(2);
  for (int taps = 0; taps < 11; ++taps) game.tap("right/btn");
  EXPECT_TRUE(game.s().holds({"chest2", 1}));
  EXPECT_EQ(game["view"].frame(), 1);
}

TEST(SequenceClip, SomeStepAnotherClipAndLeaveTheCloseUpOpen) {
  CloseUp box({withKeys("arrowsPress_238"), named("pbox", standIn("purpleBoxcopy3_237"))});
  box.tapTimes(11, "right/btn");
  EXPECT_TRUE(box.isOpen());
  // The stepped clip is checked after reopening: pbox keeps frame 2, while the sequence itself
  // starts over on frame 1.
  box.reopen();
  EXPECT_EQ(box["pbox"].frame(), 2);
  EXPECT_EQ(box["arrowsPress_238"].frame(), 1);

  CloseUp bag({holding(standIn("bagUnlockMc_175"), {on(1, withKeys("arrowMc_176"))})});
  bag.tapTimes(8, "right/btn");
  EXPECT_TRUE(bag.isOpen());
  EXPECT_TRUE(bag.s().holds({"bag", 1}));
}

TEST(ColourSequence, OpensAfterItsSevenColoursInARow) {
  using Buttons = std::map<char, std::string>;
  // The orders below are spelled in these letters, which do not follow the symbol names:
  // greenCircle_207 is 'p' here, and greenCirclecopy_182 is 'o' in the second set and writes
  // "orange".
  const Buttons first{{'y', "yellowCircle_209"},
                      {'b', "blueCircle_211"},
                      {'p', "greenCircle_207"},
                      {'r', "redCircle_205"}};
  const Buttons second{{'y', "yellowCirclecopy_184"},
                       {'b', "blueCirclecopy_186"},
                       {'o', "greenCirclecopy_182"},
                       {'r', "redCirclecopy_180"}};
  struct Case {
    std::string symbol;
    Buttons buttons;
    std::string order;
    Flag solved;
  };
  // What each button writes, by its colour; the first set says only that one was pressed.
  const std::map<std::string, std::string> said{
      {"yellowCircle_209", "You pressed the button"},
      {"blueCircle_211", "You pressed the button"},
      {"greenCircle_207", "You pressed the button"},
      {"redCircle_205", "You pressed the button"},
      {"yellowCirclecopy_184", "You pressed the yellow button"},
      {"blueCirclecopy_186", "You pressed the blue button"},
      {"greenCirclecopy_182", "You pressed the orange button"},
      {"redCirclecopy_180", "You pressed the red button"}};
  for (const Case& c : {Case{"littleBox2copy22_203", first, "ybpbypr", {"chest2", 1}},
                        Case{"littleBox2copy5_178", second, "orbybro", {"ladderlock", 2}},
                        Case{"littleBox2copy22_115", first, "ybpbypr", {"crate1", 1}}}) {
    SCOPED_TRACE(c.symbol);
    Art box = standIn(c.symbol);
    for (const auto& [colour, button] : c.buttons) box.children.push_back(standIn(button));
    const std::string opens(c.solved.key);
    CloseUp game({box}, opens);
    const auto press = [&](const std::string& colours) {
      for (const char colour : colours) game.pressOnly(c.buttons.at(colour) + "/btn");
    };

    for (const auto& [colour, button] : c.buttons) {
      press(std::string(1, colour));
      EXPECT_EQ(game.root().info, said.at(button));
    }
    // Six right colours and a wrong seventh, for example "ybpbypb" against "ybpbypr". None of the
    // orders ends in 'b', so this fails for each case, and the button's own text stays instead of
    // a refusal.
    press(c.order.substr(0, 6) + 'b');
    EXPECT_EQ(game[c.symbol].frame(), 1);
    EXPECT_EQ(game.root().info, said.at(c.buttons.at('b')));
    press(c.order);
    EXPECT_EQ(game.root().info, "That worked!!");
    EXPECT_TRUE(game.s().holds(c.solved));
    EXPECT_EQ(game[opens].frame(), 2);
    EXPECT_FALSE(game.isOpen());
    game.reopen();
    EXPECT_EQ(game[c.symbol].label(), "end");
  }
}

TEST(ColourSequence, ClosesTheNearViewThatItStandsIn) {
  Art box = standIn("littleBox2copy22_203");
  for (const char* button : {"yellowCircle_209", "blueCircle_211", "greenCircle_207", "redCircle_205"})
    box.children.push_back(standIn(button));
  Playground game("quorrin", {.room = {nearView({box})}});
  game["view"].gotoAndStop(2);
  // The same order as "ybpbypr" above, written out by symbol.
  for (const char* button : {"yellowCircle_209", "blueCircle_211", "greenCircle_207", "blueCircle_211",
                             "yellowCircle_209", "greenCircle_207", "redCircle_205"})
    game.pressOnly(std::string(button) + "/btn");
  EXPECT_EQ(game.root().info, "That worked!!");
  EXPECT_EQ(game["view"].frame(), 1);
}

TEST(BranchPuzzle, OpensAfterItsEightPullsInARow) {
  const auto branch = [](const char* name, const char* symbol) {
    return named(name, holding(standIn(symbol), {on(1, standIn("arrowNextFramecopy_179"))}));
  };
  Spot game("brisolk", holding(standIn("treePuzzle_432"),
                               {branch("l", "branchPull_433"), branch("r", "branchPullcopy_438")}));
  const auto pull = [&](const std::string& sides) {
    for (const char side : sides) {
      game.tap(side + std::string("/arrowNextFramecopy_179/btn1"));
      game.wait(15);
    }
  };

  // Each right pull moves the tree on by one frame, so seven of them lead from 1 to 8. The eighth
  // should be "l"; the "r" that follows sends the tree back to frame 1, and all eight are needed
  // again.
  pull("rlrlrrl");
  EXPECT_EQ(game.frame(), 8);
  pull("r");
  EXPECT_EQ(game.frame(), 1);
  pull("rlrlrrll");
  EXPECT_TRUE(game.s().holds({"branchPulled", true}));
  game.wait(30);
  EXPECT_EQ(game.frame(), 21);
  // The solved tree has played as far as frame 21, but a later visit puts it on a frame of its
  // own, 22.
  EXPECT_EQ(game.frameOnReturn(), 22);
}

TEST(TilePuzzle, ShowsItsKeyWhenATapLeavesAllTilesUpright) {
  Art picture = symbol("SquarePuzzle", 1, {clip("key", 1)});
  for (int n = 1; n <= 25; ++n) {
    const Box place{40 * float(n), 400, 40, 40};
    picture.children.push_back(button("square" + std::to_string(n), place));
    // Turning about its centre keeps a square tile inside its own 40 by 40 place, so later taps
    // still find it and not its neighbour.
    picture.children.back().pivot = place.centre();
  }
  CloseUp game({picture});
  // Digit n - 1 belongs to square n, and a tap turns a tile by 90 degrees. Square 1 is dealt at
  // 180 and needs 2 taps: 180 + 2 * 90 = 360, which is how upright reads here.
  const std::string tapsNeeded = "21313"
                                 "23132"
                                 "12312"
                                 "32132"
                                 "11321";
  for (int n = 25; n >= 1; --n) {
    game.reopen(); // The tiles keep their turns.
    game.tapTimes(tapsNeeded[n - 1] - '0', "square" + std::to_string(n));
    EXPECT_EQ(game["square" + std::to_string(n)].pose.rotation, 360);
    EXPECT_EQ(game["key"].visible, n == 1);
  }
  game.tap("square7");
  // A tile at 360 goes on to 90 and not to 450. The key that is already showing stays until the
  // puzzle is reopened, when the tiles are judged afresh.
  EXPECT_EQ(game["square7"].pose.rotation, 90);
  EXPECT_TRUE(game["key"].visible);
  game.reopen();
  EXPECT_FALSE(game["key"].visible);

  // Unlike reopening, a restart drops the turns and puts the tiles back as they were dealt.
  game.restart();
  game.reopen();
  EXPECT_EQ(game["square1"].pose.rotation, 180);
}

TEST(TileView, TurnsItsTilesAsTheNearViewLeavesThem) {
  Art view = symbol("SquarePuzzleView", 1);
  Art picture = symbol("SquarePuzzle", 1, {clip("key", 1)});
  for (int n = 1; n <= 25; ++n) {
    const std::string tile = "square" + std::to_string(n);
    view.children.push_back(clip(tile, 1));
    const Box place{40 * float(n), 400, 40, 40};
    picture.children.push_back(button(tile, place));
    picture.children.back().pivot = place.centre();
  }
  Playground game("vellmora", {.room = {view}, .closeUps = {{"puzzle", {picture}}}});
  // Looks the tile up through the view, because the near view holds tiles of the same names.
  const auto turnOf = [&](const char* tile) { return game["SquarePuzzleView"][tile].pose.rotation; };
  EXPECT_EQ(turnOf("square1"), 180); // As dealt, before the near view was ever opened.
  EXPECT_EQ(turnOf("square2"), 270);

  game.root().zooms().gotoAndStop("puzzle");
  game.tap("square1");
  game.tap("square2");
  EXPECT_EQ(turnOf("square1"), 270); // Behind the open near view, too.
  EXPECT_EQ(turnOf("square2"), 360);
  game.root().zooms().gotoAndStop(1);
  game.revisit();
  EXPECT_EQ(turnOf("square1"), 270);

  game.restart();
  EXPECT_EQ(turnOf("square1"), 180);
}

TEST(JawDrag, SwingsAsFarAsThePointerPullsItDownWithinItsReach) {
  Art jaw = clip("jaw", 1);
  jaw.space = Matrix::translation(500, 300) * Matrix::scaling(2, 2);
  Spot game("yarrowin", symbol("skullOpen_99", 1, {button("hit", {500, 300, 100, 100}), jaw}));
  const auto drag = [&](float x, float y) {
    game.stage().press({550, 350});
    game.stage().move({550 + x, 350 + y});
    game.stage().release({550 + x, 350 + y});
    // Moving on after the release must not turn the jaw any further; the pose is read only after
    // this.
    game.stage().move({550, 700});
    return game["jaw"].pose;
  };

  EXPECT_EQ(drag(0, -40), Pose{});
  // Only the downward part counts, halved by the scale: 60 / 2 = 30 units give 18 degrees, 0.6 a
  // unit. The next drag adds to that, 20 / 2 * 0.6 = 6, making 24. A pull of 300 would add 90 more
  // but stops at 51.
  EXPECT_EQ(drag(200, 60), Pose{.rotation = 18}); // The skull is drawn at twice its size.
  EXPECT_EQ(drag(0, 20), Pose{.rotation = 24});
  EXPECT_EQ(drag(0, 300), Pose{.rotation = 51});
  game.revisit();
  EXPECT_EQ(game["jaw"].pose, Pose{});
}

} // namespace
} // namespace doors
