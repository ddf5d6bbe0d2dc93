#include "app.h"

#include "hotspots.h"
#include "inventory.h"
#include "locks.h"
#include "scene.h"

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

App::App(Machine& machine, const Options& options)
    : catalogue(gameCatalogue()), stage(machine, catalogue) {
  if (const Game* const alone = findGame(options.game)) {
    machine.keepAwake(true);
    stage.top().load(alone->movie());
  }
  stage.advance();
}

GameRoot* App::game() const {
  GameRoot* running = nullptr;
  stage.top().forEachClip([&](Clip& clip) {
    if (!running) running = clip.script<GameRoot>();
  });
  return running;
}

} // namespace doors
