/*
 * Keeps a graph of the game that grows with the moves made: look() turns the stage's targets into
 * sights of stored spots, learn() compares the sights before and after a move to add and grade its
 * ways, and route() searches those ways for a wanted move. Looks, lessons and searches stamp the
 * spots with numbers from one rising counter, so nothing has to be cleared between them.
 */
#include "atlas.h"

#include <utility>

namespace doors {
namespace {

/// A clip's art, with the frames on which the clips around it rest.
std::size_t identityOf(const Clip& clip) {
  std::size_t hash = mixed(0, std::hash<const Art*>()(&clip.art()));
  // A playing clip counts as 0, since its frame changes by itself and would make a new spot of the
  // same button at each look.
  for (const Clip* above = &clip; above; above = above->parent())
    if (above->art().length > 0) hash = mixed(hash, above->playing() ? 0 : above->frame());
  return hash;
}

} // namespace

std::vector<Sight> Atlas::look(const Player& player, const std::vector<Stage::Target>& targets) {
  const GameRoot& root = player.root();
  const Clip& backpack = root.clip["backpack"];
  std::vector<Sight> sights;
  const auto add = [&](std::size_t identity, Clip& clip, const Stage::Target& target,
                       Handling handling, Item item = 0) {
    Spot& spot = spots_[identity];
    if (spot.place.empty()) spot = {placeOf(root), clip.path(), handling, item};
    spot.missedIn = 0;
    sights.push_back({&spot, target});
  };

  for (const Stage::Target& target : targets) {
    if (isInside(*target.button, backpack)) continue;
    const Handling handling = handlingOf(*target.button);
    // The controls of one lock share the spot of their owner, so that the lock is worked as a
    // whole.
    Clip& clip = handling == Handling::enter ? ownerOf(*target.button) : *target.button;
    if (handling != Handling::none) add(identityOf(clip), clip, target, handling);
  }
  for (int slot = 1; slot <= slotCount; ++slot)
    if (const Item item = player.itemIn(slot); item && !handheld.contains(item)) {
      // The identity takes in the item and the page on view but not the slot, so an item that
      // moves from slot 2 to slot 5 keeps its spot.
      Clip& box = root.itemBox(slot);
      if (const auto target = std::ranges::find(targets, &box, &Stage::Target::button);
          target != targets.end())
        add(mixed(identityOf(root.zooms()), item), box, *target, Handling::slot, item);
    }
  return sights;
}

int Atlas::mark(std::span<const Sight> sights) {
  ++marks_;
  for (const Sight& sight : sights) sight.spot->seenIn = marks_;
  return marks_;
}

void Atlas::learn(Move& move, std::span<const Sight> before, std::span<const Sight> after) {
  const int earlier = mark(before);
  for (const Sight& sight : after)
    if (sight.spot->seenIn != earlier && !std::ranges::count(move.ways, sight.spot, &Move::Way::to))
      move.ways.push_back({sight.spot});

  // Old ways are graded along with the new ones. One that fails is closed for this round and open
  // again in the next.
  const int now = mark(after);
  for (Move::Way& way : move.ways) {
    way.failedIn = way.to->seenIn == now ? 0 : round;
    way.to->missedIn = way.failedIn;
  }
}

std::vector<Move*> Atlas::route(const Player& player, std::span<const Sight> from,
                                const Wanted& wanted, const Rank& rank) {
  std::vector<Item> items{0};
  for (int slot = 1; slot <= slotCount; ++slot)
    if (const Item item = player.itemIn(slot)) items.push_back(item);

  // Breadth first, over moves.
  struct Step {
    Move* move;
    int after;
  };
  std::vector<Step> steps;
  const int search = ++marks_;
  const auto reach = [&](Spot& spot, int after) {
    // The first arrival at a spot wins, which in a breadth-first search is also the shortest way
    // to it.
    if (std::exchange(spot.seenIn, search) == search) return;
    if (spot.slotItem &&
        (handheld.contains(spot.slotItem) || !std::ranges::count(items, spot.slotItem)))
      return;
    // Item 0 is the bare hand and goes with every spot. With two handheld items in the backpack, a
    // useItem spot thus gives three steps, and a tap spot one.
    for (const Item item : items)
      if (!item || (spot.handling == Handling::useItem && handheld.contains(item)))
        steps.push_back({&spot.with(item), after});
  };
  for (const Sight& sight : from) reach(*sight.spot, -1);

  int goal = -1;
  // Without ranks the first wanted move scores 0 and ends the search. With ranks the search runs
  // on, and an equal score does not displace the earlier move.
  std::size_t best = SIZE_MAX;
  for (int i = 0; i < int(steps.size()) && best > 0; ++i) {
    const Move& move = *steps[i].move;
    if (move.madeIn != round && wanted(move))
      if (const std::size_t own = rank ? rank(move) : 0; own < best)
        std::tie(goal, best) = std::tie(i, own);
    for (const Move::Way& way : move.ways)
      if (way.failedIn != round) reach(*way.to, i);
  }

  std::vector<Move*> moves;
  for (int i = goal; i >= 0; i = steps[i].after) moves.insert(moves.begin(), steps[i].move);
  return moves;
}

std::set<std::string> Atlas::refusals() const {
  std::set<std::string> lines;
  for (const auto& [identity, spot] : spots_)
    if (const auto bare = spot.moves.find(0);
        bare != spot.moves.end() && bare->second.madeIn == round &&
        (spot.handling == Handling::useItem || spot.handling == Handling::enter))
      lines.insert(spot.name() + " (info line: \"" + bare->second.answer + "\")");
  return lines;
}

} // namespace doors
