/*
 * Gathers the behaviours of the games and puts either one game or the launcher on the stage. The
 * constructor loads that movie, advances the stage once and only then checks that something came
 * of it. The running game is not remembered but looked up at each call.
 */
#include "app.h"

#include "hotspots.h"
#include "inventory.h"
#include "locks.h"
#include "scene.h"
#include "shell.h"

namespace doors {

Catalogue gameCatalogue() {
  Catalogue catalogue;
  addFrame(catalogue);
  addScene(catalogue);
  addInventory(catalogue);
  addHotspots(catalogue);
  addLocks(catalogue);
  return catalogue;
}

// The stage is built from the catalogue, and the ads and the inbox from the stage, so the members'
// order must stay.
App::App(Machine& machine, const Options& options)
    : catalogue(gameCatalogue()), stage(machine, catalogue), ads_(stage, !options.noAds),
      push_(stage) {
  if (const Game* const alone = findGame(options.game)) {
    machine.keepAwake(true);
    stage.onActivate = [&machine] { machine.keepAwake(true); };
    stage.onDeactivate = [&machine] { machine.keepAwake(false); };
    stage.top().load(alone->movie());
  } else {
    addShell(catalogue, {&ads_, &push_});
    const auto shell = stage.readMovie("Shell");
    if (!shell) throw std::runtime_error("the launcher's movie cannot be loaded");
    stage.top().attach(shell);
  }
  stage.advance();
  // A movie still being fetched is no failure yet.
  if (!game() && !launcher() && !stage.top().fetching())
    throw std::runtime_error("the game's movie cannot be loaded");
}

GameRoot* App::game() const {
  GameRoot* running = nullptr;
  stage.top().forEachClip([&](Clip& clip) {
    if (!running) running = clip.script<GameRoot>();
  });
  return running;
}

} // namespace doors
