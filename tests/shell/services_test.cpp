// The local ad and push services inside the whole app, and the probe against loopback.
#include "fixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

namespace doors {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(HouseAds, InterstitialCoversAllButItsCloseButton) {
  ShellMachine machine;
  // Empty options replace the fixture's default, which turns the ads off.
  Session session(machine, {});
  session.skipIntro();
  EXPECT_THAT(machine.news(), ElementsAre("interstitial", "banner"));
  // Taps on the list do not get through the interstitial, so the launcher is still at its start
  // when the ad closes.
  session.run({"tap 700 200", "tap 150 500", "expect launcher start", "tap close"});
  EXPECT_THAT(machine.news(), IsEmpty());

  session.startGame(1);
  // The top left corner is the place of the home button, and even that is covered until the ad is
  // closed.
  session.run({"wait 180", "tap 44 38", "expect label menuz", "tap close", "tap newGameBtn"});
  EXPECT_THAT(machine.news(), testing::IsSupersetOf({"banner", "interstitial"}));
  session.run({"expect label intro", "tap home", "expect launcher start"});
}

// Returns a filled catalogue, so that a member initialiser can have it ready before the stage is
// built from it.
Catalogue shellCatalogue() {
  Catalogue catalogue;
  addShell(catalogue);
  return catalogue;
}

/// The house ads on a stage of their own, and what they report.
struct AdsOnAStage {
  explicit AdsOnAStage(ShellMachine& machine) : stage(machine, catalogue), ads(stage, true) {
    using enum AdService::Event;
    // The handlers hold this object's address, so it has to stay where it was built.
    for (const auto event : {failed, arrived, presented, dismissed})
      ads.on(event, [this, event] { reported.push_back(event); });
  }
  /// What they reported over the next three frames.
  std::vector<AdService::Event> later() {
    for (int frame = 0; frame < 3; ++frame) stage.advance();
    return std::exchange(reported, {});
  }

  Catalogue catalogue = shellCatalogue();
  Stage stage;
  HouseAds ads;
  std::vector<AdService::Event> reported;
};

TEST(HouseAds, ReportsLaterAndShowsEachLoadedAdOnce) {
  using enum AdService::Event;
  ShellMachine machine;
  AdsOnAStage on(machine);
  Stage& stage = on.stage;
  HouseAds& ads = on.ads;
  // Reports may not come from inside the call that causes them, where the caller is not ready for
  // them. The list must therefore still be empty before the frames run.
  const auto later = [&] {
    EXPECT_THAT(on.reported, IsEmpty());
    return on.later();
  };

  ads.initialise({});
  // A second start adds nothing: the load below is reported once.
  ads.initialise({});
  ads.loadInterstitial({}, false);
  // Loading is finished in a later frame, so the ad is not ready right after the call.
  EXPECT_FALSE(ads.interstitialReady());
  EXPECT_THAT(later(), ElementsAre(arrived));
  ads.showPendingInterstitial();
  EXPECT_THAT(later(), ElementsAre(presented));
  // The close button is the first target; at() throws if the ad offers nothing to press.
  const Point close = stage.targets().at(0).at;
  stage.press(close);
  stage.release(close);
  EXPECT_THAT(later(), ElementsAre(dismissed));
  // The loaded ad was used up by the first showing, so this reports nothing and leaves nothing to
  // tap.
  ads.showPendingInterstitial();
  EXPECT_THAT(later(), IsEmpty());
  EXPECT_THAT(stage.targets(), IsEmpty());
}

/// The pictures that a clip and those inside it show.
std::set<std::string> picturesOf(Clip& clip) {
  std::set<std::string> blobs;
  clip.forEachClip([&](const Clip& inside) {
    if (inside.art().picture) blobs.insert(inside.art().picture->blob);
  });
  return blobs;
}

TEST(HouseAds, FailUntilTheirStockHasComeAndForGoodIfItCannotCome) {
  using enum AdService::Event;
  for (const bool comes : {true, false}) {
    SCOPED_TRACE(comes);
    ShellMachine machine;
    int asked = 0;
    machine.fetching = [&](const std::string& name) -> Fetch {
      EXPECT_EQ(name, "Ads");
      // Gives no answer to the first two questions and the final one to the third, which falls
      // within the three frames that the first banner() lets pass.
      return [&, comes]() -> std::optional<bool> {
        if (++asked < 3) return std::nullopt;
        return comes;
      };
    };
    AdsOnAStage on(machine);
    const auto banner = [&] {
      on.ads.refreshBanner();
      return on.later();
    };

    on.ads.initialise({});
    // The refresh fails at once instead of waiting for the stock, even if that arrives a frame or
    // two later.
    EXPECT_THAT(banner(), ElementsAre(failed)) << "On its way yet.";
    on.ads.initialise({});
    EXPECT_THAT(banner(), ElementsAre(comes ? arrived : failed));
    EXPECT_THAT(banner(), ElementsAre(comes ? arrived : failed));
    EXPECT_EQ(asked, 3) << "Asked once a frame, and no more once it has come or failed.";
    // The failure is written down once, although three banners failed.
    EXPECT_EQ(machine.diagnostics.size(), comes ? 0U : 1U);
  }
}

TEST(HouseAds, GoRoundAllTheGames) {
  for (const std::string kind : {"banner", "interstitial"}) {
    ShellMachine machine;
    AdsOnAStage on(machine);
    Stage& stage = on.stage;
    HouseAds& ads = on.ads;
    ads.initialise({});
    Clip& stock = stage.top().find(kind);
    std::vector<std::set<std::string>> seen;
    // One ad more than there are games, so the last must be the first one again.
    for (int ad = 0; ad <= gameCount; ++ad) {
      if (kind == "banner") {
        ads.refreshBanner();
        ads.showBanner({}, {}, {});
      } else {
        ads.loadInterstitial({}, true);
        // The load shows the ad by itself, but only in a following frame.
        stage.advance();
      }
      seen.push_back(picturesOf(stock));
      // Each turn starts from the same frame, so the pictures seen belong to this turn's ad.
      stock.gotoAndStop(1);
    }
    // Each of the first round shows a picture that none of the others shows: its game.
    std::map<std::string, int> shows;
    // Counts in how many ads of the round each picture occurs. One that they all share reaches
    // gameCount, while the picture of a single game stays at 1. The extra ad is left out, as it
    // would raise the first game's picture to 2.
    for (int ad = 0; ad < gameCount; ++ad)
      for (const std::string& blob : seen[ad]) ++shows[blob];
    for (int ad = 0; ad < gameCount; ++ad)
      EXPECT_TRUE(std::ranges::any_of(seen[ad], [&](auto& blob) { return shows[blob] == 1; }))
          << kind << ' ' << ad;
    EXPECT_EQ(seen.back(), seen.front()) << kind;
  }
}

TEST(HouseAds, WithoutStockTheFailureEndsTheIntro) {
  ShellMachine machine;
  machine.missing = "Ads";
  Session session(machine, {});
  // The list is there without any wait, so the intro was ended by the failure and not by its own
  // length.
  session.run({"expect launcher start", "wait 200", "tap b1", "expect launcher s1"});
  EXPECT_THAT(machine.news(), IsEmpty());
}

struct Inbox : testing::Test {
  Inbox() { session.skipIntro(); }

  void drop(const std::string& name, const std::string& bytes) const {
    // A stream creates no folders, so the app must have made the inbox during its start.
    std::ofstream(inbox / name, std::ios::binary) << bytes;
  }
  /// The alert's text after the next look into the inbox; empty if there is no alert.
  std::string nextAlert() {
    // The inbox is looked into once a second, and a second of frames holds one look.
    session.wait(framesPerSecond);
    return session.app.stage.top().find("txt").text;
  }

  // Comes first, as the inbox path and the machine are both built from it, and the folder must
  // outlast the app that uses it.
  TemporaryFolder saves;
  fs::path inbox = saves.path / "inbox";
  ShellMachine machine{saves.path};
  Session session{machine};
};

TEST_F(Inbox, ShowsEachAlertInTurnAndOpensALinkOnlyOnDismissal) {
  // Written in the reverse order, to show that the names decide which alert comes first. Line
  // breaks inside a text become spaces, and those at its end are dropped.
  drop("2.txt", "https://example.com/news\r\n");
  drop("1.txt", "A new door\nhas opened.\n");
  EXPECT_EQ(nextAlert(), "A new door has opened.");
  // The second file has to wait: an alert stays until it is dismissed, and a tap beside its button
  // does not reach the list.
  EXPECT_EQ(nextAlert(), "A new door has opened.");
  session.run({"tap 700 200", "expect launcher start", "tap ok"});
  EXPECT_EQ(nextAlert(), "https://example.com/news");
  EXPECT_THAT(machine.news(), IsEmpty());
  session.tap("ok");
  EXPECT_THAT(machine.news(), ElementsAre("link https://example.com/news"));
  EXPECT_EQ(nextAlert(), "");
  EXPECT_TRUE(fs::is_empty(inbox));
}

TEST_F(Inbox, LongLinkIsShownInPartAndOpenedWhole) {
  // 920 characters, too long for the alert. What is opened must come from the full text and not
  // from the shortened one.
  const std::string link = "https://example.com/" + std::string(900, 'a');
  drop("long.txt", link);
  EXPECT_THAT(nextAlert(), testing::EndsWith("a…"));
  session.tap("ok");
  EXPECT_THAT(machine.news(), ElementsAre("link " + link));
}

TEST_F(Inbox, ACutKeepsEachCharacterWhole) {
  // The cut falls at 200 bytes of UTF-8. With 199 letters before it, the two bytes of é would end
  // at 201, so it is left out whole; after 198 letters it ends at exactly 200 and stays. The
  // three-byte and four-byte characters are tried around the same limit.
  const std::string start(196, 'a'), rest = " and more";
  for (const auto& [text, shown] : {std::pair{start + "aaa\u00e9" + rest, start + "aaa…"},
                                    {start + "aa\u00e9" + rest, start + "aa\u00e9…"},
                                    {start + "aa\u20ac" + rest, start + "aa…"},
                                    {start + "a\U0001f6aa" + rest, start + "a…"},
                                    {start + "\U0001f6aa" + rest, start + "\U0001f6aa…"}}) {
    drop("cut.txt", text);
    EXPECT_EQ(nextAlert(), shown);
    session.tap("ok");
  }
}

TEST(InboxFile, ThatCannotBeTakenOutIsNeverShown) {
  TemporaryFolder saves;
  ShellMachine machine{saves.path};
  Catalogue catalogue;
  addShell(catalogue);
  Stage stage(machine, catalogue);
  // The function given here stands for taking a file out, and it reports failure each time. A text
  // shown in spite of that would come back at every look.
  PushInbox push(stage, [](const fs::path& /*file*/) { return false; });
  Lines arrived;
  push.on(PushService::Event::arrived, [&](const std::string& text) { arrived.push_back(text); });
  ASSERT_TRUE(push.notificationsAvailable());
  push.initialise({}, {}, true);
  std::ofstream(saves.path / "inbox/stuck.txt") << "Here to stay";

  // Three seconds give several looks, each of which finds the file again.
  for (int frame = 0; frame < 3 * framesPerSecond; ++frame) stage.advance();
  EXPECT_THAT(arrived, IsEmpty());
  EXPECT_FALSE(stage.top().find("txt"));
  EXPECT_TRUE(fs::exists(saves.path / "inbox/stuck.txt"));
}

TEST_F(Inbox, WhatIsNotAShortTextDoesNoHarm) {
  drop("huge.txt", "https://example.com/" + std::string(5'000'000, 'a'));
  // The length is given because the text holds a zero byte, at which a plain string literal would
  // end: 20 characters of address and 2 more bytes.
  drop("binary.txt", std::string("https://example.com/\0\1", 22));
  // Lands beside the inbox, and the link made next points at it from inside.
  drop("../secret", "Not for the screen");
  fs::create_symlink(saves.path / "secret", inbox / "link.txt");
  fs::create_directory(inbox / "folder.txt");
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
  // would hang the app.
  ASSERT_EQ(mkfifo((inbox / "pipe.txt").c_str(), 0600), 0);
  drop("slow.txt", "");
  EXPECT_EQ(nextAlert(), "");

  // The file that was empty at the last look now has its text. The two odd bytes are not valid
  // UTF-8, and the picture taken below shows that such a text can still be drawn.
  drop("slow.txt", "Written at last, in bad \xff\xc3 UTF-8");
  EXPECT_THAT(nextAlert(), testing::StartsWith("Written at last"));
  EXPECT_TRUE(Camera(session.app.stage).expose());
  session.tap("ok");
  // The folder may also vanish while the app is running; the next look then finds nothing.
  fs::remove_all(inbox);
  EXPECT_EQ(nextAlert(), "");
  EXPECT_THAT(machine.news(), IsEmpty());
}

/// A port on loopback. It works on the test's own thread, so a probe that waited would hang.
class Server {
public:
  explicit Server(bool listening) {
    // The port is left at 0, so the system picks a free one, and getsockname tells which.
    sockaddr_in where{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof where;
    auto* const generic = reinterpret_cast<sockaddr*>(&where);
    EXPECT_EQ(bind(socket_, generic, size), 0);
    getsockname(socket_, generic, &size);
    // Without this the port is taken but refuses connections, which gives a server that cannot be
    // reached and whose port no other program can take meanwhile.
    if (listening) listen(socket_, 1);
    address = "http://127.0.0.1:" + std::to_string(ntohs(where.sin_port)) + '/';
    // Keeps a proxy set in the environment from standing between the probe and loopback. It holds
    // for the whole process.
    setenv("no_proxy", "*", 1);
  }
  // The destructor closes both sockets, so a copy would close them a second time.
  Server(const Server&) = delete;
  ~Server() {
    close(client_);
    close(socket_);
  }

  std::optional<bool> answer(const Probe& probe, const std::string& status) {
    const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n";
    // Probe and server take turns on one thread, so no step may wait: the listening socket is
    // non-blocking and the read uses MSG_DONTWAIT. After 5000 turns of a millisecond or more it
    // gives up with no answer, which matches none of the expected ones.
    for (int turn = 0; turn < 5000; ++turn, std::this_thread::sleep_for(1ms)) {
      if (const auto reached = probe()) return reached;
      if (client_ < 0) client_ = accept(socket_, nullptr, nullptr);
      // Fails harmlessly while there is no client. MSG_NOSIGNAL turns a connection closed by the
      // probe into an error instead of a signal that would end the test.
      if (char request[512]; recv(client_, request, sizeof request, MSG_DONTWAIT) > 0)
        send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    return {};
  }

  std::string address;

private:
  int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), client_ = -1;
};

TEST(HttpProbe, TellsWhetherAServerCanBeReached) {
  // A redirect counts as reached, while a server error does not, nor does a refused connection.
  for (const auto& [listening, status, reached] : {std::tuple{true, "200 OK", true},
                                                   {true, "302 Found", true},
                                                   {true, "503 Service Unavailable", false},
                                                   {false, "", false}}) {
    Server server(listening);
    EXPECT_EQ(server.answer(httpProbe(server.address), status), reached) << status;
  }
}

TEST(HttpProbe, SilentServerHoldsUpNeitherAFrameNorTheExit) {
  // Listens but accepts nothing. The system still completes the connection, so the probe is left
  // waiting for a reply.
  const Server server(true);
  const auto start = std::chrono::steady_clock::now();
  {
    // Ends with the inner block, so the time measured includes giving up an unfinished request.
    const Probe probe = httpProbe(server.address);
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(probe(), std::nullopt);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

} // namespace
} // namespace doors
