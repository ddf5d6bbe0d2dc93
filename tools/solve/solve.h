// The dead-end check: many random plays of one game, each of which must reach its end.
#pragma once

#include "game_root.h"

namespace doors {

struct Trial {
  int plays = 300;
  unsigned seed = 1;
};

struct Verdict {
  int plays = 0;
  std::vector<std::string> faults; ///< Each says what is wrong and where.
  std::string replay;              ///< A shell script that drives into the dead end, if any.
};

/// It stops after a few dead ends, and tells of the shortest.
Verdict solve(const Game& game, std::shared_ptr<const Movie> movie, Trial trial = {});

} // namespace doors
