// The one place where the layers are wired together.
#pragma once

#include "game_root.h"
#include "house_ads.h"
#include "push_inbox.h"

namespace CLI {
class App;
}

namespace doors {

struct Options {
  std::filesystem::path saves; ///< Empty for games that are kept in memory only.
  std::string game;            ///< One game on its own; empty for the launcher.
  bool noAds = false;
};

/// What a command line may call the games.
std::vector<std::string> gameNames();
/// Adds the options that `tendoors` and `drive` share.
void addOptions(CLI::App& commandLine, Options& options);

/// The behaviours of all ten games.
Catalogue gameCatalogue();

class App {
public:
  /// Throws if it cannot load the launcher, or the game that is to run on its own.
  App(Machine& machine, const Options& options);

  /// The running game; null if there is none.
  GameRoot* game() const;
  /// Not on the stage when a game runs on its own.
  Clip& launcher() const { return stage.top().find("gameMc"); }

  Catalogue catalogue;
  Stage stage;

private:
  HouseAds ads_;
  PushInbox push_;
};

} // namespace doors
