/*
 * Covers what the machine does outside the stage: loading movies from files, opening links and
 * starting without a display. The Loading fixture writes a small valid movie, which the tests then
 * delay, damage, replace or delete. A load only begins with the call; its events arrive while
 * frames advance, and a failure shows as a diagnostic instead of a clip. The window test runs the
 * real program in a child process.
 */
#include "bench.h"
#include "source.h"

#include <fstream>

namespace doors {
namespace {

using namespace sketch;
using testing::ElementsAre;
using testing::HasSubstr;

struct Loading : Bench {
  Loading() {
    Movie movie{noted("game", 1, {button("hit", left)})};
    movie.blobs["tune"] = std::make_shared<std::string>(20'000, 't');
    movie.write(file);
  }
  void load() {
    // Unloading first lets a test call load() repeatedly without finding the clip of the previous
    // round.
    stage.top().unloadAndStop();
    stage.top().load("Game", [this](Clip& root) { notes.push_back("loaded-" + root.name()); });
  }

  const std::filesystem::path file = folder.path / "Game.movie";
};

TEST_F(Loading, ProgressAndCompletionComeAsLaterEvents) {
  load();
  EXPECT_EQ(noticed(), "");
  wait(2);
  EXPECT_EQ(noticed(), "game:1 progress complete loaded-game");
  EXPECT_EQ(stage.top()["game"]["hit"].hitArea(), left);
}

TEST_F(Loading, UnloadingCallsOffALoadAtAnyPoint) {
  // Zero frames calls the load off before it has advanced at all, one frame while it is under way.
  for (const int frames : {0, 1}) {
    load();
    wait(frames);
    stage.top().unloadAndStop();
    // Discards what the first frame may have noted, so that only events after the unload count.
    noticed();
    wait(5);
    EXPECT_EQ(noticed(), "");
    EXPECT_FALSE(stage.top()["game"]);
  }
}

TEST_F(Loading, AMovieThatIsStillComingIsWaitedForAndOneThatFailsIsAFailedLoad) {
  auto polls = std::make_shared<int>(0);
  std::optional<bool> outcome;
  machine.fetching = [&, polls](const std::string& name) -> Fetch {
    EXPECT_EQ(name, "Game");
    // The first three polls answer "not yet" and later ones give the outcome, which is read by
    // reference at that moment. The copy of polls lets the test count who still holds a fetch.
    return [&, polls]() -> std::optional<bool> { return ++*polls < 4 ? std::nullopt : outcome; };
  };
  for (const bool comes : {true, false}) {
    *polls = 0;
    outcome = comes;
    load();
    wait(3);
    EXPECT_EQ(noticed(), "") << "Nothing shows while it comes.";
    wait(3);
    EXPECT_EQ(noticed(), comes ? "game:1 progress complete loaded-game" : "");
    EXPECT_EQ(machine.diagnostics.size(), comes ? 0U : 1U);
  }
  outcome.reset(); // Comes never: going home calls it off, and nothing holds on to it.
  load();
  wait(3);
  stage.top().unloadAndStop();
  wait(2);
  // The two owners left are the local variable and the copy inside machine.fetching.
  EXPECT_EQ(polls.use_count(), 2) << "The fetch is dropped once the load is called off.";
}

TEST_F(Loading, ABadMovieIsAFailedLoadWithOneDiagnosticLine) {
  const std::string good = bake::readFile(file);
  const auto expectFailure = [&](const std::string& why) {
    load();
    wait(3);
    EXPECT_EQ(noticed(), "") << why;
    // Taking the diagnostics out empties the list, so the next case again has to produce exactly
    // one line of its own.
    EXPECT_THAT(std::exchange(machine.diagnostics, {}), ElementsAre(HasSubstr("Game"))) << why;
  };
  std::string changed = good;
  // Changes a byte within the tune's run of t's, which keeps the file's length, so only a check of
  // the contents can notice it.
  changed[good.find("tttt")] = 'u';
  for (const auto& [why, bytes] : {std::pair<std::string, std::string>{"empty", ""},
                                   {"truncated", good.substr(0, good.size() / 2)},
                                   {"not a movie", std::string(5000, 'x')},
                                   {"one byte changed", changed}}) {
    std::ofstream(file, std::ios::binary) << bytes;
    expectFailure(why);
  }
  // This file is written properly, but its symbol is not in the catalogue, so the load fails for
  // what the movie asks for rather than for damaged bytes.
  Movie{symbol("FromAnotherVersion", 1)}.write(file);
  expectFailure("unknown symbol");
  std::filesystem::remove(file);
  expectFailure("missing");
}

TEST_F(Loading, DamageAnywhereFailsTheLoadOrLeavesTheMovieWhole) {
  const std::string good = bake::readFile(file);
  // Tries every one of the first 128 bytes, then every 61st, to keep the number of loads small.
  for (std::size_t at = 0; at < good.size(); at += at < 128 ? 1 : 61) {
    std::string bytes = good;
    bytes[at] = char(~bytes[at]);
    std::ofstream(file, std::ios::binary) << bytes;
    load();
    wait(2);
    // A failed load leaves a clip that tests as false, which is fine here; a movie that does load
    // must have its blob and button intact.
    if (Clip& game = stage.top()["game"]) {
      EXPECT_EQ(*game.movie().blob("tune"), std::string(20'000, 't')) << at;
      EXPECT_EQ(game["hit"].hitArea(), left) << at;
    }
  }
}

TEST(Links, OnlyWebAddressesAreOpened) {
  HeadlessMachine machine({}, {});
  // Of these, only the last two may pass: the scheme may be in capitals and a query is allowed,
  // but blanks, line ends, a missing host or another scheme are refused.
  for (const char* address :
       {"", "http://", "example.com", "file:///etc/passwd", "javascript:alert(1)", "--help",
        " https://example.com", "https:///etc", "https://example.com/a b", "https://example.com/\n",
        "HTTP://example.com", "https://example.com/?a=1&b=2"})
    machine.openLink(address);
  EXPECT_THAT(machine.events,
              ElementsAre("link HTTP://example.com", "link https://example.com/?a=1&b=2"));
}

TEST(Window, WithNoDisplayTheAppSaysSoInOneLineAndFails) {
  const TemporaryFolder saves;
  // Runs in the child process of EXPECT_EXIT, so the changed environment does not reach the other
  // tests. execl returns only if the program could not be started.
  const auto start = [&](const char* display) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    if (display) setenv("DISPLAY", display, 1);
    execl(TEN_DOORS_BIN "/tendoors", "tendoors", "--saves", saves.path.c_str(), nullptr);
  };
  const char* const line = "^tendoors: there is no display[^\n]*\n$";
  EXPECT_EXIT(start(nullptr), testing::ExitedWithCode(1), line);
  EXPECT_EXIT(start("not a display"), testing::ExitedWithCode(1), line);
}

} // namespace
} // namespace doors
