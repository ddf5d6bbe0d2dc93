// Private to the platform: turns SDL's mouse and touch events into the stage's one pointer.
#pragma once

#include "sdl.h"
#include "stage.h"

namespace doors {

class Pointer {
public:
  /// `windowSize` is in the units of mouse events. Other kinds of event are passed over.
  void handle(const SDL_Event& event, Point windowSize, Stage& stage);

  /// The stage is shown turned a quarter clockwise, as on a phone held upright.
  bool turned = false;

private:
  /// From a point of the window as parts of its width and height.
  Point onStage(float across, float down) const;

  std::optional<SDL_FingerID> finger_; ///< The first finger down; others change nothing.
  Point mouse_;
};

} // namespace doors
