#pragma once

#include "atlas.h"
#include "inspector.h"

#include <random>

namespace doors {

/// One seeded play from empty saves. It first wanders, and then makes for the end.
class Play {
public:
  /// A play that `lingers` takes no known way out until it has tried everything else.
  Play(Cartridge& cartridge, Atlas& atlas, Inspector& inspector, unsigned seed, bool lingers);

  /// False if it came to a dead end.
  bool run();

  /// Where it "is stuck", and how it came there.
  std::string account();
  std::string replay() const;

private:
  bool pursue(const Atlas::Wanted& wanted);
  bool isPromising(const Move& move) const;
  std::size_t fancy(const Move& move);
  bool make(Move& move);
  const Sight* sightOf(const Spot& spot) const;
  void rest();
  void look();
  std::vector<Fact> news();

  void stroll(int taps);
  void interrupt();
  void moveAnItem();
  int below(int limit) { return int(chance_() % unsigned(limit)); }
  bool oneIn(int odds) { return below(odds) == 0; }

  Player player_;
  Atlas& atlas_;
  Inspector& inspector_;
  std::mt19937 chance_;
  unsigned seed_;
  bool lingers_, hoards_;
  int whims_; ///< How many more goals it picks at random, with mischief on the way.

  std::vector<Sight> sights_;
  std::unordered_set<Fact> facts_;
  bool gotOn_ = false; ///< This round has stored something new.
  std::vector<std::string> story_;
  /// For each view since the latest news, how long the script was when it first showed.
  std::unordered_map<std::size_t, std::size_t> firstShown_;
  std::size_t stuckSince_ = std::string::npos;
};

} // namespace doors
