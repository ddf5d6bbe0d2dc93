/*
 * Holds the table of what sets the games apart and joins it at compile time with the numbers and
 * titles of the game list. Each entry of `moves` belongs to one room, from "a" on, and gives the
 * targets for up, left, right and down: "end g b b" in the first row means that in room "a" up
 * leads to "end", left to "g", and right and down to "b". A field that a row leaves out keeps the
 * default of `Game`, such as 20 for `slotKeys`. The join goes by position, so rows and game list
 * must keep the same order, which the assertion below enforces.
 */
#include "games.h"

#include <algorithm>

namespace doors {
namespace {

// clang-format off
constexpr Game rows[] = {
    {.name = "vellmora",
     .startRoom = "a",
     .moves = {"end g b b", "m a c e",   "i b d a",   "h c f b",   // a-d
               "h d f d",   "g d g i",   "h f a f",   "i g a d",   // e-h
               "end h j c", "m i k e",   "end j f g", "end h m g", // i-l
               "o l n b",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"chest1", "fish", "secret1"},
     .slotKeys = 10,
     .countsSecrets = true,
     .startingItem = "itm12",
     .startingItemName = "You have one shoe! Find the other one to escape!"},
    {.name = "quorrin",
     .startRoom = "b",
     .moves = {"c g b b",   "d a c e",   "h b d a",   "g c e b",   // a-d
               "h d f b",   "i e g i",   "h f a d",   "end g i e", // e-h
               "end h j f", "m i k e",   "end j f f", "end h m f", // i-l
               "o l n j",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"chest1", "cooler"}},
    {.name = "lunmarrow",
     .startRoom = "a",
     .moves = {"end h b b", "d a c e",   "b b d a",   "e c e b",   // a-d
               "h d f d",   "g e g c",   "f h h f",   "i i g e",   // e-h
               "end h h h", "f i k e",   "end j l f", "end k m f", // i-l
               "o l n j",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"cab1", "doors1", "shack"},
     .detective = true,
     .placeThatSavesRoomB = 38},
    {.name = "ossilby",
     .startRoom = "a",
     .moves = {"end h b b", "i a c e",   "i b d a",   "h c e b",   // a-d
               "h d f b",   "g e g i",   "h f h f",   "i g a b",   // e-h
               "end h j c", "m i k e",   "end j f g", "end h m g", // i-l
               "o l n b",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"footlocker"}},
    {.name = "hathervane",
     .startRoom = "a",
     .moves = {"end h b b", "m a c e",   "i b d a",   "h c e b",   // a-d
               "h d f b",   "g e g i",   "h f h f",   "i g a d",   // e-h
               "end h j c", "m i k e",   "end j f g", "end h m g", // i-l
               "o l n b",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"closet"}},
    {.name = "brisolk",
     .startRoom = "a",
     .moves = {"c g b b",   "a a c e",   "f b d a",   "g c e b",   // a-d
               "g d f b",   "i e g c",   "h f h e",   "i g i g",   // e-h
               "end h j h", "m g k e",   "end j f f", "end h m f", // i-l
               "o l n j",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"crate1", "ebox"}},
    {.name = "cindleford",
     .startRoom = "b",
     .moves = {"c g b b",   "d a c e",   "f b d a",   "g c e b",   // a-d
               "h d f b",   "i e g c",   "h f j d",   "i g i g",   // e-h
               "end h j h", "m g k e",   "end j f f", "end h m f", // i-l
               "o l n j",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"chest1", "chest2", "crate1"}},
    {.name = "yarrowin",
     .startRoom = "a",
     .moves = {"end h b b", "i a c e",   "h b d a",   "g c e b",   // a-d
               "h d f b",   "g e g i",   "h f h f",   "i g a g",   // e-h
               "end h j b", "m i k e",   "end j f f", "end h m f", // i-l
               "o l n j",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"chest2", "trunk1"}},
    {.name = "pellinor",
     .startRoom = "a",
     .moves = {"end h b b", "d a c e",   "f b d a",   "g c e b",   // a-d
               "h d f b",   "end e g c", "h f h d",   "i g i e",   // e-h
               "end h j h", "f i k e",   "end j f f", "end h m f", // i-l
               "o l n j",   "end m f f", "end h f m", "end h f f", // m-p
     },
     .namedClips = {"chest1", "d3glasses", "doors2", "pictureFrame"},
     .detective = true},
    {.name = "wexhollow",
     .startRoom = "f",
     .moves = {"end h b b", "d a c e",   "h b d a",   "g c e b",   // a-d
               "h d f b",   "end e g i", "h f h d",   "i g a g",   // e-h
               "end h j h", "m i k e",   "end j f f", "end h m f", // i-l
               "o l n j",   "end m f f", "end h f m", "end h f f", // m-p
     }},
};
// clang-format on

static_assert(
    oneRowEach(rows, &Game::name),
    "src/frame/games.cpp: one row for each game of src/platform/game_list.h, in its order");

/// The rows, with what the game list says of each game.
constexpr std::array<Game, gameCount> listed() {
  // Can stay without an initialiser, since each member of `Game` has a default value or a default
  // constructor.
  std::array<Game, gameCount> all;
  for (int n = 0; n < gameCount; ++n) {
    // The whole row is copied first, because it carries 0 and an empty symbol for the two fields
    // that are set next. A number or symbol written in a row would be overwritten.
    all[n] = rows[n];
    // `movie()` makes the file's name from this number, and the root finds its publisher's listing
    // by it, so a wrong one would load another game's movie and links.
    all[n].number = gameList[n].number;
    all[n].symbol = gameList[n].title;
  }
  return all;
}

} // namespace

// The `extern` declaration in the header gives the array external linkage, which a constexpr
// object would not have by itself. Being a compile-time constant, it is ready before the start-up
// code of any other source file uses it.
constexpr std::array<Game, gameCount> games = listed();

// Compares exactly, with upper and lower case distinct. No row has an empty name, so an empty
// `Options::game` gives null, and `App` then opens the launcher. The result points into the
// constant array: it stays valid for the whole run and nobody has to free it.
const Game* findGame(std::string_view name) {
  const auto* const found = std::ranges::find(games, name, &Game::name);
  return found == games.end() ? nullptr : found;
}

} // namespace doors
