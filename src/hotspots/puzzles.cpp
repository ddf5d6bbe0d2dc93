/*
 * Runs puzzles whose steps are the frames of a clip, and also a tile picture and a draggable jaw.
 * Keys and buttons call answer(), which moves the sequence that holds them one frame on or back to
 * frame 1. The sequence's enterFrame() then publishes the next right answer in root.col or
 * root.branchPull where its buttons need one, or finishes the puzzle by storing a flag or stepping
 * another clip. The near and far views of the tiles agree because both read root.puzzlePiece.
 */
#include "puzzles.h"

#include "flag_view.h"

namespace doors {
namespace {

/// What a key does to the sequence that it stands in.
void answer(Clip& key, bool right) {
  // It is the key's holder that moves, so a key has to lie directly in its sequence. One wrong key
  // loses all progress.
  right ? key.holder().nextFrame() : key.holder().gotoAndStop(1);
}

void openAndLeaveCloseUp(GameRoot& root, const Clip& puzzle, Flag solved, std::string_view opens) {
  root.s.set(solved);
  root.named(opens).gotoAndStop(2);
  root.leaveCloseUp(puzzle);
}

} // namespace

// ---- Sequences

Needs SequenceClip::needs(const Row& row) {
  Needs needs{.frames = row.solvingFrame};
  if (row.staysSolved) needs.labels = {"end"};
  if (!row.steps.empty()) needs.clips = {"/zooms/" + std::string(row.steps) + ":2"};
  return needs;
}

void SequenceClip::enterFrame(int frame) {
  const bool shownSolved = row.staysSolved && s.holds(row.solved);
  if (frame == 1) restore(shownSolved, "end");
  // Without the second test, a sequence shown as solved would store its flag and open its clip
  // again on reaching this frame.
  if (frame != row.solvingFrame || shownSolved) return;
  if (row.solved) openAndLeaveCloseUp(root, clip, row.solved, row.opens);
  else (row.steps.empty() ? clip.holder() : root.zooms()[row.steps]).nextFrame();
}

Needs ColourSequence::needs(const Row& row) {
  return {.frames = int(row.order.size()) + 1, .labels = {"end"}};
}

void ColourSequence::enterFrame(int frame) {
  const int steps = int(row.order.size());
  if (frame == 1) restore(s.holds(row.solved), "end");
  // Frames count from 1 and the array from 0. With fromYellow, frame 1 asks for yellow and frame 7
  // for red; a right press there leads to frame 8, which is past the array and solves the box.
  if (frame <= steps) root.col = row.order[frame - 1];
  if (frame != steps + 1 || s.holds(row.solved)) return;
  root.info = "That worked!!";
  openAndLeaveCloseUp(root, clip, row.solved, row.solved.key);
}

ColourButton::ColourButton(Clip& owner, const Row& row) : Widget(owner), row(row) {
  clip.onPress("btn", [this, &row] {
    root.info = row.text;
    answer(clip, root.col == row.colour);
  });
}

void BranchPuzzle::enterFrame(int frame) {
  const int steps = int(row.order.size());
  if (frame == 1) restore(s.holds(row.solved), "end");
  if (frame <= steps) root.branchPull = row.order[frame - 1];
  // With eight pulls this is frame 9, where the tree no longer waits for a branch but plays on by
  // itself to stopFrame, 21 in the table.
  if (frame == steps + 1) {
    clip.play();
    s.set(row.solved);
  }
  if (frame == row.stopFrame) clip.stop();
}

void TreeBranch::enterFrame(int frame) {
  // Calling play() on the later frames carries the pull on after a key has merely stepped the
  // branch to frame 2.
  frame == 1 ? clip.stop() : clip.play();
  // The pull is judged here, on frame 15, and not at the press.
  if (frame == pulledFrame) answer(clip, root.branchPull == row.side);
}

// ---- The tiles and the jaw

Needs TilePuzzle::needs(const Row& /*row*/) {
  Needs needs{.clips = {"key"}};
  for (int tile = 0; tile < tileCount; ++tile) needs.buttons.push_back(tileName(tile));
  return needs;
}

TilePuzzle::TilePuzzle(Clip& owner, const Row& row) : Widget(owner), row(row) {
  // The tile is captured by value, as the loop variable is gone when a click comes.
  for (int tile = 0; tile < tileCount; ++tile)
    clip.onClick(tileName(tile), [this, tile] { turn(tile); });
}

void TilePuzzle::enterFrame(int frame) {
  if (frame != 1) return;
  clip.stop();
  clip["key"].visible = false;
  // Dealt turns run from 1 to 4, so a 0 in the first tile means that nothing was dealt yet. The
  // test keeps the player's turns when the view is opened again.
  if (root.puzzlePiece[0] == 0) root.puzzlePiece = row.start;
  for (int tile = 0; tile < tileCount; ++tile) show(tile);
}

void TilePuzzle::show(int tile) {
  clip[tileName(tile)].pose.rotation = 90 * float(root.puzzlePiece[tile]);
}

void TilePuzzle::turn(int tile) {
  // Cycles 1, 2, 3, 4 and back to 1, so 0 does not return and the test for a dealt picture stays
  // valid. A tile at 3 is upright after one tap, at 360 degrees.
  root.puzzlePiece[tile] = root.puzzlePiece[tile] % upright + 1;
  show(tile);
  if (std::ranges::count(root.puzzlePiece, upright) == tileCount) clip["key"].visible = true;
}

Needs TileView::needs(const Row& /*row*/) {
  Needs needs;
  for (int tile = 0; tile < TilePuzzle::tileCount; ++tile)
    needs.clips.push_back(TilePuzzle::tileName(tile));
  return needs;
}

void TileView::settle() {
  // Before the first deal the row's start is shown and puzzlePiece is left alone, so dealing stays
  // with the near view.
  const bool dealt = root.puzzlePiece[0] != 0;
  for (int tile = 0; tile < TilePuzzle::tileCount; ++tile)
    clip[TilePuzzle::tileName(tile)].pose.rotation =
        90 * float(dealt ? root.puzzlePiece[tile] : row.puzzle.start[tile]);
}

JawDrag::JawDrag(Clip& owner, const Row& row) : Widget(owner), row(row) {
  // Turns the present angle back into pull, so that a new drag goes on from where the jaw was
  // left: 25.5 degrees become 42.5. The member is reached through this because the plain name
  // would mean the constructor's parameter, which is not captured.
  clip.onPress(
      "", [this] { grabbedAt_ = clip["jaw"].pose.rotation * this->row.reach / this->row.swing; });
  clip.on(Gesture::drag, "", [this, &row](const PointerEvent& event) {
    Clip& jaw = clip["jaw"];
    const Matrix fromStage = jaw.art().space.inverse();
    // Subtracting the mapped origin cancels the matrix's translation, which must not count as
    // movement.
    const Point travel = fromStage * event.travel - fromStage * Point{};
    // From 42.5, a further pull of 30 gives 72.5 and so 43.5 degrees; past 85 the clamp holds the
    // jaw at 51.
    jaw.pose.rotation = std::clamp(grabbedAt_ + travel.y, 0.f, row.reach) * row.swing / row.reach;
  });
}

// ---- The tables

namespace {

constexpr SequenceClip::Row sequences[] = {
    {.symbol = "sequencer2_164", // Hathervane
     .solvingFrame = 18,
     .solved = {"arcaded", 2},
     .opens = "arcade",
     .staysSolved = true},
    {"sequencer_122", 9, {"footlocker", 1}, "footlocker"}, // Ossilby
    {"arrowMc_260", 12, {"chest2", 1}, "chest2"},          // Quorrin
    {.symbol = "arrowsPress_238", .solvingFrame = 12, .steps = "pbox"},
    {.symbol = "arrowMc_176", .solvingFrame = 9},
};

constexpr FlagView::Row purpleBox[] = {
    {.symbol = "purpleBoxcopy3_237", .flag = {"lock5", 2}, .recordsItself = true}};

struct PianoKey : Widget {
  PianoKey(Clip& owner, bool right) : Widget(owner) {
    clip.onClick("btn", [this, right] {
      // Sounds for right and wrong keys alike; which one is right is fixed per symbol in
      // addPuzzles().
      root.machine.playSound(root.my_soundKlink);
      answer(clip, right);
    });
  }
};

constexpr ColourSequence::Order fromYellow{"yellow", "blue",   "purple", "blue",
                                           "yellow", "purple", "red"};
constexpr ColourSequence::Order fromOrange{"orange", "red", "blue",  "yellow",
                                           "blue",   "red", "orange"};

constexpr ColourSequence::Row colourBoxes[] = {
    {"littleBox2copy22_203", fromYellow, {"chest2", 1}},    // Quorrin
    {"littleBox2copy5_178", fromOrange, {"ladderlock", 2}}, // Quorrin
    {"littleBox2copy22_115", fromYellow, {"crate1", 1}},    // Brisolk and Cindleford
};

// The colour field decides, not the symbol: greenCircle_207 answers to purple and
// greenCirclecopy_182 to orange.
constexpr ColourButton::Row colourButtons[] = {
    {"yellowCircle_209", "yellow", "You pressed the button"},
    {"blueCircle_211", "blue", "You pressed the button"},
    {"greenCircle_207", "purple", "You pressed the button"},
    {"redCircle_205", "red", "You pressed the button"},
    {"yellowCirclecopy_184", "yellow", "You pressed the yellow button"},
    {"blueCirclecopy_186", "blue", "You pressed the blue button"},
    {"greenCirclecopy_182", "orange", "You pressed the orange button"},
    {"redCirclecopy_180", "red", "You pressed the red button"},
};

constexpr BranchPuzzle::Row tree[] = {
    {.symbol = "treePuzzle_432",
     .order = {"right", "left", "right", "left", "right", "right", "left", "left"},
     .solved = {"branchPulled", true},
     .stopFrame = 21}};

constexpr TreeBranch::Row branches[] = {{"branchPull_433", "left"},
                                        {"branchPullcopy_438", "right"}};

// clang-format off
constexpr TilePuzzle::Row picture[] = {{"SquarePuzzle", {2, 3, 1, 3, 1,
                                                         2, 1, 3, 1, 2,
                                                         3, 2, 1, 3, 2,
                                                         1, 2, 3, 1, 2,
                                                         3, 3, 1, 2, 3}}};
// clang-format on
constexpr TileView::Row pictureViews[] = {{"SquarePuzzleView", picture[0]}};

constexpr JawDrag::Row skull[] = {{.symbol = "skullOpen_99", .reach = 85, .swing = 51}};

} // namespace

void addPuzzles(Catalogue& catalogue) {
  catalogue.addRows<SequenceClip>(sequences);
  catalogue.addRows<FlagView>(purpleBox);
  catalogue.add<PianoKey>("pianoKeyPresscopy_236", {.buttons = {"btn"}}, true);
  catalogue.add<PianoKey>("pianoKeyPress_234", {.buttons = {"btn"}}, false);
  catalogue.addRows<ColourSequence>(colourBoxes);
  catalogue.addRows<ColourButton>(colourButtons);
  catalogue.addRows<BranchPuzzle>(tree);
  catalogue.addRows<TreeBranch>(branches);
  catalogue.addRows<TilePuzzle>(picture);
  catalogue.addRows<TileView>(pictureViews);
  catalogue.addRows<JawDrag>(skull);
}

} // namespace doors
