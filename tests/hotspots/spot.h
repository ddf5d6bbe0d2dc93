#pragma once

#include "playground.h"

namespace doors {

using namespace sketch;
using testing::ElementsAre;
using testing::IsEmpty;

/// A game whose room "a" holds the thing under test, by the name "spot".
struct Spot : Playground {
  Spot(const std::string& game, Art art, Scenery scenery = {})
      : Playground(game, withSpot(std::move(art), std::move(scenery))) {}
  Spot(const std::string& game, const std::string& symbol, Scenery scenery = {})
      : Spot(game, standIn(symbol), std::move(scenery)) {}

  Clip& spot() const { return (*this)["spot"]; }
  int frame() const { return spot().frame(); }
  const std::string& info() const { return root().info; }
  std::string hand() const { return s().text("handy"); }
  std::string place() const { return std::string(root().clip.label()); }
  std::string closeUp() const { return std::string(root().zooms().label()); }

  /// Takes an item in hand and taps the spot with it.
  void use(const std::string& item, const std::string& button = "hit") {
    hold(item);
    tap("spot/" + button);
  }
  int frameOnReturn() {
    revisit();
    wait(3); // Long enough to show that it has stopped.
    return frame();
  }

private:
  static Scenery withSpot(Art art, Scenery scenery) {
    scenery.room.push_back(named("spot", std::move(art)));
    return scenery;
  }
};

} // namespace doors
