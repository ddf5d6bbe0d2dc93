/*
 * Runs each cyclic lock, one whose elements step through a fixed ring of signs, against a table of
 * cases. Locks puts each symbol in a close-up of its own; show() enters it, dial() taps elements
 * until they read the wanted signs, and reading() collects what they show. The parameterised test
 * takes a case through a full turn, near misses, opening and a restart. The tests after it cover
 * what a single row cannot, such as locks that share stored keys, values that are no state, gates
 * and missing doors.
 */
#include "locks.h"
#include "playground.h"

namespace doors {
namespace {

using testing::IsEmpty;

const std::string worked = "That worked!!", wrong = "That wasn't right.";
const std::string noClue = "You haven't found the clue for this yet.";
// Put in the text field before a lock opens. A case that names it as its success text thereby says
// that the lock writes nothing when it opens.
const std::string earlierText = "An earlier text.";

/// The doors of the room stand on frame 4, from where each kind of move ends somewhere else.
enum Move { onward = 5, toSecond = 2, plays = 0 };

// Nine frames leave room for a step on from frame 4, and the halt on frame 2 keeps a door that is
// sent there in place.
Art door(const std::string& name, std::vector<Art> children = {}) {
  Art art = sketch::clip(name, 9, std::move(children));
  art.playback[1] = false;
  return art;
}

/// A game with each of some locks in a close-up of its own.
struct Locks : Playground {
  explicit Locks(const std::vector<std::string>& symbols, std::vector<Art> room = {})
      : Playground("vellmora", scenery(symbols, std::move(room))) {}

  // Static because it runs while the base class is still being constructed, before there is a
  // Locks object to use.
  static Scenery scenery(const std::vector<std::string>& symbols, std::vector<Art> room) {
    Scenery scenery{.room = std::move(room)};
    for (const std::string& symbol : symbols) scenery.closeUps[symbol] = {standIn(symbol)};
    return scenery;
  }

  // Passes through frame 1 so that the lock is entered anew even when it is already on show.
  Clip& show(const std::string& symbol) {
    root().zooms().gotoAndStop(1);
    root().zooms().gotoAndStop(symbol);
    return (*this)[symbol];
  }

  void tapTimes(const std::string& path, int times) {
    while (times-- > 0) tap(path);
  }

  /// What the elements of the lock on show read, one after the other.
  std::string reading(const std::string& name) const {
    std::string all;
    // Counts up until no element of that number is found, so a gap in the numbers would end the
    // reading early. Each element adds one character: its digit, its letter or its frame number.
    for (int n = 1; const Clip& element = root().named(name + std::to_string(n)); ++n)
      all += name == "n"        ? element["numb"].text
             : name == "letter" ? element["letter"].text
                                : std::to_string(element.frame());
    return all;
  }

  /// Taps each element until it reads its sign.
  void dial(const std::string& name, const std::string& signs) {
    // Sets the elements from the first to the last, and only as many as there are signs. 26 taps
    // are a full turn of the largest wheel, so a sign that an element cannot reach ends the loop
    // instead of hanging it.
    for (std::size_t i = 0; i < signs.size(); ++i)
      for (int taps = 0; taps < 26 && reading(name).at(i) != signs[i]; ++taps)
        tap((name == "letter" ? "upA" : name) + std::to_string(i + 1));
  }
};

struct Case {
  // An element's value is stored under `key` and its number, such as "ghylock1". Several locks
  // share a key and so show each other's values.
  std::string symbol, key;
  int states; ///< 10 for digit wheels, 26 for letter wheels.
  // An empty `check` marks a lock that judges itself after each step.
  std::string combination, check;
  Flag flag;
  std::string door; ///< "clip" or "clip/child"; empty where the lock itself opens.
  Move move = onward;
  std::string success = worked, failure = wrong;
  // Where this is set, the lock refuses until the stored value equals the flag's; by default there
  // is no gate.
  Flag clue;
  // When false, the lock stands on frame 1 again after a restart, although its elements keep the
  // combination.
  bool restores = true;
  int secrets = 0;
  // Extra sounds for a step, for a check whether it succeeds or not, and for success, which comes
  // on top of the other two.
  int stepSounds = 0, checkSounds = 0, successSounds = 0;

  std::string name() const { return states == 10 ? "n" : key; }
  // Letter wheels are turned by separate "upA" buttons; other elements are tapped themselves.
  std::string stepper(int n) const { return (states == 26 ? "upA" : name()) + std::to_string(n); }
  char start() const { return states == 10 ? '0' : states == 26 ? 'A' : '1'; }
};

// GoogleTest also builds the test names from this output, so symbols must be unique and made of
// letters, digits and underscores.
void PrintTo(const Case& lock, std::ostream* out) { *out << lock.symbol; }

// clang-format off
const Case cases[] = {
    // Digit wheels
    {"fridgeLock_137", "ghylock", 10, "6274", "btn", {"fish", 1}, "fish", toSecond, worked, wrong, {}, true, 1},
    {"toolboxMccopy2_183", "mblock", 10, "2864", "btn", {"redToolBox", 1}},
    {"backpack2_100", "colorLock", 10, "8774", "btn", {"bplock", 1}},
    {"fridgeLock_161", "ghylock", 10, "8978", "btn", {"LOKER3", 1}},
    {"lightCover_125", "ghylock", 10, "6513", "btn", {"LOKER3", 1}},
    {"littleBox2copy7_191", "mblock", 10, "6532", "btn", {"chest2", 1}, "chest2", onward, "You unlocked the chest!"},
    {"suitcase1Closecopy4_255", "pplock", 10, "187144", "btn", {"cab1", 1}, "cab1/doors", onward,
     "You figured out the lock and opened the chest!", "That wasn't right, let's try again."},
    {"toolboxMccopy2_270", "mblock", 10, "4131", "btn", {"redToolBox", 1}},
    {"backpack2_266", "colorLock", 10, "9545", "btn", {"bplock", 1}},
    {"bookOpen3_262", "pplock", 10, "209735", "btn", {"bookReds", 1}},
    {.symbol = "briefCaseMc_217", .key = "pplock", .states = 10, .combination = "1445", .check = "btn",
     .flag = {"safe1", 1}, .stepSounds = 1, .checkSounds = 1},
    {"fileCabinetDoor_231", "pplock", 10, "46875", "btn", {"fc1", 1}},
    {"fridgeLockcopy9_163", "pplock", 10, "351", "btn", {"doors1", 1}, "doors1", toSecond},
    {"lockerMcLockecopy_185", "guitarLock", 10, "4628", "btn", {"shack", 2}, "shack/door", onward, "That worked!"},
    {"toolboxMccopy2_224", "mblock", 10, "1984", "btn", {"redToolBox", 1}},
    {"toolboxMccopy2_101", "mblock", 10, "4117", "btn", {"redToolBox", 1}},
    {"fridgeLock_111", "ghylock", 10, "1743", "btn", {"ebox", 1}, "ebox", toSecond, worked, wrong, {"corns", 2}},
    {"panelScrewedcopy_129", "pplockxdxd", 10, "4692", "btn", {"chest2", 2}, "chest2", onward},
    {"fridgeLockcopy9_110", "pplock", 10, "74593", "btn", {"chest2", 1}, "chest2", plays},
    {"toolboxMccopy2_167", "mblock", 10, "3432", "btn", {"redToolBox", 1}},
    {"fridgeLockcopy9_210", "pplock", 10, "97638", "btn", {"gc", 1}, "gc", plays},
    // Letter wheels
    {.symbol = "Symbol181_126", .key = "letter", .states = 26, .combination = "HOWL", .check = "lever",
     .flag = {"wolf", 1}, .secrets = 1},
    {"crateLock24_156", "letter", 26, "INDIA", "lever", {"filecab", 1}, "filecab", toSecond},
    {"crateLock24_274", "letter", 26, "LEARN", "lever", {"abox", 1}},
    {"crateLock24_279", "letter", 26, "GOAL", "lever", {"chest1", 1}, "chest1", toSecond},
    {"orangeBox_116", "letter", 26, "GRAVY", "lever", {"obox", 1}},
    {"crateLock24_98", "letter", 26, "TRAIL", "lever", {"crate1", 1}, "crate1", toSecond},
    {.symbol = "crateLock24copy_121", .key = "letter", .states = 26, .combination = "SPOOK", .check = "lever",
     .flag = {"trunk1", 2}, .door = "trunk1", .restores = false},
    // Flips, sliders, tiles and rotors
    {"briefCaseMccopy_155", "abtnzxc", 4, "1243", "btn", {"blubox651", 1}},
    {"littleBox2copy8_144", "abtn", 8, "64257", "btn", {"chest1", 1}, "chest1", toSecond, worked, wrong, {}, true, 1},
    {.symbol = "box1Mccopy3_150", .key = "abtnFlipx", .states = 7, .combination = "5237", .check = "lever",
     .flag = {"goldbox34", 1}, .clue = {"itm14", 2}},
    {"goldBoxMccopy4_200", "abtnFlipx", 8, "46738", "lever", {"goldbox34", 1}},
    {"ladderLock_188", "slider", 6, "43152", "btn254", {"chest1", 1}, "chest1", onward, earlierText, "That didn't work."},
    {"littleBox2copy3_274", "abtn", 8, "458276724654", "lever", {"pbox5", 1}, "", toSecond, earlierText},
    {"lunchBoxMc3copy4_92", "btnFlip", 6, "33164456", "btn", {"cooler", 2}, "cooler", onward},
    {"drawerLock_3_250", "btnFlipz", 8, "8426", "lever", {"drawer1", 1}},
    {.symbol = "littleBox2copy3_160", .key = "triFlip", .states = 3, .combination = "213321132", .check = "lever",
     .flag = {"cab1", 1}, .door = "cab1", .move = toSecond, .restores = false},
    {"littleBox2copy8_152", "rotBtn", 5, "54234", "lever", {"cab1", 1}, "cab1", onward},
    {.symbol = "lunchBoxMc3copy3_190", .key = "btnFlip", .states = 5, .combination = "54325", .check = "btn",
     .flag = {"guitar", 1}, .door = "stag/guitar", .move = toSecond, .restores = false, .successSounds = 1},
    {.symbol = "cupboareDoors_133", .key = "abtn", .states = 4, .combination = "223143424", .check = "lever",
     .flag = {"chest1", 1}, .door = "chest1", .move = toSecond, .restores = false},
    {"bagOpen_127", "btnFlipz", 7, "37256", "lever", {"chest2", 1}, "chest2", onward},
    {.symbol = "lunchBoxMc3copy3_162", .key = "btnFlip", .states = 5, .combination = "23154", .check = "btn",
     .flag = {"doors", 2}, .door = "doors", .successSounds = 1},
    // Pins and spinners, which check themselves
    {.symbol = "Symbol172_172", .key = "pin", .states = 4, .combination = "34322443", .flag = {"closet", 1},
     .door = "closet", .move = toSecond, .stepSounds = 1, .checkSounds = 1},
    {.symbol = "Spinners_291", .key = "spinz", .states = 4, .combination = "32423", .flag = {"gate1", 2},
     .stepSounds = 1},
};
// clang-format on

std::vector<std::string> sounds(int count) { return std::vector(count, collectSound); }

using EveryLock = testing::TestWithParam<Case>;

TEST_P(EveryLock, RefusesWithOneElementOffAndOpensWithItsCombination) {
  const Case& lock = GetParam();
  // For "cab1/doors" this gives the inner name "doors". Without a slash find() returns npos, and
  // npos + 1 wraps to 0, so the whole name is taken.
  const auto slash = lock.door.find('/');
  const std::string inner = lock.door.substr(slash + 1);
  Locks game({lock.symbol},
             {inner == lock.door ? door(inner) : door(lock.door.substr(0, slash), {door(inner)})});
  if (!inner.empty()) game[inner].gotoAndStop(4);
  if (lock.clue) game.s().set(lock.clue);
  const int secrets = game.s().number("secrets"), size = int(lock.combination.size());
  const bool checksItself = lock.check.empty();

  // A new game: all at the start, and a full turn comes back to it.
  game.show(lock.symbol);
  const std::string start(size, lock.start());
  ASSERT_EQ(game.reading(lock.name()), start);
  // One tap short of a full turn shows the last sign, such as '0' + 9 = '9' or 'A' + 25 = 'Z'; the
  // next tap must wrap to the start.
  game.tapTimes(lock.stepper(1), lock.states - 1);
  EXPECT_EQ(game.reading(lock.name())[0], lock.start() + lock.states - 1);
  // Drops the sounds so far, so that the count below is that of a single tap.
  game.events();
  game.tap(lock.stepper(1));
  ASSERT_EQ(game.reading(lock.name()), start);
  EXPECT_EQ(game.events(), sounds(lock.stepSounds + (checksItself ? lock.checkSounds : 0)));
  EXPECT_EQ(game.root().info, checksItself ? lock.failure : "");

  // Each element in turn stands one step short. The next is moved off before it is set right.
  const auto shortOf = [&](int n) {
    std::string signs = lock.combination;
    // One step back, wrapping at the start: "6274" with n = 4 gives "6273", and "209735" with n =
    // 2 gives "299735".
    signs[n - 1] =
        char(signs[n - 1] == lock.start() ? lock.start() + lock.states - 1 : signs[n - 1] - 1);
    return signs;
  };
  // Must run downwards, because dial() works upwards. From "6273" to "6264" the third wheel leaves
  // 7 before the fourth reaches 4, so the full combination never appears on the way. Running
  // upwards, "5274" would pass through "6274", and a lock that checks itself would open.
  for (int n = size; n >= 1; --n) {
    game.root().info.clear();
    game.dial(lock.name(), shortOf(n));
    ASSERT_EQ(game.reading(lock.name()), shortOf(n));
    if (!checksItself) {
      game.events();
      game.tap(lock.check);
      EXPECT_EQ(game.events(), sounds(lock.checkSounds));
    }
    EXPECT_EQ(game.root().info, lock.failure);
    EXPECT_EQ(game[lock.symbol].frame(), 1);
    ASSERT_FALSE(game.s().has(lock.flag.key));
    for (int i = 1; i <= size; ++i) {
      const std::string key = lock.key + std::to_string(i);
      // The stored value is compared as text, since wheels of digits and of letters keep different
      // types.
      EXPECT_EQ(toText(game.s().get(key)), shortOf(n).substr(i - 1, 1));
    }
  }

  game.root().info = earlierText;
  game.events();
  // The loop ended with only element 1 a step short, so this single tap completes the combination,
  // as from "5274" to "6274". A lock with a check button must still stay shut until that is
  // tapped.
  game.tap(lock.stepper(1));
  if (!checksItself) {
    EXPECT_FALSE(game.s().has(lock.flag.key));
    game.tap(lock.check);
  }
  EXPECT_TRUE(game.s().holds(lock.flag));
  EXPECT_EQ(game.root().info, lock.success);
  EXPECT_EQ(game.s().number("secrets"), secrets + lock.secrets);
  EXPECT_EQ(game.events(), sounds(lock.stepSounds + lock.checkSounds + lock.successSounds));
  if (inner.empty()) {
    // A lock without a door opens in its own close-up, which stays on show; the others close
    // theirs and move the door.
    EXPECT_EQ(game.root().zooms().label(), lock.symbol);
    EXPECT_EQ(game[lock.symbol].frame(), 2);
  } else {
    EXPECT_EQ(game.root().zooms().frame(), 1);
    // A playing door has no settled frame to compare, so it is reported as `plays`, whose 0 is no
    // frame number.
    EXPECT_EQ(game[inner].playing() ? plays : game[inner].frame(), lock.move);
  }

  // The stored values outlive a restart, so the elements read the combination even where the lock
  // does not restore its open frame.
  game.restart();
  EXPECT_EQ(game.show(lock.symbol).frame(), lock.restores ? 2 : 1);
  EXPECT_EQ(game.reading(lock.name()), lock.combination);
}

INSTANTIATE_TEST_SUITE_P(, EveryLock, testing::ValuesIn(cases), testing::PrintToStringParamName());

TEST(CyclicLock, EveryRowHasACase) {
  Catalogue locks;
  addCyclicLocks(locks);
  // A lock added to the catalogue without a case fails here, and so does one that has two.
  for (const auto& [symbol, entry] : locks.entries())
    EXPECT_EQ(std::ranges::count(cases, symbol, &Case::symbol), 1) << symbol;
}

TEST(CyclicLock, AGateRefusesWhateverTheElementsShow) {
  for (const Case& lock : cases) {
    if (!lock.clue) continue;
    Locks game({lock.symbol});
    game.show(lock.symbol);
    game.tap(lock.check);
    EXPECT_EQ(game.root().info, noClue) << lock.symbol;

    game.dial(lock.name(), lock.combination);
    game.s().set(lock.clue.key, 1); // Found, but not used yet.
    game.root().info.clear();
    game.tap(lock.check);
    EXPECT_EQ(game.root().info, noClue) << lock.symbol;
    EXPECT_FALSE(game.s().has(lock.flag.key)) << lock.symbol;
  }
}

TEST(CyclicLock, ALockThatOpensAClipClosesTheNearViewThatItStandsIn) {
  // Drawn in room "a" with a back button, shown on frame 2; the lock is the clip that it opens.
  Art view = sketch::clip("view", 2, {sketch::on(2, sketch::named("filecab", standIn("crateLock24_156"))),
                                      sketch::on(2, standIn("backButton"))});
  view.playback[1] = false;
  Locks game({}, {view});
  game["view"].gotoAndStop(2);
  game.dial("letter", "INDIA");
  game.tap("lever");
  EXPECT_EQ(game.root().info, worked);
  EXPECT_EQ(game["view"].frame(), 1);
  // The view was closed by the opening, so it is shown again to find the lock on its open frame.
  game["view"].gotoAndStop(2);
  EXPECT_EQ(game["filecab"].frame(), 2);
}

TEST(CyclicLock, AMissingDoorIsSkipped) {
  // The room has neither "cab1" nor its "doors", yet the flag is set and the close-up closes as
  // usual.
  Locks game({"suitcase1Closecopy4_255"});
  game.show("suitcase1Closecopy4_255");
  game.dial("n", "187144");
  game.tap("btn");
  EXPECT_EQ(game.s().number("cab1"), 1);
  EXPECT_EQ(game.root().zooms().frame(), 1);
}

TEST(CyclicLock, OnlyItsOwnFlagValueRestoresIt) {
  Locks game({"lunchBoxMc3copy4_92"});
  // The case for this lock has the value 2, so a stored 1 must not open it, even after a few
  // frames.
  game.s().set("cooler", 1);
  Clip& lock = game.show("lunchBoxMc3copy4_92");
  game.wait(3);
  EXPECT_EQ(lock.frame(), 1);
}

TEST(CyclicLock, WheelsThatComeWithTheOpenFrameAreShownAndWork) {
  Art lock = standIn("backpack2_100");
  // Takes the wheels out of the lock, so that each frame can be given a set of its own instead of
  // one set that spans both.
  const std::vector<Art> parts = std::exchange(lock.children, {});
  lock.children = {sketch::on(1, {.children = parts}), sketch::on(2, {.children = parts})};
  Playground game("quorrin", {.room = {lock}});
  // The combination goes straight into the store, and the check accepts it without a wheel having
  // been tapped.
  for (const auto& [key, digit] : {std::pair{"1", 8}, {"2", 7}, {"3", 7}, {"4", 4}})
    game.s().set(std::string("colorLock") + key, digit);
  game.tap("btn");
  ASSERT_EQ(game["backpack2_100"].frame(), 2);
  EXPECT_EQ(game["n1"]["numb"].text, "8");
  // Turning a wheel from 8 to 9 spoils the combination, but the lock stays open on the next visit
  // because that rests on its flag.
  game.tap("n1");
  game.revisit();
  EXPECT_EQ(game["backpack2_100"].frame(), 2);
  EXPECT_EQ(game["n1"]["numb"].text, "9");
}

TEST(CyclicLock, LocksWithTheSameKeysShowOneRowAndOpenTogether) {
  Locks game({"fridgeLock_161", "lightCover_125"});
  game.show("lightCover_125");
  // "8978" belongs to fridgeLock_161. The other lock shows the same row and refuses it, then
  // stands open through the flag that both share.
  game.dial("n", "8978");
  game.tap("btn");
  EXPECT_EQ(game.root().info, wrong);
  game.show("fridgeLock_161");
  game.tap("btn");
  EXPECT_EQ(game.root().info, worked);
  EXPECT_EQ(game.show("lightCover_125").frame(), 2);
}

TEST(CyclicLock, ALongerDigitLockDefaultsOnlyItsFurtherWheels) {
  Locks game({"fridgeLockcopy9_163", "bookOpen3_262"});
  game.show("fridgeLockcopy9_163");
  game.dial("n", "351");
  game.show("bookOpen3_262");
  // The first three values come from the shorter lock; only the three keys that it never set start
  // at 0.
  EXPECT_EQ(game.reading("n"), "351000");
}

TEST(CyclicLock, OneKeyGuardsTheDefaultsOfLetterWheels) {
  Locks game({"crateLock24_279", "crateLock24_274", "crateLock24_156"});
  game.show("crateLock24_279");
  game.dial("letter", "GOAT");
  game.show("crateLock24_156"); // Looks at its first key, and finds it set.
  EXPECT_EQ(game.reading("letter"), "GOAT");
  game.tap("upA5");
  // With its first key set, this lock filled in no defaults, so the fifth wheel has no value, and
  // stepping it stores nothing.
  EXPECT_FALSE(game.s().has("letter5"));

  game.show("crateLock24_274"); // Looks at its last.
  // The last key is still unset, so all five go back to 'A', including the four that had been
  // dialled.
  EXPECT_EQ(game.reading("letter"), "AAAAA");
  game.tap("downA2");
  game.tapTimes("downA4", 2);
  game.show("crateLock24_279");
  // One step down from 'A' wraps to 'Z' and a second gives 'Y'. The four-wheel lock shows the
  // first four of the shared values.
  EXPECT_EQ(game.reading("letter"), "AZAY");
}

TEST(CyclicLock, AValueThatIsNoStateStaysAsItIs) {
  const std::tuple<std::string, std::string, std::string, std::string> locks[] = {
      {"backpack2_100", "colorLock1", "n1", "btn"},
      {"Symbol181_126", "letter1", "downA1", "lever"},
      {"briefCaseMccopy_155", "abtnzxc1", "abtnzxc1", "btn"}};
  // None of these is a state of the locks above: numbers out of range, the wrong type, lower case,
  // or a digit as text. Showing, stepping and checking must leave each untouched; the largest int
  // would overflow if it were stepped blindly.
  const Value strangers[] = {-1, 10, std::numeric_limits<int>::max(), true, "a", "AB", "", "3"};
  for (const auto& [symbol, key, stepper, check] : locks) {
    Locks game({symbol});
    for (const Value& stranger : strangers) {
      game.s().set(key, stranger);
      game.show(symbol);
      game.tap(stepper);
      game.tap(check);
      EXPECT_EQ(game.s().get(key), stranger) << symbol;
      EXPECT_EQ(game.root().info, wrong) << symbol;
    }
  }
}

TEST(CyclicLock, TheEighthFaceOfTheGoldBoxTurnsOnlyOnTheLockThatHasIt) {
  Locks game({"goldBoxMccopy4_200", "box1Mccopy3_150"});
  game.show("goldBoxMccopy4_200");
  game.dial("abtnFlipx", "8");
  game.show("box1Mccopy3_150");
  game.tap("abtnFlipx1");
  // This lock has 7 states and the other 8 under the same keys. An 8 is therefore no state here,
  // and the tap leaves it.
  EXPECT_EQ(game.s().number("abtnFlipx1"), 8);
}

TEST(CyclicLock, TheClosetsPinsWaitForAClickAndAllOthersAnswerThePress) {
  for (const Case& lock : cases) {
    Locks game({lock.symbol});
    game.show(lock.symbol);
    game.pressOnly(lock.stepper(1));
    // Only the pins of this lock need the release as well, so after a bare press they still show
    // their start.
    const int steps = lock.symbol == "Symbol172_172" ? 0 : 1;
    EXPECT_EQ(game.reading(lock.name())[0], lock.start() + steps) << lock.symbol;
    if (lock.check.empty()) continue;
    game.pressOnly(lock.check);
    // Only asks for some text, because a gated lock answers with a different refusal from the
    // rest.
    EXPECT_THAT(game.root().info, Not(IsEmpty())) << lock.symbol;
  }
}

TEST(CyclicLock, EachPinJoltsThePick) {
  Locks game({"Symbol172_172"});
  Clip& pick = game.show("Symbol172_172")["pin"];
  // Halts the pick first, so that if it plays afterwards the tap on the pin must have started it.
  pick.gotoAndStop(1);
  game.tap("pin3");
  EXPECT_TRUE(pick.playing());
}

} // namespace
} // namespace doors
