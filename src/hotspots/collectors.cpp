// Things that take a set of items, one a tap and in any order.
#include "hotspots.h"

#include <span>

namespace doors {
namespace {

struct Piece {
  std::string_view item, picture;
};
using Pieces = std::span<const Piece>;

bool allGiven(const SaveStore& s, Pieces pieces) {
  return std::ranges::all_of(pieces, [&](auto& piece) { return s.holds(used(piece.item)); });
}

constexpr Flag raccoonFed{"corns", 2};
constexpr int fullFrame = 71; ///< Of a raccoon's eating clip.

/// Shows each piece's picture once it is given, and frame 2 once all are.
struct ItemCollector : Widget {
  struct Row {
    std::string_view symbol;
    Pieces pieces;
    Flag complete;
    bool silent = false;
    /// A raccoon. Its pictures show what it still wants, and its clip `coon` eats each piece and
    /// completes it. On later visits it has gone on to frame 3.
    bool eats = false;
    std::string_view placed, completed, refusal;
  };
  static Needs needs(const Row& row) {
    Needs needs{.frames = row.eats ? 3 : 2, .buttons = {"hit"}};
    for (const Piece& piece : row.pieces) needs.clips.emplace_back(piece.picture);
    if (row.eats) needs.clips.push_back("coon:" + std::to_string(fullFrame));
    return needs;
  }

  ItemCollector(Clip& owner, const Row& row) : Widget(owner), row(row) {
    clip.onClick("hit", [this, &row] {
      if (!row.silent) root.clickSound();
      const auto held = std::ranges::find(row.pieces, s.text(keys::handy), &Piece::item);
      if (held != row.pieces.end()) take(*held);
      else root.info = row.refusal;
    });
  }

  void enterFrame(int frame) override {
    if (frame != 1) return;
    if (row.eats && allGiven(s, row.pieces)) s.set(row.complete); // Left while it was eating.
    restore(s.holds(row.complete), row.eats ? 3 : 2);
    showPieces();
  }

  void showPieces() {
    for (const Piece& piece : row.pieces)
      clip[piece.picture].visible = s.holds(used(piece.item)) != row.eats;
  }

  void take(const Piece& piece) {
    s.set(used(piece.item));
    showPieces();
    root.clearhand();
    if (!row.placed.empty()) root.info = row.placed;
    if (row.eats) return clip["coon"].play();
    if (!allGiven(s, row.pieces)) return;
    s.set(row.complete);
    if (!row.completed.empty()) root.info = row.completed;
    clip.nextFrame();
  }

  const Row& row;
};

constexpr Piece apePieces[] = {{"itm8", "itm8"}, {"itm9", "itm9"}, {"itm10", "itm10"}};
constexpr Piece books[] = {{"itm8", "i8"}, {"itm9", "i9"}, {"itm10", "i10"}};
constexpr Piece oneAcorn[] = {{"itm14", "pop"}};
constexpr Piece threeAcorns[] = {{"itm6", "itm6"}, {"itm7", "itm7"}, {"itm8", "itm8"}};

constexpr ItemCollector::Row collectors[] = {
    {.symbol = "littleBox2copy4_220", // Quorrin's ape
     .pieces = apePieces,
     .complete = {"ape", 2},
     .completed = "You placed the gem into the slot.",
     .refusal = "Something must go here. "},
    {.symbol = "booksSet_265", // Wexhollow's shelf
     .pieces = books,
     .complete = {"booksSet", 2},
     .placed = "You placed the book on the shelf.",
     .refusal = "There are books missing."},
    {.symbol = "racoonGiveNuts_247", // Ossilby
     .pieces = oneAcorn,
     .complete = raccoonFed,
     .eats = true,
     .placed = "You gave the raccoon the acorn.",
     .refusal = "Maybe the raccoon will move if you feed it? "},
    {.symbol = "racoonGiveNuts_379", // Brisolk
     .pieces = threeAcorns,
     .complete = raccoonFed,
     .silent = true,
     .eats = true,
     .placed = "You gave the racoon the acorn.",
     .refusal = "The racoon would like some tasty acorns to snack on. "},
};

/// A raccoon's `coon`: it plays once for each acorn, and the last meal moves the raccoon on.
struct FeedingClip : Widget {
  struct Row {
    std::string_view symbol;
    Pieces waitsFor;
    std::string_view full;
  };
  static Needs needs(const Row& /*row*/) { return {.frames = fullFrame}; }

  FeedingClip(Clip& owner, const Row& row) : Widget(owner), row(row) {}

  void enterFrame(int frame) override {
    if (frame == 1) clip.stop();
    if (!allGiven(s, row.waitsFor)) return;
    if (frame == 2 && !row.waitsFor.empty()) clip.holder()["bub"].visible = false;
    if (frame != fullFrame) return;
    s.set(raccoonFed);
    root.info = row.full;
    clip.holder().gotoAndStop(2);
  }

  const Row& row;
};

constexpr FeedingClip::Row meals[] = {
    {"cooncopy_248", {}, "The raccoon appears to be full now!"},         // Ossilby
    {"cooncopy_381", threeAcorns, "The racoon appears to be full now!"}, // Brisolk
};

/// Lunmarrow's machine. Frame k waits for the k-th quarter, whichever of the three that is.
struct CoinMachine : Widget {
  struct Step {
    std::string_view button;
    Flag paid;
    std::string_view refusal;
  };
  static constexpr std::array<Step, 3> steps{{
      {"hit", {"coin1", 2}, "It takes 3 quarters.  "},
      {"hit1", {"coin2", 2}, "It needs 2 more quarters.  "},
      {"hit2", {"coin3", 2}, "It needs 1 more quarter.  "},
  }};

  explicit CoinMachine(Clip& owner) : Widget(owner) {
    for (const Step& step : steps)
      clip.onClick(step.button, [this, &step] {
        if (&step == stepOn(clip.frame())) tap(step);
      });
  }

  static const Step* stepOn(int frame) {
    return frame <= std::ssize(steps) ? &steps[frame - 1] : nullptr;
  }

  void enterFrame(int frame) override {
    if (const Step* const step = stepOn(frame)) restore(s.holds(step->paid), frame + 1);
  }

  void tap(const Step& step) {
    if (!inHand(s, "itm8") && !inHand(s, "itm9") && !inHand(s, "itm10")) {
      root.info = step.refusal;
      return;
    }
    s.set(step.paid);
    root.clearhand();
    root.info = "You put the quarter into the slot. ";
    clip.nextFrame();
  }
};

} // namespace

void addCollectors(Catalogue& catalogue) {
  catalogue.addRows<ItemCollector>(collectors);
  catalogue.addRows<FeedingClip>(meals);
  catalogue.add<CoinMachine>("safe1mCcopy_206", {.frames = 4, .buttons = {"hit", "hit1", "hit2"}});
}

} // namespace doors
