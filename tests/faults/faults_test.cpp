// The real games, maltreated.
#include "playground.h"
#include "visit.h"

#include <nlohmann/json.hpp>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace doors {
namespace {

namespace fs = std::filesystem;
using Values = SaveStore::Values;

// Random choices that repeat: the same seed and the same calls give the same sequence, so a
// failure can be played again.
struct Dice {
  // From 0 to n - 1. `n` must not be zero, as the remainder would be undefined; `of` therefore
  // needs a container that is not empty.
  int below(std::size_t n) { return int(engine() % n); }
  const auto& of(const auto& things) { return *std::next(things.begin(), below(things.size())); }

  std::mt19937 engine;
};

// One launch of the program on a folder of saves. Another Visit on the same folder acts as a
// restart. The driver refers to the app and the app to the machine, so the order of the fields at
// the end is also the order in which they must be built.
struct Visit {
  Visit(const fs::path& saves, const Options& options)
      : machine(TEN_DOORS_BIN, saves), app(machine, options) {}

  // Closes an interstitial before each line, since it could cover what the line taps. `count` must
  // not exceed the number of lines.
  void play(const std::vector<std::string>& lines, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      closeInterstitial(app.stage);
      driver.run(lines[i]);
    }
  }
  // Jumps straight to the menu instead of sitting through the start-up chain, then continues the
  // saved game.
  void resume() {
    app.game()->clip.gotoAndStop("menuz");
    driver.tap("playBtn1");
  }

  /// Anything that a hand or the device can do, mostly aimed at something.
  void maul(Dice& dice) {
    Stage& stage = app.stage;
    // x runs from -60 to 1339 and y from -40 to 759, so some points lie outside the stage of 1280
    // by 720.
    Point at{float(dice.below(1400) - 60), float(dice.below(800) - 40)};
    // Three times in four the point moves to a random target, if there is one.
    if (const auto targets = stage.targets(); !targets.empty() && dice.below(4) > 0) {
      const Stage::Target& target = dice.of(targets);
      const std::string& name = target.button->name();
      // These buttons lead out of the room or wipe the game. They are aimed at in one of ten
      // draws, or the mauling would keep falling back to the start; otherwise the random point
      // stays.
      const bool leaves = name == "home" || name == "menuBtn" || name == "newGameBtn";
      if (!leaves || dice.below(10) == 0) at = target.at;
    }
    // Of 100 rolls 55 tap, 10 each press, move and release, 3 turn the wheel, 2 switch the
    // activity and 10 wait. Presses and releases come unpaired on purpose: a release may have no
    // press before it. Roll 99 waits up to 199 frames, the other waits up to 7.
    const int roll = dice.below(100);
    if (roll < 55) driver.tap(at);
    else if (roll < 65) stage.press(at);
    else if (roll < 75) stage.move(at);
    else if (roll < 85) stage.release(at);
    else if (roll < 88) stage.wheel(at, float(dice.below(7) - 3));
    else if (roll < 90) stage.setActive(dice.below(2) == 0);
    else driver.wait(dice.below(roll == 99 ? 200 : 8));
    machine.events.clear();
  }

  HeadlessMachine machine;
  App app;
  Driver driver{app, machine};
};

/// Each slot shows what it holds, and the hand holds what its slot does.
void expectSoundBackpack(const GameRoot& root) {
  // Nothing is compared while the stage has no first item box.
  if (!root.itemBox(1)) return;
  for (int n = 1; n <= slotCount; ++n) {
    ASSERT_EQ(root.itemBox(n).label(), root.s.text(slotKey(n))) << "slot " << n;
    // Frame 2 of `bord` is the lit one. With slotU at 3 just the third box may be lit, and with 0
    // none.
    ASSERT_EQ(root.itemBox(n)["bord"].frame() == 2, root.s.number("slotU") == n) << "slot " << n;
  }
  const int selected = root.s.number("slotU");
  ASSERT_EQ(root.s.text("handy"), selected == 0 ? empty : root.s.text(slotKey(selected)));
}

// The parameter is the game's index in `games` and also the seed of the dice, so each game gets
// its own but repeatable run.
class Faults : public testing::TestWithParam<int> {
protected:
  // Opens the file in a store of its own, so it sees what has reached the disk and not what an app
  // still has in memory.
  Values saved(const fs::path& saves) const {
    return SaveStore(saves / (options.game + ".saveData.sqlite"), [](auto&) {}).values();
  }

  // Must stay ahead of `options` and `lines`, which are initialised from it.
  const Game& game = games[GetParam()];
  const Options options{.game = std::string(game.name)};
  const std::vector<std::string> lines = linesOf(walkthroughsOf(game).at(0));
  Dice dice{std::mt19937(GetParam())};
};

// Calls `look` whenever the stage settles it, which lets a test record the store in the middle of
// a line.
struct Witness : Script {
  Witness(Clip& owner, Clip::Action look) : Script(owner), look(std::move(look)) {}
  void settle() override { look(); }

  Clip::Action look;
};

// First plays the walkthrough undisturbed and notes the states of the store, line by line. Then it
// plays it ten times in a child process, kills that at a random moment and looks for the saved
// state among those of the line that was under way.
TEST_P(Faults, AKillLosesNoFinishedTapAndKeepsNoHalfOne) {
  // For each line, the states that it passes through between events, from the one it starts in.
  std::vector<std::vector<Values>> during(1, {Values{}});
  Visit undisturbed({}, options);
  undisturbed.app.catalogue.add<Witness>(
      "Witness", {}, [&] { during.back().push_back(undisturbed.app.game()->s.values()); });
  undisturbed.app.stage.top().attach(std::make_shared<Movie>(Movie{sketch::symbol("Witness", 1)}));
  for (const std::string& line : lines) {
    undisturbed.driver.run(line);
    // The next line's list opens with the state in which this one ended, so `during[n]` holds the
    // state after n lines and those that line n + 1 passes through.
    during.push_back({during.back().back()});
  }

  // A plain variable would be copied by the fork; this page stays common to both processes, so the
  // parent sees the child's count.
  void* const shared =
      mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& finished = *new (shared) std::atomic<int>;
  for (int round = 0; round < 10; ++round) {
    const TemporaryFolder saves;
    finished = 0;
    const pid_t child = fork();
    if (child == 0) {
      Visit doomed(saves.path, options);
      for (const std::string& line : lines) {
        doomed.driver.answer(line);
        // Counted after the answer, so a counted line is one whose answer was complete.
        ++finished;
      }
      // Leaves without running destructors, which would delete the folder of saves that the parent
      // still needs.
      _exit(0);
    }
    for (const int moment = dice.below(lines.size()); finished < moment;) {
      // `waitpid` gives 0 while the child runs and its number once it has ended. The second factor
      // turns that into 0 if the child has reached the moment in the meantime.
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG) * int(finished < moment), 0)
          << "it died by itself";
      std::this_thread::yield();
    }
    kill(child, SIGKILL);
    // Once the child is reaped, neither the count nor the file can change any more.
    waitpid(child, nullptr, 0);

    ASSERT_THAT(during[finished], testing::Contains(saved(saves.path))) << "line " << finished + 1;
    Visit again(saves.path, options);
    again.resume();
    expectSoundBackpack(*again.app.game());
  }
}

TEST_P(Faults, ValuesOfTheWrongKindNeverStopPlay) {
  const std::vector<Value> nonsense{
      true,    false, -1,    0,     7,       99,         INT_MAX,
      INT_MIN, "",    "end", "run", "itm99", "\xff\xfe", std::string(999, 'Z')};
  for (int round = 0; round < 10; ++round) {
    Visit run({}, options);
    // Stops between a quarter and three quarters of the way: with 100 lines, after 25 to 74 of
    // them.
    run.play(lines, lines.size() / 4 + dice.below(lines.size() / 2));
    SaveStore& s = run.app.game()->s;
    // Walks over a copy, because `set` changes the store during the loop. About one value in three
    // is replaced.
    for (const auto& [key, value] : Values(s.values()))
      if (dice.below(3) == 0) s.set(key, dice.of(nonsense));

    run.resume();
    // The rooms' labels are single letters, unlike "menuz", "intro" or "end".
    ASSERT_EQ(run.app.game()->clip.label().size(), 1) << "it resumes in a room";
    for (int event = 0; event < 300; ++event) run.maul(dice);
  }
}

TEST_P(Faults, OnAFullDiskPlayGoesOnAndTheLastGoodSaveStays) {
  const TemporaryFolder saves;
  // This Visit ends with the statement, so its save is closed before it is read.
  Visit(saves.path, options).play(lines, lines.size() / 2);
  const Values good = saved(saves.path);
  // Guards against a comparison of two empty saves at the end, which would prove nothing.
  ASSERT_TRUE(good.contains("po"));

  const pid_t child = fork();
  if (child == 0) {
    // By default this signal ends the process when a file grows past the limit. Ignored, it leaves
    // the write to fail with an error, much as on a full disk. The limit is set in a child, since
    // it holds for the whole process, and before the Visit opens its save.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit noRoom{};
    setrlimit(RLIMIT_FSIZE, &noRoom);
    Visit run(saves.path, options);
    for (const std::string& line : lines) run.driver.answer(line);
    // The code is 0 if no line failed and at least one diagnostic was written.
    _exit(run.driver.failed() || run.machine.diagnostics.empty());
  }
  int status = -1;
  // The raw status is 0 after a normal exit with code 0; death by a signal gives another number.
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the game is played to its end, with a diagnostic line";
  EXPECT_EQ(saved(saves.path), good);
}

// TEN_DOORS_EVENTS sets how many for each game.
TEST_P(Faults, RandomInputBreaksNothing) {
  const char* const asked = std::getenv("TEN_DOORS_EVENTS");
  constexpr int eventsAVisit = 1000;
  // Works in visits of 1000 events and rounds up: 4000 makes four visits, 1500 makes two.
  for (int left = asked ? std::stoi(asked) : 4000; left > 0; left -= eventsAVisit) {
    const TemporaryFolder saves;
    Visit run(saves.path, {.noAds = dice.below(4) == 0});
    Camera camera(run.app.stage);
    // No game is named in the options here, so it is entered by a tap, as a player would do it.
    run.driver.tap(bringIntoView(run.app, game));
    run.play(lines, dice.below(lines.size())); // So that the mauling reaches late states too.

    // An ASSERT in `expectSoundBackpack` leaves that function but not this loop, so the loop has
    // to ask for failures itself.
    for (int event = 0; event < eventsAVisit && !HasFailure(); ++event) {
      run.maul(dice);
      if (event % 100 == 0) camera.expose();
      if (const GameRoot* const root = run.app.game()) expectSoundBackpack(*root);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::Range(0, int(games.size())),
                         [](const auto& info) { return std::string(games[info.param].name); });

} // namespace
} // namespace doors
