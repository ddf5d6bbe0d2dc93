#pragma once

#include "network_monitor.h"
#include "publisher.h"
#include "shell.h"

namespace doors {

class Launcher;

/// What the shell's clips share for the app's life.
struct Data {
  std::int32_t timeCount = 0; ///< The ad clock's ticks since the app or the latest game started.
};

/// The root of the shell's movie: start-up, lifecycle, and the app's side of ads and push.
class AppShell : public Script {
public:
  AppShell(Clip& owner, Services services);

  void enterFrame(int frame) override;
  Launcher& gameMc() const;

  /// Replaces the banner with a new one.
  void mainpageadscallfun();
  void preloadInterstitialAd();
  /// Does nothing unless one is ready.
  void showPendingInterstitial();

  Machine& machine;
  Data data;

private:
  static constexpr std::string_view bta = publisher::bannerUnit, ita = publisher::interstitialUnit;
  static constexpr std::string_view ONESIGNAL_APP_ID = publisher::pushAppId;
  static constexpr std::string_view GCM_PROJECT_NUMBER = publisher::pushSender;

  void actfun();
  void deactfun();
  void checkHTTP();
  void log(const std::string& line) { machine.log(line); }

  void AdMobExample1();
  void refreshAd();
  void showAdTopCenter();
  void endIntro();

  void initPush();
  void setupOneSignal();
  void onAlertDismissed(const std::string& text);

  AdService& ads_;
  PushService& push_;
  NetworkMonitor monitor;
  bool admobVar = false; ///< The ad service is supported and has been started.
};

/// The behaviour of a clip inside the shell's movie.
struct ShellClip : Script {
  explicit ShellClip(Clip& owner);

  AppShell& shell;
};

} // namespace doors
