#include "flag_view.h"
#include "scene.h"

namespace doors {

Needs FlagView::needs(const Row& row) {
  if (row.stopFrame == 0) return {.frames = 2};
  return {.frames = row.stopFrame, .labels = {"end"}};
}

void FlagView::enterFrame(int frame) {
  if (frame == 1) {
    const bool done = s.holds(row_.flag) && !(row_.unless && s.holds(row_.unless));
    row_.stopFrame > 0 ? restore(done, "end") : restore(done, 2);
  }
  if (frame == 2 && row_.recordsItself) s.set(row_.flag);
  if (frame == 2 && !row_.bossSays.empty()) root.speak(row_.bossSays, "boss");
  if (frame == row_.stopFrame) clip.stop();
}

namespace {

/// Vellmora's count of secrets, shown as a frame number.
struct SecretsCounter : Widget {
  using Widget::Widget;

  void enterFrame(int frame) override {
    if (frame == 1) clip.gotoAndStop(s.number(keys::secrets));
  }
};

/// Keeps a thing in a room looking as it does in its close-up: frame 2 as soon as its key is set.
/// It only shows, so nothing that the player needs may stand inside it.
struct Echo : Widget {
  Echo(Clip& owner, std::string key, int least)
      : Widget(owner), key(std::move(key)), least(least) {}

  void enterFrame(int /*frame*/) override { settle(); }
  void settle() override {
    const int frame = s.number(key) >= least ? 2 : 1;
    restore(clip.frame() != frame, frame);
  }

  const std::string key;
  const int least;
};

/// The flags of locks and puzzles that open only inside their close-ups, and of a message that is
/// read where it stands.
constexpr std::string_view echoedFlags[] = {
    "abox",    "arcaded", "bag",     "bclue",      "blubox651", "bookReds", "bplock",
    "drawer1", "fc1",     "filecab", "gate1",      "goldbox34", "lock5",    "LOKER3",
    "marbs",   "obox",    "pbox5",   "redToolBox", "safe1",     "safe1gf",  "wolf"};

void addEchoes(Catalogue& catalogue) {
  const Needs needs{.frames = 2};
  for (const std::string_view flag : echoedFlags)
    catalogue.add<Echo>("opened." + std::string(flag), needs, std::string(flag), 1);
  for (int n = 1; n <= 19; ++n) {
    const std::string id = "itm" + std::to_string(n);
    catalogue.add<Echo>("taken." + id, needs, id, 1);
    catalogue.add<Echo>("used." + id, needs, id, 2);
  }
}

constexpr FlagView::Row views[] = {
    {.symbol = "bagUnlockMc_175", .flag = {"bag", 1}, .recordsItself = true},
    {"safe1mCcopy3_148", {"safe1gf", 1}},   // holds a keypad
    {"cooler_349", {"cooler", 2}},          // Quorrin
    {"lunmarrow.missionSign", missionRead}, // the map's three signs
    {"Symbol165copy2_149", {"docks", 1}},
    {"Symbol165copy_146", {"grocery", 1}},
    {"Tween127_87", {"itm3", 2}}, // the dog at home
    {"lunmarrow.characterView", {"vickyHere", 1}},
    {.symbol = "winMc_362",
     .flag = {"itm3", 2},
     .bossSays = "Tobbel Fennick you solved the case! Great job! "
                 "We think Señor Squid is behind all of the recent thefts."},
    {"brisolk.coolerView", {"chestLock1", 1}},
    {"eBox_474", {"ebox", 1}},             // Brisolk's electric box
    {"treasureBoxMc1_459", {"chest1", 1}}, // Cindleford
    {"gateLiftcopy2_297", {"gate1", 2}},   // Yarrowin's lifting gate
    {"trunk_326", {"trunk1", 2}},          // Yarrowin
    {"upArrowcopy8_305", {"gate1", 2}},    // holds the arrow behind that gate
    {"findKey1_283", {"showkey1", true}},  // Pellinor's key hint
    {"pellinor.kidView", {"talk2peter", 2}},
    {.symbol = "picture1copy5_379", .flag = {"pictureFramed", 2}, .stopFrame = 15},
    {"upArrowcopy6_328", {"itm8", 2}}, // holds the arrow that the librarian tells of
    {.symbol = "pellinor.characterView", .flag = {"vicky", 1}, .unless = {"vickyHome", 1}},
    {.symbol = "winMc_285",
     .flag = {"itm3", 2},
     .bossSays = "Tobbel Fennick you solved the case! Great job!"},
};

} // namespace

void addFlagViews(Catalogue& catalogue) {
  catalogue.add<SecretsCounter>("Symbol183_293", {.frames = 8});
  catalogue.addRows<FlagView>(views);
  addEchoes(catalogue);
}

} // namespace doors
