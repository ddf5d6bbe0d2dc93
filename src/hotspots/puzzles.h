// Puzzles that need no item. None saves its progress; only what they open is stored.
#pragma once

#include "hotspots.h"

namespace doors {

/// Shows one step a frame. The keys in its art step it forward, or send it back to frame 1.
class SequenceClip : public Widget {
public:
  struct Row {
    std::string_view symbol;
    int solvingFrame;
    /// Stored by the solving frame, which also opens the game's clip `opens` and ends the close-up.
    Flag solved;
    std::string_view opens;
    bool staysSolved = false; ///< Is then shown on its frame labelled "end".
    /// What one without a flag steps instead: this clip of the close-up, or else its own holder.
    std::string_view steps;
  };
  static Needs needs(const Row& row);

  SequenceClip(Clip& owner, const Row& row) : Widget(owner), row(row) {}
  void enterFrame(int frame) override;

  const Row& row;
};

/// A sequence that tells its buttons, through the root's `col`, which colour is right.
class ColourSequence : public Widget {
public:
  using Order = std::array<std::string_view, 7>;
  struct Row {
    std::string_view symbol;
    Order order;
    Flag solved; ///< Its key also names the game's clip that opens.
  };
  static Needs needs(const Row& row);

  ColourSequence(Clip& owner, const Row& row) : Widget(owner), row(row) {}
  void enterFrame(int frame) override;

  const Row& row;
};

class ColourButton : public Widget {
public:
  struct Row {
    std::string_view symbol, colour, text;
  };
  static Needs needs(const Row& /*row*/) { return {.buttons = {"btn"}}; }

  ColourButton(Clip& owner, const Row& row);

  const Row& row;
};

/// A tree that tells its branches, through the root's `branchPull`, which one is right.
class BranchPuzzle : public Widget {
public:
  struct Row {
    std::string_view symbol;
    std::array<std::string_view, 8> order;
    Flag solved;
    int stopFrame; ///< Of the animation that follows the last pull.
  };
  static Needs needs(const Row& row) { return {.frames = row.stopFrame, .labels = {"end"}}; }

  BranchPuzzle(Clip& owner, const Row& row) : Widget(owner), row(row) {}
  void enterFrame(int frame) override;

  const Row& row;
};

/// Rests on frame 1 until a forward key in its art starts the pull.
class TreeBranch : public Widget {
public:
  static constexpr int pulledFrame = 15;
  struct Row {
    std::string_view symbol, side;
  };
  static Needs needs(const Row& /*row*/) { return {.frames = pulledFrame}; }

  TreeBranch(Clip& owner, const Row& row) : Widget(owner), row(row) {}
  void enterFrame(int frame) override;

  const Row& row;
};

/// A picture of tiles that turn when tapped. Their quarter turns are the root's `puzzlePiece`.
class TilePuzzle : public Widget {
public:
  static constexpr int tileCount = 25, upright = 4;
  struct Row {
    std::string_view symbol;
    std::array<int, tileCount> start;
  };
  static Needs needs(const Row& row);
  /// The button of a tile, counted from 0 as in `puzzlePiece`.
  static std::string tileName(int tile) { return "square" + std::to_string(tile + 1); }

  TilePuzzle(Clip& owner, const Row& row);
  void enterFrame(int frame) override;

  const Row& row;

private:
  void show(int tile);
  void turn(int tile);
};

/// The tile picture seen from across its room: clips named like the puzzle's tiles, each turned as
/// the near view last left it, or as the puzzle deals it while that view was never opened.
class TileView : public Widget {
public:
  struct Row {
    std::string_view symbol;
    const TilePuzzle::Row& puzzle;
  };
  static Needs needs(const Row& row);

  TileView(Clip& owner, const Row& row) : Widget(owner), row(row) {}
  void enterFrame(int /*frame*/) override { settle(); }
  void settle() override;

  const Row& row;
};

/// A skull whose `jaw` swings down on its hinge as far as a drag pulls it, and stays where it is
/// let go: `reach` of pull opens it by `swing` degrees.
class JawDrag : public Widget {
public:
  struct Row {
    std::string_view symbol;
    float reach;
    float swing;
  };
  static Needs needs(const Row& /*row*/) { return {.buttons = {"hit"}, .clips = {"jaw"}}; }

  JawDrag(Clip& owner, const Row& row);

  const Row& row;

private:
  float grabbedAt_ = 0;
};

} // namespace doors
