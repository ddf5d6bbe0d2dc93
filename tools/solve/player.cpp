/*
 * Runs the app on a stage as a user would, and writes each tap, drag and wait into script_ as it
 * goes, so that replay() can hand out the same play as a shell script. launch() must come first,
 * as it makes the stage and finds root_, on which the rest relies. Input goes through tap(),
 * drag() and wait(), which keep the stage and the script in step.
 */
#include "player.h"

#include <charconv>

namespace doors {
namespace {

constexpr int longestWait = 30 * framesPerSecond, glanceEvery = 8;

// "itm12" gives 12. An empty text, or one without a number after "itm", gives 0, which stands for
// no item.
Item itemOf(std::string_view id) {
  Item item = 0;
  if (id.starts_with("itm")) std::from_chars(id.data() + 3, id.data() + id.size(), item);
  return item;
}

std::string words(Point at) { return std::to_string(int(at.x)) + ' ' + std::to_string(int(at.y)); }

} // namespace

std::string idOf(Item item) { return "itm" + std::to_string(item); }

// Climbs from unnamed parts to the nearest clip with a symbol, or to the topmost clip if there is
// none.
Clip& ownerOf(Clip& clip) {
  return clip.art().symbol.empty() && clip.parent() ? ownerOf(*clip.parent()) : clip;
}

bool isInside(const Clip& clip, const Clip& outer) {
  return &clip == &outer || (clip.parent() && isInside(*clip.parent(), outer));
}

std::string placeOf(const GameRoot& root) {
  const std::string room = "room " + std::string(root.clip.label());
  const std::string_view closeUp = root.zooms().label();
  return closeUp.empty() ? room : room + ", close-up " + std::string(closeUp);
}

// ---- The app

void Player::launch() {
  // A second launch first closes the here-document of the one before, so each run of the app
  // becomes a command of its own in the script.
  if (stage_) script_ += "look\nQUIT\n";
  script_ += "$drive <<'QUIT'\n";
  // Making the new stage destroys the old one with its clips, so the old root must not outlive it.
  // The null also shows below whether a game was found.
  root_ = nullptr;
  stage_.emplace(machine_, cartridge_.catalogue);
  stage_->top().load(cartridge_.game.movie());
  stage_->advance();
  stage_->top().forEachChild([this](Clip& movie) { root_ = movie.script<GameRoot>(); });
  if (!root_) throw std::runtime_error("the movie does not load as a game");
  reachRooms();
}

void Player::visitMenu() {
  if (tap(root_->clip["menuBtn"])) reachRooms();
}

void Player::reachRooms() {
  Clip& game = root_->clip;
  // The limit turns a game that hangs before its first room into an error instead of an endless
  // loop.
  const auto giveUpAt = stage_->now() + longestWait;
  while (game.frame() < GameRoot::firstRoom) {
    if (stage_->now() > giveUpAt)
      throw std::runtime_error("no tap leads on from frame " + std::to_string(game.frame()));
    if (!tap(game["playMc"]) && !tap(game["playBtn1"]) && !tap(game["playBtn11"])) wait(100);
  }
}

// ---- Pointer and clock

void Player::tap(const Stage::Target& target) {
  // Written before the press, as the button may be gone after it and its path with it.
  script_ += "tap " + words(target.at) + " # " + target.button->path() + '\n';
  stage_->press(target.at);
  stage_->release(target.at);
  stage_->advance();
}

bool Player::tap(Clip& clip, int times) {
  if (!clip) return false;
  // Its middle nearly always serves, and is found much faster than all the targets.
  const Point middle = clip.hitArea().centre();
  // Rounded down to whole numbers because the script holds whole numbers; the replay then taps the
  // very same point.
  Stage::Target target{.at = {std::floor(middle.x), std::floor(middle.y)}};
  target.button = stage_->buttonAt(target.at);
  const auto fits = [&clip](const Stage::Target& t) {
    return t.button && isInside(*t.button, clip);
  };
  if (!fits(target)) {
    const auto targets = stage_->targets();
    const auto found = std::ranges::find_if(targets, fits);
    if (found == targets.end()) return false;
    target = *found;
  }
  // Holds on to the clip, so that the loop can still ask whether it is alive after a tap has
  // removed it. The answer is true even if the button went before all the taps were made.
  const auto button = target.button->shared_from_this();
  while (times-- > 0 && *button) tap(target);
  return true;
}

// With a target at 100, 200 and a pull of 0, 90, the script gets a press at 100 200, then a move
// to 100 290 and a release there.
void Player::drag(const Stage::Target& target, Point by) {
  const Point to{target.at.x + by.x, target.at.y + by.y};
  script_ += "press " + words(target.at) + " # " + target.button->path() + "\nmove " + words(to) +
             "\nrelease " + words(to) + '\n';
  stage_->press(target.at);
  stage_->move(to);
  stage_->release(to);
}

void Player::wait(int frames) {
  if (frames > 0) script_ += "wait " + std::to_string(frames) + '\n';
  while (frames-- > 0) stage_->advance();
}

void Player::collectMoving(Clip& clip, bool inLoop,
                           std::vector<std::shared_ptr<Clip>>& moving) const {
  // Waiting for such a clip would be in vain, since the loop around it brings it back each time.
  if (inLoop && !clip.art().frames.empty()) return; // It comes and goes with every round.
  // A clip with a timeline of its own decides afresh for itself and its children; one without
  // takes over the state of its holder.
  if (clip.art().length > 0) inLoop = clip.playing() && cartridge_.loops.contains(&clip.art());
  // A reveal counts as movement even inside a loop.
  if (clip.revealing() || (clip.playing() && !inLoop)) moving.push_back(clip.shared_from_this());
  clip.forEachChild([&](Clip& child) { collectMoving(child, inLoop, moving); });
}

// Returns once nothing moves but known loops, when the game ends, or after longestWait at the
// latest. The glance comes before each wait, so it also sees what shows only in passing.
void Player::rest(const std::function<void()>& glance) {
  for (int waited = 0; waited < longestWait && !ended(); waited += glanceEvery) {
    if (cartridge_.game.detective && root_->talky().frame() > 1) tap(root_->talky()["xbtn"]);
    std::vector<std::shared_ptr<Clip>> moving;
    collectMoving(root_->clip, false, moving);
    if (moving.empty()) return;

    std::vector<int> frames;
    for (const auto& clip : moving) frames.push_back(clip->frame());
    glance();
    wait(glanceEvery);
    // A clip that plays straight on from frame 10 is at 18 after eight frames. If it still plays
    // but stands at 3, it has gone back, so its art is noted as a loop and no longer waited for.
    // The note is kept in the cartridge, beyond this wait.
    for (std::size_t i = 0; i < moving.size(); ++i)
      if (*moving[i] && moving[i]->playing() && moving[i]->frame() < frames[i] + glanceEvery)
        cartridge_.loops.insert(&moving[i]->art());
  }
}

// ---- The backpack

Item Player::itemIn(int slot) const { return itemOf(root_->s.text(slotKey(slot))); }
Item Player::inHand() const { return itemOf(root_->s.text(keys::handy)); }

Clip& Player::slotOf(Item item) const {
  int slot = 1;
  while (slot <= slotCount && itemIn(slot) != item) ++slot;
  return root_->itemBox(slot);
}

// A mark of npos takes the whole script. The last lines close the here-document that launch() left
// open. The folder for the saves is made once, when the shell sets the variable, so all the
// launches in the script share it.
std::string Player::replay(std::size_t mark) const {
  return "# For sh, in the project's folder. At each QUIT the app ends, to resume from its saves.\n"
         "drive=\"${DRIVE:-build/bin/drive} --game " +
         std::string(cartridge_.game.name) + " --saves $(mktemp -d)\"\n" + script_.substr(0, mark) +
         "look\nQUIT\n";
}

} // namespace doors
