// Measures the app in a real window. `bench/run` gives it a display.
#include "device.h"
#include "playground.h"
#include "visit.h"
#include "window.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <thread>

using namespace doors;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// Calls the work once and returns the wall time it took. The clock is a steady one, so a change of
// the system time cannot bend a result.
double millisecondsOf(const auto& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Measurements, each with what was measured.
struct Samples : std::multimap<double, std::string> {
  // Picks by rank from the sorted keys and rounds down: of 9 samples, .5 gives index 4 and 1 the
  // largest; of 200, .99 gives index 197. There must be at least one sample, since `size() - 1` is
  // unsigned and would wrap around.
  const value_type& at(double share) const {
    return *std::next(begin(), long(share * (size() - 1)));
  }
};

// Set by `report` as soon as one value is over its reach, and never reset; `main` turns it into
// the exit status.
bool missed = false;

// A reach of 0 means that there is no limit: the value is printed without a verdict and cannot set
// `missed`. A value equal to its reach is still within it.
void report(const std::string& what, double value, const char* unit, double reach,
            const std::string& note = {}) {
  missed |= reach > 0 && value > reach;
  std::cout << std::left << std::setw(48) << what << std::right << std::setw(7) << std::fixed
            << std::setprecision(1) << value << ' ' << std::left << std::setw(3) << unit;
  if (reach > 0) std::cout << (value > reach ? " MISSES " : " within ") << reach;
  std::cout << (note.empty() ? "" : "  (" + note + ')') << std::endl;
}

// The second number in statm counts resident pages, hence the page size. Megabytes are of a
// million bytes here.
double residentMegabytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return double(resident * getpagesize()) / 1e6;
}

/// Whether Xvfb's screen, which it keeps in a file, shows anything in its lower half.
bool showsPicture(const std::string& screenFile) {
  std::ifstream screen(screenFile, std::ios::binary);
  std::uint32_t pixel = 0;
  // One pixel stands for the picture. It is found from the file's end, so the length of the header
  // does not matter: 1280 * 200 + 100 pixels of 4 bytes are 1,024,400 bytes back.
  screen.seekg(-4 * (1280 * 200 + 100), std::ios::end).read(reinterpret_cast<char*>(&pixel), 4);
  // Only the three colour bytes count. If the read failed, the pixel is still 0 and the screen
  // passes for black.
  return (pixel & 0xffffff) != 0;
}

// Times nine starts, each from just before the fork until the pixel lights up. A round begins only
// when the screen is black again, or the last picture would end the new measurement at once.
void measureStart(const std::string& screenFile) {
  Samples starts;
  for (int round = 0; round < 9; ++round) {
    const TemporaryFolder saves;
    // Built before the fork, because a child of `vfork` borrows its parent's memory and may do
    // little more than call exec or `_exit`.
    const std::string program = programFolder() / "tendoors";
    while (showsPicture(screenFile)) std::this_thread::sleep_for(10ms);
    pid_t child = 0;
    starts.emplace(
        millisecondsOf([&] {
          if ((child = vfork()) == 0)
            _exit(execl(program.c_str(), "tendoors", "--saves", saves.path.c_str(), nullptr));
          // `waitpid` gives 0 while the child runs, so the loop also ends if the program quits
          // without showing a picture.
          while (!showsPicture(screenFile) && waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(1ms);
        }),
        "");
    kill(child, SIGTERM);
    // Waits for the program to be gone, so that two rounds never overlap.
    waitpid(child, nullptr, 0);
  }
  report("process start to first picture, median", starts.at(.5).first, "ms", 250);
}

// Plays the games inside this process, on one app and one window that the three measurements
// share. Each of them leaves its last game through `goHome`, because `enter` starts from the
// launcher.
class Player {
public:
  // Memory is sampled after every line of a walkthrough, but only taps and releases are timed for
  // the report.
  void measureWalkthroughs() {
    Samples within, into, memory, load;
    for (const Game& game : games)
      for (const auto& walkthrough : walkthroughsOf(game)) {
        load.emplace(enter(game), game.name);
        for (const std::string& line : linesOf(walkthrough)) {
          // Done and drawn before the clock starts, so that neither counts towards the line's
          // time.
          closeInterstitial(app_.stage);
          window_.show(app_.stage);
          // Compared with the place after the line: if the root or the close-up changed its frame,
          // the tap counts as one into a room or close-up.
          const std::string from = place();
          const double time = millisecondsOf([&] { carryOut(line); });
          memory.emplace(residentMegabytes(), place());
          if (line.starts_with("tap") || line.starts_with("release"))
            (place() == from ? within : into).emplace(time, place() + ": " + line);
        }
        goHome();
      }
    report("list entry to load screen, slowest", load.at(1).first, "ms", 100, load.at(1).second);
    reportTaps("tap within a room", within, 16.7);
    reportTaps("tap into a room or close-up", into, 33);
    report("resident memory, highest", memory.at(1).first, "MB", 100, memory.at(1).second);
  }

  void measureStanding() {
    Samples busy;
    for (const Game& game : games) {
      enter(game);
      app_.game()->clip.gotoAndStop("run");
      for (char room = 'a'; room <= 'p'; ++room) {
        if (!app_.game()->clip.hasLabel({&room, 1})) continue;
        app_.game()->clip.gotoAndStop({&room, 1});
        pass(framesPerSecond);
        // The milliseconds spent on one second's frames, divided by 10, are a percentage of that
        // second: 120 ms are 12 %.
        busy.emplace(millisecondsOf([&] { pass(framesPerSecond); }) / 10, place());
      }
      goHome();
    }

    enter(games[0]);
    app_.game()->clip.gotoAndStop("run");
    closeInterstitial(app_.stage);
    pass(framesPerSecond);
    // Counts the processor time of the whole process, while `time` below is wall time; their ratio
    // is the load.
    const std::clock_t start = std::clock();
    const double time = millisecondsOf([&] {
      for (const auto end = Clock::now() + 10s; Clock::now() < end;) window_.turn(app_.stage);
    });
    // Seconds over milliseconds, so 1e5 makes it per cent: 0.05 s of processor time in 10,000 ms
    // is 0.5 %.
    report("CPU in a still room", double(std::clock() - start) / CLOCKS_PER_SEC / time * 1e5, "%",
           1, place());
    report("drawing in the liveliest room", busy.at(1).first, "%", 0, busy.at(1).second);
    goHome();
  }

  void measureGrowth() {
    const auto afterLoads = [&](int count) {
      for (int load = 0; load < count; ++load) {
        enter(games[load % games.size()]);
        app_.game()->clip.gotoAndStop("run");
        pass(1);
        goHome();
      }
      return residentMegabytes();
    };
    // The first 20 loads take each game twice, so that what is set up only once is already in
    // `before` and does not count as growth.
    const double before = afterLoads(20);
    report("growth over 200 game loads", afterLoads(200) - before, "MB", 1);
  }

private:
  // Only the 99th percentile has a limit; the median and the slowest tap are printed for
  // information.
  static void reportTaps(const std::string& what, const Samples& taps, double reach) {
    report(what + ", median of " + std::to_string(taps.size()), taps.at(.5).first, "ms", 0);
    report(what + ", 99th percentile", taps.at(.99).first, "ms", reach, taps.at(.99).second);
    report(what + ", slowest", taps.at(1).first, "ms", 0, taps.at(1).second);
  }

  // Needs a running game. In room "a" of the first game with no close-up open it gives "vellmora
  // 8+1".
  std::string place() const {
    const GameRoot& root = *app_.game();
    return std::string(root.game.name) + ' ' + std::to_string(root.clip.frame()) + '+' +
           std::to_string(root.zooms().frame());
  }

  // Advances and draws without waiting in between, so a second's frames take only as long as their
  // work.
  void pass(int frames) {
    for (; frames > 0; --frames) {
      app_.stage.advance();
      window_.show(app_.stage);
    }
  }

  // "wait 12" passes 12 frames, each drawn; any other line goes to the driver and is drawn once.
  void carryOut(const std::string& line) {
    if (line.starts_with("wait ")) return pass(std::stoi(line.substr(5)));
    driver_.run(line);
    window_.show(app_.stage);
  }

  // The entry is brought into view and drawn first, so the result covers just the tap and the
  // redraw after it.
  double enter(const Game& game) {
    const Point entry = bringIntoView(app_, game);
    window_.show(app_.stage);
    return millisecondsOf([&] {
      driver_.tap(entry);
      window_.show(app_.stage);
    });
  }

  void goHome() {
    closeInterstitial(app_.stage);
    carryOut("tap home");
    pass(framesPerSecond / 2); // No player is in the next game sooner.
  }

  // The order of these members matters: the device takes the path of the saves, the app takes the
  // device, and the driver takes the app.
  TemporaryFolder saves_;
  Window window_{"Ten Doors", programFolder()};
  Device device_{programFolder(), saves_.path};
  App app_{device_, {}};
  HeadlessMachine unheard_{{}, {}};
  Driver driver_{app_, unheard_};
};

} // namespace

// Takes the path of Xvfb's screen file. Exits with 0 if all is within reach, 1 if something missed
// it, and 2 if an exception ended the run.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("start it through bench/run");
  // Comes before the `Player`, whose own window on the same screen would be taken for the started
  // program's picture.
  measureStart(argv[1]);

  Player player;
  player.measureWalkthroughs();
  player.measureStanding();
  player.measureGrowth();

  std::uintmax_t bytes = 0;
  for (const Game& game : games) bytes += file_size(programFolder() / (game.movie() + ".movie"));
  report("the ten movies together", double(bytes) / 1e6, "MB", 40);
  return missed ? 1 : 0;
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 2;
}
