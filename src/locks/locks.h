// The combination locks. Nothing calls into one: it runs when it is shown, and what it achieves
// leaves through its flag, the info line and the clip that it opens.
#pragma once

#include "game_root.h"

namespace doors {

inline constexpr std::string_view clueMissing = "You haven't found the clue for this yet.";

void addCyclicLocks(Catalogue& catalogue);
void addKeypadLocks(Catalogue& catalogue);

inline void addLocks(Catalogue& catalogue) {
  for (const auto add : {addCyclicLocks, addKeypadLocks}) add(catalogue);
}

} // namespace doors
