// What the shell asks of the outside services, and when.
#include "fixture.h"

namespace doors {
namespace {

// The ad and push spies write into this machine's list too, so one list shows the order of calls
// across all the services.
struct SpyMachine : ShellMachine {
  void keepAwake(bool on) override { calls.emplace_back(on ? "awake" : "may sleep"); }
  Probe probe(const std::string& address) override {
    calls.emplace_back("probe");
    // The real answer still comes from the base class, so the online flag keeps its effect.
    return ShellMachine::probe(address);
  }

  Lines calls;
};

// Keeps the shell's handlers, so that a test can send an event at the moment it chooses.
struct SpyAds : AdService {
  explicit SpyAds(Lines& calls) : calls(calls) {}

  bool supported() const override { return isSupported; }
  void initialise(std::string_view unit) override { note("start ads " + std::string(unit)); }
  void on(Event event, Handler handler) override { handlers[event] = handler; }
  void removeBanner() override { note("remove"); }
  void refreshBanner() override { note("refresh"); }
  void showBanner(BannerType, Horizontal, Vertical) override { note("banner"); }
  // Fails on each call, after writing it down. The tests that expect later calls thus also show
  // that the failure does not stop the shell. The flag must be false, as the shell shows the ad
  // itself by a separate call.
  void loadInterstitial(std::string_view unit, bool showWhenLoaded) override {
    EXPECT_EQ(unit, publisher::interstitialUnit);
    EXPECT_FALSE(showWhenLoaded);
    note("preload");
    throw std::runtime_error("the shell must carry on");
  }
  bool interstitialReady() const override { return ready; }
  void showPendingInterstitial() override { note("show"); }
  void note(const std::string& call) { calls.push_back(call); }

  Lines& calls;
  bool isSupported = true, ready = true;
  std::map<Event, Handler> handlers;
};

struct SpyPush : PushService {
  explicit SpyPush(Lines& calls) : calls(calls) {}

  bool supported() const override { return isSupported; }
  bool notificationsAvailable() const override { return available; }
  void initialise(std::string_view, std::string_view, bool) override {
    calls.emplace_back("start push");
  }
  void on(Event event, Handler handler) override { handlers[event] = handler; }

  Lines& calls;
  bool isSupported = true, available = true;
  std::map<Event, Handler> handlers;
};

// The order of the members matters: the spies hold a reference to the machine's list, and the
// stage is built from the machine and the catalogue.
struct Rig {
  Rig() { addShell(catalogue, {&ads, &push}); }

  // Apart from the constructor, so that a test can first change what the services support.
  void launch() { stage.top().attach(machine.readMovie("Shell")); }
  /// The calls made since the last time, and during so many more frames.
  Lines calls(int frames = 0) {
    while (frames-- > 0) stage.advance();
    // Also hands over what came before these frames and was not yet read. Without frames it just
    // empties the list, which tests use to drop the calls of the start.
    return std::exchange(machine.calls, {});
  }
  Clip& launcher() const { return stage.top().find("gameMc"); }
  /// Each ad call of so many seconds, with the second in which it came.
  Lines clockCalls(int seconds) {
    Lines found;
    // Seconds count from 1, so a call in the very first frame belongs to second 1. Probes have a
    // rhythm of their own and are left out.
    for (int second = 1; second <= seconds; ++second)
      for (const std::string& call : calls(framesPerSecond))
        if (call != "probe") found.push_back(std::to_string(second) + ' ' + call);
    return found;
  }

  SpyMachine machine;
  SpyAds ads{machine.calls};
  SpyPush push{machine.calls};
  Catalogue catalogue = gameCatalogue();
  Stage stage{machine, catalogue};
};

// Most tests use the rig as their fixture. Those that need a new app for each row of a table build
// a Rig themselves.
struct Shell : testing::Test, Rig {};

const std::string startAds = "start ads " + std::string(publisher::bannerUnit);

TEST_F(Shell, StartsUpInOrder) {
  launch();
  EXPECT_THAT(calls(), ElementsAre("awake", "probe", startAds, "start push", "preload"));
  // The interstitial is shown at frame 149 and the banner follows at frame 150, so 148 frames are
  // still quiet.
  EXPECT_THAT(calls(148), IsEmpty());
  EXPECT_THAT(calls(1), ElementsAre("show"));
  EXPECT_THAT(calls(1), ElementsAre("remove", "refresh", "banner"));
  launcher().gotoAndStop("s4");
  EXPECT_THAT(calls(), ElementsAre("remove", "refresh", "banner"));
}

TEST_F(Shell, GoesOnWithoutAdsOrNetwork) {
  ads.isSupported = false;
  launch();
  EXPECT_THAT(calls(200), ElementsAre("awake", "probe", "start push"));
  EXPECT_EQ(launcher().label(), "start");
  EXPECT_THAT(machine.diagnostics, ElementsAre("AdMob won't work on this platform!",
                                               "No internet connection available"));
}

TEST_F(Shell, WritesDownEachChangeOfTheNetwork) {
  launch();
  machine.diagnostics.clear();
  // Three turns give two messages, because the second true changes nothing. Each turn lasts 61
  // seconds, so that a probe can notice the change.
  for (const bool online : {true, true, false}) {
    machine.online = online;
    calls(61 * framesPerSecond);
  }
  EXPECT_THAT(machine.diagnostics,
              ElementsAre("Internet is available", "No internet connection available"));
}

TEST_F(Shell, FallsSilentAndLetsTheDeviceSleepInTheBackground) {
  launch();
  calls();
  // Set by hand, as if a sound were looping. Coming back to the front must not start it again.
  machine.looping = true;
  stage.setActive(false);
  stage.setActive(true);
  EXPECT_FALSE(machine.looping);
  EXPECT_THAT(calls(), ElementsAre("may sleep", "awake"));
}

TEST(Ads, ThreeEventsEndTheIntroOnceAndNoneLeavesAGame) {
  using enum AdService::Event;
  for (const auto& [event, ends] : {std::pair{failed, true},
                                    {presented, true},
                                    {dismissed, true},
                                    {arrived, false},
                                    {leftApplication, false}}) {
    Rig rig;
    rig.launch();
    // Ten frames are well inside the intro, so only the event can have ended it.
    rig.calls(10);
    rig.ads.handlers.at(event)();
    // The second event finds the intro already over. For the events that end it, the banner calls
    // below must still come just once, and without a "show", since frame 149 of the intro is no
    // longer played.
    rig.ads.handlers.at(event)();
    EXPECT_EQ(rig.launcher().frame(), ends ? Launcher::list : Launcher::intro);
    if (ends) {
      EXPECT_THAT(rig.calls(200), ElementsAre("remove", "refresh", "banner"));
    }

    rig.launcher().gotoAndStop("s1");
    rig.ads.handlers.at(event)();
    EXPECT_EQ(rig.launcher().label(), "s1");
  }
}

TEST_F(Shell, ShowsNoInterstitialThatIsNotReady) {
  ads.ready = false;
  launch();
  calls();
  // The 3 is the second that holds frame 150. The "show" is missing both from the intro and at
  // second 240.
  EXPECT_THAT(clockCalls(240), ElementsAre("3 remove", "3 refresh", "3 banner", "200 preload"));
}

TEST_F(Shell, ClockPreloadsAndShowsAtItsCounts) {
  launch();
  // Ends the intro at once, so that its own ad calls are not mixed with those of the clock.
  ads.handlers.at(AdService::Event::failed)();
  launcher().gotoAndStop("s1");
  calls();
  // A preload is due at multiples of 200 and a show at multiples of 240. Second 1200 is both, and
  // only the show comes.
  EXPECT_THAT(clockCalls(1440),
              ElementsAre("200 preload", "240 show", "400 preload", "480 show", "600 preload",
                          "720 show", "800 preload", "960 show", "1000 preload", "1200 show",
                          "1400 preload", "1440 show"));
  // The clock silences once in each second, whether an ad is due or not.
  EXPECT_EQ(std::ranges::count(machine.events, "silence"), 1440);
}

TEST_F(Shell, OverlayHasItsOwnInterstitialAndRestartsTheClock) {
  launch();
  // Stops one second short of the show at 240. The overlay then sets the count back, so the next
  // regular calls come 200 and 240 seconds after its start, not one second after it.
  clockCalls(239);
  launcher().gotoAndStop("s1");
  calls();
  launcher()["loader"].gotoAndPlay(2);
  EXPECT_THAT(clockCalls(240), ElementsAre("1 preload", "3 show", "200 preload", "240 show"));
}

TEST(Push, IsLeftAloneWhereItCannotWork) {
  // Either ability missing is enough: the service is not started, and no handler is given to it.
  for (const auto ability : {&SpyPush::isSupported, &SpyPush::available}) {
    Rig rig;
    rig.push.*ability = false;
    rig.launch();
    EXPECT_THAT(rig.calls(), testing::Not(Contains("start push")));
    EXPECT_THAT(rig.push.handlers, IsEmpty());
  }
}

TEST_F(Shell, OpensADismissedAlertOnlyIfItIsAWebLink) {
  using enum PushService::Event;
  launch();
  // Only the first and fourth texts open. The scheme may be in capitals, but it must be http or
  // https, stand at the very start and be followed by a host, and no space may come after the
  // address.
  for (const char* text :
       {"http://example.com", "", "Hello", "HTTPS://example.com/a?b=c", "file:///etc/passwd",
        "javascript:alert(1)", "example.com", "//example.com", "https://", "http:///etc",
        "httpx://example.com", "See https://example.com", "https://example.com --flag"})
    push.handlers.at(alertDismissed)(text);
  // The same kind of link in any other event opens nothing. As at() throws for an unknown key,
  // this also shows that the shell listens to all of them.
  for (const auto event : {arrived, resumed, tokenRegistered, registrationFailed})
    push.handlers.at(event)("https://example.org");
  EXPECT_THAT(machine.news(),
              ElementsAre("link http://example.com", "link HTTPS://example.com/a?b=c"));
}

} // namespace
} // namespace doors
