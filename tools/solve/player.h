#pragma once

#include "game_root.h"

#include <unordered_set>

namespace doors {

/// What all plays of one game share.
struct Cartridge {
  const Game& game;
  std::shared_ptr<const Movie> movie;
  const Catalogue& catalogue;
  std::unordered_set<const Art*> loops; ///< Clips that were seen to play round and round.
};

/// The number of an item's id; 0 for none.
using Item = int;
std::string idOf(Item item);

/// The nearest clip with a behaviour, from this one upwards.
Clip& ownerOf(Clip& clip);
bool isInside(const Clip& clip, const Clip& outer);
/// Such as "room b" or "close-up wolf".
std::string placeOf(const GameRoot& root);

/// Runs the real game on empty saves, by the pointer and the clock alone, and writes down what it
/// does as `drive` commands.
class Player {
public:
  explicit Player(Cartridge& cartridge) : cartridge_(cartridge), machine_(cartridge.movie) {}

  Stage& stage() { return *stage_; }
  GameRoot& root() const { return *root_; }
  bool ended() const { return root_->clip.frame() == GameRoot::end; }

  /// Starts the app, after quitting it if it runs, and taps through to the rooms.
  void launch();
  void visitMenu();

  void tap(const Stage::Target& target);
  /// Taps the button that is, or is inside, this clip. False if no tap reaches it.
  bool tap(Clip& clip, int times = 1);
  void drag(const Stage::Target& target, Point by);
  void wait(int frames);
  /// Waits until only loops move, with the speech bubble closed. It glances at what passes.
  void rest(const std::function<void()>& glance);

  Item itemIn(int slot) const;
  Item inHand() const;
  Clip& slotOf(Item item) const;

  /// A mark for `replay`.
  std::size_t scriptSize() const { return script_.size(); }
  /// A shell script that plays it again up to a mark, with one run of `drive` for each launch.
  std::string replay(std::size_t mark) const;

private:
  struct OneMovieMachine : HeadlessMachine {
    explicit OneMovieMachine(std::shared_ptr<const Movie> movie)
        : HeadlessMachine({}, {}), movie(std::move(movie)) {}
    std::shared_ptr<const Movie> readMovie(const std::string& /*name*/) override { return movie; }
    void playSound(const Sound& /*sound*/) override {}

    std::shared_ptr<const Movie> movie;
  };

  void reachRooms();
  void collectMoving(Clip& clip, bool inLoop, std::vector<std::shared_ptr<Clip>>& moving) const;

  Cartridge& cartridge_;
  OneMovieMachine machine_;
  std::optional<Stage> stage_;
  GameRoot* root_ = nullptr;
  std::string script_;
};

} // namespace doors
