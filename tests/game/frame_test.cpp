/*
 * Plays sketched games through their main frames: load screen, start-up chain, menu, intro, rooms
 * and end, with restarts from the save in between. The tests on the Fixture drive a whole App with
 * script lines and compare the answers. Its machine and saves outlive the App, so a second App on
 * them is a restart that finds the earlier game. The other tests use a Playground, which gives
 * them the taps, the clips and the store of one game directly.
 */
#include "playground.h"

namespace doors {
namespace {

using namespace sketch;
using testing::ElementsAre;
using testing::IsEmpty;

/// A small game whose way out shows in room "b" once its mission has been read.
struct Fixture : testing::Test {
  Fixture() {
    const Art computer = holding(standIn("missionComputer"), {on(1, 2, standIn("_NextFrame_283"))});
    // The mission's button stands on frames 1 and 2 of the computer, so two taps reach frame 3.
    // The way out stands on frame 2 of the sign, and is out of reach while the sign rests on frame
    // 1.
    const Playground::Scenery scenery{
        .room = {standIn("rightArrow"), standIn("lunmarrow.vanKey"), standIn("lunmarrow.open.pc"),
                 standIn("speech.clues")},
        .closeUps = {{"pc", {computer}}},
        .places = {
            {"b", {holding(standIn("lunmarrow.missionSign"), {on(2, standIn("endButton"))})}},
            {"end", {named("score", standIn("ScoreText"))}}}};
    // The timer stands on frames 8 to 23 and so does not run in the menus; the load bar and its
    // button stand on frame 1 alone.
    machine.add("Game3", holding(Playground::sketchGame(*findGame("lunmarrow"), scenery),
                                 {on(8, 23, standIn("PlayTimer")),
                                  on(1, named("percent", standIn("LoadProgress"))),
                                  on(1, named("playBtn55", standIn("PreloadPlayButton")))}));
    start();
  }

  void start() {
    // The driver refers to the App that `emplace` is about to destroy, so it has to go first.
    driver.reset();
    app.emplace(machine, Options{.game = "lunmarrow"});
    driver.emplace(*app, machine);
  }
  void play(std::initializer_list<const char*> script) {
    // Any field beside "ok" fails too. The ASSERT skips the rest of this script, but the calling
    // test goes on.
    for (const char* line : script) ASSERT_EQ(driver->answer(line), R"({"ok":true})") << line;
  }
  // Looked up on each call, because `start` replaces the App and with it the clip.
  Clip& root() const { return app->game()->clip; }

  // The order of the fields matters: machine uses the folder, the App the machine and the driver
  // the App, and they are destroyed the other way round.
  TemporaryFolder saves;
  TestMachine machine{{}, saves.path};
  std::optional<App> app;
  std::optional<Driver> driver;
};

TEST_F(Fixture, IsPlayedFromTheLoadScreenToTheEndWithARestartOnTheWay) {
  // Pressing slot1 and then the empty slot4 moves the key there, which the restart below must
  // preserve. The wait of 120 in the rooms makes 2 seconds.
  play({"wait 114",
        "tap playMc/btn1",
        "wait 290",
        "expect label menuz",
        "tap playBtn1",
        "expect label intro",
        "tap playBtn11",
        "expect label a",
        "tap lunmarrow.vanKey/itm",
        "expect info You found a van key!",
        "tap slot1/itemBox",
        "tap slot4/itemBox",
        "tap speech.clues/btn1",
        "expect speech We need to look for clues!",
        "tap lunmarrow.open.pc/btn1",
        "expect zoom pc",
        "tap _NextFrame_283/btn1",
        "tap _NextFrame_283/btn1",
        "tap backBtn",
        "expect zoom null",
        "tap rightArrow/btn1",
        "expect speech null",
        "wait 120",
        "expect store.secs 2"});
  start();
  // The game resumes in room b with the 2 seconds it had, and the wait of 60 makes the 3 of the
  // score. Reaching the end empties the store, but the score still shows.
  play({"wait 114", "tap playMc/btn1", "wait 290", "tap playBtn1", "expect label b",
        "expect store.slot4 itm2", "wait 60", "tap endHit", "expect label end", "expect store {}"});
  EXPECT_EQ(root()["score"]["scoreMc"].text, "3 seconds!");
  EXPECT_EQ(machine.events.back(), "silence");
  play({"tap playBtn2", "tap playBtn11", "expect label a", "expect store.slot4 empty",
        "tap rightArrow/btn1"});
  // In the new game the mission is unread again, so room b offers no way out.
  EXPECT_THAT(driver->answer("tap endHit"), testing::HasSubstr("no tap can reach"));
  EXPECT_THAT(machine.diagnostics, IsEmpty());
}

TEST_F(Fixture, TheStartUpChainKeepsItsTimes) {
  root()["percent"].script<Script>()->loadProgress({.loaded = 3, .total = 8});
  // 3 of 8 is 37.5 percent, which is rounded to 38.
  EXPECT_EQ(root()["percent"]["txt"].text, "38%");
  EXPECT_FALSE(root()["playBtn55"].visible);
  // One wait more would pass the moment to be checked: at 113 the button of the load screen shows
  // and `playMc` does not yet; at 114 it can be tapped.
  play({"wait 113"});
  EXPECT_TRUE(root()["playBtn55"].visible);
  EXPECT_FALSE(root()["percent"].visible);
  EXPECT_FALSE(root()["playMc"].visible);
  // Each step is checked on both sides of its moment: frame 3 comes 98 after the tap, frame 4
  // another 189 later. That makes 287, which is why other scripts wait 290. The long wait at the
  // end shows that nothing more follows.
  play({"wait 1", "tap playMc/btn1", "wait 97", "expect frame 2", "wait 1", "expect frame 3",
        "wait 188", "expect frame 3", "wait 1", "expect frame 4", "wait 500", "tap newGameBtn"});
  EXPECT_THAT(machine.events, ElementsAre("sound SoundIdHarp", "sound SoundIdBlink",
                                          "sound SoundIdClink", collectSound));
  EXPECT_THAT(app->game()->portalApi->requestedKeys(), ElementsAre("level1", "level2"));
}

TEST_F(Fixture, AStartUpChainThatIsCutShortTakesNoFurtherStep) {
  // 50 lies before the first step at 98, so both steps of the chain are still due when the jump to
  // the menu comes. The wait of 400 outlasts them, and neither a frame nor a sound may come of it.
  play({"wait 114", "tap playMc/btn1", "wait 50"});
  root().gotoAndStop("menuz");
  play({"wait 400", "expect frame 4"});
  EXPECT_THAT(machine.events, IsEmpty());
}

TEST(Frame, ANewGameWipesTheOldOneAndSetsUpItsOwnStart) {
  // Each row gives the game, its start room, what lies in slot1 and how many values the store
  // holds. The count shows up leftovers of the old game as well as missing ones of the new.
  for (const auto& [name, room, firstSlot, keys] : {std::tuple{"vellmora", "a", "itm12", 17},
                                                    {"quorrin", "b", "empty", 25},
                                                    {"wexhollow", "f", "empty", 25}}) {
    Playground game(name, {});
    game.hold("itm3");
    for (const char* button : {"menuBtn", "newGameBtn", "playBtn11"}) game.tap(button);
    EXPECT_EQ(game.root().clip.label(), room);
    EXPECT_EQ(game.s().text("slot1"), firstSlot);
    EXPECT_EQ(game.s().values().size(), keys) << name;
  }
}

TEST(Frame, ResumingEmptiesTheHandAndKeepsAllElse) {
  Playground game("ossilby", {.room = {standIn("leftArrow")}});
  game.hold("itm3");
  game.tap("leftArrow/btn1");
  // A copy of the store before the restart, in which just the two values of the hand are changed,
  // so a change of any other value fails the test.
  auto expected = game.s().values();
  expected["handy"] = empty;
  expected["slotU"] = 0;
  game.restart();
  EXPECT_EQ(game.root().clip.label(), "h");
  EXPECT_EQ(game.s().values(), expected);
  EXPECT_EQ(game.root().itemBox(1).label(), "itm3");
  EXPECT_EQ(game.root().itemBox(1)["bord"].frame(), 1);
}

TEST(Frame, ANonsensicalSaveLeadsToTheStartRoomAndKeepsTheRest) {
  // A label that is no room of the game, two that name other frames, and two values that are not
  // text at all.
  for (const Value& odd : {Value("z"), Value("end"), Value("run"), Value(9), Value(true)}) {
    Playground game("quorrin", {});
    game.give("itm3");
    for (const char* key : {"po", "slot2", "slot1Item", "slotU", "secs"}) game.s().set(key, odd);
    game.restart();
    EXPECT_EQ(game.root().clip.label(), "b");
    // Slot2 holds nonsense and must act as an empty slot; slot1 must still give the item that was
    // saved properly.
    for (const char* slot : {"slot2/itemBox", "slot1/itemBox"}) game.tap(slot);
    EXPECT_EQ(game.s().text("handy"), "itm3");
  }
}

TEST(Frame, AnExtraPlaceResumesInTheLastRoomButLunmarrowsDocksInRoomB) {
  // Both places are entered from room a. The mart leads back there, while the docks resume in b.
  for (const auto& [place, room] : {std::pair{"mart", "a"}, {"docks", "b"}}) {
    const std::string jump = std::string("lunmarrow.jump.") + place;
    Playground game("lunmarrow", {.room = {standIn(jump)}});
    game.tap(jump + "/btn1");
    EXPECT_EQ(game.root().clip.label(), place);
    game.restart();
    EXPECT_EQ(game.root().clip.label(), room);
  }
}

TEST(Frame, TheMusicStartsOffFollowsItsToggleAndComesBackAfterTheEnd) {
  Playground game("ossilby", {.room = {standIn("MusicToggle"), standIn("upArrow")}});
  // Couples what is heard with what is shown: the toggle rests on frame 1 while the music loops
  // and on frame 2 while it is silent.
  const auto state = [&] {
    return std::pair(game.machine.looping, game["MusicToggle"]["soundBtn"].frame());
  };
  const std::pair on{true, 1}, off{false, 2};
  EXPECT_EQ(state(), off);
  for (const auto& expected : {on, off, on}) {
    game.pressOnly("soundBtn");
    EXPECT_EQ(state(), expected);
  }
  // This arrow leads to the end, which silences the music. The last choice was on, and a new game
  // has to take it up again without a press on the toggle.
  game.tap("upArrow/btn1");
  EXPECT_FALSE(game.machine.looping);
  game.tap("playBtn2");
  game.tap("playBtn11");
  EXPECT_EQ(state(), on);
}

TEST(Frame, LinkButtonsOpenTheirPagesOnThePress) {
  const std::string list = "link https://portal.example.com/games/escape/";
  const std::string query = "?utm_source=flashgame&utm_medium=link&utm_campaign=ten-doors-ossilby";
  Playground game("ossilby", {.room = {standIn("MoreGamesLogo"), standIn("PromoButton.2"),
                                       standIn("WalkthroughButton")}});
  for (const char* path : {"MoreGamesLogo/logo", "PromoButton.2/logo", "wtbtn"})
    game.pressOnly(path);
  EXPECT_THAT(game.events(),
              ElementsAre(list + query, list + "ten-doors---brisolk/",
                          list + "ten-doors---ossilby-walkthrough/" + query + "-walkthrough"));
}

} // namespace
} // namespace doors
