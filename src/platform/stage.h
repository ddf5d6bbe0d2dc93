#pragma once

#include "catalogue.h"
#include "machine.h"

namespace doors {

inline constexpr int framesPerSecond = 60;

/// The top of the display tree. It has no clock and no window: time and input come from outside.
class Stage {
public:
  struct Target {
    Clip* button;
    Box area;
    Point at; ///< A whole stage pixel at which a tap reaches the button.
  };

  Stage(Machine& machine, const Catalogue& catalogue);

  Machine& machine() const { return machine_; }
  const Catalogue& catalogue() const { return catalogue_; }
  /// The clip into which movies are loaded, later ones above earlier ones.
  Clip& top() const { return *top_; }
  /// Frames since the start.
  std::int64_t now() const { return now_; }

  /// Null, after a diagnostic line, if the movie cannot be shown.
  std::shared_ptr<const Movie> readMovie(const std::string& name);

  /// One frame passes: due timers run, then every playing clip steps.
  void advance();

  void press(Point at);
  void move(Point at);
  void release(Point at);
  void wheel(Point at, float notches);
  /// The press has turned into something else, such as scrolling: its release is no click.
  void cancelClick() { clickable_ = false; }

  /// The app has come to the front or gone to the background.
  void setActive(bool active);
  Clip::Action onActivate, onDeactivate;

  /// Null where there is none. Only buttons take taps; other art lets them through.
  Clip* buttonAt(Point at) const;
  /// All that a tap can reach now, topmost first.
  std::vector<Target> targets() const;
  /// Every button on show, topmost first, with what masks and the stage's edge leave of its hit
  /// area; a tap goes to the first whose area holds it. `at` is not filled in.
  std::vector<Target> buttons() const;
  Look lookOf(const Clip& button) const;

private:
  friend class Clip;
  struct Timer {
    std::weak_ptr<Clip> owner;
    int period; ///< In frames; 0 for once.
    Clip::Action action;
  };

  Clip& nowhere() const { return *nowhere_; }
  void keepUntilSettled(std::shared_ptr<Clip> clip) { removed_.push_back(std::move(clip)); }
  void schedule(Clip& owner, std::chrono::milliseconds delay, bool repeat, Clip::Action action);
  void send(Gesture gesture, Clip* button, Point at, Point travel = {});
  void settle();

  Machine& machine_;
  const Catalogue& catalogue_;
  std::int64_t now_ = 0;
  std::shared_ptr<Clip> top_, nowhere_;
  std::vector<std::shared_ptr<Clip>> removed_;
  std::multimap<std::int64_t, Timer> timers_;
  std::weak_ptr<Clip> hovered_, pressed_;
  Point pressedAt_;
  bool clickable_ = false;
};

} // namespace doors
