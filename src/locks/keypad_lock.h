#pragma once

#include "game_root.h"

namespace doors {

/// The keypad on a safe, which is the clip that holds it. Only its success is saved.
class KeypadLock : public Widget {
public:
  struct Row {
    std::string_view symbol, passcode;
    Flag flag;
    Flag clue; ///< Until it holds, the entry is not examined.
  };
  static Needs needs(const Row& row);

  static std::string digitKey(char digit) { return {'n', digit}; }
  static constexpr std::string_view clearKey = "nc", enterKey = "nenter";

  KeypadLock(Clip& owner, const Row& row);
  void enterFrame(int frame) override;

  const Row& row;

private:
  void setEntry(std::string entry);
  void nenterBP();
};

} // namespace doors
