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

constexpr LauncherLinkButton::Row linkButtons[] = {
    // Video buttons
    {"Symbol10_27", publisher::walkthroughVideos[0]},
    {"Symbol10copy_36", publisher::walkthroughVideos[1]},
    {"Symbol10copy2_37", publisher::walkthroughVideos[2]},
    {"Symbol10copy3_38", publisher::walkthroughVideos[3]},
    {"Symbol10copy4_39", publisher::walkthroughVideos[4]},
    {"Symbol10copy5_40", publisher::walkthroughVideos[5]},
    {"Symbol10copy6_41", publisher::walkthroughVideos[6]},
    {"Symbol10copy7_42", publisher::walkthroughVideos[7]},
    {"Symbol10copy8_43", publisher::walkthroughVideos[8]},
    {"Symbol10copy9_44", publisher::walkthroughVideos[9]},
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
  catalogue.addRows<LauncherLinkButton>(linkButtons);
  // The local services move their own art; these entries hold it to what they need.
  catalogue.add<Script>("HouseAds", HouseAds::needs());
  catalogue.add<Script>("PushAlert", PushInbox::needs());
}

} // namespace doors
