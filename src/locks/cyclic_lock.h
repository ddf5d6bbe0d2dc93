#pragma once

#include "game_root.h"

namespace doors {

/// A row of wheels, flips or pins, each of which steps through a ring of states. The states live
/// in the store alone, so locks of one game that use the same keys show one and the same row.
class CyclicLock : public Widget {
public:
  struct Elements {
    /// Of a DigitWheelLock, a LetterWheelLock, and a SymbolFlipLock or PinLock.
    enum Kind { digits, letters, pictures };
    /// Which unset key sends the whole row to its start state; with `none`, each key only itself.
    enum class Guard { none, first, last };

    Kind kind;
    std::string_view name, key; ///< Each is followed by the element's number.
    int states;
    Guard guard = Guard::none;

    /// The state at a place of the ring, counted from 0.
    Value state(int place) const;
    /// The state that many steps further on. A value that is no state comes back as it is.
    Value stepped(const Value& value, int steps) const;
  };

  struct Opening {
    enum Move { next, toFrame2, playFrom2 };

    Move move = next;
    /// A clip of the game, or its child, after whose move the close-up closes; if empty, the lock.
    std::string_view clip, child;
    bool mayBeMissing = false;
  };

  /// When the collect sound plays.
  struct Sounds {
    bool step = false, check = false, success = false;
  };

  struct Row {
    std::string_view symbol;
    Elements elements;
    std::string_view combination; ///< One character for each element.
    std::string_view check;       ///< The button that checks; with none, every step does.
    Flag flag;
    Opening opens;
    Flag clue;            ///< Until it holds, the combination is not examined.
    bool restores = true; ///< Shows frame 2 once the flag holds.
    bool countsSecret = false;
    std::string_view success = "That worked!!"; ///< If empty, the info line stays as it is.
    std::string_view failure = "That wasn't right.";
    Sounds sounds;
    Gesture trigger = Gesture::press;
    std::string_view jolts; ///< A child that every step plays from its frame 2.

    // Elements are numbered from 1 to `size`.
    int size() const { return int(combination.size()); }
    std::string element(int n) const { return std::string(elements.name) + std::to_string(n); }
    std::string key(int n) const { return std::string(elements.key) + std::to_string(n); }
    /// The button that steps an element forward.
    std::string stepper(int n) const;
    /// The value that its key must hold.
    Value wanted(int n) const;
  };
  static Needs needs(const Row& row);

  CyclicLock(Clip& owner, const Row& row);
  void enterFrame(int frame) override;

  const Row& row;

private:
  void setDefaults();
  void show(int n);
  void step(int n, int steps);
  void check();
  void open();
};

} // namespace doors
