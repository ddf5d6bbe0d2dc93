#pragma once

#include "movie.h"
#include "probe.h"

#include <chrono>
#include <functional>

namespace doors {

class Clip;
class Stage;

/// `drag` and `release` go to the button that was pressed, wherever the pointer is by then.
enum class Gesture { hover, press, drag, release, click, wheel };

struct PointerEvent {
  Gesture gesture;
  Clip& target; ///< The innermost button concerned.
  Point at;
  Point travel; ///< Since the press; for the wheel, its notches.
};

/// The behaviour of a clip. It lives exactly as long as its clip.
class Script {
public:
  struct Progress {
    std::size_t loaded, total;
  };

  explicit Script(Clip& owner) : clip(owner) {}
  Script(const Script&) = delete;
  virtual ~Script() = default;

  /// The clip has arrived on a frame; on frame 1 also each time it comes into being.
  virtual void enterFrame(int /*frame*/) {}
  /// An event or a frame is over, and what it did is about to be seen.
  virtual void settle() {}
  virtual void loadProgress(Progress /*progress*/) {}
  virtual void loadComplete() {}

  Clip& clip;
};

/// A node of the display tree.
///
/// A clip that leaves the stage stays in memory until the event is over and no longer moves, so a
/// handler may go on after removing its own clip. Across events, hold a clip by `weak_from_this`.
class Clip : public std::enable_shared_from_this<Clip> {
public:
  using Handler = std::function<void(const PointerEvent&)>;
  using Action = std::function<void()>;

  Clip(Stage& stage, Clip* parent, const Art& art, std::shared_ptr<const Movie> movie);

  /// False once it has left the stage, and for the clip that stands for a missing one.
  explicit operator bool() const { return onStage_; }
  const Art& art() const { return art_; }
  const Movie& movie() const { return *movie_; }
  Stage& stage() const { return stage_; }
  const std::string& name() const { return art_.name; }
  /// The names, or else the ids, of the clips and buttons from its movie's root down to it.
  std::string path() const;

  // The tree. A missing clip comes back as one that is not on the stage, so moves of it are
  // skipped.
  Clip& operator[](std::string_view name) const;
  /// Like `[]`, but also looks inside other clips.
  Clip& find(std::string_view name) const;
  /// The clip on whose timeline this one stands.
  Clip& holder() const;
  Clip& root();
  Clip* parent() const { return parent_; }
  template <class T> T* script() const { return dynamic_cast<T*>(script_.get()); }
  void forEachChild(auto&& visit) const {
    // By index and by copy: the visit may change the children.
    for (std::size_t i = 0; i < children_.size(); ++i)
      if (Clip* const child = children_[i].get()) visit(*child);
  }
  /// Visits this clip and all below it, parent before child.
  void forEachClip(auto&& visit) {
    visit(*this);
    forEachChild([&](Clip& child) { child.forEachClip(visit); });
  }

  // The timeline. A move runs the target frame's script at once, then the first-frame scripts of
  // the clips that come with it. A move to a label that is not there is skipped.
  int frame() const { return frame_; }
  /// The label of this frame, or of the nearest labelled frame before it.
  std::string_view label() const;
  bool hasLabel(std::string_view label) const { return art_.labels.contains(label); }
  bool playing() const { return playing_ && art_.length > 1; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame) { moveTo(frame, false); }
  void gotoAndPlay(int frame) { moveTo(frame, true); }
  void gotoAndStop(std::string_view label) { moveTo(label, false); }
  void gotoAndPlay(std::string_view label) { moveTo(label, true); }
  void nextFrame() { stepTo(frame_ + 1); }
  void prevFrame() { stepTo(frame_ - 1); }

  // Input. A handler serves whichever child bears the name, on any frame; with an empty name, the
  // whole clip. Registering again for the same gesture and name replaces the handler.
  void on(Gesture gesture, std::string_view child, Handler handler);
  void on(Gesture gesture, std::string_view child, Action action);
  void onPress(std::string_view child, Action action) { on(Gesture::press, child, action); }
  void onClick(std::string_view child, Action action) { on(Gesture::click, child, action); }
  /// Whether any handler hears this button. One that none hears only keeps taps from what it
  /// covers.
  bool answered() const;

  // Timers. They end when the clip leaves the stage; no delay means the next frame.
  void after(std::chrono::milliseconds delay, Action action);
  void every(std::chrono::milliseconds period, Action action);

  // Movies inside this clip.
  Clip& attach(const std::shared_ptr<const Movie>& movie);
  /// Loads a movie of the app's folder, later; a failure only writes a diagnostic line.
  void load(const std::string& movieName, std::function<void(Clip& root)> onComplete = {});
  /// Ends what `load` and `attach` began, with all its timelines, timers and sounds.
  void unloadAndStop();
  /// A load is waiting for its movie to come.
  bool fetching() const { return fetching_ > 0; }

  // Geometry.
  /// True while its `data-reveal` tween is under way.
  bool revealing() const;
  /// Its tween on this frame together with `pose`.
  Pose currentPose() const;
  /// From where its art was drawn to where `currentPose` puts it.
  Matrix motion() const;
  /// The box of its art on the stage, whatever masks it.
  Box bounds() const;
  /// The same for a button's hit area.
  Box hitArea() const;

  bool visible = true;
  Pose pose;
  std::string text; ///< What a text field shows.

private:
  void awaitMovie(const std::string& movieName, int ticket, const Fetch& fetch,
                  const std::function<void(Clip&)>& onComplete);
  friend class Stage;
  struct Listener {
    Gesture gesture;
    std::string child;
    Handler handler;
  };

  void moveTo(int frame, bool play);
  void moveTo(std::string_view label, bool play);
  void stepTo(int frame);
  void build();
  void arrange();
  void runScripts();
  void startNewChildren();
  void remove(std::shared_ptr<Clip>& child);
  void advance();
  void deliver(const PointerEvent& event);
  Clip* lookUp(std::string_view name, bool deep) const;
  Box drawnBox(bool marks) const;
  Box toStage(Box drawn) const;

  Stage& stage_;
  Clip* parent_;
  std::shared_ptr<const Movie> movie_;
  const Art& art_;
  std::unique_ptr<Script> script_;
  /// One for each child of the art, null while it is not there; then the attached movies.
  std::vector<std::shared_ptr<Clip>> children_;
  std::vector<Listener> listeners_;
  int frame_ = 1;
  int scriptedFrame_ = 0; ///< The frame whose script is running.
  int loads_ = 0;         ///< Tells a pending load from one that was called off.
  int fetching_ = 0;      ///< Loads whose movie has not come yet.
  std::int64_t bornAt_, movedAt_;
  bool onStage_ = true, started_ = false, playing_ = true, revealing_ = false;
};

} // namespace doors
