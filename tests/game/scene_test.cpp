/*
 * Puts one or a few scene symbols into a small game and checks how they answer taps, values in the
 * store and the passing of time. A test builds a Playground, taps or sets values, and reads
 * frames, labels, the info line and the events. Where a symbol picks its state on arrival, the
 * test sets the store first and then calls `revisit` or `restart`, so this order matters. Waits
 * longer than a clip needs show that it has come to rest.
 */
#include "playground.h"

namespace doors {
namespace {

using namespace sketch;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Arrows, EachLeadsItsOwnWayOnAClickAndClearsTheInfoLine) {
  for (const auto& [arrow, room] : {std::pair<std::string, std::string>{"upArrow", "m"},
                                    {"leftArrow", "a"},
                                    {"rightArrow", "c"},
                                    {"downArrow", "e"}}) {
    Playground game("vellmora", {.places = {{"b", {standIn(arrow)}}}});
    game.root().clip.gotoAndStop("b");
    game.root().info = "Something";
    // The press alone must not leave the room; the click does. The list of events below has one
    // sound, so the press was silent as well.
    game.pressOnly(arrow + "/btn1");
    EXPECT_EQ(game.root().clip.label(), "b");
    game.tap(arrow + "/btn1");
    EXPECT_EQ(game.s().text("po"), room);
    EXPECT_EQ(game.root().info, "");
    EXPECT_THAT(game.events(), ElementsAre(collectSound));
  }
}

TEST(Arrows, TheOfficeIsLeftOnlyWithTheMissionReadAndTheMapTaken) {
  Playground game("lunmarrow", {.room = {standIn("lunmarrow.exitArrow"),
                                         holding(standIn("missionComputer"),
                                                 {on(1, 2, standIn("_NextFrame_283"))})},
                                .closeUps = {{"map", {standIn("lunmarrow.jump.b")}}}});
  // Opens the map without owning it, so that the jump is refused for the same reason as the arrow.
  game.root().zooms().gotoAndStop("map");
  game.tap("lunmarrow.jump.b/btn1");
  // `exchange` empties the line after reading it; otherwise the next check of the same message
  // could pass on the old text.
  EXPECT_EQ(std::exchange(game.root().info, ""), "You need to read your mission!");
  game.tap("backBtn");

  // One page turned does not count as reading the mission. The second tap reaches the page that
  // does, and going back to frame 1 afterwards does not undo it.
  game.tap("_NextFrame_283/btn1");
  game.tap("lunmarrow.exitArrow/btn1");
  EXPECT_EQ(game.root().info, "You need to read your mission!");
  game.tap("_NextFrame_283/btn1");
  game.tap("back");
  EXPECT_EQ(game["missionComputer"].frame(), 1);
  game.tap("lunmarrow.exitArrow/btn1");
  EXPECT_EQ(game.root().info, "You need a map before leaving!");

  // With the map in the backpack the arrow opens the map instead of complaining, and the jump on
  // it leads to room b and closes it.
  game.give("itm11");
  game.tap("lunmarrow.exitArrow/btn1");
  game.tap("lunmarrow.jump.b/btn1");
  EXPECT_EQ(game.root().clip.label(), "b");
  EXPECT_EQ(game.root().zooms().frame(), 1);
}

TEST(InfoLine, ShowsAMessageAtOnceOnAPlateThatIsOtherwiseHidden) {
  Playground game("wexhollow",
                  {.room = {standIn("InfoLine"), standIn("wexhollow.message.computer")}});
  // Gives the line a frame to hide its plate. There is no wait after the tap below, so the message
  // has to show at once.
  game.wait(1);
  EXPECT_FALSE(game["plate"].visible);
  game.tap("hit");
  EXPECT_EQ(game["infoTxt"].text, "A computer, it won't turn on. ");
  EXPECT_TRUE(game["plate"].visible);
}

TEST(CloseUps, CoverTheRoomButNotTheBackpack) {
  Playground game("yarrowin",
                  {.room = {standIn("yarrowin.open.ts2")}, .closeUps = {{"ts1", {}}, {"ts2", {}}}});
  game.tap("yarrowin.open.ts2/btn1");
  EXPECT_EQ(game.root().zooms().label(), "ts2");
  // The close-up lies over the room's button, while the item boxes stay in reach.
  EXPECT_FALSE(game.canTap("yarrowin.open.ts2/btn1"));
  EXPECT_TRUE(game.canTap("slot1/itemBox"));
  game.tap("backBtn");
  EXPECT_TRUE(game.canTap("yarrowin.open.ts2/btn1"));
  EXPECT_THAT(game.events(), ElementsAre(collectSound));
}

TEST(CloseUps, TheShedDoorSaysThatItIsLockedOnlyWhileItIs) {
  Playground game("lunmarrow", {.room = {standIn("shedDoor_583")}, .closeUps = {{"shack", {}}}});
  // 1 stands for the locked door and 2 for the open one. In the second round the line must be
  // empty, though the first one left a message.
  for (const auto& [flag, text] : {std::pair{1, "The door is locked. "}, {2, ""}}) {
    game.s().set("shack", flag);
    game.revisit();
    game.tap("hit");
    EXPECT_EQ(game.root().zooms().label(), "shack");
    EXPECT_EQ(game.root().info, text);
    game.tap("backBtn");
  }
}

TEST(StepButtons, MoveTheClipThatTheyStandInOrThemselves) {
  // Each row gives the button, the book's frame afterwards and the button's own. The book starts
  // on 3: next makes it 4, previous 2, and two buttons go to a fixed frame. The credits button
  // leaves the book alone and moves itself to 2. The close button moves nothing but hides the
  // book.
  const std::tuple<std::string, int, int> cases[] = {
      {"ArBtn_NextFrame_165/btn", 4, 1}, {"arrowGOTO1_177/btn1", 1, 1},
      {"_prevframe_65/btn1", 2, 1},      {"cindleford.toFrame2/btn1", 2, 1},
      {"creditsButton/creds", 3, 2},     {"lunmarrow.closeButton/btn1", 3, 1}};
  for (const auto& [path, page, ownFrame] : cases) {
    const std::string name = path.substr(0, path.find('/'));
    Art key = standIn(name);
    // Gives the button a second frame, without which a button that wrongly moved itself could not
    // be told from one that stayed.
    key.length = 2;
    Playground game("lunmarrow", {.room = {clip("book", 9, {Art{.children = {key}}})}});
    game["book"].gotoAndStop(3);
    game.tap(path);
    // A clip that was set playing instead of stopped would have moved on by now.
    game.wait(3);
    EXPECT_EQ(game["book"].frame(), page) << path;
    EXPECT_EQ(game[name].frame(), ownFrame) << path;
    EXPECT_EQ(game["book"].visible, name != "lunmarrow.closeButton") << path;
  }
}

TEST(Speech, ANewSpeakerTakesOverTheBubbleWhichClosesByButtonOrByItself) {
  Playground game("lunmarrow", {.room = {standIn("speech.clues"), standIn("speech.owner")}});
  Clip& bubble = game.root().talky();
  game.tap("speech.owner/btn1");
  EXPECT_THAT(bubble["txt"].text, testing::StartsWith("Hello Tobbel Fennick."));
  EXPECT_EQ(bubble["faces"].label(), "mj");
  game.wait(100);
  // The second speaker comes 100 after the first. At 200 the bubble is still open, and it closes
  // by 250, within 150 of the second speech: a new speech starts the time afresh instead of
  // inheriting the old one.
  game.tap("speech.clues/btn1");
  game.wait(100);
  EXPECT_EQ(bubble["txt"].text, "We need to look for clues!");
  EXPECT_EQ(bubble["faces"].label(), "tobbel");
  game.wait(50);
  EXPECT_EQ(bubble.frame(), 1);

  // With this value the same speaker has another text, and this time the bubble is closed by its
  // button before its time is up.
  game.s().set("itm3", 2);
  game.tap("speech.owner/btn1");
  EXPECT_THAT(bubble["txt"].text, testing::StartsWith("Tobbel Fennick, you are the best!"));
  game.tap("xbtn");
  EXPECT_EQ(bubble.frame(), 1);
}

TEST(Speech, RoomsUpToJCloseTheBubbleAndAWinViewOpensItAfterwards) {
  Playground game("pellinor", {.room = {standIn("winMc_285")}});
  // Frame 1 of the bubble is the closed one and frame 2 the open one. J is the last room that
  // closes it.
  for (const auto& [room, frame] : {std::pair{"j", 1}, {"k", 2}}) {
    game.root().speak("Hello", "tobbel");
    game.root().clip.gotoAndStop(room);
    EXPECT_EQ(game.root().talky().frame(), frame) << room;
  }
  game.s().set("itm3", 2);
  game.revisit();
  // Arriving in a room can close the bubble, so the view has to speak after that for the text to
  // be there.
  game.restart();
  EXPECT_EQ(game["txt"].text, "Tobbel Fennick you solved the case! Great job!");
  EXPECT_EQ(game["faces"].label(), "boss");
}

TEST(FlagViews, RestOnTheFrameThatTheStoreSelects) {
  // Each row gives the view, the values in the store and the frame to rest on. A flag needs the
  // right kind as well as the right value: the text "2" does not count as the number 2.
  // `vickyHome` cancels what `vicky` shows. `secrets` is itself the frame: 3 gives 3, 99 is held
  // at 8, and a text falls back to 1.
  const std::tuple<std::string, SaveStore::Values, int> cases[] = {
      {"cooler_349", {}, 1},
      {"cooler_349", {{"cooler", 1}}, 1},
      {"cooler_349", {{"cooler", "2"}}, 1},
      {"cooler_349", {{"cooler", 2}}, 2},
      {"findKey1_283", {{"showkey1", true}}, 2},
      {"pellinor.characterView", {{"vicky", 1}}, 2},
      {"pellinor.characterView", {{"vicky", 1}, {"vickyHome", 1}}, 1},
      {"picture1copy5_379", {{"pictureFramed", 2}}, 16},
      {"treasureBoxMc2_383", {{"chest2", 1}}, 1},
      {"treasureBoxMc2_383", {{"chest2", 2}}, 2},
      {"Symbol183_293", {{"secrets", 1}}, 1},
      {"Symbol183_293", {{"secrets", 3}}, 3},
      {"Symbol183_293", {{"secrets", 99}}, 8},
      {"Symbol183_293", {{"secrets", "many"}}, 1},
  };
  for (const auto& [view, values, frame] : cases) {
    Playground game("pellinor", {.room = {standIn(view)}});
    for (const auto& [key, value] : values) game.s().set(key, value);
    game.revisit();
    // A view that merely passes through the frame would be beyond it after three frames.
    game.wait(3);
    EXPECT_EQ(game[view].frame(), frame) << view << ' ' << testing::PrintToString(values);
  }
}

TEST(FlagViews, MovedWhileOnShowTheyComeToRestInTheirAfterState) {
  Playground game("pellinor", {.room = {standIn("bagUnlockMc_175"), standIn("picture1copy5_379"),
                                        standIn("chestNew_1copy_283")}});
  // Moving the bag's view on is what writes the flag `bag`, checked below; the store is not
  // touched by the test for it.
  game["bagUnlockMc_175"].nextFrame();
  game["picture1copy5_379"].gotoAndPlay(2);
  game.s().set("chest2", 1);
  game["chestNew_1copy_283"].gotoAndPlay(2);
  game.wait(41);
  EXPECT_TRUE(game.s().holds({"bag", 1}));
  // Played while on show the picture rests on 15, whereas one that is framed on arrival rests on
  // 16, as in the table above.
  EXPECT_EQ(game["picture1copy5_379"].frame(), 15);
  EXPECT_EQ(game["chestNew_1copy_283"].frame(), 2);
}

TEST(Echoes, FollowTheirKeyWhileOnShow) {
  Playground game("ossilby",
                  {.room = {standIn("opened.obox"), standIn("taken.itm3"), standIn("used.itm3")}});
  const auto frames = [&] {
    // One frame for the echoes to read the store. The first change below is seen without a
    // revisit.
    game.wait(1);
    return std::vector{game["opened.obox"].frame(), game["taken.itm3"].frame(),
                       game["used.itm3"].frame()};
  };
  EXPECT_THAT(frames(), ElementsAre(1, 1, 1));
  game.s().set("obox", 1);
  game.hold("itm3");
  // An item in the backpack counts as taken but not as used. At 2 it counts as both.
  EXPECT_THAT(frames(), ElementsAre(2, 2, 1));
  game.s().set("itm3", 2);
  game.revisit();
  EXPECT_THAT(frames(), ElementsAre(2, 2, 2));
}

TEST(OnceClips, PlayOnceInASavedGame) {
  struct Case {
    std::string symbol;
    // What sets the clip off; empty for clips that start by themselves. The totem is started just
    // from frame 2, so the second call leaves it alone once it rests elsewhere.
    std::function<void(Clip&)> start;
    int firstRest, laterRest; ///< Each one's last frame is the one labelled "end".
  };
  const Case cases[] = {
      {"introPopUp", [](Clip&) {}, 10, 1},
      {"lunmarrow.getaway", [](Clip&) {}, 295, 296},
      {"hathervane.keyFall", [](Clip& key) { key.gotoAndStop(4); }, 10, 11},
      {"cindleford.totem", [](Clip& totem) { totem.frame() == 2 ? totem.play() : void(); }, 9, 9},
  };
  for (const auto& [name, start, firstRest, laterRest] : cases) {
    Playground game("lunmarrow", {.room = {standIn(name)}});
    start(game[name]);
    // Longer than the longest clip here needs to reach its rest on frame 295.
    game.wait(400);
    EXPECT_EQ(game[name].frame(), firstRest) << name;
    game.restart();
    start(game[name]);
    // There is no wait after the restart, so the clip must stand on its later frame from the start
    // and not play towards it.
    EXPECT_EQ(game[name].frame(), laterRest) << name;
    EXPECT_FALSE(game[name].playing()) << name;
  }
}

TEST(OnceClips, TheDogsOwnerGreetsOnTheFirstTap) {
  Playground game("lunmarrow", {.room = {standIn("lunmarrow.greeting")}});
  game.wait(10);
  // Waiting alone must not count as the meeting; the flag is still absent before the tap.
  EXPECT_FALSE(game.s().has("byard"));
  game.tap("hit");
  game.wait(10);
  EXPECT_EQ(game["lunmarrow.greeting"].frame(), 6);
  EXPECT_EQ(game["faces"].label(), "mj");
  game.revisit();
  EXPECT_EQ(game["lunmarrow.greeting"].label(), "end");
  // The greeting has been given, so on the second arrival the bubble stays closed.
  EXPECT_EQ(game.root().talky().frame(), 1);
}

TEST(TimedClips, TheCanoeRideEndsTheGameAndTheGasNever) {
  Playground game("brisolk", {.room = {standIn("yarrowin.gas")},
                              .places = {{"canoe", {standIn("brisolk.canoeRide")}}}});
  // Nearly twice as long as the canoe ride takes, and the gas still has not ended the game.
  game.wait(200);
  EXPECT_EQ(game.root().clip.label(), "a");
  game.root().clip.gotoAndStop("canoe");
  // Checked on both sides of the moment: after 106 the ride goes on, and one more frame leads to
  // the end, which empties the store.
  game.wait(106);
  EXPECT_EQ(game.root().clip.label(), "canoe");
  game.wait(1);
  EXPECT_EQ(game.root().clip.label(), "end");
  EXPECT_EQ(game.root().info, "This is fun!");
  EXPECT_THAT(game.s().values(), IsEmpty());
}

} // namespace
} // namespace doors
