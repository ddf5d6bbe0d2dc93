/*
 * Checks a key-value save store on real files in a temporary folder: which values come back, what
 * survives a kill, and what happens when the file is damaged, blocked or already in use. The tests
 * mostly write through one store, let it go and read through a newly opened one, so what they see
 * has outlived the writing handle. Trouble shows up as text in the machine's diagnostics, which
 * several tests compare as strictly as the values.
 */
#include "playground.h"
#include "source.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace doors {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Store : testing::Test {
  std::shared_ptr<SaveStore> open() { return machine.openStore("game"); }

  // Stays the first member, since the file path and the machine are built from it and must be gone
  // before the folder is.
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "saves/game.sqlite";
  HeadlessMachine machine{{}, folder.path / "saves"};
};

TEST_F(Store, ValuesKeepTheirKindAndUnsetEqualsNothing) {
  const SaveStore::Values values{
      {"number", 1}, {"text", "1"}, {"truth", true}, {"odd'; --", "Señor \"Squid\" "}};
  for (const auto& [key, value] : values) open()->set(key, value);

  const auto s = open();
  EXPECT_EQ(s->values(), values);
  EXPECT_TRUE(s->holds({"number", 1}));
  // The same key with another kind does not match: the text "1" and the truth value are not the
  // number 1, and an unset key equals neither 0 nor false.
  for (const Flag flag :
       {Flag{"text", 1}, {"truth", 1}, {"number", true}, {"unset", 0}, {"unset", false}})
    EXPECT_FALSE(s->holds(flag)) << flag.key;
  EXPECT_THAT(machine.openStore("another game")->values(), IsEmpty());
  EXPECT_THAT(machine.diagnostics, IsEmpty());
}

TEST_F(Store, IncrementCountsFromNothingAndStopsAtItsLargestValue) {
  constexpr int largest = std::numeric_limits<int>::max();
  const auto s = open();
  int row = 0;
  // Anything but a number counts as nothing, so the text "41" becomes 1, not 42. The largest int
  // stays where it is instead of overflowing.
  for (const auto& [before, after] : {std::pair<Value, int>{{}, 1},
                                      {41, 42},
                                      {-1, 0},
                                      {"41", 1},
                                      {true, 1},
                                      {largest - 1, largest},
                                      {largest, largest}}) {
    const std::string key = "count" + std::to_string(++row);
    if (!std::holds_alternative<std::monostate>(before)) s->set(key, before);
    s->increment(key);
    EXPECT_EQ(s->get(key), Value(after)) << "row " << row;
  }
}

TEST_F(Store, AClearLasts) {
  open()->set("po", "b");
  open()->clear();
  EXPECT_THAT(open()->values(), IsEmpty());
}

TEST_F(Store, AKillKeepsWhatWasCommittedAndNothingAfter) {
  // Runs in the child process of the death test. SIGKILL cannot be caught, so no destructor gets
  // to write the uncommitted 2.
  const auto play = [&] {
    const auto s = open();
    s->set("itm1", 1);
    s->set("slot1", "itm1");
    s->commit();
    s->set("itm1", 2);
    raise(SIGKILL);
  };
  EXPECT_EXIT(play(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(open()->values(), (SaveStore::Values{{"itm1", 1}, {"slot1", "itm1"}}));
}

TEST_F(Store, AKillAtAnyMomentNeverKeepsHalfACommit) {
  int reached = 0;
  // Waits 0 ms, 1 ms, 2 ms and so on before the kill, and goes on past 20 rounds until at least
  // one commit has been caught.
  for (int round = 0; round < 20 || reached == 0; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child's loop has no end, so it cannot fall through into the parent's checks.
    if (child == 0)
      for (const auto s = open();; s->commit())
        for (const char* key : {"first", "second"}) s->increment(key);
    std::this_thread::sleep_for(round * 1ms);
    kill(child, SIGKILL);
    // The child must be gone before the parent opens the same file.
    waitpid(child, nullptr, 0);

    const auto s = open();
    ASSERT_EQ(s->get("first"), s->get("second"));
    ASSERT_GE(s->number("first"), reached);
    ASSERT_THAT(machine.diagnostics, IsEmpty());
    reached = s->number("first");
  }
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheGameStartsFresh) {
  open()->set("po", "kitchen");
  const std::string good = bake::readFile(file);
  std::string changed = good;
  // Only one letter changes, so the size stays right and the damage lies in the content alone.
  changed[good.find("kitchen")] = 'm';

  int n = 0;
  for (const auto& bytes : {std::string(5000, 'x'), good.substr(0, good.size() / 2), changed}) {
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_THAT(open()->values(), IsEmpty());
    open()->set("po", "a");
    EXPECT_EQ(open()->text("po"), "a");
    EXPECT_EQ(bake::readFile(file.string() + ".damaged" + std::to_string(++n)), bytes);
    EXPECT_THAT(std::exchange(machine.diagnostics, {}), ElementsAre(HasSubstr("set aside")));
  }
}

TEST_F(Store, WithAnUnwritableFolderPlayGoesOnInMemoryAlsoAfterLeavingTheGame) {
  std::ofstream(machine.saves) << "A file in the folder's place stops even the superuser.";
  open()->set("po", "c");
  EXPECT_EQ(open()->text("po"), "c");
  EXPECT_THAT(machine.diagnostics, ElementsAre(HasSubstr("without saving")));
}

TEST_F(Store, ASecondCopyOfTheAppReadsTheSaveButLeavesItAlone) {
  auto first = open();
  first->set("po", "b");
  first->commit();

  HeadlessMachine other({}, machine.saves);
  const auto second = other.openStore("game");
  EXPECT_EQ(second->text("po"), "b");
  EXPECT_THAT(other.diagnostics, ElementsAre(HasSubstr("in use")));
  second->set("po", "c");
  second->commit();

  // The first copy has to let go of the file before it can be read again as its owner; the "c" of
  // the second copy must not be in it.
  first.reset();
  EXPECT_EQ(open()->text("po"), "b");
}

} // namespace
} // namespace doors
