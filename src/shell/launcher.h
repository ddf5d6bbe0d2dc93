#pragma once

#include "ad_clock.h"
#include "scrollbar.h"

namespace doors {

/// The shell's timeline: the intro, the list, and then one frame for each game of the game list.
class Launcher : public ShellClip {
public:
  static constexpr int intro = 1, list = 2;

  using ShellClip::ShellClip;
  static Needs needs();

  void enterFrame(int frame) override;

  bool ad_val = false; ///< Whether the intro and the overlay end with an interstitial.
  /// The root of the game whose load completed last. It expires when that game is left.
  std::weak_ptr<Clip> mclip;

private:
  void showList();
  /// Shows the number of the entry under the marker.
  void clk_up();
  void load(int game);

  void showGame();
  void homefun();
  /// Watches every press, also those inside the game, for the ones that work the overlay.
  void clk(const PointerEvent& press);
  void play_fun();
  void play_fun1();

  AdClock adClock_{shell};
  std::optional<Scrollbar> scrollbar_;
};

} // namespace doors
