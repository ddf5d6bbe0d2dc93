/*
 * Walks a scene's element tree and builds the tree of art for a movie. Elements with data-
 * attributes become art of their own; the still markup between them is gathered into runs, each
 * stored as a drawing under its fingerprint. A context passed down carries the enclosing tags,
 * transform, text style and timeline. Once the tree stands, the needs of its symbols are checked
 * against it. After rendering, placePictures must put in the results and work out the pivots left
 * open.
 */
#include "layout.h"

#include "needs.h"
#include "values.h"
#include "vocabulary.h"

#include <utility>

namespace doors::bake {
namespace {

// Marks a pivot that the scene leaves open until placePictures knows the boxes.
constexpr float noPivot = std::numeric_limits<float>::infinity();

/// A timeline grows to hold every frame that is named on it, unless it states its length.
struct Timeline {
  Art& art;
  bool fixed;

  void reach(int frame) {
    if (fixed && frame > art.length)
      throw std::invalid_argument("frame " + std::to_string(frame) + " lies beyond data-length");
    art.length = std::max(art.length, frame);
  }
};

/// What the elements around the current one make of it.
struct Context {
  Timeline* timeline = nullptr;
  std::string opening, closing; ///< Their tags, which give a run its place and its paint.
  Matrix space;
  std::map<std::string, std::string> textStyle{{"font-family", "Quicksand"},
                                               {"font-size", "24"},
                                               {"fill", "#000"},
                                               {"text-anchor", "start"}};
  bool movable = false, inButton = false;

  Context entering(const Element& element) const {
    Context inner = *this;
    inner.opening += element.openingTag();
    // Closing tags go in at the front, since the innermost element must close first.
    inner.closing.insert(0, "</" + element.tag + '>');
    inner.space = space * readTransform(element.get("transform"));
    for (auto& [name, value] : inner.textStyle) value = element.get(name, value);
    for (const char* name : {"data-tween", "data-loop", "data-reveal", "data-mask"})
      inner.movable |= element.has(name);
    inner.inButton |= element.has("data-button");
    return inner;
  }
};

Box boxOf(const std::vector<float>& v) { return {v[0], v[1], v[2], v[3]}; }

void readTiming(const Element& element, Art& art, Timeline& timeline) {
  if (element.has("data-frames")) art.frames = readFrames(element.get("data-frames"));
  if (const std::string label = element.get("data-label"); !label.empty()) {
    // A label without frames gets the next free frame: on a timeline of length 3 it lands on frame
    // 4, and reach then makes the length 4. With a stated length no such frame is left, so reach
    // throws.
    if (art.frames.empty()) art.frames = {{timeline.art.length + 1, timeline.art.length + 1}};
    if (!timeline.art.labels.emplace(label, art.frames[0].first).second)
      throw std::invalid_argument("the label " + label + " is used twice");
  }
  // A span without an end reaches only to its first frame, or its open end would count as a
  // length.
  for (const auto [first, last] : art.frames)
    timeline.reach(last == Art::Span{}.last ? first : last);

  for (const auto& [name, clock] : {std::pair{"data-tween", Tween::Clock::timeline},
                                    {"data-loop", Tween::Clock::loop},
                                    {"data-reveal", Tween::Clock::reveal}}) {
    if (!element.has(name)) continue;
    if (!art.tween.keys.empty()) throw std::invalid_argument("a group can have one tween only");
    art.tween = {clock, readKeys(element.get(name))};
  }
  // Keys of a loop or a reveal do not lengthen the timeline.
  if (element.has("data-tween")) timeline.reach(art.tween.keys.back().frame);
}

TextField readField(const Element& element, const Context& context) {
  if (element.tag != "text") throw std::invalid_argument("data-text belongs on a <text>");
  const auto& style = context.textStyle;
  return {.font = fontFiles.at(style.at("font-family")),
          .size = readNumber(style.at("font-size")),
          .colour = readColour(style.at("fill")),
          .anchor = readAnchor(style.at("text-anchor")),
          .at = {readNumber(element.get("x", "0")), readNumber(element.get("y", "0"))},
          .wrap = readNumber(element.get("data-wrap", "0")),
          .tail = int(readNumber(element.get("data-tail", "0"))),
          .text = element.children.empty() ? "" : element.children[0].text};
}

/// All that a live element's own attributes say, but for its timing.
Art describe(const Element& element, const Context& context) {
  Art art{.id = element.get("id"),
          .name = element.get("data-name", element.get("data-button", element.get("data-text"))),
          .symbol = element.get("data-symbol"),
          .button = element.has("data-button"),
          .space = context.space,
          .pivot = {noPivot, noPivot}};
  // Any of these gives the element a timeline of its own, one frame long unless data-length says
  // otherwise.
  for (const char* name : {"data-symbol", "data-name", "data-length", "data-stop", "data-play"})
    if (element.has(name)) art.length = readFrame(element.get("data-length", "1"));

  if (element.has("data-pivot")) {
    const auto v = readNumbers(element.get("data-pivot"), 2);
    art.pivot = {v[0], v[1]};
  }
  if (element.has("data-mask"))
    art.mask = context.space * boxOf(readNumbers(element.get("data-mask"), 4));
  if (element.has("data-text")) art.field = readField(element, context);
  if (element.has("data-look")) art.looks = readLooks(element.get("data-look"));
  if (element.has("data-hit")) {
    if (element.tag != "rect") throw std::invalid_argument("data-hit belongs on a <rect>");
    art.hit =
        context.space * Box{readNumber(element.get("x", "0")), readNumber(element.get("y", "0")),
                            readNumber(element.get("width")), readNumber(element.get("height"))};
  }
  if (element.has("data-look") && !context.inButton)
    throw std::invalid_argument("data-look belongs inside a button");
  return art;
}

class Builder {
public:
  Builder(const Source& source, const Catalogue& catalogue)
      : source_(source), catalogue_(catalogue) {}

  Layout build(Element scene) {
    // A parent made up for the scene lets add treat it like any other element. Its run stays
    // empty, so the scene becomes child 0.
    Art above{.length = 1};
    Timeline timeline{above, false};
    Run nothing{above};
    // This makes the scene live, with its own timeline, even if it has no data- attributes. An
    // empty list names no frame to stop on, and a list already given is kept.
    scene.attributes.try_emplace("data-stop", "");
    add(scene, {.timeline = &timeline}, nothing);
    layout_.root = std::move(above.children.at(0));

    auto where = symbolPlaces_.begin();
    // Needs may look anywhere in the movie, so they wait until the whole tree is built.
    checkNeeds(layout_.root, where);
    return std::move(layout_);
  }

private:
  /// The still art that a group has gathered since its last live child.
  struct Run {
    Art& group;
    Drawing drawing;
  };

  void add(const Element& element, const Context& outer, Run& run) try {
    if (element.has("data-sound")) {
      layout_.scores[element.get("data-sound")] = element.get("href");
      return;
    }
    Context context = outer.entering(element);
    // A still group around live ones makes no art: its children join the surrounding run, and its
    // tags reach them through the context.
    if (!element.live()) return addChildren(element, context, run);

    Art art = describe(element, context);
    readTiming(element, art, *outer.timeline);
    if (!art.symbol.empty()) {
      if (!catalogue_.has(art.symbol)) throw std::invalid_argument("unknown symbol " + art.symbol);
      symbolPlaces_.push_back(element.where);
    }

    Timeline own{art, element.has("data-length")};
    // Without a length of its own, the art leaves its children's frames to the timeline around it.
    if (art.length > 0) context.timeline = &own;
    for (const auto& [name, plays] : {std::pair{"data-stop", false}, {"data-play", true}})
      for (const std::string& frame : split(element.get(name), ", ")) {
        art.playback[readFrame(frame)] = plays;
        own.reach(readFrame(frame));
      }

    Run inner{art};
    // Any other tag is drawn whole. Its markup already holds its own tag, so it takes the outer
    // context, and its own mark of moving is added afterwards. Hits and text fields leave no
    // picture.
    if (element.tag == "g") addChildren(element, context, inner);
    else if (!art.hit && !art.field) draw(element.markup(), outer, element.where, inner);
    inner.drawing.movable |= context.movable;
    // Children keep the order of the scene: the last still run closes inside the art, and what the
    // parent has gathered goes in before the art itself.
    finish(inner);
    if (!art.hit) finish(run); // A mark is not drawn, so it need not cut the picture around it.
    // Both own and inner refer to this art, so it moves only after their last use.
    run.group.children.push_back(std::move(art));
  } catch (const std::invalid_argument& error) {
    throw Mistake(element.where, error.what());
  }

  // Still neighbours are wrapped together, so that a filter or an opacity takes them as one.
  void addChildren(const Element& element, const Context& context, Run& run) {
    std::string still;
    for (const Element& child : element.children) {
      if (!child.holdsLive()) {
        still += child.markup();
        continue;
      }
      // For still A and B, a live L and a still C, this draws AB as one piece, then adds L; C
      // follows after the loop.
      draw(std::exchange(still, {}), context, element.where, run);
      add(child, context, run);
    }
    draw(still, context, element.where, run);
  }

  static void draw(const std::string& markup, const Context& context, const std::string& where,
                   Run& run) {
    if (markup.empty()) return;
    run.drawing.markup += context.opening + markup + context.closing;
    run.drawing.movable |= context.movable;
    run.drawing.where = where;
  }

  void finish(Run& run) {
    Drawing drawing = std::exchange(run.drawing, {});
    if (drawing.markup.empty()) return;
    drawing.markup.insert(0, "<defs>" + source_.definitionsFor(drawing.markup) + "</defs>");
    // The same markup is cut off at the stage if still but not if movable, so the two need
    // different names. Equal drawings share one entry, and the first one's place is kept.
    const std::string name = fingerprint(drawing.markup + (drawing.movable ? "movable" : ""));
    layout_.drawings.emplace(name, std::move(drawing));
    run.group.children.push_back({.picture = Picture{.blob = name}});
  }

  // Meets the symbols in the order in which `add` did.
  void checkNeeds(const Art& art, std::vector<std::string>::iterator& where) const {
    // The iterator is shared by the whole recursion and steps once for each symbol met.
    if (!art.symbol.empty()) {
      const std::string lack = firstUnmetNeed(catalogue_.at(art.symbol).needs, art, layout_.root);
      if (!lack.empty()) throw Mistake(*where, art.symbol + " needs " + lack);
      ++where;
    }
    for (const Art& child : art.children) checkNeeds(child, where);
  }

  const Source& source_;
  const Catalogue& catalogue_;
  Layout layout_;
  std::vector<std::string> symbolPlaces_;
};

// Solid boxes are in stage units at every depth, so they are joined without applying any art's
// space.
Box solidBox(const Art& art) {
  Box box = art.picture ? art.picture->solid : Box{};
  for (const Art& child : art.children) box = box.united(solidBox(child));
  return box;
}

} // namespace

Layout layOut(const Element& scene, const Source& source, const Catalogue& catalogue) {
  return Builder(source, catalogue).build(scene);
}

void placePictures(Art& art, const std::map<std::string, Picture>& rendered) {
  if (art.picture) art.picture = rendered.at(art.picture->blob);
  for (Art& child : art.children) placePictures(child, rendered);
  // Drawings that left no ink have an empty box. This must follow the loop, which fills in the
  // children's boxes.
  std::erase_if(art.children, [](const Art& c) { return c.picture && c.picture->box.empty(); });
  // The middle is found on the stage and taken back to the art's own units: with a scale of 2, a
  // centre at (100, 60) gives the pivot (50, 30).
  if (art.pivot.x == noPivot) art.pivot = art.space.inverse() * solidBox(art).centre();
}

} // namespace doors::bake
