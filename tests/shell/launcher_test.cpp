// The list, the way into a game and out of it, and the links.
#include "fixture.h"

#include <fstream>
#include <regex>

namespace doors {
namespace {

TEST(Launcher, IntroLastsItsFramesWhenNoAdEndsIt) {
  ShellMachine machine;
  Session session(machine);
  // Frame 148 is the last of the intro, and one more brings the list.
  session.wait(148);
  EXPECT_EQ(session.launcher().frame(), Launcher::intro);
  session.wait(1);
  EXPECT_EQ(session.launcher().label(), "start");
}

struct List : testing::Test {
  List() { session.skipIntro(); }
  // Scrolling down moves the content up, so its y is turned round to give a distance from the top,
  // 0 at the start.
  float offset() const { return -session.launcher()["content"].pose.y; }

  ShellMachine machine;
  Session session{machine};
  const std::string last = std::to_string(gameCount);
};

TEST_F(List, SliderBringsEveryEntryUnderTheMarkerInTurn) {
  Lines numbers{session.number()};
  session.run({"press 1235 150"});
  // Small steps, so that no entry is jumped over. A number is kept only when it differs from the
  // last one, so an entry skipped, repeated or out of order makes the two lists differ.
  for (float y = 150; y < 900; y += 5) {
    session.app.stage.move({1000, y}); // A thumb does not stay on the track.
    session.wait(1);
    if (session.number() != numbers.back()) numbers.push_back(session.number());
  }
  Lines each;
  for (const ListedGame& game : gameList) each.push_back(std::to_string(game.number));
  EXPECT_EQ(numbers, each);
  EXPECT_NEAR(session.launcher()["slider"].bounds().bottom(),
              session.launcher()["track"].bounds().bottom(), 2);

  // With the slider at its end the last entry must be in reach of a tap, and home returns the list
  // to its top.
  session.run({"release 1000 900", "tap b" + last, "expect launcher s" + last, "tap home"});
  EXPECT_EQ(offset(), 0);
  EXPECT_EQ(session.number(), "1");
}

TEST_F(List, TrackAndWheelScrollAndStopAtTheEnds) {
  // A positive turn scrolls towards the top, where the list already is; a negative one at the
  // other end changes nothing either.
  session.app.stage.wheel({800, 200}, 5);
  EXPECT_EQ(offset(), 0);
  session.run({"tap 1235 695"});
  EXPECT_EQ(session.number(), last);
  const float end = offset();
  session.app.stage.wheel({800, 200}, -5);
  EXPECT_EQ(offset(), end);
  session.app.stage.wheel({800, 200}, 1);
  EXPECT_LT(offset(), end);
}

TEST_F(List, DragIsNoClickButASlipIs) {
  // The finger rests for 20 frames before it lets go, so no glide follows and the offset is
  // exactly the 300 it was dragged. The press began on an entry, yet none opens.
  session.run({"press 700 600", "move 700 300", "wait 20", "release 700 300", "wait 20",
               "expect launcher start"});
  EXPECT_EQ(offset(), 300);
  // A slip of 4 across and 8 down still counts as a tap. After the scroll of 300, entry 2 lies
  // under it.
  session.run({"press 700 300", "move 704 308", "release 704 308", "expect launcher s2"});
}

TEST_F(List, FlickGlidesOnUntilATapThatOpensNothing) {
  // The finger moves 50 in each of two frames and lets go while moving. The drag accounts for 100,
  // so an offset above 200 after five frames comes from the glide.
  session.run({"press 700 600", "move 700 550", "wait 1", "move 700 500", "wait 1",
               "release 700 500", "wait 5"});
  const float caught = offset();
  EXPECT_GT(caught, 200);
  // The tap lands on the list, but it only catches the glide: 30 frames later nothing has opened
  // and the offset is the same.
  session.run({"tap 700 300", "wait 30", "expect launcher start"});
  EXPECT_EQ(offset(), caught);
}

TEST_F(List, LinksOpenOnThePressAndDoNothingElse) {
  const auto opens = [&](const std::string& button, std::string_view address) {
    // Stays at its default if no target has this name, and then the link expected below does not
    // come.
    Point at;
    for (const auto& target : session.app.stage.targets())
      if (target.button->path().ends_with(button)) at = target.at;
    session.app.stage.press(at);
    EXPECT_THAT(machine.news(), ElementsAre("link " + std::string(address))) << button;
    session.app.stage.release(at);
    EXPECT_THAT(machine.news(), IsEmpty()) << button;
    EXPECT_EQ(session.launcher().label(), "start") << button;
  };
  opens("web_btn", publisher::developerSite);
  opens("studio", publisher::developerSite);
  opens("moreApps", publisher::developerStorePage);
  opens("rateApp", publisher::appStorePage);
  for (const Game& game : games) {
    // Games are numbered from 1 and the videos are indexed from 0. The wheel then brings the next
    // entry's button into reach.
    opens("video" + std::to_string(game.number), publisher::walkthroughVideos[game.number - 1]);
    session.app.stage.wheel({800, 200}, -2.8f);
  }
}

using Visit = List;

TEST_F(Visit, OverlayHandsTheGameItsMenuAndLeavesItInReach) {
  for (const char* button : {"newGameBtn", "playBtn1"}) {
    session.startGame(3);
    session.run({"expect launcher s3", "expect game lunmarrow", "wait 28"});
    EXPECT_EQ(session.overlay().frame(), 1);
    session.wait(1); // Half a second after the press.
    EXPECT_EQ(session.overlay().frame(), 2);

    // The overlay plays from frame 2 to 152, which takes 150 frames. After 149 of them the game
    // still waits at frame 3 under it, and the last one sends the game to its menu.
    session.run({"wait 149", "expect frame 3"});
    EXPECT_THROW(session.tap("splash"), std::runtime_error) << "the overlay lets taps through";
    // The long wait shows that the overlay stays at its frame and sends the game nowhere a second
    // time.
    session.run({"wait 1", "expect label menuz", "wait 300", "expect label menuz"});
    EXPECT_EQ(session.overlay().frame(), 152);

    session.tap("moreGamesBtn1");
    EXPECT_EQ(session.overlay().label(), "s1");
    session.tap(button);
    EXPECT_EQ(session.overlay().label(), "end");
    session.run({"expect label intro", "wait 300", "expect label intro", "tap home"});
  }
}

TEST_F(Visit, LaterPressesOnBtn1DoNotStartTheOverlayAgain) {
  session.startGame(1);
  session.run({"wait 180", "tap newGameBtn", "tap playBtn11"});
  // Sent back by hand, so that btn1 can be pressed again. If the overlay ran once more, the game
  // would be at its menu after 200 frames instead of at frame 3.
  session.app.game()->clip.gotoAndStop(1);
  session.run({"wait 120", "tap playMc/btn1", "wait 200", "expect frame 3"});
  EXPECT_EQ(session.overlay().label(), "end");
}

TEST_F(Visit, HomeEndsTheGameAtAnyMomentAndKeepsItsSave) {
  session.startGame(1);
  session.run({"wait 180", "tap newGameBtn", "tap playBtn11"});
  // Reaches the place that the last line of this test looks for in the save.
  session.app.game()->clip.gotoAndStop("c");
  session.tap("home");

  // Before the overlay starts, as it starts, while it runs, and just before it hands over.
  for (const int frames : {0, 28, 29, 100, 178}) {
    session.startGame(1);
    session.wait(frames);
    session.tap("home");
    // Drops what leaving itself caused, so the next check covers only the 400 frames afterwards.
    machine.news();
    session.run({"wait 400", "expect launcher start", "expect game null"});
    EXPECT_THAT(machine.news(), IsEmpty()) << frames;
    // A weak pointer that has expired shows that nothing still holds the clip of the game.
    EXPECT_TRUE(session.launcher().script<Launcher>()->mclip.expired()) << frames;
  }
  session.startGame(1);
  session.run({"wait 180", "tap playBtn1", "expect label c"});
}

TEST_F(Visit, HomeDuringALoadLeavesNothingOfIt) {
  for (const char* pause : {"wait 0", "wait 1"}) {
    // The launcher is at s1 while the game is still null, so home is pressed before the load is
    // done. Ten more frames give a late movie the time to turn up.
    session.run({"press 700 200", "release 700 200", "expect launcher s1", "expect game null",
                 pause, "tap home", "wait 10", "expect launcher start", "expect game null"});
    EXPECT_TRUE(session.launcher().script<Launcher>()->mclip.expired());
  }
}

TEST_F(Visit, MissingMovieLeavesAnEmptyFrameWhoseOverlayHandsOverToNobody) {
  session.startGame(1); // Its press starts the next frame's overlay, with game 1 gone.
  session.run({"tap home", "tap b2", "wait 200", "expect launcher s2", "expect game null"});
  EXPECT_EQ(session.overlay().frame(), 152);
  session.run({"tap home", "expect launcher start"});
}

TEST(Launcher, ArtShowsEachGameOfTheListUnderItsNumberAndTitle) {
  std::ifstream art(std::string(TEN_DOORS_SOURCE) + "/art/shell/games.svg");
  // Takes the id, number and title from a line, with the title ending at a semicolon or quote. At
  // most one entry is read from each line, and the order of the lines counts in the comparison.
  const std::regex entry(R"re(<use id="(\w+)" .*--number:(\d+); --title:([^;"]+);)re");
  Lines shown, listed;
  for (std::string line; std::getline(art, line);)
    if (std::smatch match; std::regex_search(line, match, entry))
      shown.push_back(match.str(1) + ' ' + match.str(2) + ' ' + match.str(3));
  for (const ListedGame& game : gameList)
    listed.push_back(std::string(game.name) + ' ' + std::to_string(game.number) + ' ' +
                     std::string(game.title));
  EXPECT_EQ(shown, listed);
}

TEST(Launcher, WithoutItsOwnMovieTheAppSaysSo) {
  ShellMachine machine;
  // Must be set before the session exists, because the exception comes out of its constructor.
  machine.missing = "Shell";
  EXPECT_THROW(Session{machine}, std::runtime_error);
}

} // namespace
} // namespace doors
