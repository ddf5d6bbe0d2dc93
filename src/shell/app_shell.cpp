/*
 * Starts the app's services and passes their events on to the launcher. The constructor wires the
 * window, the network monitor, ads and push in turn; after that the work is done in callbacks and
 * in calls from the shell's other clips. admobVar, set once the ad service proves to be supported,
 * gates the banner and interstitial calls, so without ad support they do nothing.
 */
#include "app_shell.h"

#include "launcher.h"

namespace doors {

static AppShell& appShellOf(Clip& clip) {
  // The shell is found through the root of the clip's movie, so a shell clip put into another
  // movie fails here, before its `shell` is bound.
  if (auto* const shell = clip.root().script<AppShell>()) return *shell;
  throw std::logic_error(clip.art().symbol + " stands outside the shell");
}

ShellClip::ShellClip(Clip& owner) : Script(owner), shell(appShellOf(owner)) {}

// ---- Start-up and lifecycle. Landscape and stretch-to-fit are the window's only way of showing.

AppShell::AppShell(Clip& owner, Services services)
    : Script(owner), machine(owner.stage().machine()), ads_(*services.ads), push_(*services.push),
      monitor(owner, publisher::probeAddress) {
  machine.keepAwake(true);
  clip.stage().onActivate = [this] { actfun(); };
  clip.stage().onDeactivate = [this] { deactfun(); };
  // Set before the start, so that the first status already finds its handler.
  monitor.onStatus = [this] { checkHTTP(); };
  monitor.start();
  AdMobExample1();
  initPush();
}

// The ads were started with the shell, and are not started again.
void AppShell::enterFrame(int /*frame*/) { clip.stop(); }

// Requires a clip gameMc whose script is a Launcher.
Launcher& AppShell::gameMc() const { return *clip["gameMc"].script<Launcher>(); }

void AppShell::actfun() { machine.keepAwake(true); }

void AppShell::deactfun() {
  machine.stopAllSound();
  machine.keepAwake(false);
}

void AppShell::checkHTTP() {
  log(monitor.available() ? "Internet is available" : "No internet connection available");
}

// ---- Ads

void AppShell::AdMobExample1() {
  if (!ads_.supported()) return log("AdMob won't work on this platform!");
  admobVar = true;
  ads_.initialise(bta);

  using enum AdService::Event;
  const auto ignore = [] {};
  // Failure, showing and dismissal each end the intro, so whichever comes first moves the player
  // on.
  ads_.on(failed, [this] { endIntro(); });
  ads_.on(arrived, ignore);
  ads_.on(presented, [this] { endIntro(); });
  ads_.on(dismissed, [this] { endIntro(); });
  ads_.on(leftApplication, ignore);
  log("initializing AdMob...");
}

void AppShell::endIntro() {
  // Ads also come up during games; without this test, closing one would throw the player back to
  // the start label.
  if (Clip& launcher = gameMc().clip; launcher.frame() == Launcher::intro)
    launcher.gotoAndStop("start");
}

void AppShell::mainpageadscallfun() {
  if (!admobVar) return;
  ads_.removeBanner();
  refreshAd();
  showAdTopCenter();
}

void AppShell::refreshAd() { ads_.refreshBanner(); }

void AppShell::showAdTopCenter() {
  ads_.showBanner(AdService::BannerType::standard, AdService::Horizontal::centre,
                  AdService::Vertical::top);
}

void AppShell::preloadInterstitialAd() try {
  if (admobVar) ads_.loadInterstitial(ita, false);
} catch (const std::exception&) {
  // An ad less is no reason to trouble the player.
}

void AppShell::showPendingInterstitial() {
  // The ad clock asks on tick 240 for what it began to load on tick 200; if that isn't ready, the
  // clock's next try is on tick 480.
  if (admobVar && ads_.interstitialReady()) ads_.showPendingInterstitial();
}

// ---- Push

void AppShell::initPush() {
  if (push_.supported() && push_.notificationsAvailable()) setupOneSignal();
}

void AppShell::setupOneSignal() {
  push_.initialise(ONESIGNAL_APP_ID, GCM_PROJECT_NUMBER, true);

  using enum PushService::Event;
  push_.on(alertDismissed, [this](const std::string& text) { onAlertDismissed(text); });
  for (const auto event : {arrived, resumed, tokenRegistered, registrationFailed})
    push_.on(event, [](const std::string&) {});
}

// The machine opens web links only, whatever it is given.
void AppShell::onAlertDismissed(const std::string& text) { machine.openLink(text); }

} // namespace doors
