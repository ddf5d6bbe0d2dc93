#include "sweep.h"

namespace doors {
namespace {

constexpr int cellSide = 4, columns = int(stageBox.w) / cellSide, rows = int(stageBox.h) / cellSide;
/// A cell is part of a look where hiding the look changes it by more than this, in any channel.
constexpr int lookContrast = 24;
/// An earlier screen shows the look where at least this share of its cells are within `sameness`.
constexpr int sameness = 16;
constexpr float shownShare = .9f;
/// Below this share of its cells taking taps, a look counts as covered.
constexpr float tappableShare = .5f;
/// Looks of fewer cells are specks, which no player aims at; a button over more than half the stage
/// is a backdrop or a blocker, not a thing to tap.
constexpr std::size_t fewestCells = 8;
constexpr float largestArea = stageBox.w * stageBox.h / 2;

int difference(std::uint32_t one, std::uint32_t other) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8)
    most = std::max(most, std::abs(int((one >> shift) & 255) - int((other >> shift) & 255)));
  return most;
}

Point middleOf(int cell) {
  const int column = cell % columns, row = cell / columns;
  return {(float(column) + 0.5F) * cellSide, (float(row) + 0.5F) * cellSide};
}

/// What a tap on each of the cells reaches, as counts by path; "" for nothing.
template <class Button>
std::map<std::string, int> reachedFrom(const std::vector<int>& cells,
                                       const std::vector<Button>& buttons, auto pathOf) {
  std::map<std::string, int> reached;
  for (const int cell : cells) {
    const Point at = middleOf(cell);
    const auto first = std::ranges::find_if(buttons, [&](auto& b) { return b.area.contains(at); });
    ++reached[first == buttons.end() ? std::string() : pathOf(*first)];
  }
  return reached;
}

/// The path that most cells reach, leaving out one.
std::string mostReached(const std::map<std::string, int>& reached,
                        const std::string& besides = "\n") {
  std::string most;
  int count = -1;
  for (const auto& [path, cells] : reached)
    if (path != besides && cells > count) std::tie(most, count) = std::pair(path, cells);
  return most;
}

/// Whether the two boxes mostly overlap: their common part is at least half of both together.
bool sharesPlace(Box one, Box other) {
  const Box common = one.intersected(other);
  if (common.empty()) return false;
  const float both = one.w * one.h + other.w * other.h - common.w * common.h;
  return common.w * common.h >= both / 2;
}

} // namespace

std::string Sweep::Finding::describe() const {
  const std::string instead = tapGoesTo.empty() ? "nothing" : tapGoesTo;
  if (framesEarly == 0)
    return where + ": " + path + " is covered: a tap on most of its look reaches " + instead;
  return where + ": " + path + " shows " + std::to_string(framesEarly) +
         (framesEarly >= memory ? " or more" : "") +
         " frames before it takes taps; until then a tap on it reaches " + instead;
}

Sweep::Shot Sweep::shoot() {
  camera_.expose();
  Shot shot{app_.stage.now(), std::vector<std::uint32_t>(std::size_t(columns * rows)), {}};
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      int sums[3] = {};
      for (int y = 0; y < cellSide; ++y)
        for (int x = 0; x < cellSide; ++x) {
          const std::uint32_t pixel = camera_.pixel(column * cellSide + x, row * cellSide + y);
          for (int channel = 0; channel < 3; ++channel)
            sums[channel] += (pixel >> (8 * channel)) & 255;
        }
      std::uint32_t& cell = shot.cells[std::size_t(row) * columns + std::size_t(column)];
      for (int channel = 0; channel < 3; ++channel)
        cell |= std::uint32_t(sums[channel] / (cellSide * cellSide)) << (8 * channel);
    }
  return shot;
}

Sweep::Look Sweep::lookOf(Clip& button, const Shot& shot) {
  Look look{button.hitArea()};
  const Box region = look.area.united(button.bounds()).intersected(stageBox);
  if (region.empty()) return look;
  button.visible = false;
  const Shot without = shoot();
  button.visible = true;
  camera_.expose();
  const int left = int(region.x) / cellSide, top = int(region.y) / cellSide;
  const int right = std::min(columns, int(std::ceil(region.right() / cellSide)));
  const int bottom = std::min(rows, int(std::ceil(region.bottom() / cellSide)));
  for (int row = top; row < bottom; ++row)
    for (int column = left; column < right; ++column) {
      const int cell = row * columns + column;
      if (difference(shot.cells[std::size_t(cell)], without.cells[std::size_t(cell)]) <=
          lookContrast)
        continue;
      look.cells.push_back(cell);
      look.colours.push_back(shot.cells[std::size_t(cell)]);
    }
  return look;
}

std::pair<int, std::string> Sweep::framesShownBefore(const Look& look,
                                                     const std::string& /*path*/) const {
  std::int64_t since = app_.stage.now();
  std::string reached;
  for (auto shot = shots_.rbegin(); shot != shots_.rend(); ++shot) {
    std::size_t same = 0;
    for (std::size_t i = 0; i < look.cells.size(); ++i)
      if (difference(shot->cells[std::size_t(look.cells[i])], look.colours[i]) <= sameness) ++same;
    if (float(same) < shownShare * float(look.cells.size())) break;
    // A tap there is not lost if it reached a button in the same place, such as a key of a
    // sequence that lies unseen over the key drawn beneath and stands for it.
    const std::string taken = mostReached(
        reachedFrom(look.cells, shot->buttons, [](const Reached& r) { return r.path; }));
    const auto taker = std::ranges::find(shot->buttons, taken, &Reached::path);
    if (taker != shot->buttons.end() && taker->answered && sharesPlace(taker->area, look.area))
      break;
    if (since == app_.stage.now()) reached = taken;
    since = shot->frame;
  }
  return {int(app_.stage.now() - since), reached};
}

std::string Sweep::placeNow() const {
  const GameRoot* const root = app_.game();
  if (!root) return "the launcher";
  const std::string_view room = root->clip.label(), closeUp = root->zooms().label();
  std::string place = room.size() == 1 ? "room " + std::string(room) : std::string(room);
  if (!closeUp.empty()) place += ", close-up " + std::string(closeUp);
  return place;
}

void Sweep::report(Finding finding) {
  const std::string key = finding.where + '|' + finding.path + '|' +
                          (finding.framesEarly > 0 ? "early" : "covered") + '|' + finding.tapGoesTo;
  if (reported_.insert(key).second) findings_.push_back(std::move(finding));
}

void Sweep::look() {
  Stage& stage = app_.stage;
  if (!shots_.empty() && shots_.back().frame == stage.now()) shots_.pop_back();
  Shot shot = shoot();
  const std::vector<Stage::Target> buttons = stage.buttons();
  const auto pathOfTarget = [](const Stage::Target& target) { return target.button->path(); };

  std::set<std::string> answering;
  for (const Stage::Target& target : stage.targets()) {
    Clip& button = *target.button;
    if (!button.answered() || target.area.w * target.area.h > largestArea) continue;
    const std::string path = button.path();
    answering.insert(path);
    auto cached = looks_.find(path);
    const bool isNew = !answering_.contains(path);
    if (isNew || cached == looks_.end() || cached->second.area != button.hitArea())
      cached = looks_.insert_or_assign(path, lookOf(button, shot)).first;
    const Look& look = cached->second;
    if (look.cells.size() < fewestCells) continue;

    if (isNew)
      if (const auto [early, reached] = framesShownBefore(look, path); early > 0)
        report({placeNow(), path, early, reached});
    const auto reached = reachedFrom(look.cells, buttons, pathOfTarget);
    if (const auto self = reached.find(path);
        self == reached.end() || float(self->second) < tappableShare * float(look.cells.size()))
      report({placeNow(), path, 0, mostReached(reached, path)});
  }
  answering_ = std::move(answering);

  for (const Stage::Target& button : buttons)
    shot.buttons.push_back({button.button->path(), button.area, button.button->answered()});
  shots_.push_back(std::move(shot));
  while (!shots_.empty() && shots_.front().frame < stage.now() - memory) shots_.pop_front();
}

} // namespace doors
