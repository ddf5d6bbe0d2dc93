// The real games: their walkthroughs, and the dead-end check.
#include "playground.h"
#include "solve.h"
#include "sweep.h"
#include "visit.h"

#include <nlohmann/json.hpp>

#include <set>

namespace doors {
namespace {

namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
constexpr Trial trial{.plays = 20};
#else
constexpr Trial trial;
#endif

/// What the sweep finds today that waits for new art, each by its game and path. Nothing else may
/// stand here, and each line goes as soon as its art is mended: a line that the sweep no longer
/// finds fails.
const std::set<std::pair<std::string_view, std::string_view>> drawnAheadOfItsArt = {
};

class RealGame : public testing::TestWithParam<int> {
protected:
  void SetUp() override { ASSERT_FALSE(walkthroughs.empty()) << name << " has no walkthrough"; }

  const Game& game = games[GetParam()];
  const std::string name{game.name};
  const std::vector<fs::path> walkthroughs = walkthroughsOf(game);
};

/// The app on empty saves.
struct FreshApp {
  explicit FreshApp(const Options& options) : app(machine, options) {}

  std::string withinReach() const {
    std::string paths;
    for (const Stage::Target& target : app.stage.targets()) paths += ' ' + target.button->path();
    return paths;
  }

  /// Stops at the first line that fails, since all after it would.
  void follow(const fs::path& walkthrough) {
    int number = 0;
    for (const std::string& line : linesOf(walkthrough)) {
      ++number;
      closeInterstitial(app.stage);
      const std::string answer = driver.answer(line);
      ASSERT_FALSE(driver.failed()) << walkthrough.string() << ':' << number << ": " << line << '\n'
                                    << answer << "\nWithin reach:" << withinReach();
    }
    EXPECT_EQ(driver.state()["label"].dump(), R"("end")") << walkthrough << " stops short";
  }

  /// Follows it frame by frame, and returns what the sweep found on the way, each with the path.
  std::vector<std::pair<std::string, std::string>> sweep(const fs::path& walkthrough) {
    Sweep sweep(app);
    std::vector<std::pair<std::string, std::string>> found;
    int number = 0;
    for (const std::string& line : linesOf(walkthrough)) {
      ++number;
      std::istringstream words(line.substr(0, line.find('#')));
      std::string command;
      int frames = 1;
      const bool waits = words >> command && command == "wait" && words >> frames;
      for (int frame = 0; frame < (waits ? frames : 1); ++frame) {
        driver.answer(waits ? "wait 1" : line);
        if (driver.failed())
          return {{"", walkthrough.filename().string() + ':' + std::to_string(number) +
                           " fails: " + line}};
        sweep.look();
        for (; reported < sweep.findings().size(); ++reported)
          found.emplace_back(sweep.findings()[reported].path,
                             std::string(app.game() ? app.game()->game.name : "") + ", " +
                                 walkthrough.filename().string() + ':' + std::to_string(number) +
                                 ", frame " + std::to_string(app.stage.now()) + ", " +
                                 sweep.findings()[reported].describe());
      }
    }
    return found;
  }

  TemporaryFolder saves;
  HeadlessMachine machine{TEN_DOORS_BIN, saves.path};
  App app;
  Driver driver{app, machine};
  std::size_t reported = 0;
};

TEST_P(RealGame, WalkthroughsPassOnTheirOwn) {
  for (const fs::path& walkthrough : walkthroughs) FreshApp({.game = name}).follow(walkthrough);
}

TEST_P(RealGame, WalkthroughsPassThroughTheLauncher) {
  for (const fs::path& walkthrough : walkthroughs) {
    FreshApp device({});
    device.driver.tap(bringIntoView(device.app, game));
    device.follow(walkthrough);
  }
}

// See docs/checking.md: what is on the screen must take the first tap on it.
TEST_P(RealGame, ShowsNothingBeforeItTakesTaps) {
  std::set<std::string> listed, seen;
  for (const auto& [game, path] : drawnAheadOfItsArt)
    if (game == name) listed.emplace(path);
  for (const fs::path& walkthrough : walkthroughs)
    for (const auto& [path, finding] : FreshApp({.game = name}).sweep(walkthrough)) {
      seen.insert(path);
      if (!listed.contains(path)) ADD_FAILURE() << finding;
    }
  for (const std::string& path : listed)
    EXPECT_TRUE(seen.contains(path)) << path << " is mended: take it off drawnAheadOfItsArt";
}

TEST_P(RealGame, HasNoDeadEnd) {
  const auto file = fs::path(TEN_DOORS_BIN) / (game.movie() + ".movie");
  const Verdict verdict = solve(game, std::make_shared<Movie>(Movie::read(file)), trial);
  std::cout << verdict.replay;
  for (const std::string& fault : verdict.faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(, RealGame, testing::Range(0, int(games.size())),
                         [](const auto& info) { return std::string(games[info.param].name); });

} // namespace
} // namespace doors
