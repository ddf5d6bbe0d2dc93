/*
 * Scales window positions to the stage and passes them on as presses, moves, releases and wheel
 * turns; the first finger down shuts out other fingers and the mouse's moves and buttons until it
 * lifts.
 */
#include "pointer.h"

namespace doors {

Point Pointer::onStage(float across, float down) const {
  // The window's top right corner, (1, 0), becomes the stage's origin, and going down the window
  // is going right on the stage.
  if (turned) return {down * stageBox.w, (1 - across) * stageBox.h};
  return {across * stageBox.w, down * stageBox.h};
}

void Pointer::handle(const SDL_Event& event, Point windowSize, Stage& stage) {
  const auto touch = [&] { return onStage(event.tfinger.x, event.tfinger.y); };
  const auto mouseAt = [&](int x, int y) {
    // Remembered for the wheel, which is reported at the mouse's last place.
    return mouse_ = onStage(float(x) / windowSize.x, float(y) / windowSize.y);
  };

  switch (event.type) {
  case SDL_FINGERDOWN:
    if (finger_) break;
    finger_ = event.tfinger.fingerId;
    stage.press(touch());
    break;
  case SDL_FINGERMOTION:
    if (finger_ == event.tfinger.fingerId) stage.move(touch());
    break;
  case SDL_FINGERUP:
    if (finger_ != event.tfinger.fingerId) break;
    finger_.reset();
    stage.release(touch());
    break;
  case SDL_MOUSEMOTION:
    if (!finger_) stage.move(mouseAt(event.motion.x, event.motion.y));
    break;
  case SDL_MOUSEBUTTONDOWN:
    if (!finger_ && event.button.button == SDL_BUTTON_LEFT)
      stage.press(mouseAt(event.button.x, event.button.y));
    break;
  case SDL_MOUSEBUTTONUP:
    if (finger_ || event.button.button != SDL_BUTTON_LEFT) break;
    stage.release(mouseAt(event.button.x, event.button.y));
    // Unlike a lifted finger, the mouse still hovers after its release.
    stage.move(mouse_);
    break;
  case SDL_MOUSEWHEEL: stage.wheel(mouse_, event.wheel.preciseY); break;
  default: break;
  }
}

} // namespace doors
