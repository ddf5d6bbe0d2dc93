/*
 * Runs the display tree: clips make, move and remove their children as their art prescribes, and
 * pass input, loaded movies and geometry along the tree. A clip comes into being in two phases:
 * `build` creates scripts and children downwards, then `runScripts` enters the frame, parent
 * before new children. A timeline move does the same through `arrange` and `runScripts`, before
 * the call returns. Scripts and handlers can therefore change the tree while it is being walked,
 * which is why removed clips are handed to the stage to keep for a while.
 */
#include "clip.h"

#include "stage.h"

#include <utility>

namespace doors {

constexpr float smallestHitArea = 64;

Clip::Clip(Stage& stage, Clip* parent, const Art& art, std::shared_ptr<const Movie> movie)
    : text(art.field ? art.field->text : ""), stage_(stage), parent_(parent),
      movie_(std::move(movie)), art_(art), children_(art.children.size()), bornAt_(stage.now()),
      movedAt_(bornAt_) {
  if (!parent) return;
  if (art.length == 0) frame_ = parent->frame_;
  // What a clip shows as it comes into being is restored, not revealed.
  if (art.tween.clock == Tween::Clock::reveal) revealing_ = holder().bornAt_ != bornAt_;
}

// ---- The tree

std::string Clip::path() const {
  if (!parent_ || &art_ == &movie_->root) return {};
  std::string above = parent_->path();
  if (!art_.button && !art_.ownsNames()) return above;
  const std::string& own = !name().empty() ? name() : !art_.id.empty() ? art_.id : art_.symbol;
  return above.empty() ? own : above + '/' + own;
}

// Searches depth first in child order. Unless `deep` is set, it passes through plain groups but
// not into clips that own their names, so equal names inside two symbols do not collide.
Clip* Clip::lookUp(std::string_view name, bool deep) const {
  for (const auto& child : children_) {
    if (!child) continue;
    if (child->name() == name) return child.get();
    if (deep || !child->art_.ownsNames())
      if (Clip* const found = child->lookUp(name, deep)) return found;
  }
  return nullptr;
}

Clip& Clip::operator[](std::string_view name) const {
  Clip* const found = lookUp(name, false);
  return found ? *found : stage_.nowhere();
}

Clip& Clip::find(std::string_view name) const {
  Clip* found = lookUp(name, false);
  if (!found) found = lookUp(name, true);
  return found ? *found : stage_.nowhere();
}

Clip& Clip::holder() const {
  Clip* above = parent_;
  while (above && above->art_.length == 0) above = above->parent_;
  return above ? *above : stage_.nowhere();
}

Clip& Clip::root() { return parent_ && &art_ != &movie_->root ? parent_->root() : *this; }

void Clip::build() {
  // The script is constructed before any child exists. Its constructor can register handlers,
  // which go by name, but looking up a child there finds nothing.
  if (!art_.symbol.empty()) script_ = stage_.catalogue().at(art_.symbol).make(*this);
  arrange();
}

// Makes the children that stand on this frame and removes the others. No script runs yet.
void Clip::arrange() {
  // Covers only the slots that belong to the art; attached movies lie after them and stay whatever
  // the frame.
  for (std::size_t i = 0; i < art_.children.size(); ++i) {
    const Art& art = art_.children[i];
    auto& child = children_[i];
    if (!art.standsOn(frame_)) {
      remove(child);
    } else if (!child) {
      child = std::make_shared<Clip>(stage_, this, art, movie_);
      child->build();
    } else if (art.length == 0) {
      // A child without its own timeline takes over the new frame, while one with a timeline keeps
      // its own place.
      child->frame_ = frame_;
      child->arrange();
    }
  }
}

void Clip::remove(std::shared_ptr<Clip>& child) {
  if (!child) return;
  child->forEachClip([](Clip& clip) { clip.onStage_ = false; });
  // Emptying the slot lets `arrange` make a fresh clip later, while the stage keeps the old one
  // alive for handlers still running in it.
  stage_.keepUntilSettled(std::exchange(child, nullptr));
}

// ---- The timeline

std::string_view Clip::label() const {
  std::string_view nearest;
  int nearestFrame = 0;
  for (const auto& [label, frame] : art_.labels)
    if (frame <= frame_ && frame > nearestFrame)
      std::tie(nearest, nearestFrame) = std::tie(label, frame);
  return nearest;
}

void Clip::moveTo(int frame, bool play) {
  if (!onStage_ || art_.length == 0) return;
  // Set ahead of the check below, so a script that sends its clip to the current frame still
  // starts or stops it. The check itself prevents endless recursion.
  playing_ = play;
  frame = std::clamp(frame, 1, art_.length);
  if (frame == frame_ && frame == scriptedFrame_)
    return; // A script sent its clip to its own frame.
  frame_ = frame;
  movedAt_ = stage_.now();
  arrange();
  runScripts();
}

void Clip::moveTo(std::string_view label, bool play) {
  if (const auto found = art_.labels.find(label); found != art_.labels.end())
    moveTo(found->second, play);
}

void Clip::stepTo(int frame) {
  stop();
  // Without the range check, `moveTo` would clamp a step past the end to the last frame and run
  // its script again.
  if (frame >= 1 && frame <= art_.length) gotoAndStop(frame);
}

void Clip::runScripts() {
  started_ = true;
  // The baked cue is applied before the script, so a `stop` or `play` in `enterFrame` has the last
  // word.
  if (const auto cue = art_.playback.find(frame_); cue != art_.playback.end())
    playing_ = cue->second;
  if (script_) {
    // A script may move its own clip, which nests another run. If frame 1's script goes to frame
    // 2, the value is 2 during the inner run and 1 again afterwards.
    const int outer = std::exchange(scriptedFrame_, frame_);
    script_->enterFrame(frame_);
    scriptedFrame_ = outer;
  }
  startNewChildren();
}

void Clip::startNewChildren() {
  forEachChild([](Clip& child) {
    // A script started earlier in this walk may have taken the whole parent off the stage; its
    // children are still listed but must not start.
    if (!child) return;
    if (!child.started_) child.runScripts();
    else if (child.art_.length == 0) child.startNewChildren();
  });
}

void Clip::advance() {
  // After the last frame comes the first: with a length of 5, frame 3 leads to 4 and frame 5 to 1.
  // A clip that already moved at this moment of the stage's clock is not moved twice.
  if (playing() && movedAt_ != stage_.now()) gotoAndPlay(frame_ % art_.length + 1);
}

// ---- Input and timers

void Clip::on(Gesture gesture, std::string_view child, Handler handler) {
  if (!onStage_) return;
  std::erase_if(listeners_,
                [&](auto& old) { return old.gesture == gesture && old.child == child; });
  listeners_.push_back({gesture, std::string(child), std::move(handler)});
}

void Clip::on(Gesture gesture, std::string_view child, Action action) {
  on(gesture, child, [action = std::move(action)](const PointerEvent&) { action(); });
}

// Bubbles from this button up to the top of the stage, even through clips that handlers remove.
void Clip::deliver(const PointerEvent& event) {
  std::string_view via; // The name by which the next holder knows the way that the event came.
  for (Clip* clip = this; clip; clip = clip->parent_) {
    // Walks a copy, since a handler may register others on the same clip and so change the list.
    for (const Listener& listener : std::vector(clip->listeners_))
      if (listener.gesture == event.gesture && (listener.child.empty() || listener.child == via))
        listener.handler(event);
    // Plain unnamed groups leave `via` as it was, so a holder hears a button inside them by name.
    // An unnamed symbol clears it, which keeps its inner names from matching listeners further up.
    if (!clip->name().empty() || clip->art_.ownsNames()) via = clip->name();
  }
}

bool Clip::answered() const {
  std::string_view via;
  for (const Clip* clip = this; clip; clip = clip->parent_) {
    for (const Listener& listener : clip->listeners_)
      if (listener.child.empty() || listener.child == via) return true;
    if (!clip->name().empty() || clip->art_.ownsNames()) via = clip->name();
  }
  return false;
}

void Clip::after(std::chrono::milliseconds delay, Action action) {
  stage_.schedule(*this, delay, false, std::move(action));
}

void Clip::every(std::chrono::milliseconds period, Action action) {
  stage_.schedule(*this, period, true, std::move(action));
}

// ---- Movies

Clip& Clip::attach(const std::shared_ptr<const Movie>& movie) {
  Clip& root = *children_.emplace_back(std::make_shared<Clip>(stage_, this, movie->root, movie));
  root.build();
  root.runScripts();
  return root;
}

void Clip::load(const std::string& movieName, std::function<void(Clip&)> onComplete) {
  ++fetching_;
  const Fetch fetch = stage_.machine().fetchMovie(movieName);
  // The ticket is the value of `loads_` at the time of the call; `unloadAndStop` raises `loads_`,
  // which calls off the loads still waiting.
  after({}, [=, this, ticket = loads_] { awaitMovie(movieName, ticket, fetch, onComplete); });
}

// Asks each frame whether the movie has come. Only the timers hold on to the fetch.
void Clip::awaitMovie(const std::string& movieName, int ticket, const Fetch& fetch,
                      const std::function<void(Clip&)>& onComplete) {
  // An empty result means still waiting. A load that was called off counts as finished without
  // asking, so `fetching_` is still lowered once for it.
  const std::optional<bool> come = ticket == loads_ ? fetch() : false;
  if (!come) return after({}, [=, this] { awaitMovie(movieName, ticket, fetch, onComplete); });
  --fetching_;
  if (ticket != loads_) return;
  if (!*come)
    return stage_.machine().log("Cannot load the movie " + movieName + ": it could not be fetched");
  const auto movie = stage_.readMovie(movieName);
  if (!movie) return;

  Clip& root = attach(movie);
  const auto tell = [&root](auto notice, auto... arguments) {
    root.forEachClip([&](Clip& clip) {
      if (clip && clip.script_) std::invoke(notice, *clip.script_, arguments...);
    });
  };
  tell(&Script::loadProgress, Script::Progress{movie->size(), movie->size()});
  // Completion is told through the new root's own timer, so if that root is unloaded first,
  // neither the scripts nor `onComplete` are called.
  root.after({}, [=, &root] {
    tell(&Script::loadComplete);
    if (onComplete) onComplete(root);
  });
}

void Clip::unloadAndStop() {
  ++loads_;
  if (children_.size() == art_.children.size()) return;
  // `remove` has to come before `pop_back`: it marks the clips as off the stage and hands them
  // over, where popping alone could destroy one whose handler is running.
  for (; children_.size() > art_.children.size(); children_.pop_back()) remove(children_.back());
  stage_.machine().stopAllSound();
}

// ---- Geometry

bool Clip::revealing() const {
  const auto& keys = art_.tween.keys;
  return revealing_ && !keys.empty() && stage_.now() - bornAt_ < keys.back().frame;
}

Pose Clip::currentPose() const {
  const Tween& tween = art_.tween;
  if (tween.keys.empty()) return pose;

  const int last = tween.keys.back().frame;
  const std::int64_t age = stage_.now() - bornAt_;
  int frame = parent_->frame_;
  // The last key's frame is the period: with 30, age 29 shows frame 30 and age 30 shows frame 1
  // again.
  if (tween.clock == Tween::Clock::loop) frame = int(age % last) + 1;
  if (tween.clock == Tween::Clock::reveal) frame = revealing_ && age < last ? int(age) + 1 : last;

  const Pose t = tween.at(frame);
  return {t.x + pose.x,           t.y + pose.y,           t.rotation + pose.rotation,
          t.scaleX * pose.scaleX, t.scaleY * pose.scaleY, t.alpha * pose.alpha};
}

Matrix Clip::motion() const {
  Pose p = currentPose();
  // Opacity does not move anything, so a pose that differs only in alpha still takes the short way
  // out.
  p.alpha = 1;
  if (p == Pose{}) return {};
  const Matrix turned = Matrix::rotation(p.rotation) * Matrix::scaling(p.scaleX, p.scaleY);
  // Read from right to left: stage to own coordinates, turn and scale about the pivot, shift, then
  // back to the stage.
  return art_.space * Matrix::translation(p.x, p.y) * turned.about(art_.pivot) *
         art_.space.inverse();
}

// The box of its pictures, or of its hit marks, before its own motion.
Box Clip::drawnBox(bool marks) const {
  if (marks && art_.hit) return *art_.hit;
  if (!marks && art_.picture) return art_.picture->solid;
  Box box;
  forEachChild([&](const Clip& child) {
    // Only the resting look counts, so hover and pressed pictures do not enlarge the box. When
    // marks are sought, nested buttons are left out because their hit areas are their own.
    if (child.visible && (child.art_.looks & restLook) && !(marks && child.art_.button))
      box = box.united(child.motion() * child.drawnBox(marks));
  });
  return box;
}

Box Clip::toStage(Box drawn) const {
  Matrix all;
  for (const Clip* clip = this; clip; clip = clip->parent_) all = clip->motion() * all;
  return all * drawn;
}

Box Clip::bounds() const {
  const Box pictures = drawnBox(false);
  // A mask takes precedence over the pictures, and hit marks serve only where there are no
  // pictures.
  return toStage(art_.mask.value_or(pictures.empty() ? drawnBox(true) : pictures));
}

Box Clip::hitArea() const {
  if (const Box marked = drawnBox(true); !marked.empty()) return toStage(marked);
  const Box box = toStage(drawnBox(false));
  // Only an area derived from pictures is enlarged; a marked one is used as drawn, and a button
  // with neither stays empty.
  return box.empty() ? box : box.grownTo(smallestHitArea);
}

} // namespace doors
