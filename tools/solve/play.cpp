#include "play.h"

namespace doors {
namespace {

constexpr int mostWhims = 160, idleRoundsOfADeadEnd = 4, mostGoalsInARound = 20'000;
constexpr Point jawPull{0, 90};

/// False for the keys that change without bringing the end any nearer.
bool isProgress(std::string_view key) {
  return key != keys::po && key != keys::secs && key != keys::secrets && !key.starts_with("slot") &&
         !key.starts_with(keys::handy);
}

} // namespace

Play::Play(Cartridge& cartridge, Atlas& atlas, Inspector& inspector, unsigned seed, bool lingers)
    : player_(cartridge), atlas_(atlas), inspector_(inspector), chance_(seed), seed_(seed),
      lingers_(lingers), hoards_(oneIn(2)), whims_(below(hoards_ ? 3 * mostWhims : mostWhims)) {}

// Each round tries the likely moves first. Only when they bring nothing does it try every move.
bool Play::run() {
  const auto likely = [this](const Move& move) {
    return move.spot.missedIn != atlas_.round && isPromising(move);
  };
  const auto promising = [this](const Move& move) { return isPromising(move); };
  const auto any = [](const Move&) { return true; };

  player_.launch();
  rest();
  news();
  for (int idleRounds = 0; idleRounds < idleRoundsOfADeadEnd;) {
    if (idleRounds > 0) stroll(40); // Some things show only after two taps in the right order.
    ++atlas_.round;
    gotOn_ = false;
    for (int goals = 0; goals < mostGoalsInARound && !player_.ended(); ++goals)
      if (!pursue(likely) && (gotOn_ || (!pursue(promising) && !pursue(any)))) break;
    if (player_.ended()) return true;

    idleRounds = gotOn_ ? 0 : idleRounds + 1;
    if (gotOn_) continue;
    lingers_ = false;
    whims_ = 0;
  }
  return false;
}

bool Play::isPromising(const Move& move) const {
  return move.madeIn == 0 || move.ends ||
         !std::ranges::all_of(move.facts, [this](Fact fact) { return facts_.contains(fact); });
}

/// A random rank. A hoarder spends an item only when nothing else is left, and then in the places
/// that it likes best, so that now and then all the items that one thing needs are kept for it.
std::size_t Play::fancy(const Move& move) {
  if (!hoards_ || !move.item) return chance_();
  return chance_.max() + mixed(seed_, std::hash<std::string>()(move.spot.place)) / 2 + below(100);
}

/// Heads for one wanted move, as far as the way proves open. False if it knows of none.
bool Play::pursue(const Atlas::Wanted& wanted) {
  const auto allowed = [&](const Move& move) {
    return !(lingers_ && move.spot.isExit) && wanted(move);
  };
  Atlas::Rank rank;
  if (whims_ > 0) rank = [this](const Move& move) { return fancy(move); };
  const auto route = atlas_.route(player_, sights_, allowed, rank);
  if (route.empty()) return false;
  for (Move* const move : route)
    if (!make(*move)) break;
  if (whims_ > 0 && --whims_ > 0 && oneIn(10)) stroll(1 + below(8));
  return true;
}

const Sight* Play::sightOf(const Spot& spot) const {
  const auto found = std::ranges::find(sights_, &spot, &Sight::spot);
  return found == sights_.end() ? nullptr : &*found;
}

/// False if its spot is not within reach.
bool Play::make(Move& move) {
  Spot& spot = move.spot;
  if (!sightOf(spot)) return false;
  const bool isDeed = move.ends || !move.facts.empty();
  move.madeIn = atlas_.round;
  const std::vector<Sight> before = sights_;
  const Stage::Target target = sightOf(spot)->target;

  if (spot.handling == Handling::useItem && player_.inHand() != move.item) {
    const std::weak_ptr<Clip> button = target.button->weak_from_this();
    player_.tap(player_.slotOf(move.item ? move.item : player_.inHand()));
    if (button.expired()) { // A loop has taken it away meanwhile.
      rest();
      return false;
    }
  }
  if (spot.handling == Handling::enter) enterAnswer(player_, *target.button);
  else if (spot.handling == Handling::pullDown) player_.drag(target, jawPull);
  else player_.tap(target);
  if (spot.slotItem && player_.inHand() == spot.slotItem) atlas_.handheld.insert(spot.slotItem);
  move.answer = player_.root().info;

  const std::size_t line = story_.size();
  const bool interrupted = whims_ > 0 && oneIn(isDeed ? 10 : 100);
  if (interrupted) interrupt();
  rest();
  if (player_.ended()) {
    if (!interrupted) move.ends = spot.isExit = true;
    return false;
  }

  const std::vector<Fact> stored = news();
  if (!stored.empty() || (interrupted && isDeed))
    story_.insert(story_.begin() + int(line),
                  spot.name() + (move.item ? " with " + idOf(move.item) : ""));
  if (interrupted) return false;
  move.facts.insert(stored.begin(), stored.end());
  atlas_.learn(move, before, sights_);
  return true;
}

// ---- Seeing

void Play::look() {
  sights_.clear();
  if (!player_.ended()) sights_ = atlas_.look(player_, player_.stage().targets());
}

void Play::rest() {
  player_.rest([this] {
    if (!inspector_.allReached()) inspector_.notice(player_.root(), player_.stage().targets());
  });
  sights_.clear();
  if (player_.ended()) return;
  const auto targets = player_.stage().targets();
  inspector_.notice(player_.root(), targets);
  inspector_.measure(player_.root(), targets);
  sights_ = atlas_.look(player_, targets);

  std::size_t view = player_.root().clip.frame();
  for (const Sight& sight : sights_) view = mixed(view, std::hash<Spot*>()(sight.spot));
  stuckSince_ = firstShown_.try_emplace(view, player_.scriptSize()).first->second;
}

/// What the store holds now and never held before in this play.
std::vector<Fact> Play::news() {
  std::vector<Fact> news;
  for (const auto& [key, value] : player_.root().s.values()) {
    if (!isProgress(key)) continue;
    const Fact fact = mixed(std::hash<std::string>()(key), std::hash<Value>()(value));
    if (facts_.insert(fact).second) news.push_back(fact);
  }
  if (!news.empty()) {
    gotOn_ = true;
    firstShown_.clear();
  }
  return news;
}

// ---- Mischief

/// Taps at random and in a hurry, without waiting for anything to finish.
void Play::stroll(int taps) {
  for (look(); taps > 0 && !sights_.empty(); --taps, look()) {
    const auto& [spot, target] = sights_[below(int(sights_.size()))];
    if (lingers_ && spot->isExit) continue;
    const Item item = player_.inHand();
    player_.tap(target);
    player_.wait(oneIn(3) ? below(20) : 0);
    if (player_.ended()) break;
    const bool gotOn = gotOn_;
    if (!news().empty() && spot->handling != Handling::enter)
      story_.push_back(spot->name() + (item ? " with " + idOf(item) : ""));
    else gotOn_ = gotOn; // Turning a wheel is no progress.
    if (oneIn(6)) moveAnItem();
  }
  rest();
  if (!player_.ended()) news();
}

/// Takes an item in hand, and perhaps puts it into another slot.
void Play::moveAnItem() {
  for (int taps = 1 + below(2); taps > 0; --taps)
    player_.tap(player_.root().itemBox(1 + below(slotCount)));
}

/// Cuts short whatever the latest tap has begun.
void Play::interrupt() {
  const int frames = below(oneIn(2) ? 8 : 80);
  player_.wait(frames);
  if (player_.ended()) return;
  const std::string when =
      "  " + std::to_string(frames) + " frames after a tap, in " + placeOf(player_.root()) + ": ";
  switch (below(4)) {
  case 0: story_.push_back(when + "taps about"); return stroll(1 + below(3));
  case 1: story_.push_back(when + "goes to the menu and continues"); return player_.visitMenu();
  default: story_.push_back(when + "quits and resumes"); return player_.launch();
  }
}

// ---- The report

std::string Play::account() {
  const GameRoot& root = player_.root();
  std::string text = "is stuck in " + placeOf(root) + ".\n  The backpack holds:";
  for (int slot = 1; slot <= slotCount; ++slot)
    if (const Item item = player_.itemIn(slot))
      text += ' ' + idOf(item) + " (" + root.s.text(slotNameKey(slot)) + ')';
  text += "\n  Within reach here:";
  for (const Sight& sight : sights_) text += ' ' + sight.target.button->path();
  if (sights_.empty()) text += " nothing";

  text += "\n  It can still get to these hotspots and locks, and none gives anything new:";
  for (const std::string& line : atlas_.refusals()) text += "\n    " + line;
  text += "\n  What it did, in order:";
  for (const std::string& line : story_) text += "\n    " + line;
  return text;
}

std::string Play::replay() const { return player_.replay(stuckSince_); }

} // namespace doors
