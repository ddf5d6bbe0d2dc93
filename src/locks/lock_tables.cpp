#include "cyclic_lock.h"
#include "locks.h"

#include <span>

namespace doors {
namespace {

using Elements = CyclicLock::Elements;
using enum Elements::Guard;
using enum CyclicLock::Opening::Move;

constexpr Elements digits(std::string_view key) { return {Elements::digits, "n", key, 10}; }

constexpr Elements letters(Elements::Guard guard) {
  return {Elements::letters, "letter", "letter", 26, guard};
}

constexpr Elements pictures(std::string_view name, int states) {
  return {Elements::pictures, name, name, states};
}

constexpr CyclicLock::Opening ifThere(CyclicLock::Opening opening) {
  opening.mayBeMissing = true;
  return opening;
}

constexpr CyclicLock::Row vellmora[] = {
    // The red toolbox.
    {"toolboxMccopy2_183", digits("mblock"), "2864", "btn", {"redToolBox", 1}},
    // The briefcase.
    {"briefCaseMccopy_155", pictures("abtnzxc", 4), "1243", "btn", {"blubox651", 1}},
    // The hatch of the fish tank.
    {.symbol = "fridgeLock_137",
     .elements = digits("ghylock"),
     .combination = "6274",
     .check = "btn",
     .flag = {"fish", 1},
     .opens = {toFrame2, "fish"},
     .countsSecret = true},
    // The glass case.
    {.symbol = "littleBox2copy8_144",
     .elements = pictures("abtn", 8),
     .combination = "64257",
     .check = "btn",
     .flag = {"chest1", 1},
     .opens = {toFrame2, "chest1"},
     .countsSecret = true},
    // The wolf.
    {.symbol = "Symbol181_126",
     .elements = letters(first),
     .combination = "HOWL",
     .check = "lever",
     .flag = {"wolf", 1},
     .countsSecret = true},
};

constexpr CyclicLock::Row quorrin[] = {
    // The backpack.
    {"backpack2_100", digits("colorLock"), "8774", "btn", {"bplock", 1}},
    // The locker and the light cover share their wheels, and either opens both.
    {"fridgeLock_161", digits("ghylock"), "8978", "btn", {"LOKER3", 1}},
    {"lightCover_125", digits("ghylock"), "6513", "btn", {"LOKER3", 1}},
    // The toolbox and a chest share their wheels.
    {"toolboxMccopy2_270", digits("mblock"), "4131", "btn", {"redToolBox", 1}},
    {.symbol = "littleBox2copy7_191",
     .elements = digits("mblock"),
     .combination = "6532",
     .check = "btn",
     .flag = {"chest2", 1},
     .opens = ifThere({next, "chest2"}),
     .success = "You unlocked the chest!"},
    // The suitcase.
    {.symbol = "suitcase1Closecopy4_255",
     .elements = digits("pplock"),
     .combination = "187144",
     .check = "btn",
     .flag = {"cab1", 1},
     .opens = ifThere({next, "cab1", "doors"}),
     .success = "You figured out the lock and opened the chest!",
     .failure = "That wasn't right, let's try again."},
    // The gold box's two locks share four flips, and either opens both. One waits for the crayon.
    {.symbol = "goldBoxMccopy4_200",
     .elements = pictures("abtnFlipx", 8),
     .combination = "46738",
     .check = "lever",
     .flag = {"goldbox34", 1},
     .opens = {toFrame2}},
    {.symbol = "box1Mccopy3_150",
     .elements = pictures("abtnFlipx", 7),
     .combination = "5237",
     .check = "lever",
     .flag = {"goldbox34", 1},
     .opens = {toFrame2},
     .clue = {"itm14", 2}},
    // The chest with sliders.
    {.symbol = "ladderLock_188",
     .elements = pictures("slider", 6),
     .combination = "43152",
     .check = "btn254",
     .flag = {"chest1", 1},
     .opens = {next, "chest1"},
     .success = "",
     .failure = "That didn't work."},
    // The box of twelve flips.
    {.symbol = "littleBox2copy3_274",
     .elements = pictures("abtn", 8),
     .combination = "458276724654",
     .check = "lever",
     .flag = {"pbox5", 1},
     .opens = {toFrame2},
     .success = ""},
    // The cooler.
    {.symbol = "lunchBoxMc3copy4_92",
     .elements = pictures("btnFlip", 6),
     .combination = "33164456",
     .check = "btn",
     .flag = {"cooler", 2},
     .opens = {next, "cooler"}},
    // The file cabinet.
    {.symbol = "crateLock24_156",
     .elements = letters(first),
     .combination = "INDIA",
     .check = "lever",
     .flag = {"filecab", 1},
     .opens = ifThere({toFrame2, "filecab"})},
};

constexpr CyclicLock::Row lunmarrow[] = {
    // The backpack.
    {"backpack2_266", digits("colorLock"), "9545", "btn", {"bplock", 1}},
    // The toolbox.
    {"toolboxMccopy2_224", digits("mblock"), "1984", "btn", {"redToolBox", 1}},
    // The book, the file cabinet, the cupboard and the briefcase share their wheels.
    {"bookOpen3_262", digits("pplock"), "209735", "btn", {"bookReds", 1}},
    {"fileCabinetDoor_231", digits("pplock"), "46875", "btn", {"fc1", 1}},
    {"fridgeLockcopy9_163", digits("pplock"), "351", "btn", {"doors1", 1}, {toFrame2, "doors1"}},
    {.symbol = "briefCaseMc_217",
     .elements = digits("pplock"),
     .combination = "1445",
     .check = "btn",
     .flag = {"safe1", 1},
     .sounds = {.step = true, .check = true}},
    // The shed.
    {.symbol = "lockerMcLockecopy_185",
     .elements = digits("guitarLock"),
     .combination = "4628",
     .check = "btn",
     .flag = {"shack", 2},
     .opens = {next, "shack", "door"},
     .success = "That worked!"},
    // The drawer.
    {"drawerLock_3_250", pictures("btnFlipz", 8), "8426", "lever", {"drawer1", 1}},
    // Either the rotors or the tiles open the cabinet.
    {"littleBox2copy8_152", pictures("rotBtn", 5), "54234", "lever", {"cab1", 1}, {next, "cab1"}},
    {.symbol = "littleBox2copy3_160",
     .elements = pictures("triFlip", 3),
     .combination = "213321132",
     .check = "lever",
     .flag = {"cab1", 1},
     .opens = {toFrame2, "cab1"},
     .restores = false},
    // The guitar case.
    {.symbol = "lunchBoxMc3copy3_190",
     .elements = pictures("btnFlip", 5),
     .combination = "54325",
     .check = "btn",
     .flag = {"guitar", 1},
     .opens = ifThere({toFrame2, "stag", "guitar"}),
     .restores = false,
     .sounds = {.success = true}},
    // The box with a word.
    {"crateLock24_274", letters(last), "LEARN", "lever", {"abox", 1}},
};

constexpr CyclicLock::Row ossilby[] = {
    // The toolbox.
    {"toolboxMccopy2_101", digits("mblock"), "4117", "btn", {"redToolBox", 1}},
    // The orange box.
    {"orangeBox_116", letters(last), "GRAVY", "lever", {"obox", 1}},
};

constexpr CyclicLock::Row hathervane[] = {
    // The closet's pins.
    {.symbol = "Symbol172_172",
     .elements = pictures("pin", 4),
     .combination = "34322443",
     .flag = {"closet", 1},
     .opens = {toFrame2, "closet"},
     .sounds = {.step = true, .check = true},
     .trigger = Gesture::click,
     .jolts = "pin"},
};

constexpr CyclicLock::Row brisolk[] = {
    // The electric box waits until the raccoon is fed.
    {.symbol = "fridgeLock_111",
     .elements = digits("ghylock"),
     .combination = "1743",
     .check = "btn",
     .flag = {"ebox", 1},
     .opens = {toFrame2, "ebox"},
     .clue = {"corns", 2}},
    // The crate, which Cindleford has too.
    {"crateLock24_98", letters(last), "TRAIL", "lever", {"crate1", 1}, {toFrame2, "crate1"}},
};

constexpr CyclicLock::Row cindleford[] = {
    // The chest with a panel. Brisolk may place it too, and has no chest.
    {.symbol = "panelScrewedcopy_129",
     .elements = digits("pplockxdxd"),
     .combination = "4692",
     .check = "btn",
     .flag = {"chest2", 2},
     .opens = ifThere({next, "chest2"})},
    // The chest with nine buttons.
    {.symbol = "cupboareDoors_133",
     .elements = pictures("abtn", 4),
     .combination = "223143424",
     .check = "lever",
     .flag = {"chest1", 1},
     .opens = {toFrame2, "chest1"},
     .restores = false},
};

constexpr CyclicLock::Row yarrowin[] = {
    // The toolbox.
    {"toolboxMccopy2_167", digits("mblock"), "3432", "btn", {"redToolBox", 1}},
    // Either its wheels or the bag's flips open the chest.
    {"fridgeLockcopy9_110", digits("pplock"), "74593", "btn", {"chest2", 1}, {playFrom2, "chest2"}},
    {"bagOpen_127", pictures("btnFlipz", 7), "37256", "lever", {"chest2", 1}, {next, "chest2"}},
    // The doors.
    {.symbol = "lunchBoxMc3copy3_162",
     .elements = pictures("btnFlip", 5),
     .combination = "23154",
     .check = "btn",
     .flag = {"doors", 2},
     .opens = ifThere({next, "doors"}),
     .sounds = {.success = true}},
    // The trunk.
    {.symbol = "crateLock24copy_121",
     .elements = letters(last),
     .combination = "SPOOK",
     .check = "lever",
     .flag = {"trunk1", 2},
     .opens = {next, "trunk1"},
     .restores = false},
    // The spinners of the lifting gate.
    {.symbol = "Spinners_291",
     .elements = pictures("spinz", 4),
     .combination = "32423",
     .flag = {"gate1", 2},
     .sounds = {.step = true}},
};

constexpr CyclicLock::Row pellinor[] = {
    // The case.
    {.symbol = "fridgeLockcopy9_210",
     .elements = digits("pplock"),
     .combination = "97638",
     .check = "btn",
     .flag = {"gc", 1},
     .opens = ifThere({playFrom2, "gc"})},
    // The chest. Lunmarrow may place it too, and has no chest.
    {.symbol = "crateLock24_279",
     .elements = letters(last),
     .combination = "GOAL",
     .check = "lever",
     .flag = {"chest1", 1},
     .opens = ifThere({toFrame2, "chest1"})},
};

struct GameLocks {
  std::string_view game;
  std::span<const CyclicLock::Row> rows;
};

/// Wexhollow has none.
constexpr GameLocks tables[] = {
    {"vellmora", vellmora},     {"quorrin", quorrin},       {"lunmarrow", lunmarrow},
    {"ossilby", ossilby},       {"hathervane", hathervane}, {"brisolk", brisolk},
    {"cindleford", cindleford}, {"yarrowin", yarrowin},     {"pellinor", pellinor},
};
static_assert(rowsInListOrder(tables, &GameLocks::game),
              "src/locks/lock_tables.cpp: each of tables is for a game of the game list, in its "
              "order");

} // namespace

void addCyclicLocks(Catalogue& catalogue) {
  for (const GameLocks& table : tables) catalogue.addRows<CyclicLock>(table.rows);
}

} // namespace doors
