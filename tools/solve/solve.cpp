#include "solve.h"

#include "app.h"
#include "play.h"

namespace doors {
namespace {

constexpr int mostDeadEnds = 3;
/// The first plays linger before they leave. So do all while something is not yet reached, and the
/// search for it goes on beyond the plays that were asked for.
constexpr int firstPlays = 4, longestSearch = 300;

} // namespace

Verdict solve(const Game& game, std::shared_ptr<const Movie> movie, Trial trial) {
  const Catalogue catalogue = gameCatalogue();
  Cartridge cartridge{game, std::move(movie), catalogue};
  Atlas atlas;
  Inspector inspector(cartridge);
  std::mt19937 seeds(trial.seed);

  Verdict verdict;
  int deadEnds = 0;
  std::string account;
  for (; deadEnds < mostDeadEnds; ++verdict.plays) {
    const bool searching = !inspector.allReached() && verdict.plays < longestSearch;
    if (!searching && verdict.plays >= trial.plays) break;
    const bool lingers = searching || verdict.plays < firstPlays;
    Play play(cartridge, atlas, inspector, seeds(), lingers);
    if (play.run()) continue;
    if (const std::string replay = play.replay();
        ++deadEnds == 1 || replay.size() < verdict.replay.size()) {
      verdict.replay = replay;
      account = play.account();
    }
  }

  verdict.faults = inspector.faults();
  if (deadEnds == 0) return verdict;
  const std::string caution =
      inspector.allReached() ? "" : " Mend this first: what no play reached may lie beyond it.";
  verdict.faults.push_back("Dead end: " + std::to_string(deadEnds) + " of " +
                           std::to_string(verdict.plays) + " plays cannot reach the end." +
                           caution + "\n  The shortest of them " + account);
  return verdict;
}

} // namespace doors
