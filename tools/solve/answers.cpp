/*
 * Decides how a button wants to be handled, and works out the taps that solve the puzzle it
 * belongs to. handlingOf sorts buttons by the symbol and script of their owner; for those it marks
 * as enter, enterAnswer builds the keystrokes from the lock's row or the present state and has the
 * player tap them.
 */
#include "answers.h"

#include "cyclic_lock.h"
#include "inventory.h"
#include "keypad_lock.h"
#include "puzzles.h"

namespace doors {
namespace {

struct Keystroke {
  std::string child;
  int times = 1;
};
using Answer = std::vector<Keystroke>;

Answer answerOf(const CyclicLock::Row& lock, const SaveStore& s) {
  Answer answer;
  // Tries each step count until the present value would become the wanted one. Places that are
  // already right add nothing.
  for (int n = 1; n <= lock.size(); ++n)
    for (int steps = 1; steps < lock.elements.states; ++steps)
      if (s.get(lock.key(n)) != lock.wanted(n) &&
          lock.elements.stepped(s.get(lock.key(n)), steps) == lock.wanted(n))
        answer.push_back({lock.stepper(n), steps});
  // The check button comes last, after all places are set. Without one, a lock that already stands
  // right still gets taps, one for each state, so the answer is never empty.
  if (!lock.check.empty()) answer.push_back({std::string(lock.check)});
  else if (answer.empty()) answer.push_back({lock.stepper(1), lock.elements.states});
  return answer;
}

Answer answerOf(const KeypadLock::Row& lock) {
  // Clearing first keeps earlier digits out of the entry: passcode 12 becomes clear, 1, 2, enter.
  Answer answer{{std::string(KeypadLock::clearKey)}};
  for (const char digit : lock.passcode) answer.push_back({KeypadLock::digitKey(digit)});
  answer.push_back({std::string(KeypadLock::enterKey)});
  return answer;
}

Answer answerOfTiles(const GameRoot& root) {
  constexpr int upright = TilePuzzle::upright;
  Answer answer;
  for (int i = 0; i < TilePuzzle::tileCount; ++i)
    if (root.puzzlePiece[i] != upright)
      answer.push_back({TilePuzzle::tileName(i), upright - root.puzzlePiece[i]});
  return answer.empty() ? Answer{{TilePuzzle::tileName(0), upright}} : answer;
}

Catalogue catalogueOf(std::initializer_list<void (*)(Catalogue&)> families) {
  Catalogue catalogue;
  for (const auto add : families) add(catalogue);
  return catalogue;
}

} // namespace

Handling handlingOf(Clip& button) {
  static const Catalogue controls = catalogueOf({addFrame, addBackpack});
  static const Catalogue hotspots = catalogueOf({addHotspots});
  Clip& owner = ownerOf(button);
  const std::string& symbol = owner.art().symbol;

  if (!button.answered() || controls.has(symbol)) return Handling::none;
  if (owner.script<CyclicLock>() || owner.script<KeypadLock>() || owner.script<TilePuzzle>())
    return Handling::enter;
  if (owner.script<JawDrag>()) return Handling::pullDown;
  // Keys named "btn" are tapped even where the owner's symbol is a hotspot.
  const bool isSequenceKey = button.name() == "btn";
  return hotspots.has(symbol) && !isSequenceKey ? Handling::useItem : Handling::tap;
}

void enterAnswer(Player& player, Clip& control) {
  // Shared ownership keeps the puzzle, and the scripts pointed to below, alive while the taps run.
  const auto puzzle = ownerOf(control).shared_from_this();
  const auto* const lock = puzzle->script<CyclicLock>();
  const auto* const keypad = puzzle->script<KeypadLock>();
  const Answer answer = lock     ? answerOf(lock->row, player.root().s)
                        : keypad ? answerOf(keypad->row)
                                 : answerOfTiles(player.root());
  for (const auto& [child, times] : answer)
    if (!player.tap((*puzzle)[child], times)) return;
}

} // namespace doors
