#pragma once

#include "hotspots.h"

namespace doors {

/// A spot that fills or lights the item in hand. The item keeps its id and stays in hand; its name
/// and its picture change.
class ItemChanger : public Widget {
public:
  struct Row {
    std::string_view symbol, item;
    Flag changed;
    std::string_view newName, success, hint;
  };
  static Needs needs(const Row& row);
  /// Answers a tap, and tells whether that changed the item.
  static bool change(GameRoot& root, const Row& row);

  ItemChanger(Clip& owner, const Row& row);
};

} // namespace doors
