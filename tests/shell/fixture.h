#pragma once

#include "launcher.h"
#include "playground.h"

#include <nlohmann/json.hpp>

namespace doors {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// The app's machine, with the baked shell, sketches of games 1 and 3, and no movie for game 2.
struct ShellMachine : TestMachine {
  explicit ShellMachine(std::filesystem::path saves = {}) : TestMachine(TEN_DOORS_BIN, saves) {
    for (const char* name : {"vellmora", "lunmarrow"}) {
      Art game = Playground::sketchGame(*findGame(name), {});
      // Sketched buttons begin at the top left, where the home button would hide them.
      game.tween.keys = {{.pose = {.y = 200}}};
      add(findGame(name)->movie(), game);
    }
  }

  std::shared_ptr<const Movie> readMovie(const std::string& name) override {
    if (name == missing) throw std::runtime_error("it is not there");
    return TestMachine::readMovie(name);
  }

  /// What left the app since the last call, but for the ad clock's silences.
  Lines news() {
    std::erase(events, "silence");
    return std::exchange(events, {});
  }

  std::string missing = "Game2";
};

/// The whole app, played by taps.
struct Session {
  explicit Session(ShellMachine& machine, Options options = {.noAds = true})
      : app(machine, options), driver(app, machine) {}

  void tap(std::string_view path) { driver.tap(path); }
  void wait(int frames) { driver.wait(frames); }
  void run(const Lines& script) {
    for (const std::string& line : script) driver.run(line);
  }
  void skipIntro() { wait(151); }
  /// From the list to the press on the game's play button.
  void startGame(int number) {
    app.stage.wheel({800, 200}, float(1 - number) * 3);
    tap('b' + std::to_string(number));
    wait(120);
    tap("playMc/btn1");
  }

  Clip& launcher() const { return app.launcher(); }
  Clip& overlay() const { return launcher()["loader"]; }
  std::string number() const { return launcher()["level_mc"]["level_txt"].text; }

  App app;
  Driver driver;
};

} // namespace doors
