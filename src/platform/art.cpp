/*
 * Works out a tween's pose on a frame and whether a piece of art stands on it.
 */
#include "art.h"

namespace doors {
namespace {

float eased(Tween::Ease ease, float t) {
  switch (ease) {
  case Tween::Ease::in: return t * t;
  case Tween::Ease::out: return t * (2 - t);
  case Tween::Ease::inOut: return t * t * (3 - 2 * t);
  // Holds the earlier key's pose until the later key's own frame.
  case Tween::Ease::jump: return 0;
  case Tween::Ease::linear: break;
  }
  return t;
}

} // namespace

Pose Tween::at(int frame) const {
  if (keys.empty()) return {};
  // A key exactly on `frame` becomes `from`, so with keys in frame order the divisor below is
  // positive. Between keys at 1 and 11, frame 6 gives 0.5 before easing.
  const auto to = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (to == keys.begin()) return to->pose;
  const auto from = std::prev(to);
  if (to == keys.end()) return from->pose;

  const float t = eased(to->ease, float(frame - from->frame) / float(to->frame - from->frame));
  Pose pose;
  for (const auto part :
       {&Pose::x, &Pose::y, &Pose::rotation, &Pose::scaleX, &Pose::scaleY, &Pose::alpha})
    pose.*part = std::lerp(from->pose.*part, to->pose.*part, t);
  return pose;
}

bool Art::standsOn(int frame) const {
  return frames.empty() ||
         std::ranges::any_of(frames, [=](Span s) { return s.first <= frame && frame <= s.last; });
}

} // namespace doors
