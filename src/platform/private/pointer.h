// Private to the platform: turns SDL's mouse and touch events into the stage's one pointer.
#pragma once

#include "sdl.h"
#include "stage.h"

namespace doors {

class Pointer {
public:
  /// `windowSize` is in the units of mouse events. Other kinds of event are passed over.
  void handle(const SDL_Event& event, Point windowSize, Stage& stage);

private:
  std::optional<SDL_FingerID> finger_; ///< The first finger down; others change nothing.
  Point mouse_;
};

} // namespace doors
