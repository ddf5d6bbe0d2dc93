#pragma once

#include "game_root.h"

namespace doors {

/// Plays from the moment it is shown, and on its last scripted frame moves the game on.
class TimedClip : public Widget {
public:
  struct Row {
    std::string_view symbol;
    Flag onlyWhile; ///< Rests on frame 1 unless this holds.
    int textFrame = 0;
    std::string_view text;
    int lastFrame;
    std::string_view leadsTo; ///< A label of the root; if empty, the root's next frame.
  };
  static Needs needs(const Row& row) { return {.frames = row.lastFrame}; }

  TimedClip(Clip& owner, const Row& row) : Widget(owner), row_(row) {}

  void enterFrame(int frame) override {
    if (frame == 1 && row_.onlyWhile && !s.holds(row_.onlyWhile)) clip.stop();
    if (frame == row_.textFrame) root.info = row_.text;
    if (frame != row_.lastFrame) return;
    clip.stop();
    row_.leadsTo.empty() ? root.clip.nextFrame() : root.clip.gotoAndStop(row_.leadsTo);
  }

private:
  const Row& row_;
};

} // namespace doors
