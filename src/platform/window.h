#pragma once

#include "stage.h"

namespace doors {

/// The app's window: landscape, with the stage stretched to fit.
class Window {
public:
  /// Throws if there is no display.
  Window(const std::string& title, const std::filesystem::path& appFolder);
  ~Window();

  /// Runs the stage in real time until the window is closed.
  void run(Stage& stage);
  /// One turn of `run`: waits for input or the next frame, and shows what came of it.
  bool turn(Stage& stage);
  /// Draws what has changed since it last did.
  void show(const Stage& stage);

private:
  class Screen;
  std::unique_ptr<Screen> screen_;
};

} // namespace doors
