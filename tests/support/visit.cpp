/*
 * Finds and reads a game's walkthrough files, and works the launcher by wheel and tap until the
 * game's entry can be tapped.
 */
#include "visit.h"

#include <fstream>

namespace doors {

namespace fs = std::filesystem;

std::vector<fs::path> walkthroughsOf(const Game& game) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(TEN_DOORS_SOURCE) / "games" / game.name))
    if (const fs::path& file = entry;
        file.stem().string().starts_with("walkthrough") && file.extension() == ".txt")
      files.push_back(file);
  // The directory comes in no set order. Sorting goes by characters, so walkthrough10 precedes
  // walkthrough2.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream text(file);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

Point bringIntoView(App& app, const Game& game) {
  for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
    closeInterstitial(app.stage);
    const Clip& entry = app.launcher().find('b' + std::to_string(game.number));
    for (const auto& [button, area, at] : app.stage.targets())
      if (button == &entry) return at;
    // Until the entry exists there is nothing to scroll to, so the loop only lets frames pass,
    // within the same limit of ten seconds.
    if (entry) app.stage.wheel(app.launcher()["contentMask"].bounds().centre(), -1);
    app.stage.advance();
  }
  throw std::runtime_error("the list never shows " + std::string(game.name));
}

void closeInterstitial(Stage& stage) {
  for (const auto& [button, area, at] : stage.targets()) {
    if (button->path() != "interstitial/close") continue;
    stage.press(at);
    // Leaves at once, as the list of targets dates from before the tap.
    return stage.release(at);
  }
}

} // namespace doors
