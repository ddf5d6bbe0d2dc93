// The real games: their walkthroughs, and the dead-end check.
#include "playground.h"
#include "solve.h"
#include "visit.h"

#include <nlohmann/json.hpp>

namespace doors {
namespace {

namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
constexpr Trial trial{.plays = 20};
#else
constexpr Trial trial;
#endif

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

  TemporaryFolder saves;
  HeadlessMachine machine{TEN_DOORS_BIN, saves.path};
  App app;
  Driver driver{app, machine};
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
