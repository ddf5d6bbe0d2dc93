/*
 * Builds a game's movie from sketched art, runs the app on it and drives it by taps. sketchGame
 * joins the scenery with close-ups, backpack and speech bubble; the constructor hands the result
 * to the machine, and only then calls restart, which makes the app and its driver. Paths for
 * canTap and pressOnly are resolved against the stage's current targets, while give writes
 * straight to the save store and the slot's picture.
 */
#include "playground.h"

#include <unistd.h>

namespace doors {

using namespace sketch;

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the final name over the X's, so it needs a string that can be changed.
  std::string pattern = std::filesystem::temp_directory_path() / "tendoors-XXXXXX";
  path = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

void TestMachine::add(const std::string& name, Art root) {
  movies[name] = std::make_shared<Movie>(Movie{spreadOut(std::move(root))});
}

std::shared_ptr<const Movie> TestMachine::readMovie(const std::string& name) {
  return movies.contains(name) ? movies.at(name) : HeadlessMachine::readMovie(name);
}

Art standIn(const std::string& symbol) {
  static const Catalogue catalogue = gameCatalogue();
  return sketch::standIn(catalogue, symbol);
}

static Art sketchBackpack(const Playground::Scenery& scenery) {
  Art itemBox = clip("itemBox", 1, {clip("bord", 2)});
  itemBox.button = true;
  // Frame 1 is the empty box, so itm1 gets frame 2 and itm19 gets frame 20.
  itemBox.labels[empty] = 1;
  for (int n = 1; n <= 19; ++n) itemBox.labels["itm" + std::to_string(n)] = ++itemBox.length;
  for (const auto& [id, picture] : scenery.itemPictures)
    itemBox.children.push_back(on(itemBox.labels.at(id), named(id, picture)));

  Art backpack = named("backpack", symbol("Backpack", 1));
  for (int n = 1; n <= slotCount; ++n)
    backpack.children.push_back(named(slotKey(n), symbol(scenery.slot, 1, {itemBox})));
  return backpack;
}

static Art sketchCloseUps(const Playground::Scenery& scenery) {
  Art zooms = named("zooms", symbol("ZoomView", 1, {on(2, 99, button("bg", stageBox))}));
  // Frame 1 stays free of close-ups: with "cat" and "wolf", the map's order gives them frames 2
  // and 3.
  for (const auto& [label, contents] : scenery.closeUps) {
    zooms.labels[label] = ++zooms.length;
    zooms.children.push_back(on(zooms.length, {.children = contents}));
  }
  return holding(zooms, {on(2, 99, standIn("Symbol158_89"))});
}

static Art sketchBubble() {
  // Starts at length 0 so that the first face gets frame 1 and the last, lady1, gets frame 7.
  Art faces = named("faces", symbol("faceDisk_73", 0));
  for (const char* face : {"tobbel", "mj", "meatman", "boss", "boy1", "betty", "lady1"})
    faces.labels[face] = ++faces.length;
  const Art open{.children = {button("xbtn"), field("txt"), faces}};
  return named("talky", symbol("SpeechBubble", 120, {on(2, 120, open)}));
}

Art Playground::sketchGame(const Game& game, const Scenery& scenery) {
  Art root = symbol(
      std::string(game.symbol), 56,
      {on(1, named("lbar", standIn("LoadBar"))),
       on(1, named("playMc", standIn("PreloadPlayButton"))), on(2, standIn("StartUpTimer")),
       on(3, named("splash", symbol("SplashClip", 190, {button("")}))),
       on(4, {.children = {button("playBtn1"), button("newGameBtn"), button("moreGamesBtn1")}}),
       on(5, button("playBtn11")),
       on(55, {.children = {button("playBtn2"), button("moreGamesBtn2")}}),
       on(GameRoot::firstRoom, {.children = scenery.room})});
  root.labels = {{"menuz", 4}, {"intro", 5},  {"run", 6}, {"canoe", 30},
                 {"mart", 37}, {"docks", 38}, {"end", 55}};
  // Room "c" is at firstRoom + 2. These labels must be in before the places are added, as at()
  // throws on an unknown one.
  for (char room = 'a'; room <= 'p'; ++room) root.labels[{room}] = GameRoot::firstRoom + room - 'a';
  for (const auto& [label, contents] : scenery.places)
    root.children.push_back(on(root.labels.at(label), {.children = contents}));

  const Art inPlay{.children = {sketchCloseUps(scenery), sketchBackpack(scenery), sketchBubble(),
                                button("menuBtn")}};
  return holding(root, {on(GameRoot::run, GameRoot::end - 1, inPlay)});
}

Playground::Playground(const std::string& game, const Scenery& scenery) : options_{.game = game} {
  machine.add(findGame(game)->movie(), sketchGame(*findGame(game), scenery));
  restart();
  if (root().clip.label() == "intro") tap("playBtn11");
  // Wherever play began, it goes on from room "a", with the events so far dropped.
  if (root().clip.label() != "a") root().clip.gotoAndStop("a");
  events();
}

void Playground::restart() {
  // The driver is built on the app, so it goes before the app is replaced. The machine stays, and
  // with it the movies added to it.
  driver_.reset();
  app_.emplace(machine, options_);
  driver_.emplace(*app_, machine);
  root().clip.gotoAndStop("menuz");
  tap("playBtn1");
  events();
}

Clip& Playground::operator[](const std::string& symbolOrName) const {
  // A name wins over a symbol. The search by symbol fills in only while nothing real is found, so
  // its first match stays.
  Clip* found = &root().named(symbolOrName);
  root().clip.forEachClip([&](Clip& clip) {
    if (!*found && clip.art().symbol == symbolOrName) found = &clip;
  });
  return *found;
}

std::optional<Point> Playground::pointOf(std::string_view path) const {
  // The added slashes make whole parts match: "bg" finds "zooms/bg" but not "zooms/xbg".
  for (const Stage::Target& target : stage().targets())
    if (('/' + target.button->path()).ends_with('/' + std::string(path))) return target.at;
  return {};
}

bool Playground::canTap(std::string_view path) const { return pointOf(path).has_value(); }

void Playground::pressOnly(std::string_view path) {
  stage().press(pointOf(path).value());
  stage().release({-1, -1});
}

int Playground::give(const std::string& id, const std::string& name) {
  // The last slot is not tested: if all before it are taken, the item goes there.
  int n = 1;
  while (n < slotCount && s().text(slotKey(n)) != empty) ++n;
  s().set(id, 1);
  s().set(slotKey(n), id);
  s().set(slotNameKey(n), name);
  root().itemBox(n).gotoAndStop(id);
  return n;
}

void Playground::hold(const std::string& id, const std::string& name) {
  tap(slotKey(give(id, name)) + "/itemBox");
}

void Playground::revisit() {
  root().clip.gotoAndStop("p");
  root().clip.gotoAndStop("a");
}

} // namespace doors
