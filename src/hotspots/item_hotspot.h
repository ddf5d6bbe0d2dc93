#pragma once

#include "hotspots.h"

namespace doors {

/// A spot on which the item in hand is used. The plain one waits on frame 1, uses its item up and
/// shows frame 2 from then on; each field of its row changes one thing about that.
class ItemHotspot : public Widget {
public:
  struct Row {
    std::string_view symbol;
    std::string_view itemUse;
    std::string_view button = "hit";
    bool silent = false;

    // When it takes the item.
    Flag onlyWhile;
    bool gated = false; ///< Frame 1 is closed, and the hotspot waits on frame 2.
    Flag gate;          ///< Takes a gated one to frame 2 when it is shown.

    // What it stores.
    bool keepsItem = false;
    Flag records;               ///< Stored on success. For a kept item, it means "done".
    bool forgets = false;       ///< Is shown as not done, whatever it has recorded.
    Flag doneWhen;              ///< Means "done" in place of the item's key.
    std::string_view secretKey; ///< Counts a secret the first time, and notes that here.
    Flag refusalRecords;
    std::string_view refusalOpens; ///< A clip of the game, which a refusal moves to frame 2.

    // How it moves. With a stop frame or a loop, its after-state is its frame labelled "end".
    int stopFrame = 0; ///< Success plays it on to here.
    int loopFrame = 0; ///< It waits by playing from frame 1 to here, over and over.
    bool keepsPlaying = false;
    bool staysPut = false;    ///< Success leaves it on its frame.
    std::string_view leadsTo; ///< Success moves the root to this label instead.
    std::string_view closeUp; ///< Success opens this.
    bool repeats = false;     ///< Once the item is used, a tap jumps or speaks again.

    // What it says.
    std::string_view face; ///< Speaks in the bubble, not on the info line.
    std::string_view success, refusal;
    std::string_view afterwards; ///< Spoken by the button `hit2` of its after-state.

    const Row* then = nullptr; ///< A second stage, which waits on the next frame.
  };
  static Needs needs(const Row& row);
  static void add(Catalogue& catalogue,
                  std::initializer_list<std::reference_wrapper<const Row>> rows);

  ItemHotspot(Clip& owner, const Row& row);
  void enterFrame(int frame) override;

  const Row& row;

private:
  /// Arms a stage that waits on `frame`.
  void arm(const Row& stage, int frame);
  bool done(const Row& stage) const;
  void showAfterState(const Row& stage, int frame);
  void accept(const Row& stage, int frame);
  void refuse(const Row& stage);
  void jump(const Row& stage);
  void say(std::string_view text);
};

void addVellmoraHotspots(Catalogue& catalogue);
void addQuorrinHotspots(Catalogue& catalogue);
void addLunmarrowHotspots(Catalogue& catalogue);
void addOssilbyHotspots(Catalogue& catalogue);
void addHathervaneHotspots(Catalogue& catalogue);
void addBrisolkHotspots(Catalogue& catalogue);
void addCindlefordHotspots(Catalogue& catalogue);
void addYarrowinHotspots(Catalogue& catalogue);
void addPellinorHotspots(Catalogue& catalogue);
void addWexhollowHotspots(Catalogue& catalogue);

} // namespace doors
