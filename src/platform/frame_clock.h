#pragma once

#include "stage.h"

#include <chrono>

namespace doors {

/// Says how many of the stage's frames are due, for a loop that wakes when it
/// likes: a desktop's event wait or a browser's animation frames. While nothing moves it lets
/// frames run a few at a time, so that the device can sleep in between.
class FrameClock {
public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto frameTime = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  /// After a stall longer than this past the wake, time is dropped instead of caught up.
  static constexpr auto longestCatchUp = 10 * frameTime;
  /// Still turns in a row after which frames are run several at a time: this many, unless a loop
  /// asks for another number.
  static constexpr int framesAtATimeWhenStill = 5;

  explicit FrameClock(Clock::time_point start = Clock::now(),
                      int framesAtATime = framesAtATimeWhenStill)
      : next_(start), framesAtATime_(framesAtATime) {}

  /// When the loop should wake next if nothing else wakes it.
  Clock::time_point wake() const;
  /// The frames due at `now`, which the loop then runs. Counts them as run.
  int due(Clock::time_point now);
  /// Something came in or was drawn: run frame by frame again.
  void stir() { stillTurns_ = 0; }
  /// A turn passed in which nothing came in.
  void stillTurn();

private:
  Clock::time_point next_;
  int framesAtATime_;
  int stillTurns_ = 0;
};

} // namespace doors
