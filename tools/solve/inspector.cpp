/*
 * Lists the named things placed in a game, ticks them off as plays come upon them, and collects
 * complaints about hit areas and arrows. The constructor walks the art once to fill things_ and
 * thingOf_; from then on notice() finds the thing of a live clip through the address of its art.
 * measure() works apart from that list and writes into complaints_. faults() joins both results,
 * so it means most once the plays are over.
 */
#include "inspector.h"

#include <utility>

namespace doors {
namespace {

// The slack forgives rounding: a side of 63.6 passes and one of 63.4 does not. It also shrinks a
// hit area before the overlap test, so that merely touching an overlay is no fault.
constexpr float smallestSide = 64, slack = .5f;
constexpr Box banner{406, 0, 468, 60}, homeButton{0, 0, 84, 76};

// The moves are pointers to members, so each check reads the room letter that the running game
// holds at that moment.
constexpr std::pair<std::string_view, std::string GameRoot::*> arrows[] = {
    {"upArrow", &GameRoot::upMove},
    {"leftArrow", &GameRoot::leftMove},
    {"rightArrow", &GameRoot::rightMove},
    {"downArrow", &GameRoot::downMove},
    {"upArrowBtncopy6_443", &GameRoot::upMove}, // the three that want a light
    {"upArrowBtncopy7_490", &GameRoot::upMove},
    {"upArrowBtncopy8_293", &GameRoot::upMove},
};

std::string describe(Box box) {
  const auto whole = [](float number) { return std::to_string(std::lround(number)); };
  return whole(box.w) + "x" + whole(box.h) + " at x " + whole(box.x) + "-" + whole(box.right()) +
         ", y " + whole(box.y) + "-" + whole(box.bottom());
}

bool standsInPlay(const Art& art) {
  for (int frame = GameRoot::firstRoom; frame < GameRoot::end; ++frame)
    if (art.standsOn(frame)) return true;
  return false;
}

/// The label of the one frame on which the art stands, if there is such a frame and label.
std::string soleLabel(const Art& art, const Art& timeline) {
  // Art that stands on several frames belongs to no single room or close-up, so it gets no label.
  if (art.frames.size() != 1 || art.frames[0].first != art.frames[0].last) return {};
  for (const auto& [label, frame] : timeline.labels)
    if (frame == art.frames[0].first) return label;
  return {};
}

} // namespace

// ---- What is placed, and what of it is reached

Inspector::Inspector(const Cartridge& cartridge) : cartridge_(cartridge) {
  for (const Art& child : cartridge.movie->root.children) list(child, {&cartridge.movie->root});
  // Counted by name, not by art: copies that share a name are reached together.
  unreached_ = things_.size();
}

// The trail is taken by value, so what one child adds to it does not leak to its siblings.
void Inspector::list(const Art& art, Trail trail) {
  const bool onRoot = trail.timeline == &cartridge_.movie->root;
  if ((onRoot && !standsInPlay(art)) || art.name == "backpack" || art.name == "talky") return;

  const auto add = [&](const std::string& name, Thing thing) {
    // try_emplace keeps the first thing of a name, and each further art of that name points to it.
    // The map's nodes stay put, which keeps these pointers and the holders valid as it grows.
    trail.holder = thingOf_[&art] = &things_.try_emplace(name, std::move(thing)).first->second;
  };
  if (onRoot || trail.timeline->name == "zooms") {
    if (const std::string label = soleLabel(art, *trail.timeline); !label.empty()) {
      trail.place = (onRoot ? "room " : "close-up ") + label;
      if (art.symbol.empty() && (art.picture || !art.children.empty()))
        add(trail.place, {trail.holder});
    }
  } else if (!art.frames.empty()) {
    // Kept in the trail until a symbol takes it up, which may be further down when the art here is
    // a plain group.
    trail.frame = ", from frame " + std::to_string(art.frames[0].first) + " of its holder";
  }

  if (art.ownsNames()) {
    const std::string& own = !art.name.empty() ? art.name : !art.id.empty() ? art.id : art.symbol;
    trail.path += trail.path.empty() ? own : '/' + own;
  }
  if (!art.symbol.empty()) {
    const bool blocks = art.symbol == "ClickBlocker" || art.symbol == "InertButton";
    const bool takesTaps = !blocks && art.name != "zooms" &&
                           !cartridge_.catalogue.at(art.symbol).needs.buttons.empty();
    // The exchange empties the frame once it is used, or the symbols inside this one would report
    // it as theirs.
    add((trail.place.empty() ? "" : trail.place + ": ") + trail.path,
        {trail.holder, " (" + art.symbol + std::exchange(trail.frame, {}) + ')', takesTaps});
  }
  if (art.length > 0) trail.timeline = &art;
  for (const Art& child : art.children) list(child, trail);
}

void Inspector::reach(Thing& thing) {
  // The old value guards the count, since a thing is reached again and again but may lower
  // unreached_ just once.
  if (!std::exchange(thing.reached, true)) --unreached_;
}

void Inspector::noticeShown(Clip& clip) {
  if (!clip.visible) return;
  if (const auto found = thingOf_.find(&clip.art()); found != thingOf_.end()) {
    found->second->shown = true;
    // What takes no taps is reached by being seen. The others have to wait for a target in
    // notice().
    if (!found->second->takesTaps) reach(*found->second);
  }
  // Only the first obstacle is kept. It matters just if the thing stays unreached to the end, as
  // faults() skips the rest.
  if (clip.art().button)
    if (const auto owner = thingOf_.find(&ownerOf(clip).art());
        owner != thingOf_.end() && !owner->second->reached && owner->second->cover.empty()) {
      const Clip* const cover = clip.stage().buttonAt(clip.hitArea().centre());
      owner->second->cover = "its hit area, " + describe(clip.hitArea()) + ", is " +
                             (cover ? "covered by " + cover->path() : "empty or out of view");
    }
  clip.forEachChild([this](Clip& child) { noticeShown(child); });
}

void Inspector::notice(const GameRoot& root, const std::vector<Stage::Target>& targets) {
  if (allReached()) return;
  // A tap on a button reaches everything that holds it too. This must come before noticeShown(),
  // which would otherwise note a cover for buttons that are within reach.
  for (const Stage::Target& target : targets)
    for (const Clip* clip = target.button; clip; clip = clip->parent())
      if (const auto found = thingOf_.find(&clip->art()); found != thingOf_.end())
        reach(*found->second);
  noticeShown(root.clip);
}

std::vector<std::string> Inspector::faults() const {
  std::vector<std::string> faults(complaints_.begin(), complaints_.end());
  for (const auto& [name, thing] : things_) {
    // If a room was not reached, the things in it are left out, for they would repeat the same
    // fault.
    if (thing.reached || (thing.holder && !thing.holder->reached)) continue;
    const std::string why = !thing.shown          ? "it is never on show"
                            : thing.cover.empty() ? "it is on show, but its button never is"
                                                  : thing.cover;
    faults.push_back(name + thing.detail + " is reached by no play: " + why + '.');
  }
  return faults;
}

// ---- Layout

void Inspector::complain(const GameRoot& root, const Clip& button, const std::string& text) {
  // Marking the art keeps later measurements from reporting the button again with slightly
  // different numbers. Within one pass it can still gather several complaints.
  faulty_.insert(&button.art());
  complaints_.insert(placeOf(root) + ": " + button.path() + ' ' + text + '.');
}

void Inspector::measure(const GameRoot& root, const std::vector<Stage::Target>& targets) {
  const Clip& backpack = root.clip["backpack"];
  // The backpack has no fixed box, so its area is the union of its targets at this moment.
  Box slots;
  for (const Stage::Target& target : targets)
    if (isInside(*target.button, backpack)) slots = slots.united(target.area);
  const std::pair<const char*, Box> overlays[] = {
      {"the banner", banner}, {"the launcher's home button", homeButton}, {"the backpack", slots}};

  for (const auto& [button, area, at] : targets) {
    if (faulty_.contains(&button->art()) || !button->answered()) continue;
    if (std::min(area.w, area.h) < smallestSide - slack)
      complain(
          root, *button,
          "has a hit area under 64x64: " + describe(area) +
              (area == button->hitArea() ? "" : ", once the stage's edge or a mask has cut it"));
    // Slots are checked for size, but not for overlays, since they would lie beneath the
    // backpack's own box.
    if (isInside(*button, backpack)) continue;
    for (const auto& [name, box] : overlays)
      if (area.padded(-slack, -slack).overlaps(box))
        complain(root, *button,
                 "lies beneath " + std::string(name) + " (" + describe(box) +
                     "): its hit area is " + describe(area));
    checkArrow(root, *button);
  }
}

void Inspector::checkArrow(const GameRoot& root, Clip& button) {
  const std::string& symbol = ownerOf(button).art().symbol;
  for (const auto& [arrow, move] : arrows) {
    if (symbol != arrow) continue;
    // Moves go with rooms whose label is a single character; in a place with a longer label an
    // arrow has nowhere to lead.
    if (root.clip.label().size() != 1)
      complain(root, button, "is a room arrow in a place that has no moves: use a step button");
    else if (!root.clip.hasLabel(root.*move))
      complain(root, button,
               "leads to room " + root.*move + ", which the game lacks (see src/frame/games.cpp)");
  }
}

} // namespace doors
