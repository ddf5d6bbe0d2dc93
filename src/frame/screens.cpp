// The widgets of a game's own screens: start-up chain, music, play time and links.
#include "game_root.h"
#include "publisher.h"
#include "timed_clip.h"

namespace doors {
namespace {

/// An animation of fixed length, at whose end the play button shows.
struct LoadBar : Widget {
  using Widget::Widget;
  static constexpr int full = 115;

  void enterFrame(int frame) override {
    // Hides the play button on frame 2 and shows it on frame 115; the frames between leave it
    // alone.
    if (frame == 2 || frame == full) root.named("playMc").visible = frame == full;
    if (frame == full) clip.stop();
  }
};

struct PreloadPlayButton : Widget {
  explicit PreloadPlayButton(Clip& owner) : Widget(owner) {
    clip.stop();
    // Moves the root, not this clip: the root stops on each frame it enters and waits for such a
    // push.
    clip.onClick("btn1", [this] { root.clip.nextFrame(); });
  }
};

/// The detective games' percent text, which gives way to a second play button.
struct LoadProgress : Widget {
  using Widget::Widget;

  void enterFrame(int frame) override {
    // Once loading is complete this clip is hidden, and a later pass through frame 1 must not take
    // the button away again.
    if (frame == 1 && clip.visible) root.named("playBtn55").visible = false;
  }
  void loadProgress(Progress progress) override {
    // A total of 0 gives no percentage, and would be a division by zero below.
    if (progress.total == 0) return;
    // Rounds to the nearest whole number: 2 of 3 gives (400 + 3) / 6 = 67.
    const auto percent = (200 * progress.loaded + progress.total) / (2 * progress.total);
    clip["txt"].text = std::to_string(percent) + '%';
  }
  void loadComplete() override {
    root.named("playBtn55").visible = true;
    clip.visible = false;
    clip["txt"].text = "100%";
  }
};

constexpr TimedClip::Row startUpTimer[] = {{.symbol = "StartUpTimer", .lastFrame = 100}};

struct SplashClip : Widget {
  using Widget::Widget;
  static constexpr int lastFrame = 190;

  void enterFrame(int frame) override {
    if (frame == 1) root.machine.playSound(root.my_soundHarp);
    if (frame == 126) root.machine.playSound(root.my_soundBlink);
    if (frame == 140) root.machine.playSound(root.my_soundClink);
    if (frame != lastFrame) return;
    clip.stop();
    // The end of the animation is what takes the root to its next frame.
    root.clip.nextFrame();
  }
};

// Whether music plays is kept in the root, so every such button shows and switches the same state.
struct MusicToggle : Widget {
  explicit MusicToggle(Clip& owner) : Widget(owner) {
    clip.stop();
    clip.onPress("soundBtn", [this] { turn(!root.musicPlaying); });
  }

  // Brings the button into line with the root. Music that is playing starts again from its
  // beginning.
  void enterFrame(int /*frame*/) override { turn(root.musicPlaying); }

  void turn(bool on) {
    clip["soundBtn"].gotoAndStop(on ? 1 : 2);
    // Stops the old loop before a new one starts, so that two never sound together.
    if (root.musicPlaying) root.my_channel.stop();
    if (on) root.my_channel.loop(root.my_sound);
    root.musicPlaying = on;
  }
};

std::string seconds(int count) { return std::to_string(count) + " seconds!"; }

/// Counts one second for each pass of its loop.
struct PlayTimer : Widget {
  using Widget::Widget;

  // Shows the stored seconds on frame 1 and adds one on frame 32. The count is in the store, so it
  // goes on when a saved game resumes.
  void enterFrame(int frame) override {
    if (frame == 1) clip["scoreMc"].text = seconds(s.number(keys::secs));
    if (frame == 32) s.increment(keys::secs);
  }
};

struct ScoreText : Widget {
  using Widget::Widget;

  // Reads the root's copy, since `endGame` has already cleared the store.
  void enterFrame(int /*frame*/) override { clip["scoreMc"].text = seconds(root.secs); }
};

struct LinkButton : Widget {
  struct Row {
    std::string_view symbol, button;
    // Names a member rather than an address, because the links differ from game to game; when
    // null, `fixedAddress` is used.
    const std::string GameRoot::*link = nullptr;
    std::string_view fixedAddress;
  };
  static Needs needs(const Row& row) { return {.buttons = {std::string(row.button)}}; }

  LinkButton(Clip& owner, const Row& row) : Widget(owner) {
    // The handler refers to the row instead of copying it, so the row must outlive the button.
    clip.onPress(row.button, [this, &row] {
      root.machine.openLink(row.link ? root.*row.link : std::string(row.fixedAddress));
    });
  }
};

constexpr LinkButton::Row linkButtons[] = {
    {"MoreGamesLogo", "logo", &GameRoot::link2},
    {"StudioLogo.portal", "logo", nullptr, publisher::studioPage},
    {"StudioLogo.site", "logo", nullptr, publisher::developerSite},
    {"PromoButton.1", "logo", &GameRoot::game1},
    {"PromoButton.2", "logo", &GameRoot::game2},
    {"PromoButton.3", "logo", &GameRoot::game3},
    {"WalkthroughButton", "wtbtn", &GameRoot::linkWt},
};

} // namespace

// Ties each symbol to its script and states what the symbol's art must contain, so a script that
// reaches for another frame, button or text needs its entry here changed too.
void addFrame(Catalogue& catalogue) {
  catalogue.addRows<GameRoot>(games);
  catalogue.add<LoadBar>("LoadBar", {.frames = LoadBar::full});
  catalogue.add<PreloadPlayButton>("PreloadPlayButton", {.buttons = {"btn1"}});
  catalogue.add<LoadProgress>("LoadProgress", {.texts = {"txt"}});
  catalogue.addRows<TimedClip>(startUpTimer);
  catalogue.add<SplashClip>("SplashClip", {.frames = SplashClip::lastFrame});
  catalogue.add<MusicToggle>("MusicToggle", {.buttons = {"soundBtn"}, .clips = {"soundBtn:2"}});
  // One pass of the timer's loop is one second long, which is why it needs `framesPerSecond`
  // frames.
  catalogue.add<PlayTimer>("PlayTimer", {.frames = framesPerSecond, .texts = {"scoreMc"}});
  catalogue.add<ScoreText>("ScoreText", {.texts = {"scoreMc"}});
  catalogue.addRows<LinkButton>(linkButtons);
}

} // namespace doors
