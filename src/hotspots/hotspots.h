// What the player acts on in a room or close-up. Each of these keeps its state in the game's store
// and rebuilds its look from there whenever it is shown.
#pragma once

#include "game_root.h"

namespace doors {

/// The item hotspots of all ten games, whose tables are the files named after the games.
void addItemHotspots(Catalogue& catalogue);
void addExits(Catalogue& catalogue);
void addProps(Catalogue& catalogue);
void addItemChangers(Catalogue& catalogue);
void addSockets(Catalogue& catalogue);
void addCollectors(Catalogue& catalogue);
void addPuzzles(Catalogue& catalogue);

inline void addHotspots(Catalogue& catalogue) {
  for (const auto add : {addItemHotspots, addExits, addProps, addItemChangers, addSockets,
                         addCollectors, addPuzzles})
    add(catalogue);
}

/// The flag that an item's key holds once the item is used up.
constexpr Flag used(std::string_view item) { return {item, 2}; }

inline bool inHand(const SaveStore& s, std::string_view item) {
  return s.text(keys::handy) == item;
}

} // namespace doors
