/*
 * Turns presses, drags and wheel steps into one offset, from 0 at the top to range_, from which
 * scrollTo places both content and slider. A press records the offset in grabbedAt_, and drags are
 * measured from there, since an event's travel is the whole way since the press. A frame timer on
 * the mask measures the speed of a content drag and lets it run out after release.
 */
#include "scrollbar.h"

#include "stage.h"

#include <numeric>

namespace doors {
namespace {

constexpr float tapSlack = 14; ///< How far a finger may slip in a tap.
constexpr float wheelStep = 120;
constexpr float friction = .94f, slowestGlide = 1.5f;

/// The content ends with the same margin with which it begins.
float overhang(Box content, Box window) {
  // With content from 100 to 600 and a window from 90 to 390, this is 210 + 10 = 220. The minimum
  // of 1 keeps perSliderPixel_ above zero, as scrollTo divides by it.
  return std::max(1.f, content.bottom() - window.bottom() + (content.y - window.y));
}

} // namespace

Scrollbar::Scrollbar(Clip& content, Clip& mask, Clip& track, Clip& slider)
    : content_(content), slider_(slider), range_(overhang(content.bounds(), mask.bounds())),
      perSliderPixel_(range_ / std::max(1.f, track.bounds().h - slider.bounds().h)) {
  const auto dragSlider = [this](const PointerEvent& event) {
    scrollTo(grabbedAt_ + event.travel.y * perSliderPixel_);
  };
  slider.onPress({}, [this] { grab(); });
  slider.on(Gesture::drag, {}, dragSlider);
  track.on(Gesture::press, {}, [this](const PointerEvent& event) {
    // Brings the slider's centre to the pointer. grab must follow, so that a drag goes on from the
    // new offset.
    scrollTo(offset_ + (event.at.y - slider_.bounds().centre().y) * perSliderPixel_);
    grab();
  });
  track.on(Gesture::drag, {}, dragSlider);

  mask.onPress({}, [this] { grab(); });
  mask.on(Gesture::drag, {}, [this](const PointerEvent& event) { dragContent(event.travel); });
  mask.on(Gesture::release, {}, [this] { dragging_ = false; });
  mask.every({}, [this] { glide(); });

  for (Clip* part : {&mask, &track, &slider})
    part->on(Gesture::wheel, {},
             [this](const PointerEvent& event) { scrollTo(offset_ - event.travel.y * wheelStep); });
}

void Scrollbar::grab() {
  if (speed_ != 0) content_.stage().cancelClick(); // This press only stops the glide.
  speed_ = 0;
  grabbedAt_ = lastFrameAt_ = offset_;
}

void Scrollbar::dragContent(Point travel) {
  // Once begun, a drag lasts until release, even if the finger returns to where it started.
  dragging_ |= std::abs(travel.y) > tapSlack;
  if (!dragging_) return;
  content_.stage().cancelClick();
  scrollTo(grabbedAt_ - travel.y);
}

void Scrollbar::glide() {
  if (dragging_) {
    // Averaging smooths the flick: from rest, two frames of 20 pixels give 10, then 15. A finger
    // held still halves the speed each frame, so a late release does not fling the content.
    speed_ = std::midpoint(speed_, offset_ - lastFrameAt_);
  } else {
    scrollTo(offset_ + speed_);
    speed_ *= friction;
  }
  if (std::abs(speed_) < slowestGlide || offset_ == 0 || offset_ == range_) speed_ = 0;
  lastFrameAt_ = offset_;
}

void Scrollbar::scrollTo(float offset) {
  // offset_ keeps its fraction and only the poses are rounded, so slow movement still adds up.
  offset_ = std::clamp(offset, 0.f, range_);
  content_.pose.y = -std::round(offset_);
  slider_.pose.y = std::round(offset_ / perSliderPixel_);
}

} // namespace doors
