/*
 * Turns the time that has passed into a number of frames, and spaces the wakes out once enough
 * turns were still.
 */
#include "frame_clock.h"

#include <algorithm>

namespace doors {

FrameClock::Clock::time_point FrameClock::wake() const {
  const bool still = stillTurns_ >= framesAtATimeWhenStill;
  // With five at a time the wake is four frames after next_, and due() then counts five, both ends
  // included.
  return next_ + (still ? framesAtATime_ - 1 : 0) * frameTime;
}

int FrameClock::due(Clock::time_point now) {
  // Dropping the backlog still leaves one frame due, the one at `now`.
  if (now - wake() > longestCatchUp) next_ = now;
  int frames = 0;
  for (; next_ <= now; next_ += frameTime) ++frames;
  return frames;
}

// Capped, so that a long rest cannot overflow the count.
void FrameClock::stillTurn() { stillTurns_ = std::min(stillTurns_ + 1, framesAtATimeWhenStill); }

} // namespace doors
