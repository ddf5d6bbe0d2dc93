/*
 * Makes trees of Art by value: the small makers take or create a part and return it, so calls nest
 * into a whole scene. standIn grows a tree from the needs in a catalogue. spreadOut goes over a
 * finished tree and gives boxes to buttons without one.
 */
#include "sketch.h"

namespace doors::sketch {
namespace {

/// The part at a path such as "n1/numb", made where it is not there yet.
Art& partAt(Art& art, const std::string& path) {
  const auto slash = path.find('/');
  const std::string name = path.substr(0, slash);
  auto part = std::ranges::find(art.children, name, &Art::name);
  // Inserting may move the siblings, so a reference from an earlier call is good only until the
  // next.
  if (part == art.children.end()) part = art.children.insert(part, {.name = name});
  if (slash == std::string::npos) return *part;
  // Keeps a longer length that a need such as "n1:3" has already set.
  part->length = std::max(part->length, 1);
  return partAt(*part, path.substr(slash + 1));
}

void spreadOut(Art& art, int& cell) {
  constexpr int side = 32, columns = 40;
  if (art.button &&
      std::ranges::none_of(art.children, [](Art& child) { return bool(child.hit); })) {
    // The count is shared by the whole tree. Cell 41 is column 1 of row 1, so its box starts at
    // 32, 32.
    const int column = cell % columns, row = cell / columns;
    art.children.push_back({.hit = Box{float(column * side), float(row * side), side, side}});
    ++cell;
  }
  for (Art& child : art.children) spreadOut(child, cell);
}

} // namespace

Art button(std::string name, Box box) {
  Art art{.name = std::move(name), .button = true};
  if (!box.empty()) art.children.push_back({.hit = box});
  return art;
}

Art field(std::string name) { return {.name = std::move(name), .field = TextField{}}; }

Art clip(std::string name, int length, std::vector<Art> children) {
  return {.name = std::move(name), .length = length, .children = std::move(children)};
}

Art symbol(std::string symbol, int length, std::vector<Art> children) {
  return {.symbol = std::move(symbol), .length = length, .children = std::move(children)};
}

Art named(std::string name, Art art) {
  art.name = std::move(name);
  return art;
}

Art on(int frame, Art art) { return on(frame, frame, std::move(art)); }

Art on(int first, int last, Art art) {
  // Replaces any frames set before; both ends count.
  art.frames = {{first, last}};
  return art;
}

Art holding(Art art, std::vector<Art> more) {
  art.children.insert(art.children.end(), more.begin(), more.end());
  return art;
}

Art standIn(const Catalogue& catalogue, const std::string& name) {
  const Needs& needs = catalogue.at(name).needs;
  Art art = symbol(name, needs.frames);
  for (const std::string& path : needs.buttons) partAt(art, path).button = true;
  for (const std::string& path : needs.texts) partAt(art, path).field.emplace();
  for (const std::string& need : needs.clips) {
    if (need.starts_with('/')) continue;
    // "n1/numb:5" makes that part 5 frames long; without a colon it gets 1.
    const auto colon = need.find(':');
    partAt(art, need.substr(0, colon)).length =
        colon == std::string::npos ? 1 : std::stoi(need.substr(colon + 1));
  }
  for (const std::string& label : needs.labels)
    if (label.find(':') == std::string::npos) art.labels[label] = ++art.length;
  return art;
}

Art spreadOut(Art art) {
  // Counting starts anew with each call, so trees that are spread separately use the same cells.
  int cell = 0;
  spreadOut(art, cell);
  return art;
}

} // namespace doors::sketch
