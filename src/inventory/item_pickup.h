#pragma once

#include "game_root.h"

namespace doors {

/// An item lying in a scene, drawn inside its button `itm`.
class ItemPickup : public Widget {
public:
  struct Row {
    std::string_view symbol, id, name, message;
    Gesture trigger;
    bool sound;
    bool countsSecret = false;
  };
  static Needs needs(const Row& row);

  ItemPickup(Clip& owner, const Row& row);
  void enterFrame(int frame) override;

  const Row& row;

private:
  void itmBP();
};

} // namespace doors
