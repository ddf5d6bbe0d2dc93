/*
 * Runs a combination lock of digits, letters or pictures from one table row. Entering frame 1
 * gives unset keys their start state, as the guard allows, and shows a solved lock as open. A step
 * writes the new state to the store, draws it from there and, if the lock has no check button,
 * compares the row with the combination at once. On success the flag is set before `open` moves
 * the lock itself or another clip.
 */
#include "cyclic_lock.h"

#include "locks.h"

namespace doors {
namespace {

using Elements = CyclicLock::Elements;

std::string downArrow(int n) { return "downA" + std::to_string(n); }

/// The text field inside a wheel.
std::string fieldOf(const Elements& wheels) {
  // Pictures have no text field; the callers ask for the other two kinds only.
  return wheels.kind == Elements::letters ? "letter" : "numb";
}

} // namespace

// Place 0 is `A` for letters, 0 for digits and 1 for pictures, whose state doubles as a frame
// number, and frames count from 1.
Value Elements::state(int place) const {
  if (kind == letters) return std::string{char('A' + place)};
  return kind == digits ? place : place + 1;
}

Value Elements::stepped(const Value& value, int steps) const {
  // Adding `states` before the remainder keeps a step back from going negative: with 26 letters,
  // `A` stepped by -1 gives (0 - 1 + 26) % 26 = 25, which is `Z`.
  for (int place = 0; place < states; ++place)
    if (value == state(place)) return state((place + steps + states) % states);
  return value;
}

std::string CyclicLock::Row::stepper(int n) const {
  return elements.kind == Elements::letters ? "upA" + std::to_string(n) : element(n);
}

// The type must match that of `state`, because `check` compares the two values: the character 7
// becomes the number 7, while a letter stays a string. With one character for each element, a
// wanted number cannot go above 9.
Value CyclicLock::Row::wanted(int n) const {
  const char sign = combination[n - 1];
  if (elements.kind == Elements::letters) return std::string{sign};
  return sign - '0';
}

Needs CyclicLock::needs(const Row& row) {
  const Opening& opens = row.opens;
  // The `||` binds tighter than the `?`: frame 2 is needed if a solved lock is shown again, or if
  // the lock itself is what opens.
  Needs needs{.frames = row.restores || opens.clip.empty() ? 2 : 1};
  for (int n = 1; n <= row.size(); ++n) {
    needs.buttons.push_back(row.stepper(n));
    if (row.elements.kind == Elements::letters) needs.buttons.push_back(downArrow(n));
    if (row.elements.kind == Elements::pictures)
      needs.clips.push_back(row.element(n) + ':' + std::to_string(row.elements.states));
    else needs.texts.push_back(row.element(n) + '/' + fieldOf(row.elements));
  }
  if (!row.check.empty()) needs.buttons.emplace_back(row.check);
  if (!row.jolts.empty()) needs.clips.push_back(std::string(row.jolts) + ":2");
  if (!opens.clip.empty() && !opens.mayBeMissing) {
    const std::string child = opens.child.empty() ? "" : '/' + std::string(opens.child);
    needs.clips.push_back('/' + std::string(opens.clip) + child + ":2");
  }
  return needs;
}

CyclicLock::CyclicLock(Clip& owner, const Row& row) : Widget(owner), row(row) {
  // `n` is captured by value, so each button keeps its own number once the loop is over.
  for (int n = 1; n <= row.size(); ++n) {
    clip.on(row.trigger, row.stepper(n), [this, n] { step(n, 1); });
    if (row.elements.kind == Elements::letters)
      clip.on(row.trigger, downArrow(n), [this, n] { step(n, -1); });
  }
  if (!row.check.empty()) clip.on(row.trigger, row.check, [this] { check(); });
}

void CyclicLock::enterFrame(int frame) {
  if (frame == 1) {
    setDefaults();
    restore(row.restores && s.holds(row.flag), 2);
  }
  // The open frame may bring elements of its own.
  for (int n = 1; n <= row.size(); ++n) show(n);
}

void CyclicLock::setDefaults() {
  using enum Elements::Guard;
  const auto guard = row.elements.guard;
  // With a guard, one key speaks for the row: given four elements and `last`, an unset key 4
  // resets all four, while a set key 4 leaves even an unset key 2 alone. It is read before the
  // loop, since writing key 1 would change the answer for `first`.
  const bool resetAll = guard != none && !s.has(row.key(guard == first ? 1 : row.size()));
  for (int n = 1; n <= row.size(); ++n)
    if (guard == none ? !s.has(row.key(n)) : resetAll) s.set(row.key(n), row.elements.state(0));
}

void CyclicLock::show(int n) {
  Clip& element = clip[row.element(n)];
  const std::string key = row.key(n);
  // For pictures the stored number is the frame itself; for text, an unset key leaves the field as
  // drawn.
  if (row.elements.kind == Elements::pictures) element.gotoAndStop(s.number(key));
  else if (s.has(key)) element[fieldOf(row.elements)].text = toText(s.get(key));
}

void CyclicLock::step(int n, int steps) {
  if (row.sounds.step) root.clickSound();
  s.set(row.key(n), row.elements.stepped(s.get(row.key(n)), steps));
  show(n);
  if (!row.jolts.empty()) clip[row.jolts].gotoAndPlay(2);
  // Comes after the state is stored, because `check` reads the store.
  if (row.check.empty()) check();
}

void CyclicLock::check() {
  if (row.sounds.check) root.clickSound();
  // Without the clue even the right combination is turned away, and with a message other than the
  // failure text.
  if (row.clue && !s.holds(row.clue)) {
    root.info = clueMissing;
    return;
  }
  for (int n = 1; n <= row.size(); ++n)
    if (s.get(row.key(n)) != row.wanted(n)) {
      root.info = row.failure;
      return;
    }

  if (row.sounds.success) root.clickSound();
  s.set(row.flag);
  if (row.countsSecret) s.increment(keys::secrets);
  if (!row.success.empty()) root.info = row.success;
  open();
}

void CyclicLock::open() {
  const Opening& opens = row.opens;
  // With no clip named, the lock itself moves and the close-up is not left.
  Clip& outer = opens.clip.empty() ? clip : root.named(opens.clip);
  Clip& door = opens.child.empty() ? outer : outer[opens.child];
  switch (opens.move) {
  case Opening::next: door.nextFrame(); break;
  case Opening::toFrame2: door.gotoAndStop(2); break;
  case Opening::playFrom2: door.gotoAndPlay(2); break;
  }
  if (!opens.clip.empty()) root.leaveCloseUp(clip);
}

} // namespace doors
