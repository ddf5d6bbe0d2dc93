/*
 * Runs an item spot from its row, and gathers the tables of the games. From the row, needs works
 * out which frames, buttons and labels the clip must have, the constructor arms the buttons, and
 * enterFrame picks the frame that the store calls for. A tap on a waiting spot ends in accept, a
 * repeated jump or refuse. Progress lives in the store and not in the widget, so a spot that is
 * shown again finds its state there.
 */
#include "item_hotspot.h"

namespace doors {
namespace {

using Row = ItemHotspot::Row;

int waitingFrame(const Row& row) { return row.gated ? 2 : 1; }
bool endsOnLabel(const Row& stage) { return stage.stopFrame > 0 || stage.loopFrame > 0; }

/// False for one that takes nothing, that only leads away, or that ends the game.
bool hasAfterState(const Row& stage) {
  if (stage.leadsTo.empty()) return !stage.success.empty();
  return !stage.keepsItem && stage.leadsTo != "end";
}

} // namespace

Needs ItemHotspot::needs(const Row& row) {
  Needs needs{.frames = waitingFrame(row)};
  for (const Row* stage = &row; stage; stage = stage->then) {
    // Each after-state adds one frame, but a stop or loop frame may lie further on. Cindleford's
    // fire pit needs 1 + 1 + 1 = 3 frames, and its bat needs the larger of 2 and 90.
    needs.frames =
        std::max({needs.frames + int(hasAfterState(*stage)), stage->stopFrame, stage->loopFrame});
    needs.buttons.emplace_back(stage->button);
    if (endsOnLabel(*stage)) needs.labels.emplace_back("end");
  }
  if (!row.afterwards.empty()) needs.buttons.emplace_back("hit2");
  if (!row.leadsTo.empty()) needs.labels.push_back(':' + std::string(row.leadsTo));
  if (!row.closeUp.empty()) needs.labels.push_back("zooms:" + std::string(row.closeUp));
  if (!row.face.empty()) needs.labels.push_back("faces:" + std::string(row.face));
  return needs;
}

void ItemHotspot::add(Catalogue& catalogue,
                      std::initializer_list<std::reference_wrapper<const Row>> rows) {
  catalogue.addRows<ItemHotspot>(rows);
}

ItemHotspot::ItemHotspot(Clip& owner, const Row& row) : Widget(owner), row(row) {
  arm(row, waitingFrame(row));
  if (row.then) arm(*row.then, waitingFrame(row) + 1);
  if (row.afterwards.empty()) return;
  clip.onClick("hit2", [this, &row] {
    if (done(row)) say(row.afterwards);
  });
}

void ItemHotspot::arm(const Row& stage, int frame) {
  clip.onClick(stage.button, [this, &stage, frame] {
    // Later frames must pass too, because a used spot that repeats can be tapped on its
    // after-state. A gated spot ignores taps on frame 1.
    if (clip.frame() < frame) return;
    if (!stage.silent) root.clickSound();
    if (inHand(s, stage.itemUse) && (!stage.onlyWhile || s.holds(stage.onlyWhile))) {
      accept(stage, frame);
    } else if (stage.repeats && s.holds(used(stage.itemUse))) {
      jump(stage);
      // Nothing is stored on a repeat, and only a spot with a face says its success text again.
      if (!stage.face.empty()) say(stage.success);
    } else {
      refuse(stage);
    }
  });
}

void ItemHotspot::enterFrame(int frame) {
  int waitsOn = waitingFrame(row);
  if (frame < waitsOn) return restore(row.gate && s.holds(row.gate), waitsOn);

  for (const Row* stage = &row; stage; stage = stage->then, ++waitsOn) {
    // Being done is tested on the waiting frame alone. With a stopFrame of 30, an ungated clip can
    // thus play from frame 2 to 30 after success, though its item is already used up.
    if (frame == waitsOn && done(*stage)) return showAfterState(*stage, waitsOn);
    if (frame == waitsOn && stage->loopFrame == 0 && !stage->keepsPlaying) clip.stop();
    if (frame == stage->stopFrame) clip.stop();
    // The test for playing leaves a clip alone if it was stopped on this frame.
    if (frame == stage->loopFrame && clip.playing()) clip.gotoAndPlay(1);
  }
}

bool ItemHotspot::done(const Row& stage) const {
  if (stage.doneWhen) return s.holds(stage.doneWhen);
  // Accepting a kept item does not mark its key as used, so a record has to stand in for it.
  // Without a record the spot is never done.
  if (stage.keepsItem) return stage.records && !stage.forgets && s.holds(stage.records);
  return s.holds(used(stage.itemUse));
}

void ItemHotspot::showAfterState(const Row& stage, int frame) {
  endsOnLabel(stage) ? clip.gotoAndStop("end") : clip.gotoAndStop(frame + 1);
}

void ItemHotspot::accept(const Row& stage, int frame) {
  if (stage.records) s.set(stage.records);
  if (!stage.secretKey.empty() && !s.has(stage.secretKey)) {
    s.set(stage.secretKey, 1);
    s.increment(keys::secrets);
  }
  if (!stage.keepsItem) {
    s.set(used(stage.itemUse));
    root.clearhand();
  }
  jump(stage);
  say(stage.success); // After the jump, since entering a room empties the info line.
  // With leadsTo the root has already moved on. With staysPut the clip waits for its flag:
  // Hathervane's closet door remains on frame 1 until it is shown with closet at 1.
  if (stage.staysPut || !stage.leadsTo.empty()) return;
  stage.stopFrame > 0 ? clip.gotoAndPlay(frame + 1) : showAfterState(stage, frame);
}

void ItemHotspot::refuse(const Row& stage) {
  if (stage.refusalRecords) s.set(stage.refusalRecords);
  if (!stage.refusalOpens.empty()) root.named(stage.refusalOpens).gotoAndStop(2);
  say(stage.refusal);
}

void ItemHotspot::jump(const Row& stage) {
  if (!stage.leadsTo.empty()) root.clip.gotoAndStop(stage.leadsTo);
  if (!stage.closeUp.empty()) root.zooms().gotoAndStop(stage.closeUp);
}

void ItemHotspot::say(std::string_view text) {
  // The face is read from the first stage's row, so a second stage speaks in the same way.
  if (row.face.empty()) root.info = text;
  else root.speak(text, row.face);
}

namespace {

struct GameHotspots {
  std::string_view game;
  void (*add)(Catalogue&);
};

constexpr GameHotspots tables[] = {
    {"vellmora", addVellmoraHotspots},     {"quorrin", addQuorrinHotspots},
    {"lunmarrow", addLunmarrowHotspots},   {"ossilby", addOssilbyHotspots},
    {"hathervane", addHathervaneHotspots}, {"brisolk", addBrisolkHotspots},
    {"cindleford", addCindlefordHotspots}, {"yarrowin", addYarrowinHotspots},
    {"pellinor", addPellinorHotspots},     {"wexhollow", addWexhollowHotspots},
};
static_assert(oneRowEach(tables, &GameHotspots::game),
              "src/hotspots/item_hotspot.cpp: tables adds the hotspots of each game of the game "
              "list, in its order");

} // namespace

void addItemHotspots(Catalogue& catalogue) {
  for (const GameHotspots& table : tables) table.add(catalogue);
}

} // namespace doors
