// What every visit to the real app does, for the tests and the benchmark.
#pragma once

#include "driver.h"

namespace doors {

std::vector<std::filesystem::path> walkthroughsOf(const Game& game);
std::vector<std::string> linesOf(const std::filesystem::path& file);

/// Waits for the launcher's list and scrolls it to the game. Returns where to tap its entry.
Point bringIntoView(App& app, const Game& game);
/// As a player would, if one shows, but so quickly that no frame passes.
void closeInterstitial(Stage& stage);

} // namespace doors
