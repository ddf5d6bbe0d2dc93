/*
 * Runs the display tree: advance moves time by a frame, and press, move, release and wheel turn
 * pointer input into gestures for buttons. The button under a point is found afresh from the tree,
 * clipped by masks, with the topmost first. Handlers may remove clips at any moment, so timers and
 * input keep weak references and test them through living before use. settle ends each frame and
 * each gesture by letting scripts settle and then freeing removed clips.
 */
#include "stage.h"

#include <utility>

namespace doors {
namespace {

// Walks parents before children, so later entries lie above earlier ones. An invisible clip hides
// its whole subtree. The window is passed by value, so a mask narrows it for its own clip and
// descendants but not for siblings: a button from 80 to 130 under a mask ending at 100 keeps 80 to
// 100.
void collectButtons(Clip& clip, Box window, std::vector<Stage::Target>& buttons) {
  if (!clip.visible) return;
  if (clip.art().mask) window = window.intersected(clip.bounds());
  if (clip.art().button)
    if (const Box area = clip.hitArea().intersected(window); !area.empty())
      buttons.push_back({&clip, area, {}});
  clip.forEachChild([&](Clip& child) { collectButtons(child, window, buttons); });
}

std::vector<Stage::Target> buttonsTopmostFirst(Clip& top) {
  std::vector<Stage::Target> buttons;
  collectButtons(top, stageBox, buttons);
  std::ranges::reverse(buttons);
  return buttons;
}

Clip* firstAt(const std::vector<Stage::Target>& buttons, Point at) {
  const auto hit = std::ranges::find_if(buttons, [=](auto& b) { return b.area.contains(at); });
  return hit == buttons.end() ? nullptr : hit->button;
}

/// Tries a grid over the button, from its middle outwards.
std::optional<Point> pointReaching(const Stage::Target& target, const auto& buttons) {
  static constexpr float shares[] = {.5f, .35f, .65f, .2f, .8f, .05f, .95f};
  const Box& area = target.area;
  for (const float down : shares)
    for (const float across : shares) {
      // Whole pixels: an area at x 10 and 101 wide is first tried at floor(60.5) = 60. A point
      // counts only if no button above takes it.
      const Point at{std::floor(area.x + area.w * across), std::floor(area.y + area.h * down)};
      if (firstAt(buttons, at) == target.button) return at;
    }
  return {};
}

// Throws at the first unknown symbol anywhere in the tree, so readMovie refuses the movie before
// clips are made from it.
void requireSymbols(const Art& art, const Catalogue& catalogue) {
  if (!art.symbol.empty() && !catalogue.has(art.symbol))
    throw std::runtime_error("it names an unknown symbol, " + art.symbol);
  for (const Art& child : art.children) requireSymbols(child, catalogue);
}

/// The clip, if it is still on the stage.
Clip* living(const std::weak_ptr<Clip>& reference) {
  const auto clip = reference.lock();
  // Locking is not enough, because removed_ can keep a clip alive until settle after it has left
  // the stage.
  return clip && *clip ? clip.get() : nullptr;
}

std::weak_ptr<Clip> referTo(Clip* clip) {
  return clip ? clip->weak_from_this() : std::weak_ptr<Clip>();
}

} // namespace

Stage::Stage(Machine& machine, const Catalogue& catalogue)
    : machine_(machine), catalogue_(catalogue) {
  const auto blank = std::make_shared<const Movie>();
  top_ = std::make_shared<Clip>(*this, nullptr, blank->root, blank);
  nowhere_ = std::make_shared<Clip>(*this, nullptr, blank->root, blank);
  nowhere_->onStage_ = false;
}

void Stage::advance() {
  ++now_;
  while (!timers_.empty() && timers_.begin()->first <= now_) {
    // Taken out before it runs, so its action may schedule others freely. New timers are due at
    // least one frame later, so this loop ends.
    const Timer timer = std::move(timers_.extract(timers_.begin()).mapped());
    // A timer whose owner has gone is dropped here, a repeating one for good.
    if (!living(timer.owner)) continue;
    if (timer.period > 0) timers_.emplace(now_ + timer.period, timer);
    timer.action();
  }
  top_->forEachClip([](Clip& clip) { clip.advance(); });
  settle();
}

void Stage::settle() {
  top_->forEachClip([](Clip& clip) {
    if (clip && clip.script_) clip.script_->settle();
  });
  // Last, when no handler is running any more, since a handler may have removed the very clip it
  // belongs to.
  removed_.clear();
}

void Stage::schedule(Clip& owner, std::chrono::milliseconds delay, bool repeat,
                     Clip::Action action) {
  // Rounds down, but to no less than one frame: 1000 ms is 60 frames, 40 ms is 2, and 0 means the
  // next frame. A repeating timer must not get 0, which stands for once.
  const int frames = std::max(1, int(delay.count() * framesPerSecond / 1000));
  timers_.emplace(now_ + frames,
                  Timer{owner.weak_from_this(), repeat ? frames : 0, std::move(action)});
}

std::shared_ptr<const Movie> Stage::readMovie(const std::string& name) {
  try {
    auto movie = machine_.readMovie(name);
    requireSymbols(movie->root, catalogue_);
    return movie;
  } catch (const std::exception& error) {
    machine_.log("Cannot load the movie " + name + ": " + error.what());
    return nullptr;
  }
}

void Stage::setActive(bool active) {
  if (const auto& handler = active ? onActivate : onDeactivate) handler();
  settle();
}

// ---- Input

void Stage::send(Gesture gesture, Clip* button, Point at, Point travel) {
  if (!button) return;
  button->deliver({gesture, *button, at, travel});
  settle();
}

void Stage::move(Point at) {
  // A drag goes to the button that was pressed, wherever the pointer is now. The button below is
  // looked up afterwards, so what the drag moved is taken into account.
  send(Gesture::drag, living(pressed_), at, at - pressedAt_);
  Clip* const button = buttonAt(at);
  if (button == living(hovered_)) return;
  hovered_ = referTo(button);
  send(Gesture::hover, button, at);
}

// The old press is forgotten first, or move would send it a drag. move then finds the button even
// for a finger that sent no earlier movement. clickable_ is set before the gesture goes out, so
// that a press handler can call cancelClick, as Scrollbar does to stop a glide.
void Stage::press(Point at) {
  pressed_.reset();
  move(at);
  pressed_ = hovered_;
  pressedAt_ = at;
  clickable_ = true;
  send(Gesture::press, living(pressed_), at);
}

void Stage::release(Point at) {
  send(Gesture::drag, living(pressed_), at, at - pressedAt_);
  const std::weak_ptr<Clip> button = std::exchange(pressed_, {});
  hovered_.reset(); // A finger is gone now; a mouse says that it is not by moving.
  send(Gesture::release, living(button), at, at - pressedAt_);
  // A click needs the same button on top at press and release, and the reference is tested again
  // because the release handler may have removed it.
  if (clickable_ && living(button) == buttonAt(at)) send(Gesture::click, living(button), at);
}

void Stage::wheel(Point at, float notches) { send(Gesture::wheel, buttonAt(at), at, {0, notches}); }

Clip* Stage::buttonAt(Point at) const { return firstAt(buttonsTopmostFirst(*top_), at); }

std::vector<Stage::Target> Stage::buttons() const { return buttonsTopmostFirst(*top_); }

// Each button is tried against the full list, so one that is covered at all the points tried is
// left out.
std::vector<Stage::Target> Stage::targets() const {
  const auto buttons = buttonsTopmostFirst(*top_);
  std::vector<Target> reachable;
  for (const Target& button : buttons)
    if (const auto at = pointReaching(button, buttons))
      reachable.push_back({button.button, button.area, *at});
  return reachable;
}

Look Stage::lookOf(const Clip& button) const {
  if (&button != living(hovered_)) return restLook;
  // A cancelled press falls back to the hover look, so a button stops looking pressed once
  // scrolling begins.
  return &button == living(pressed_) && clickable_ ? pressedLook : hoverLook;
}

} // namespace doors
