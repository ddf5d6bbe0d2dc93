#pragma once

#include "player.h"

#include <set>
#include <unordered_map>

namespace doors {

/// Watches the plays for faults of layout, and for placed things that none of them reaches.
class Inspector {
public:
  explicit Inspector(const Cartridge& cartridge);

  /// Notes what is on show and what a tap can reach.
  void notice(const GameRoot& root, const std::vector<Stage::Target>& targets);
  /// Checks hit areas and arrows. The stage must be at rest.
  void measure(const GameRoot& root, const std::vector<Stage::Target>& targets);

  bool allReached() const { return unreached_ == 0; }
  /// Of things inside one another that were not reached, it names only the outermost.
  std::vector<std::string> faults() const;

private:
  /// A room, a close-up or a placed symbol. Copies of one name on several frames are one thing.
  struct Thing {
    const Thing* holder;
    std::string detail; ///< Its symbol and frame.
    bool takesTaps;
    bool shown = false, reached = false;
    std::string cover; ///< What kept a tap from it.
  };
  struct Trail {
    const Art* timeline;
    const Thing* holder = nullptr;
    std::string place, path, frame;
  };

  void list(const Art& art, Trail trail);
  void noticeShown(Clip& clip);
  void reach(Thing& thing);
  void checkArrow(const GameRoot& root, Clip& button);
  void complain(const GameRoot& root, const Clip& button, const std::string& text);

  const Cartridge& cartridge_;
  std::map<std::string, Thing> things_;
  std::unordered_map<const Art*, Thing*> thingOf_;
  std::size_t unreached_ = 0;
  std::set<const Art*> faulty_;
  std::set<std::string> complaints_;
};

} // namespace doors
