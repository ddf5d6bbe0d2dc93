/*
 * Plays small sketched clips on a test stage and checks the order in which frame scripts, handlers
 * and timers run. Noted clips write down their name and frame when a frame's script runs, the
 * entries in scripts add behaviour to such a frame, and noticed() gives what was written since it
 * was last asked. Moves made by a script or a test take effect at once, while wait() lets playing
 * clips and timers go on by so many frames.
 */
#include "bench.h"

namespace doors {
namespace {

using namespace sketch;
using namespace std::chrono_literals;
using Timeline = Bench;

TEST_F(Timeline, AMoveRunsItsScriptAtOnceThenThoseOfNewClipsParentFirst) {
  Clip& root = show(noted("root", 2,
                          {noted("stays", 1), on(2, noted("bag", 1, {noted("slot", 1)})),
                           Art{.children = {on(2, noted("grouped", 1))}}}));
  EXPECT_EQ(noticed(), "root:1 stays:1");
  // The new children can already be reached here, although their own scripts run only after this
  // one.
  scripts["root:2"] = [](Clip& clip) { EXPECT_TRUE(clip["bag"]["slot"]); };
  root.gotoAndStop(2);
  EXPECT_EQ(noticed(), "root:2 bag:1 slot:1 grouped:1");
}

TEST_F(Timeline, ClipsOfAFrameThatItsScriptLeavesNeverStart) {
  scripts["root:1"] = [](Clip& clip) { clip.gotoAndStop(2); };
  // The script of frame 1 moves on before its children start, so "before" is gone without a note,
  // and "both" starts once, after the move.
  show(noted("root", 2, {on(1, noted("before", 1)), on(2, noted("after", 1)), noted("both", 1)}));
  EXPECT_EQ(noticed(), "root:1 root:2 after:1 both:1");
}

TEST_F(Timeline, AScriptMaySendItsClipToItsOwnFrame) {
  // Going to the frame it is on is no new arrival. If it ran the script again, this would recurse
  // without end.
  scripts["root:1"] = [](Clip& clip) { clip.gotoAndStop(1); };
  show(noted("root", 2));
  wait(3);
  EXPECT_EQ(noticed(), "root:1");
}

TEST_F(Timeline, ClipsThatStayKeepTheirStateAndThoseThatComeBackAreNew) {
  // The door spans frames 1 and 2, so the move between them keeps it, and only the visit to frame
  // 3 ends it.
  Clip& root = show(clip("root", 3, {on(1, 2, clip("door", 5))}));
  root["door"].gotoAndStop(4);
  root["door"].visible = false;
  root.gotoAndStop(2);
  EXPECT_EQ(root["door"].frame(), 4);
  root.gotoAndStop(3);
  EXPECT_FALSE(root["door"]);
  root.gotoAndStop(2);
  EXPECT_EQ(root["door"].frame(), 1);
  EXPECT_TRUE(root["door"].visible);
}

TEST_F(Timeline, StepsEndAtEitherEndWhilePlayingWraps) {
  Clip& root = show(noted("root", 3));
  root.prevFrame();
  // Stops at the last frame, 3. The steps beyond either end, the unknown label and the missing
  // clip leave no note.
  root.gotoAndStop(99);
  root.nextFrame();
  root.gotoAndStop("no such label");
  root["no such"]["clip"].gotoAndPlay(2);
  wait(2);
  EXPECT_EQ(noticed(), "root:1 root:3");
  root.gotoAndPlay(2);
  wait(3);
  EXPECT_EQ(noticed(), "root:2 root:3 root:1 root:2");
}

TEST_F(Timeline, AClipShowsItsFirstFrameForAWholeFrame) {
  scripts["root:2"] = [](Clip& clip) { clip.stop(); };
  show(noted("root", 2, {on(2, noted("late", 3))}));
  // One frame takes the root to 2 and creates "late", which must not move on to its own frame 2
  // within that same frame.
  wait(1);
  EXPECT_EQ(noticed(), "root:1 root:2 late:1");
}

TEST_F(Timeline, AHandlerGoesOnAfterRemovingItsOwnClip) {
  Clip& root = show(clip("root", 2, {on(1, noted("door", 2, {button("hit", left)}))}));
  Clip& door = root["door"];
  const std::weak_ptr<Clip> watched = door.weak_from_this();
  // The move to frame 2 removes the door and its handlers while this one runs, so both the clip
  // and the captured string must last until it returns. The press still bubbles to the root, but
  // the door's new timer and the click do not come.
  door.onPress("hit", [&, words = std::string(100, 'x')] {
    root.gotoAndStop(2);
    door.gotoAndStop(2);
    door.after({}, note("timer"));
    notes.push_back(door.name() + words.front());
  });
  door.onClick("hit", note("click"));
  root.onPress("door", note("bubbled"));
  noticed();
  tap(left.centre());
  wait(2);
  EXPECT_EQ(noticed(), "doorx bubbled");
  EXPECT_TRUE(watched.expired());
}

TEST_F(Timeline, AMovieMayBeUnloadedFromInsideItsOwnEvents) {
  const auto leave = [&](Clip& game) {
    // Set just before the unload: 20 frames would hold three ticks if the timer outlived its clip.
    game.every(100ms, note("tick"));
    stage.top().unloadAndStop();
    notes.push_back("left " + game.name());
  };
  const auto start = [&]() -> Clip& {
    Clip& game = show(noted("game", 3, {button("hit", left), noted("part", 3)}));
    noticed();
    return game;
  };

  Clip& pressed = start();
  pressed.onPress("hit", [&] { leave(pressed); });
  tap(left.centre());
  wait(20);
  EXPECT_EQ(noticed(), "left game");

  Clip& timed = start();
  timed.after({}, [&] { leave(timed); });
  // Due at the same moment as the timer before it, which has unloaded the clip by then.
  timed.after({}, note("too late"));
  wait(20);
  EXPECT_EQ(noticed(), "left game");

  start();
  scripts["game:2"] = leave;
  wait(20);
  EXPECT_EQ(noticed(), "game:2 left game");
  EXPECT_THAT(machine.events, testing::ElementsAre("silence", "silence", "silence"));
}

TEST_F(Timeline, TimersKeepTimeAndEndWithTheirClip) {
  Clip& root = show(clip("root", 2, {on(1, clip("clock", 1))}));
  root.stop();
  root["clock"].every(1s, note("second"));
  root.after(500ms, note("half"));
  // At sixty frames a second the half second falls on frame 30, so 29 frames bring nothing. The
  // next 90 end at frame 120, two seconds in.
  wait(29);
  EXPECT_EQ(noticed(), "");
  wait(1);
  EXPECT_EQ(noticed(), "half");
  wait(90);
  EXPECT_EQ(noticed(), "second second");
  // Leaving frame 1 ends the clock clip with its timer, and the clock made on the return has none.
  root.gotoAndStop(2);
  root.gotoAndStop(1);
  wait(120);
  EXPECT_EQ(noticed(), "");
}

} // namespace
} // namespace doors
