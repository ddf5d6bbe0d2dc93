/*
 * Runs a safe's numeric keypad: the digit keys lengthen the entry in `root.numbX2`, one key
 * empties it and another tests it against the row's passcode. The constructor only registers the
 * keys; the display and captions are filled in `enterFrame`, by which time the clip's children
 * exist.
 */
#include "keypad_lock.h"

#include "locks.h"

namespace doors {
namespace {

constexpr std::string_view digits = "0123456789";

/// Each key's name with its caption.
std::map<std::string, char> captions() {
  std::map<std::string, char> keys;
  for (const char digit : digits) keys.emplace(KeypadLock::digitKey(digit), digit);
  keys.emplace(KeypadLock::clearKey, 'C');
  keys.emplace(KeypadLock::enterKey, 'E');
  return keys;
}

// Scripts keep a reference to their row, so this table has to outlive the catalogue and its clips.
constexpr KeypadLock::Row keypads[] = {
    {"numberPanelcopy3_149", "468284", {"safe1gf", 1}},             // Vellmora
    {"numberPanelcopy2_166", "2813", {"safe1gf", 1}, {"d3", true}}, // Pellinor, after the glasses
};

} // namespace

Needs KeypadLock::needs(const Row& /*row*/) {
  Needs needs{.texts = {"num"}};
  for (const auto& [key, caption] : captions()) {
    needs.buttons.push_back(key);
    needs.texts.push_back(key + "/txt");
  }
  return needs;
}

KeypadLock::KeypadLock(Clip& owner, const Row& row) : Widget(owner), row(row) {
  for (const char digit : digits)
    clip.onClick(digitKey(digit), [this, digit] { setEntry(root.numbX2 + digit); });
  clip.onClick(clearKey, [this] { setEntry(""); });
  clip.onClick(enterKey, [this] { nenterBP(); });
}

void KeypadLock::enterFrame(int /*frame*/) {
  clip.stop(); // Coming round to frame 1 again would empty the entry.
  setEntry("");
  for (const auto& [key, caption] : captions()) clip[key]["txt"].text = caption;
}

void KeypadLock::setEntry(std::string entry) { clip["num"].text = root.numbX2 = std::move(entry); }

void KeypadLock::nenterBP() {
  if (row.clue && !s.holds(row.clue)) {
    root.info = clueMissing;
  } else if (root.numbX2 != row.passcode) {
    root.info = "Wrong passcode.";
  } else {
    // The flag comes before the move, because `gotoAndStop` runs the holder's script for frame 2
    // at once and may take this keypad off the stage.
    s.set(row.flag);
    clip.holder().gotoAndStop(2);
  }
}

void addKeypadLocks(Catalogue& catalogue) { catalogue.addRows<KeypadLock>(keypads); }

} // namespace doors
