// The real program, fed through a pipe, on a sketched game that stands beside a copy of it.
#include "playground.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sys/wait.h>

namespace doors {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Whole answers are compared with this, so a further field beside "ok" fails the comparison too.
const json ok{{"ok", true}};

struct Drive : testing::Test {
  Drive() {
    std::filesystem::copy(TEN_DOORS_BIN "/drive", folder.path);
    // The button's box has its centre at 600 + 80/2 and 400 + 64/2, which is the target at 640,
    // 432 that `look` must report.
    Art key = sketch::symbol("vellmora.goldKey", 1, {sketch::button("itm", {600, 400, 80, 64})});
    key.id = "key";
    const Playground::Scenery scenery{.room = {key, standIn("leftArrow"), standIn("rightArrow")}};
    Movie{sketch::spreadOut(Playground::sketchGame(games[0], scenery))}.write(folder.path /
                                                                              "Game1.movie");
  }

  // The `cd` makes relative names, such as `saves`, `script` or the picture that a script asks
  // for, land in the temporary folder.
  std::string command(const std::string& arguments) const {
    return "cd '" + folder.path.string() + "' && ./drive --saves saves " + arguments;
  }
  /// Runs a script, and keeps the answers and the exit code.
  void run(const std::string& script, const std::string& game = "vellmora") {
    // The unnamed stream is closed here, before the shell reads the script. The saves stay in the
    // folder between runs, so a second `run` in one test continues the same saved game.
    std::ofstream(folder.path / "script") << script;
    status = WEXITSTATUS(std::system(command("--game " + game + " <script >answers").c_str()));
    answers.clear();
    std::ifstream lines(folder.path / "answers");
    // A line that is not valid JSON makes `parse` throw, which fails the test.
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  }

  const std::string toMenu = "tap playMc/btn1\nwait 290\n";
  // Four commands in all, so the answers to whatever a test appends start at index 4.
  const std::string toRoom = toMenu + "tap playBtn1\ntap playBtn11\n";
  TemporaryFolder folder;
  std::vector<json> answers;
  int status = -1;
};

TEST_F(Drive, EachCommandGetsOneAnswerAndCommentsGetNone) {
  // Three commands remain once the comment, the empty line and the line of blanks are left out.
  // The last one has no newline and still gets its answer.
  run("# a comment\n\n  \t\nwait 1 # another\r\nexpect frame 1\nexpect label null");
  EXPECT_EQ(answers, std::vector<json>(3, ok));
  EXPECT_EQ(status, 0);
}

TEST_F(Drive, LookTellsTheStateAndTheEventsSinceTheLastLook) {
  // The first look is answer 4, the press, move and release are 5 to 7, and the other looks are 8
  // and 9. Press and release differ by a pixel but both fall on the key, so they count as a tap.
  run(toRoom + "look\npress 640 430\nmove 641 431\nrelease 641 431\nlook\nlook");
  ASSERT_EQ(answers.size(), 10);
  EXPECT_THAT(
      answers[4]["targets"].get<std::vector<json>>(),
      testing::Contains(json::parse(R"({"path":"key/itm","x":640,"y":432,"w":80,"h":64})")));

  json seen = answers[8];
  EXPECT_EQ(seen["store"]["itm1"], 1);
  EXPECT_EQ(seen["store"]["po"], "a");
  // The two long fields are taken out so that the rest can be compared as a whole, where an
  // unexpected field would show up.
  seen.erase("store");
  seen.erase("targets");
  EXPECT_EQ(seen, json::parse(R"({"ok":true, "launcher":null, "game":"vellmora", "frame":8,
    "label":"a", "zoom":null, "info":"You found a gold key.", "speech":null,
    "events":["sound SoundIdCollect"]})"));
  // A look hands over the events and empties the list, so a second one straight after it has none
  // to tell.
  EXPECT_EQ(answers[9]["events"], json::array());
}

TEST_F(Drive, ABadCommandGetsAClearErrorAndFailsTheRunWhichGoesOn) {
  // Each line stands with a part of the error that it must bring. One blank separates the field
  // from the value in `expect`, and further blanks belong to the value, hence 'a ' and ' a'.
  // `ey/itm` shows that the tail of a name does not match. The last line is not valid UTF-8, yet
  // its answer must still be valid JSON.
  const std::pair<std::string, std::string> cases[] = {
      {"jump", "unknown command 'jump'"},
      {"press 1", "usage: press X Y"},
      {"move 1 2 3", "usage: move X Y"},
      {"tap", "usage: tap"},
      {"tap ey/itm", "no tap can reach ey/itm"},
      {"tap btn1", "could be any of rightArrow/btn1 leftArrow/btn1"},
      {"wait -1", "usage: wait"},
      {"wait 1.5", "usage: wait"},
      {"expect label b", "label reads 'a', not 'b'"},
      {"expect label a ", "label reads 'a', not 'a '"},
      {"expect label  a", "label reads 'a', not ' a'"},
      {"expect colour red", "no field 'colour'"},
      {"shot no/such/folder.png", "no/such/folder.png"},
      {"look around", "usage: look"},
      {"\xff\xfe", "unknown command"},
  };
  std::string script = toRoom;
  for (const auto& [line, error] : cases) script += line + '\n';
  run(script + "expect label a");

  // Four answers on the way to the room, 15 errors and the final ok make 20.
  ASSERT_EQ(answers.size(), 4 + std::size(cases) + 1);
  for (auto answer = answers.begin() + 4; const auto& [line, error] : cases) {
    EXPECT_EQ(answer->at("ok"), false) << line;
    // The iterator moves on in this line, so the check of "ok" has to come before it.
    EXPECT_THAT(answer++->value("error", ""), HasSubstr(error));
  }
  EXPECT_EQ(answers.back(), ok);
  // The last command succeeded, but the earlier errors still decide the exit code.
  EXPECT_EQ(status, 1);
}

TEST_F(Drive, AnAnswerComesAtOnceAndItsTapSurvivesAKill) {
  // Both sides open `in` before `out`; since opening a pipe waits for the other end, opposite
  // orders would leave them waiting for each other. Descriptor 3 keeps `in` open, so drive meets
  // no end of input.
  std::ofstream(folder.path / "script") << toRoom << "tap key/itm\n";
  // The pipe stays open, so drive is still waiting for input when its five answers have been read.
  const std::string killed = "cd '" + folder.path.string() + R"(' && mkfifo in out && {
    ./drive --saves saves --game vellmora <in >out & exec 3>in 4<out
    cat script >&3; timeout 60 head -n 5 <&4 >/dev/null; read=$?; kill -9 $!; wait; exit $read; })";
  // The exit code is that of the reading, not of the kill: if five lines take longer than 60
  // seconds, `timeout` makes it nonzero.
  ASSERT_EQ(std::system(killed.c_str()), 0);

  // A fresh process must find the key in slot2; vellmora starts with itm12 in slot1.
  run(toMenu + "tap playBtn1\nexpect label a\nexpect store.slot2 itm1");
  EXPECT_EQ(answers, std::vector<json>(5, ok));
}

TEST_F(Drive, AShotIsAPngOfTheStagesSize) {
  run("shot stage.png");
  std::string header(24, 0);
  std::ifstream(folder.path / "stage.png", std::ios::binary).read(header.data(), 24);
  EXPECT_EQ(header.substr(1, 3), "PNG");
  // A PNG has its width and height as big-endian 32-bit numbers at bytes 16 and 20: 0x0500 is 1280
  // and 0x02d0 is 720. The length 8 is given because the text holds zero bytes, at the first of
  // which the string would otherwise end.
  EXPECT_EQ(header.substr(16), std::string("\0\0\x05\x00\0\0\x02\xd0", 8)); // 1280 and 720
}

TEST_F(Drive, AnUnknownGameIsRefused) {
  run("look", "atlantis");
  EXPECT_NE(status, 0);
  // The `look` was waiting in the input, but the refusal comes before any command is answered.
  EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace doors
