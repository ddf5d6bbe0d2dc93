#pragma once

#include "clip.h"

namespace doors {

/// Scrolls `content` up and down inside `mask`, a button that holds it: by the slider, by the
/// track, by the wheel, or by dragging and flicking the content itself. It starts at the top, and
/// must last as long as these clips are on the stage.
class Scrollbar {
public:
  Scrollbar(Clip& content, Clip& mask, Clip& track, Clip& slider);
  Scrollbar(const Scrollbar&) = delete;

private:
  void grab();
  void dragContent(Point travel);
  void glide();
  void scrollTo(float offset);

  Clip &content_, &slider_;
  float range_;          ///< How far the content can move.
  float perSliderPixel_; ///< How far it moves for one pixel of the slider's way.
  float offset_ = 0, grabbedAt_ = 0, lastFrameAt_ = 0;
  float speed_ = 0; ///< In pixels a frame.
  bool dragging_ = false;
};

} // namespace doors
