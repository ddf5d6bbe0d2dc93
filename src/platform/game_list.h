// The games that the app bundles: the one list of them, which every layer sees. Each other list
// that has a row for each game is checked against this one when the project builds, and
// docs/adding-a-game.md names them all.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

namespace doors {

struct ListedGame {
  int number;             ///< Its entry in the launcher's list.
  std::string_view name;  ///< As in `--game`, and of its folder in games/.
  std::string_view title; ///< As the player reads it; also the symbol of its root.
};

// clang-format off
inline constexpr ListedGame gameList[] = {
    {1, "vellmora", "Vellmora"},
    {2, "quorrin", "Quorrin"},
    {3, "lunmarrow", "Lunmarrow"},
    {4, "ossilby", "Ossilby"},
    {5, "hathervane", "Hathervane"},
    {6, "brisolk", "Brisolk"},
    {7, "cindleford", "Cindleford"},
    {8, "yarrowin", "Yarrowin"},
    {9, "pellinor", "Pellinor"},
    {10, "wexhollow", "Wexhollow"},
};
// clang-format on
inline constexpr int gameCount = int(std::size(gameList));

/// The movie of the game with that number, as the build names it.
inline std::string movieOf(int number) { return "Game" + std::to_string(number); }

/// Whether a table has one row for each game, in the order of the list. `game` names a row's game.
constexpr bool oneRowEach(const auto& rows, auto game) {
  return std::ranges::equal(rows, gameList, {}, game, &ListedGame::name);
}

/// Whether each row of a table is for a game of the list, none twice, in the list's order. A game
/// may have no row.
constexpr bool rowsInListOrder(const auto& rows, auto game) {
  const auto* next = std::begin(gameList);
  for (const auto& row : rows) {
    next = std::ranges::find(next, std::end(gameList), std::invoke(game, row), &ListedGame::name);
    if (next == std::end(gameList)) return false;
    ++next;
  }
  return true;
}

static_assert(
    [] {
      for (int n = 0; n < gameCount; ++n) {
        if (gameList[n].number != n + 1 || gameList[n].name.empty()) return false;
        for (int earlier = 0; earlier < n; ++earlier)
          if (gameList[earlier].name == gameList[n].name) return false;
      }
      return true;
    }(),
    "src/platform/game_list.h: number the games 1, 2, 3 and so on, and name each once");

} // namespace doors
