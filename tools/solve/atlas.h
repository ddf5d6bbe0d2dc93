#pragma once

#include "answers.h"

#include <set>
#include <span>
#include <unordered_map>

namespace doors {

struct Spot;

/// The hash of a key of the store together with a value that it once held.
using Fact = std::size_t;

/// Working one spot with one item, and what has come of that in any play.
struct Move {
  struct Way {
    Spot* to;
    int failedIn = 0; ///< The round in which the spot did not show after all.
  };

  Spot& spot;
  Item item;
  std::vector<Way> ways; ///< The spots that it has brought within reach.
  std::set<Fact> facts;  ///< What it has stored.
  bool ends = false;
  int madeIn = 0;     ///< The latest round in which it was made; 0 for never.
  std::string answer; ///< What the info line read then.
};

/// A button in one place and state: the same button on another page is another spot.
struct Spot {
  std::string place, path;
  Handling handling;
  Item slotItem = 0;
  std::map<Item, Move> moves;
  bool isExit = false;
  int missedIn = 0; ///< The round in which it was not where it once had been.
  int seenIn = 0;   ///< The latest look, or search for a route, that came upon it.

  std::string name() const { return place + ": " + path; }
  Move& with(Item item) { return moves.try_emplace(item, Move{*this, item}).first->second; }
};

/// A spot that is within reach now.
struct Sight {
  Spot* spot;
  Stage::Target target;
};

/// What the plays have learnt of a game. It only shortens their way: no play takes its word for
/// what can be done. A round is a stretch of a play in which each move is tried at most once.
class Atlas {
public:
  using Wanted = std::function<bool(const Move&)>;
  using Rank = std::function<std::size_t(const Move&)>;

  /// The spots among these targets, and the items of the backpack that may open something.
  std::vector<Sight> look(const Player& player, const std::vector<Stage::Target>& targets);
  void learn(Move& move, std::span<const Sight> before, std::span<const Sight> after);

  /// The moves that lead to a wanted one, and then that one: the one of lowest rank, or with no
  /// ranks the nearest. Empty if there is none.
  std::vector<Move*> route(const Player& player, std::span<const Sight> from, const Wanted& wanted,
                           const Rank& rank);

  /// Every item hotspot and lock that was tried in this round, with what it answered.
  std::set<std::string> refusals() const;

  int round = 1;
  std::set<Item> handheld; ///< Items whose slot just puts them into the hand.

private:
  int mark(std::span<const Sight> sights);

  std::unordered_map<std::size_t, Spot> spots_;
  int marks_ = 0;
};

inline std::size_t mixed(std::size_t hash, std::size_t more) {
  hash = (hash ^ more) * 0x9e3779b97f4a7c15;
  return hash ^ (hash >> 29);
}

} // namespace doors
