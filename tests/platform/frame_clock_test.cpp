/*
 * Feeds a FrameClock made-up times, so no test really waits. due() tells how many frames to run by
 * a given time, wake() when to ask next, and stillTurn() and stir() switch between sparse and
 * frequent waking.
 */
#include "frame_clock.h"

#include <gtest/gtest.h>

namespace doors {
namespace {

using Clock = FrameClock::Clock;
constexpr auto frame = FrameClock::frameTime;

TEST(FrameClock, RunsSixtyFramesASecondWhateverTheLoopWakesAt) {
  const Clock::time_point start{};
  FrameClock clock(start);
  // The start itself already owes one frame, which has to be counted too.
  int frames = clock.due(start);
  // A loop that wakes at odd times, as an animation callback at 144 Hz or a late event would.
  for (auto at = start; at < start + std::chrono::seconds(1); at += std::chrono::microseconds(6944))
    frames += clock.due(at);
  EXPECT_NEAR(frames, 60, 1);
  // The loop last asked at 144 * 6944 = 999936 microseconds, so this is an earlier moment whose
  // frames have been handed out.
  EXPECT_EQ(clock.due(start + std::chrono::seconds(1) - frame / 2), 0) << "Nothing is run twice.";
}

TEST(FrameClock, DropsTimeAfterAStallInsteadOfCatchingUp) {
  const Clock::time_point start{};
  FrameClock clock(start);
  // Frames 0 to 9 are due, both ends included.
  EXPECT_EQ(clock.due(start + 9 * frame), 10);
  // Hundreds of frames have been missed here, yet one is run, and the schedule goes on from this
  // moment.
  EXPECT_EQ(clock.due(start + std::chrono::seconds(5)), 1);
  EXPECT_EQ(clock.due(start + std::chrono::seconds(5) + frame), 1);
}

TEST(FrameClock, WakesLessOftenOnlyWhileStill) {
  for (const int atATime : {FrameClock::framesAtATimeWhenStill, 15}) {
    SCOPED_TRACE(atATime);
    const Clock::time_point start{};
    FrameClock clock(start, atATime);
    clock.due(start);
    EXPECT_EQ(clock.wake(), start + frame);
    // Counting from 1 makes this one turn short of the threshold, which stays the same when
    // atATime is 15.
    for (int turn = 1; turn < FrameClock::framesAtATimeWhenStill; ++turn) clock.stillTurn();
    EXPECT_EQ(clock.wake(), start + frame) << "Not still for long enough yet.";
    clock.stillTurn();
    EXPECT_EQ(clock.wake(), start + atATime * frame);
    EXPECT_EQ(clock.due(clock.wake()), atATime) << "A still wait is caught up, not dropped.";
    EXPECT_EQ(clock.due(clock.wake() + 3 * frame), atATime + 3) << "Nor is a wake a little late.";
    clock.stir();
    // With 15 at a time, the two calls ran frames 1 to 15 and 16 to 33, so the next one after
    // stirring is frame 34.
    EXPECT_EQ(clock.wake(), start + (2 * atATime + 4) * frame);
  }
}

} // namespace
} // namespace doors
