// The items of the ten games. An id means something only within one game, but any game may place
// any pickup: it reads and writes the store of the game that shows it.
#include "inventory.h"
#include "item_pickup.h"

namespace doors {
namespace {

// Short names for the fifth value of a row, the gesture on the button `itm` that takes the item.
// The four values before it are symbol, id, name and message; they share one type, so two in the
// wrong order still compile. Take the wrench: `vellmora.wrench` is the symbol; `itm8` is the state
// key, the slot's content and the label of its picture; `Wrench` is shown when the slot is
// hovered; the message goes to the info line on taking it. An id changed here must also change in
// the hotspots that ask for it.
constexpr auto click = Gesture::click, press = Gesture::press;
// `sound` and `silent` stand for the sixth value, which decides whether `itmBP` plays the click
// sound, and it does so even when the backpack is full. `countsSecret` is the seventh, false when
// left out. All are plain bools, so the compiler does not notice one in another's place. Only
// Vellmora's black key gives the seventh: taking it raises the count of secrets by one, stores 1
// under `itm2` and puts `itm2` and `Black key` into the first empty slot. With no slot free the
// count stays as it was.
constexpr bool sound = true, silent = false, countsSecret = true;

// clang-format off
constexpr ItemPickup::Row pickups[] = {
    {"vellmora.goldKey", "itm1", "Gold key", "You found a gold key.", click, sound},
    {"vellmora.blackKey", "itm2", "Black key", "You found a black key!", click, sound, countsSecret},
    {"vellmora.magnifyingGlass", "itm3", "Magnifying glass", "You found a magnifying glass.", click, sound},
    {"vellmora.necklace", "itm3", "Necklaace", "You found the necklace!!", click, sound},
    {"vellmora.lighter", "itm4", "Lighter", "You found a lighter.", press, sound},
    {"vellmora.coffeeMug", "itm5", "Coffee mug", "You found a coffee mug.", press, sound},
    {"vellmora.hose", "itm6", "Hose", "You took the hose.", click, sound},
    {"vellmora.coloredGlasses", "itm7", "Colored glasses", "You took the colored glasses.", click, sound},
    {"vellmora.wrench", "itm8", "Wrench", "You found a wrench.", press, sound},
    {"vellmora.book1", "itm9", "Book", "You found a book.", press, sound},
    {"vellmora.book2", "itm10", "Book", "You found a book.", press, sound},
    {"vellmora.otherShoe", "itm11", "Shoe", "You you found your other shoe!", click, silent},
    {"vellmora.shoe", "itm12", "Shoe", "You only have one shoe.", press, silent},
    {"vellmora.hammer", "itm13", "Hammer", "You took the hammer.", click, silent},
    {"vellmora.cheese", "itm14", "Cheese", "You took the cheese.", click, silent},
    {"vellmora.roundWood", "itm15", "Round piece of wood ", "You took the round piece of wood.", press, silent},
    {"vellmora.silverKey", "itm16", "Silver key", "You found a silver key!", press, silent},
    {"vellmora.magnet", "itm17", "Magnet", "You took the magnet.", click, silent},
    {"vellmora.screwdriver", "itm18", "Screwdriver", "You found a screwdriver!", press, silent},
    {"vellmora.dollar", "itm19", "Dollar", "You took the dollar!", press, silent},

    {"quorrin.blackKey", "itm2", "Black key", "The chipmunk left you a black key!", click, sound},
    {"quorrin.silverKey", "itm3", "Silver key", "You took the key.", click, sound},
    {"Item_4_286", "itm4", "Life jacket", "You took the life jacket.", press, sound},
    {"quorrin.airPump", "itm5", "Air pump", "You found an air pump.", press, sound},
    {"quorrin.bread", "itm6", "Bread", "You took the bread.", click, sound},
    {"quorrin.volleyball", "itm7", "Volleyball", "You found a volleyball.", click, sound},
    {"quorrin.knife", "itm8", "Knife", "You found a knife.", press, sound},
    {"quorrin.canoe", "itm9", "Canoe", "You took the canoe.", press, sound},
    {"quorrin.oars", "itm10", "Oars", "You found some oars.", press, sound},
    {"quorrin.marble1", "itm11", "Marble", "You found a marble.", click, silent},
    {"quorrin.marble2", "itm12", "Marble", "You found a marble.", press, silent},
    {"quorrin.marble3", "itm13", "Marble", "You found a marble.", click, silent},
    {"quorrin.crayon", "itm14", "Crayon", "You found a crayon.", click, silent},
    {"quorrin.redKey", "itm16", "Red key", "You found a red key!", press, silent},

    {"lunmarrow.goldKey", "itm1", "Gold key", "You took the gold key.", click, sound},
    {"lunmarrow.vanKey", "itm2", "Van key", "You found a van key!", click, sound},
    {"lunmarrow.spurlock", "itm3", "Spurlock", "You found Spurlock!!", click, sound},
    {"lunmarrow.poolNet", "itm4", "Pool net", "You took the pool net.", press, sound},
    {"lunmarrow.tennisBall", "itm6", "Tennis ball", "You took the tennis ball.", click, sound},
    {"lunmarrow.magnifyingGlass", "itm7", "Magnifying glass", "You found your magnifying glass.", click, sound},
    {"lunmarrow.quarter1", "itm8", "Quarter", "You found a quarter.", press, sound},
    {"lunmarrow.quarter2", "itm9", "Quarter", "You found a quarter.", press, silent},
    {"lunmarrow.quarter3", "itm10", "Quarter", "You found a quarter.", press, sound},
    {"lunmarrow.map", "itm11", "Map", "You took the map.", click, silent},
    {"lunmarrow.box", "itm12", "Empty box of pig feet", "You found an empty box of pig feet.", press, silent},
    {"lunmarrow.cleaner", "itm13", "Bottle of cleaner", "You found a bottle of cleaner.", click, silent},
    {"lunmarrow.movie", "itm14", "Blue-box movie", "You found the Blue-box movie, you have to return it!", click, silent},
    {"lunmarrow.mailKey", "itm16", "Mail key", "You found a mail key!", press, silent},

    {"ossilby.silverKey", "itm2", "Silver key", "You found a silver key!", click, sound},
    {"ossilby.pocketKnife", "itm3", "Pocket knife", "You found a pocket knife.", click, sound},
    {"ossilby.babyBeaver", "itm6", "Baby beaver", "You took the baby beaver.", click, sound},
    {"ossilby.wood", "itm7", "Piece of wood", "You took the piece of wood.", click, sound},
    {"ossilby.book", "itm8", "Book", "You found a book.", press, sound},
    {"ossilby.boat", "itm11", "Boat", "You took the boat.", click, silent},
    {"ossilby.rope", "itm12", "Rope", "You found some rope.", press, silent},
    {"ossilby.token", "itm13", "Token", "You took the token.", click, silent},
    {"ossilby.acorn", "itm14", "Acorn", "You found an acorn.", click, silent},
    {"ossilby.blackKey", "itm16", "Black key", "You found a black key!", press, silent},

    {"hathervane.blackKey", "itm2", "Black key", "You found a black key!", click, sound},
    {"hathervane.hairpin", "itm3", "hairpin", "You found a hairpin.", click, sound},
    {"hathervane.ball", "itm6", "Ball", "You took the ball.", click, sound},
    {"hathervane.donuts", "itm7", "Donuts", "You took the donuts.", click, sound},
    {"hathervane.token", "itm11", "Token", "You took the token.", click, silent},
    {"hathervane.ticket", "itm12", "Ticket", "You took the ticket.", press, silent},
    {"hathervane.quarter", "itm14", "Quarter", "You took the Quarter.", click, silent},

    {"brisolk.pocketKnife", "itm1", "Pocket knife", "You found a pocket knife.", click, sound},
    {"brisolk.berries", "itm2", "Berries", "You found some berries, you probably shouldn't eat them.", click, sound},
    {"brisolk.rope", "itm3", "Rope", "You took the rope.", click, sound},
    {"brisolk.net", "itm4", "Net", "You found a net.", press, sound},
    {"brisolk.emptyJar", "itm5", "Empty jar", "You found an empty jar.", press, sound},
    {"brisolk.nut1", "itm6", "Nut", "You took the nut.", click, sound},
    {"brisolk.nut2", "itm7", "Nut", "You took the nut.", click, sound},
    {"brisolk.nut3", "itm8", "Nut", "You took the nut.", press, sound},
    {"brisolk.canoe", "itm9", "Canoe", "You made a canoe.", press, sound},
    {"brisolk.stick", "itm10", "Stick", "You found a stick.", press, sound},
    {"brisolk.axe", "itm11", "Axe", "You found an axe.", click, silent},
    {"brisolk.logs", "itm12", "Logs", "You found some logs.", press, silent},

    {"cindleford.woodenHandle", "itm1", "Wooden handle", "You found a wooden handle.", click, sound},
    {"cindleford.sharpRock", "itm2", "Sharp rock", "You found a really sharp rock.", click, sound},
    {"cindleford.vine", "itm3", "Vine", "You took the vine.", click, sound},
    {"cindleford.pole", "itm5", "Long bamboo pole", "You took the long bamboo pole.", press, sound},
    {"cindleford.stick", "itm6", "Stick", "You took the stick.", click, sound},
    {"cindleford.glassBottle", "itm7", "Glass bottle", "You found a glass bottle.", click, sound},
    {"cindleford.boomerang", "itm8", "Boomerang", "You found a boomerang.", press, sound},
    {"cindleford.dryGrass", "itm10", "Dry grass", "You found some dry grass.", press, sound},

    {"yarrowin.shovel", "itm3", "Shovel", "You found a shovel.", click, sound},
    {"yarrowin.blackCat", "itm6", "Black cat", "You took the black cat.", click, sound},
    {"yarrowin.emptyBottle", "itm7", "Empty bottle", "You found an empty bottle.", click, sound},
    {"yarrowin.purpleGem", "itm8", "Purple gem", "You found a purple gem.", press, sound},
    {"yarrowin.orangeGem", "itm9", "Orange gem", "You found a orange gem.", press, sound},
    {"yarrowin.redGem", "itm10", "Red gem", "You found a red gem.", press, sound},

    {"pellinor.apartmentKey", "itm1", "Apartment key", "You found an apartment key.", click, sound},
    {"pellinor.trunkKey", "itm2", "Trunk key", "You found a trunk key!", click, sound},
    {"pellinor.vase", "itm3", "Vase", "You found the vase!!", click, sound},
    {"pellinor.quarter", "itm4", "Quarter", "You found a quarter.", press, sound},
    {"pellinor.gumball", "itm6", "Gumball", "You took the gumball.", click, sound},
    {"pellinor.book", "itm8", "Book", "You took the book.", press, sound},
    {"pellinor.glasses", "itm9", "3D glasses", "You found some 3D glasses.", press, sound},

    {"wexhollow.cd", "itm3", "CD", "You found a CD!", click, sound},
    {"wexhollow.pushPin", "itm6", "Push pin", "You took the push pin.", click, sound},
    {"wexhollow.smallKey", "itm7", "Small key", "You found a small key.", click, sound},
};
// clang-format on

} // namespace

// A pickup keeps a reference to its row, so the table has to be a lasting constant and not a
// local. Things that look alike need ids of their own: Lunmarrow's three quarters are `itm8`,
// `itm9` and `itm10`, and with a shared id, taking one would hide the others the next time their
// frame 1 was entered. The same id in two games does not clash, as each game has its own store. A
// new id also needs a frame label on the slots' `itemBox`, because `ItemPickup::needs` asks for it
// and the filled slot jumps to it.
void addPickups(Catalogue& catalogue) { catalogue.addRows<ItemPickup>(pickups); }

} // namespace doors
