#pragma once

#include "driver.h"
#include "sketch.h"

#include <gmock/gmock.h>

namespace doors {

/// A folder that is removed with all that is in it.
struct TemporaryFolder {
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::filesystem::path path;
};

/// A headless machine that also has movies which were made in code.
struct TestMachine : HeadlessMachine {
  using HeadlessMachine::HeadlessMachine;

  void add(const std::string& name, Art root);
  std::shared_ptr<const Movie> readMovie(const std::string& name) override;
  Fetch fetchMovie(const std::string& name) override {
    return fetching ? fetching(name) : HeadlessMachine::fetchMovie(name);
  }

  std::function<Fetch(const std::string& name)> fetching; ///< As a slow network would.

  std::map<std::string, std::shared_ptr<const Movie>> movies;
};

/// `sketch::standIn` for any symbol of the games.
Art standIn(const std::string& symbol);

/// A game of sketched art with all sixteen rooms, a backpack and a speech bubble, played by taps.
/// It starts a new game and stands in room "a".
class Playground {
public:
  struct Scenery {
    std::vector<Art> room; ///< Stands in room "a".
    std::map<std::string, std::vector<Art>> closeUps;
    std::map<std::string, std::vector<Art>> places; ///< Other rooms, and extra places.
    std::map<std::string, Art> itemPictures;        ///< By item id.
    std::string slot = "ItemSlot";
  };

  Playground(const std::string& game, const Scenery& scenery);
  /// The root of such a game, for tests that load it themselves.
  static Art sketchGame(const Game& game, const Scenery& scenery);

  App& app() { return *app_; }
  GameRoot& root() const { return *app_->game(); }
  SaveStore& s() const { return root().s; }
  Stage& stage() const { return root().clip.stage(); }
  /// The first clip on show with this symbol or name; one that is not on the stage if there is
  /// none.
  Clip& operator[](const std::string& symbolOrName) const;

  void tap(std::string_view path) { driver_->tap(path); }
  /// Puts the pointer down on a target and lifts it somewhere else.
  void pressOnly(std::string_view path);
  bool canTap(std::string_view path) const;
  void wait(int frames) { driver_->wait(frames); }

  /// Puts an item into the first free slot, as a pickup would, and returns the slot's number.
  int give(const std::string& id, const std::string& name = "Thing");
  /// The same, and takes it in hand.
  void hold(const std::string& id, const std::string& name = "Thing");
  /// Leaves room "a" and comes back, so that all in it is shown anew.
  void revisit();
  /// Quits the app, starts it again and continues.
  void restart();

  /// What left the app since the last call.
  std::vector<std::string> events() { return std::exchange(machine.events, {}); }

  TestMachine machine{{}, {}};

private:
  std::optional<Point> pointOf(std::string_view path) const;

  Options options_;
  std::optional<App> app_;
  std::optional<Driver> driver_;
};

inline const std::string collectSound = "sound SoundIdCollect";

} // namespace doors
