// What a player sees against what a tap reaches, frame by frame.
#pragma once

#include "app.h"
#include "camera.h"

#include <deque>
#include <set>

namespace doors {

/// Watches a play for buttons whose look is on the screen before a tap can take them, and for
/// buttons whose look another button covers, so that a tap on it goes elsewhere.
///
/// A button's look is what the screen loses where it is hidden. It was on the screen early if,
/// on the frames before it first took taps, the screen showed that look at that place.
class Sweep {
public:
  struct Finding {
    std::string where; ///< Such as "room b" or "room b, close-up wolf".
    std::string path;
    int framesEarly = 0;   ///< 0 for a covered look.
    std::string tapGoesTo; ///< What a tap on its look reached instead; empty for nothing.

    std::string describe() const;
  };

  explicit Sweep(App& app) : app_(app), camera_(app.stage) {}

  /// Looks at the stage as it is now. Call it after each frame, and after each tap.
  void look();
  /// All that it found, each only once.
  const std::vector<Finding>& findings() const { return findings_; }

  /// How far back it looks: a look shown longer before is said to be this many frames early.
  static constexpr int memory = 3 * 60;

  struct Look {
    Box area; ///< The button's hit area when the look was taken.
    std::vector<int> cells;
    std::vector<std::uint32_t> colours;
  };

private:
  struct Reached {
    std::string path;
    Box area;
    bool answered;
  };
  /// The screen at a quarter of the stage's width and height, each cell the mean of 4x4 pixels,
  /// and the buttons on it.
  struct Shot {
    std::int64_t frame;
    std::vector<std::uint32_t> cells;
    std::vector<Reached> buttons;
  };
  Shot shoot();
  Look lookOf(Clip& button, const Shot& shot);
  /// How long before now the screen showed the look while a tap on it went unanswered, and what
  /// such a tap reached last.
  std::pair<int, std::string> framesShownBefore(const Look& look, const std::string& path) const;
  std::string placeNow() const;
  void report(Finding finding);

  App& app_;
  Camera camera_;
  std::deque<Shot> shots_;
  std::set<std::string> answering_; ///< Paths that took taps at the last look.
  std::map<std::string, Look> looks_;
  std::vector<Finding> findings_;
  std::set<std::string> reported_;
};

} // namespace doors
