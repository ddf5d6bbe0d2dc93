// The real games: their walkthroughs, and the dead-end check.
#include "playground.h"
#include "solve.h"

#include <fstream>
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
  void SetUp() override {
    if (!exists(folder / "game.svg")) GTEST_SKIP() << name << " is not drawn yet";
  }

  std::vector<fs::path> walkthroughs() const {
    EXPECT_TRUE(exists(folder / "walkthrough.txt")) << name << " has no walkthrough.txt";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
      if (const fs::path& file = entry;
          file.stem().string().starts_with("walkthrough") && file.extension() == ".txt")
        files.push_back(file);
    return files;
  }

  const Game& game = games[GetParam()];
  const std::string name{game.name};
  const fs::path folder = fs::path(TEN_DOORS_SOURCE) / "games" / name;
};

/// The app on empty saves.
struct FreshApp {
  explicit FreshApp(const Options& options) : app(machine, options) {}

  /// Waits out the launcher's intro, scrolls its list to the game and taps it.
  void choose(const Game& game) {
    driver.wait(3 * framesPerSecond);
    closeInterstitial();
    const std::string entry = 'b' + std::to_string(game.number);
    const auto inView = [&] {
      Clip* const button = &app.launcher().find(entry);
      return std::ranges::count(app.stage.targets(), button, &Stage::Target::button) > 0;
    };
    for (int notch = 0; notch < 100 && !inView(); ++notch)
      app.stage.wheel(app.launcher()["contentMask"].bounds().centre(), -1);
    driver.tap(entry);
  }

  /// As a player would, but so quickly that no frame passes.
  void closeInterstitial() {
    for (const auto& [button, area, at] : app.stage.targets()) {
      if (button->path() != "interstitial/close") continue;
      app.stage.press(at);
      return app.stage.release(at);
    }
  }

  std::string withinReach() const {
    std::string paths;
    for (const Stage::Target& target : app.stage.targets()) paths += ' ' + target.button->path();
    return paths;
  }

  /// Stops at the first line that fails, since all after it would.
  void follow(const fs::path& walkthrough) {
    std::ifstream lines(walkthrough);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      closeInterstitial();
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
  for (const fs::path& walkthrough : walkthroughs()) FreshApp({.game = name}).follow(walkthrough);
}

TEST_P(RealGame, WalkthroughsPassThroughTheLauncher) {
  for (const fs::path& walkthrough : walkthroughs()) {
    FreshApp device({});
    device.choose(game);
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
