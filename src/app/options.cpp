/*
 * Defines the command-line options and the names that `--game` takes, and checks the build's own
 * list of names against the game list.
 */
#include "app.h"

#include <CLI/CLI.hpp>

namespace doors {

// Strips one name and one space at a time, so a missing, extra or misplaced name stops the build.
static_assert(
    [] {
      std::string_view names = TEN_DOORS_GAMES;
      for (const ListedGame& game : gameList) {
        if (!names.starts_with(game.name)) return false;
        names.remove_prefix(game.name.size());
        if (!names.empty() && !names.starts_with(' ')) return false;
        names.remove_prefix(names.empty() ? 0 : 1);
      }
      return names.empty();
    }(),
    "CMakeLists.txt: GAMES names the games of src/platform/game_list.h, in its order");

std::vector<std::string> gameNames() {
  std::vector<std::string> names;
  for (const Game& game : games) names.emplace_back(game.name);
  return names;
}

void addOptions(CLI::App& commandLine, Options& options) {
  commandLine.set_version_flag("--version", "Ten Doors " TEN_DOORS_VERSION);
  commandLine
      .add_option("--saves", options.saves, "Where games are saved (default: your data folder)")
      ->type_name("DIR");
  // `transform` stores the listed spelling, so "VELLMORA" becomes "vellmora", which the exact
  // comparison in `findGame` needs.
  commandLine.add_option("--game", options.game, "Run one game on its own, without the launcher")
      ->type_name("NAME")
      ->transform(CLI::IsMember(gameNames(), CLI::ignore_case));
  commandLine.add_flag("--no-ads", options.noAds, "Run as on a device without ad support");
  // Runs after parsing, when it is known whether `--saves` was given.
  commandLine.callback([&options] {
    if (options.saves.empty()) options.saves = defaultSaves();
  });
}

} // namespace doors
