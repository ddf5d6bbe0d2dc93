/*
 * Runs a game's main timeline. Each frame the root enters stops it, and `enterFrame` then does
 * what that frame stands for: request a banner, start play, arrive in a room or end the game.
 * Buttons, widgets and `startPlay` move it on. Progress lives in the store `s`, where the key `po`
 * both marks a game in progress and names its room.
 */
#include "game_root.h"

#include "publisher.h"

#include <sstream>

namespace doors {
namespace {

// Rooms "a" to "j" close the speech bubble on arrival; "k" to "p" leave it as it is.
constexpr int roomCount = 16, roomsThatCloseTheBubble = 10, spareFrame = 56;

// Numbers count from 1 and the listings from 0.
const publisher::Listing& listing(const Game& game) { return publisher::listings[game.number - 1]; }

std::string escapePage(std::string_view slug) {
  return std::string(publisher::portal) + "/games/escape/" + std::string(slug) + '/';
}

std::string campaign(const Game& game) {
  return "?utm_source=flashgame&utm_medium=link&utm_campaign=" +
         std::string(listing(game).gameName);
}

// Every `Widget` gets its root here while it is constructed, so one placed outside a game throws
// at once.
GameRoot& gameRootOf(Clip& clip) {
  if (auto* const root = clip.root().script<GameRoot>()) return *root;
  throw std::logic_error(clip.art().symbol + " stands outside a game");
}

} // namespace

std::string slotKey(int n) { return "slot" + std::to_string(n); }
std::string slotNameKey(int n) { return slotKey(n) + "Item"; }

Widget::Widget(Clip& owner) : Script(owner), root(gameRootOf(owner)), s(root.s) {}

// The members are initialised in the order of their declaration, which puts `store_` before `s`:
// `s` is a reference into the store that `store_` keeps alive. The store's name is made from the
// game's, as in "vellmora.saveData".
GameRoot::GameRoot(Clip& clip, const Game& game)
    : Script(clip), game(game), machine(clip.stage().machine()),
      store_(machine.openStore(std::string(game.name) + '.' + std::string(so))), s(*store_),
      link1(std::string(publisher::portal) + '/' + campaign(game)),
      link2(std::string(publisher::portal) + "/games/escape/" + campaign(game)),
      linkWt(escapePage(std::string(listing(game).gameName2) + "-walkthrough") + campaign(game) +
             "-walkthrough"),
      game1(escapePage(listing(game).promoted[0])), game2(escapePage(listing(game).promoted[1])),
      game3(escapePage(listing(game).promoted[2])), my_sound(clip.movie().sound("SoundId")),
      my_soundHarp(clip.movie().sound("SoundIdHarp")),
      my_soundBlink(clip.movie().sound("SoundIdBlink")),
      my_soundClink(clip.movie().sound("SoundIdClink")),
      my_soundKlink(clip.movie().sound("SoundIdKlink")),
      my_soundCollect(clip.movie().sound("SoundIdCollect")) {
  armButtons();
}

// Names the frames, buttons, clips and labels that the code here reaches for. The bubble and the
// second play button are asked of detective games only, so `talky()` is for those alone.
Needs GameRoot::needs(const Game& game) {
  Needs needs{.frames = spareFrame,
              .buttons = {"splash", "playBtn1", "newGameBtn", "moreGamesBtn1", "playBtn11",
                          "menuBtn", "playBtn2", "moreGamesBtn2"},
              .clips = {"lbar", "playMc", "backpack", "zooms"},
              .labels = {"menuz", "intro", "run", "end", std::string(game.startRoom)}};
  if (game.detective) needs.clips.insert(needs.clips.end(), {"talky", "playBtn55"});
  for (const std::string_view name : game.namedClips)
    if (!name.empty()) needs.clips.push_back('/' + std::string(name));
  return needs;
}

void GameRoot::armButtons() {
  // The handler keeps copies of the button's action, since it runs long after this method has
  // returned.
  const auto withSound = [this](std::string_view button, Clip::Action action) {
    clip.onPress(button, [this, action] {
      clickSound();
      action();
    });
  };
  // With a room saved, play goes straight on and the intro is skipped.
  withSound("playBtn1", [this] { clip.gotoAndStop(s.has(keys::po) ? "run" : "intro"); });
  withSound("moreGamesBtn1", [this] { machine.openLink(link2); });
  withSound("newGameBtn", [this] {
    // This also removes `po`, so that `startPlay` sets up a new game after the intro.
    s.clear();
    clip.gotoAndStop("intro");
  });
  withSound("playBtn11", [this] { clip.gotoAndStop("run"); });
  withSound("menuBtn", [this] { clip.gotoAndStop("menuz"); });
  clip.onPress("playBtn2", [this] { clip.gotoAndStop("intro"); });
  clip.onPress("moreGamesBtn2", [this] { machine.openLink(link2); });
  clip.onPress("splash", [this] { machine.openLink(link1); });
}

void GameRoot::enterFrame(int frame) {
  clip.stop();
  if (frame == bannerPause) {
    // The client must exist before the first banner is requested, as `ShowLevelBanner` does
    // nothing without one.
    portalApi.emplace(listing(game).portalGameId, publisher::portalUserId, clip);
    const auto onBannerStarted = [this] { clip.stop(); };
    portalApi->on(PortalClient::Event::bannerStarted, onBannerStarted);
    ShowLevelBanner(1);
  }
  if (frame == intro || frame == spareFrame) ShowLevelBanner(2);
  if (frame == run) startPlay();
  // Frame 8 is index 0, room "a"; frame 23 is index 15, room "p".
  if (frame >= firstRoom && frame < firstRoom + roomCount) enterRoom(frame - firstRoom);
  // Saves "b" as the room, because the place has no letter of its own to resume in. Games without
  // such a place have 0 here, which no frame matches.
  if (frame == game.placeThatSavesRoomB) arriveIn("b", true);
  if (frame == end) endGame();
}

// Climbs from clip to clip and closes only the first open near view, so that one around it stays
// open. Frame 1 is the closed state, of near views as of `zooms`.
void GameRoot::leaveCloseUp(const Clip& from) {
  const auto hasBackButton = [](Clip& view) {
    bool found = false;
    // Only a button held directly by the view counts; one deeper inside belongs to another view.
    view.forEachClip([&](Clip& part) {
      found = found || (part.art().symbol == "backButton" && &part.holder() == &view);
    });
    return found;
  };
  // What the puzzle opened may have removed the clips around it already; they are passed over.
  for (Clip* view = &from.holder(); view->parent() && view != &clip; view = &view->holder())
    if (*view && view->frame() > 1 && hasBackButton(*view)) {
      view->gotoAndStop(1);
      break;
    }
  zooms().gotoAndStop(1);
}

void GameRoot::ShowLevelBanner(int n) {
  if (portalApi) portalApi->requestBanner("level" + std::to_string(n));
}

// No selection outlives a start of play: the slot and the hand are emptied even when a saved game
// resumes.
void GameRoot::startPlay() {
  s.set(keys::slotU, 0);
  s.set(keys::handy, empty);
  if (!s.has(keys::po)) setUpNewGame();
  info = " ";
  const std::string room = s.text(keys::po);
  // Anything but a single letter that labels a frame falls back to the start room.
  clip.gotoAndStop(room.size() == 1 && clip.hasLabel(room) ? room : game.startRoom);
}

void GameRoot::setUpNewGame() {
  // The tiles are not in the store, so they are marked here to be dealt anew.
  puzzlePiece[0] = 0;
  s.set(keys::po, std::string(game.startRoom));
  if (game.countsSecrets) s.set(keys::secrets, 1);
  s.set(keys::secs, 0);
  s.set("water", 0);
  for (int n = 1; n <= game.slotKeys; ++n) s.setIfUnset(slotKey(n), empty);
  if (game.startingItem.empty()) return;
  // Replaces the "empty" that the loop has just put in slot 1.
  s.set(slotKey(1), std::string(game.startingItem));
  s.set(slotNameKey(1), std::string(game.startingItemName));
}

void GameRoot::enterRoom(int index) {
  // "c g b b" sets up to "c", left to "g", right to "b" and down to "b".
  std::istringstream(std::string(game.moves[index])) >> upMove >> leftMove >> rightMove >> downMove;
  arriveIn({char('a' + index)}, index < roomsThatCloseTheBubble);
}

void GameRoot::arriveIn(const std::string& room, bool closeBubble) {
  s.set(keys::po, room);
  info.clear();
  if (game.detective && closeBubble) talky().gotoAndStop(1);
}

// The seconds are copied before the store is cleared, because the end screen still shows them.
// Clearing it also means that the next play starts anew.
void GameRoot::endGame() {
  machine.stopAllSound();
  secs = s.number(keys::secs);
  s.clear();
}

void GameRoot::clearhand() {
  // Without a valid slot, 1 to 10, no slot is touched, but the hand is emptied all the same.
  if (const int n = s.number(keys::slotU); n >= 1 && n <= slotCount) {
    s.set(slotKey(n), empty);
    itemBox(n).gotoAndStop(1);
    itemBox(n)["bord"].gotoAndStop(1);
  }
  s.set(keys::handy, empty);
  s.set(keys::slotU, 0);
}

void GameRoot::speak(std::string_view text, std::string_view speaker) {
  talkText = text;
  face = speaker;
  // Frame 1 is the closed bubble, so playing from 2 opens it.
  talky().gotoAndPlay(2);
}

} // namespace doors
