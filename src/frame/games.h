#pragma once

#include "game_list.h"

#include <array>

namespace doors {

/// All in which one game's root differs from another's.
struct Game {
  // A row names its game, and takes the number and the title from the game list.
  int number = 0;
  std::string_view name;   ///< As in `--game`, and of its folder.
  std::string_view symbol; ///< Of its root; also its title.

  std::string_view startRoom;
  /// For each of the rooms "a" to "p": where up, left, right and down lead.
  std::array<std::string_view, 16> moves;
  /// Clips of its art that locks and puzzles move by name.
  std::array<std::string_view, 4> namedClips;
  int slotKeys = 20;
  bool countsSecrets = false;
  std::string_view startingItem, startingItemName;
  /// Has a speech bubble, and a percent text on its load screen.
  bool detective = false;
  /// The frame of an extra place that, once left, resumes in room "b".
  int placeThatSavesRoomB = 0;

  std::string movie() const { return movieOf(number); }
};

/// In the order of the game list.
extern const std::array<Game, gameCount> games;

/// Null if there is no game of that name.
const Game* findGame(std::string_view name);

} // namespace doors
