// An item is no object: it is its id ("itm5"), the state stored under that id (unset, 1 for taken,
// 2 for used) and the slot that holds the id. The item in hand stays in its slot: `slotU` numbers
// that slot, `handy` repeats its id and `handyN` its name.
#pragma once

#include "game_root.h"

namespace doors {

void addBackpack(Catalogue& catalogue);
void addItemPictures(Catalogue& catalogue);
void addPickups(Catalogue& catalogue);

inline void addInventory(Catalogue& catalogue) {
  for (const auto add : {addBackpack, addItemPictures, addPickups}) add(catalogue);
}

} // namespace doors
