// All that the solver is told. The rest, sequences and colour boxes too, it finds by trying.
#pragma once

#include "player.h"

namespace doors {

enum class Handling {
  tap,      ///< With whatever is in hand.
  useItem,  ///< What is in hand may matter.
  enter,    ///< One of the many controls of a lock or of the tile puzzle.
  pullDown, ///< The skull's jaw.
  slot,     ///< An item in the backpack, which may open something when it is pressed.
  none,     ///< Blockers, links, the menu and the like.
};

/// How a button is worked. It never says `slot`, since slots are known by their items.
Handling handlingOf(Clip& button);

/// Enters the answer of the lock or puzzle that this control belongs to, as far as taps reach.
void enterAnswer(Player& player, Clip& control);

} // namespace doors
