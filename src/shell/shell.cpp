#include "shell.h"

#include "house_ads.h"
#include "launcher.h"
#include "push_inbox.h"

namespace doors {
namespace {

/// Plays once, unless an ad event cuts it short.
struct LauncherIntro : ShellClip {
  using ShellClip::ShellClip;
  static constexpr int lastFrame = 151;

  void enterFrame(int frame) override {
    if (frame == 1) shell.preloadInterstitialAd();
    if (frame == lastFrame - 1 && shell.gameMc().ad_val) shell.showPendingInterstitial();
    if (frame != lastFrame) return;
    clip.stop();
    shell.gameMc().clip.gotoAndStop("start");
  }
};

/// Hides a game's start-up chain, and then sends the game straight to its menu.
struct LoaderOverlay : ShellClip {
  using ShellClip::ShellClip;
  static constexpr int idle = 1, run = 2, handOver = 152, end = 153;

  void enterFrame(int frame) override {
    if (frame == idle || frame >= handOver) clip.stop();
    if (frame == run) {
      shell.preloadInterstitialAd();
      shell.data.timeCount = 0;
    }
    if (frame == handOver - 1 && shell.gameMc().ad_val) shell.showPendingInterstitial();
    if (frame == handOver)
      if (const auto game = shell.gameMc().mclip.lock()) game->gotoAndStop("menuz");
  }
};

struct LauncherLinkButton : Script {
  struct Row {
    std::string_view symbol, link;
  };
  static Needs needs(const Row& /*row*/) { return {}; }

  LauncherLinkButton(Clip& owner, const Row& row) : Script(owner) {
    clip.onPress({}, [this, &row] { clip.stage().machine().openLink(std::string(row.link)); });
  }
};

/// The video button of each game, in the order of the game list.
constexpr std::string_view videoButtons[] = {
    "Symbol10_27",      "Symbol10copy_36",  "Symbol10copy2_37", "Symbol10copy3_38",
    "Symbol10copy4_39", "Symbol10copy5_40", "Symbol10copy6_41", "Symbol10copy7_42",
    "Symbol10copy8_43", "Symbol10copy9_44",
};
static_assert(std::size(videoButtons) == gameCount,
              "src/shell/shell.cpp: videoButtons has one button for each game of the game list");

constexpr auto videoLinks = [] {
  std::array<LauncherLinkButton::Row, gameCount> rows;
  for (int n = 0; n < gameCount; ++n) rows[n] = {videoButtons[n], publisher::walkthroughVideos[n]};
  return rows;
}();

constexpr LauncherLinkButton::Row otherLinks[] = {
    // Logo buttons
    {"Symbol1copy8_3", publisher::developerSite},
    {"Symbol4copy2_31", publisher::developerSite},
    // Store buttons
    {"Symbol4copy_34", publisher::developerStorePage},
    {"Symbol8_32", publisher::appStorePage},
};

} // namespace

void addShell(Catalogue& catalogue, Services services) {
  catalogue.add<AppShell>("AppShell", {.clips = {"gameMc"}}, services);
  catalogue.add<Launcher>("Launcher", Launcher::needs());
  catalogue.add<LauncherIntro>("LauncherIntro", {.frames = LauncherIntro::lastFrame});
  catalogue.add<LoaderOverlay>("LoaderOverlay",
                               {.frames = LoaderOverlay::end, .labels = {"s1", "end"}});
  catalogue.addRows<LauncherLinkButton>(videoLinks);
  catalogue.addRows<LauncherLinkButton>(otherLinks);
  // The local services move their own art; these entries hold it to what they need.
  catalogue.add<Script>("HouseAds", HouseAds::needs());
  catalogue.add<Script>("PushAlert", PushInbox::needs());
}

} // namespace doors
