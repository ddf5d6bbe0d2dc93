// The dead-end check on small sketched games: sound ones pass, and each planted fault is found.
#include "playground.h"
#include "solve.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace doors {
namespace {

using namespace sketch;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Places = std::map<std::string, std::vector<Art>>;

/// Gives each button that has no box a full-sized one, in the scene or in the backpack's row.
void layOut(Art& art, int& cell, int& slot) {
  // Looks at direct children only. Art that brings its own box, such as `radioAt` below, keeps it,
  // which the layout tests depend on.
  const bool hasBox = std::ranges::any_of(art.children, [](Art& child) { return bool(child.hit); });
  if (art.button && !hasBox) {
    // Twenty columns of 64 fill the screen's width of 1280, starting 80 down: cell 23 is row 1,
    // column 3, so its box starts at x 192, y 144. Backpack items are counted apart: slot 2 starts
    // at x 400, y 640.
    const int row = cell / 20, column = cell % 20;
    const Point at = art.name == "itemBox" ? Point{240 + 80.f * float(slot++), 640}
                                           : Point{64.f * float(column), 80 + 64.f * float(row)};
    cell += art.name != "itemBox";
    art.children.push_back({.hit = Box{at.x, at.y, 64, 64}});
    art.pivot = art.children.back().hit->centre();
  }
  for (Art& child : art.children) layOut(child, cell, slot);
}

/// A game with these places only.
std::shared_ptr<const Movie> movieOf(const std::string& game, const Playground::Scenery& scenery) {
  Art root = Playground::sketchGame(*findGame(game), scenery);
  // Drops the label of each room that the scenery leaves out, so that an arrow to it is reported
  // as leading to a room which the game lacks. Labels outside the range from `firstRoom` up to
  // `end` stay.
  std::erase_if(root.labels, [&](const auto& label) {
    return label.second >= GameRoot::firstRoom && label.second < GameRoot::end &&
           !scenery.places.contains(label.first);
  });
  if (scenery.closeUps.empty()) // Then nothing would ever show the button that closes them.
    std::ranges::find(root.children.back().children, "zooms", &Art::name)->children.clear();
  // Both counters run on through the whole tree, so two buttons never get the same cell, whichever
  // rooms they stand in.
  int cell = 0, slot = 0;
  layOut(root, cell, slot);
  return std::make_shared<Movie>(Movie{std::move(root)});
}

Verdict check(const std::string& game, const Playground::Scenery& scenery, int plays = 40) {
  return solve(*findGame(game), movieOf(game, scenery), {.plays = plays});
}

/// A behaviour whose controls stand on its first frame, and its gifts on all the others.
Art giving(const std::string& name, std::vector<Art> gifts) {
  Art art = standIn(name);
  for (Art& child : art.children) child = on(1, child);
  // A two-frame behaviour shows its gifts from frame 2, a longer one from the last frame but one:
  // with 30 frames, from 29. The 999 lies far past the end, so that they stay on show once they
  // appear.
  art.children.push_back(on(art.length == 2 ? 2 : art.length - 1, 999, {.children = gifts}));
  return art;
}

// `camp` and `mall` copy some of these arrows while they are being initialised, so the arrows must
// stay above them: objects at namespace scope are set up in the order of their definition.
const Art up = standIn("upArrow"), down = standIn("downArrow");
const Art left = standIn("leftArrow"), right = standIn("rightArrow");
const Art forward = standIn("_NextFrame_283"), back = standIn("_prevframe_65");

Art pages(std::vector<Art> children, int length) {
  Art art = clip("desk", length, std::move(children));
  // Frame 1 must not play on by itself, or the pages would turn without `forward` and `back`.
  art.playback[1] = false;
  return art;
}

/// Two rooms of Vellmora: the key in b opens the door in a, behind which lies the way out.
Playground::Scenery house(std::vector<Art> moreInB = {}) {
  // What the caller adds goes before the arrow and the key, and so lies beneath them.
  moreInB.insert(moreInB.end(), {left, standIn("vellmora.blackKey")});
  return {.places = {{"a", {right, giving("closetDoor_260", {up})}}, {"b", moreInB}}};
}

// The baseline for the tests that plant a fault in `house`: as it has none of its own, they can
// expect a list that holds the planted one alone.
TEST(Solver, PassesASoundGame) { EXPECT_THAT(check("vellmora", house()).faults, IsEmpty()); }

// Something that no play brings on show is itself a fault, as the layout test below shows. An
// empty list therefore also means that the solver got past each lock here to the gift behind it.
TEST(Solver, FindsItsWayThroughPagesLocksAndPuzzles) {
  Art tiles = standIn("SquarePuzzle");
  std::ranges::find(tiles.children, "key", &Art::name)->children = {standIn("vellmora.silverKey")};
  const Art safe = symbol("safe1mCcopy3_148", 2,
                          {on(1, standIn("numberPanelcopy3_149")),
                           on(2, giving("bench2_262", {standIn("vellmora.coloredGlasses")}))});
  // Both arrows stand on each of the frames 1 to 8, so what is on show does not tell which to
  // press next. Frame 9 has neither.
  const Art sequence =
      symbol("arrowMc_176", 9,
             {on(1, 8, standIn("arrowNextFramecopy_179")), on(1, 8, standIn("arrowGOTO1_177"))});
  const Art bag =
      symbol("bagUnlockMc_175", 2,
             {on(1, sequence), on(2, giving("pictureSee_263", {standIn("vellmora.blackKey")}))});
  // Page 1 has only `forward`, page 2 both buttons, page 3 only `back`: the safe is two turns
  // away.
  const Art desk = pages({on(1, 2, forward), on(2, 3, back), on(3, safe)}, 3);

  EXPECT_THAT(
      check("vellmora",
            {.closeUps = {{"picpuz", {tiles}}, {"wolf", {desk}}},
             .places = {{"a", {right, giving("closetDoor_260", {up}), standIn("pic1copy5_127")}},
                        {"b", {left, right, bag}},
                        {"c", {left, standIn("_btnPresscopy77_265")}}}})
          .faults,
      IsEmpty());
}

// The jaw has the same box as the bottle and comes after it, so it covers the bottle until it is
// dragged aside. The three catches are as many as the count of `bugs` that lets a player through
// upArrowBtncopy8_293.
TEST(Solver, DragsTheJawAndCarriesTheLight) {
  const Box mouth{600, 450, 64, 64};
  const Art skull = symbol("skullOpen_99", 1,
                           {symbol("yarrowin.emptyBottle", 1, {button("itm", mouth)}),
                            clip("jaw", 1, {button("hit", mouth)})});
  const Places places{{"a", {right, skull, standIn("bugCatch1_264")}},
                      {"b",
                       {left, standIn("bugCatch1copy_323"), standIn("bugCatch1copy2_294"),
                        standIn("upArrowBtncopy8_293")}},
                      {"i", {down, up}}};
  EXPECT_THAT(check("yarrowin", {.places = places}).faults, IsEmpty());
}

// Rooms b and mart are given no arrow, so the way on from them is the map. Its jump to mart is
// itself a gift, on show only after the sign has been dealt with.
TEST(Solver, TravelsByTheMapInTheBackpack) {
  const Art computer = holding(standIn("missionComputer"), {on(1, 2, forward)});
  const Art sign = giving("Symbol165copy_146", {standIn("lunmarrow.jump.mart")});
  const Art win = giving("winMc_362", {standIn("endButton")});
  EXPECT_THAT(
      check(
          "lunmarrow",
          {.closeUps = {{"map", {standIn("lunmarrow.jump.a"), standIn("lunmarrow.jump.b"), sign}},
                        {"box", {standIn("clue1_158")}}},
           .places =
               {{"a", {computer, standIn("lunmarrow.map"), standIn("lunmarrow.exitArrow"), win}},
                {"b",
                 {standIn("lunmarrow.box"), standIn("speech.slime"), giving("Symbol185_405", {})}},
                {"mart",
                 {pages({on(1, forward), on(2, back), on(2, standIn("lunmarrow.spurlock"))}, 2)}}},
           .slot = "lunmarrow.ItemSlot"})
          .faults,
      IsEmpty());
}

/// Brisolk's way out. The ride is not saved, so a river bank with the canoe on it must lead on too.
Playground::Scenery forest(std::vector<Art> onTheBank) {
  const auto branch = [](const std::string& side) {
    return on(1, 8, symbol(side, 20, {on(1, forward)}));
  };
  const Art tree = holding(giving("treePuzzle_432", {standIn("brisolk.nut1")}),
                           {branch("branchPull_433"), branch("branchPullcopy_438")});
  // All four colours stand on each of the frames 1 to 7, so the solver has to find their order by
  // trying.
  Art colours = standIn("littleBox2copy22_115");
  for (const char* key : {"yellowCircle_209", "blueCircle_211", "greenCircle_207", "redCircle_205"})
    colours.children.push_back(on(1, 7, standIn(key)));
  const Art crate = named("crate1", giving("crateMc3copy2_493", {standIn("brisolk.nut2")}));
  Art raccoon = giving("racoonGiveNuts_379", {standIn("brisolk.canoe")});
  *std::ranges::find(raccoon.children, "coon", &Art::name) =
      on(1, named("coon", standIn("cooncopy_381")));
  // The rooms form one chain: the nuts from the tree, the crate and room b go to the raccoon, its
  // canoe goes to the bank in c, and the bank leads to the ride.
  return {.closeUps = {{"crate1", {colours}}},
          .places = {{"a", {right, tree, crate}},
                     {"b", {left, right, raccoon, standIn("brisolk.nut3")}},
                     {"c", {left, giving("canoeUse_386", onTheBank)}},
                     {"canoe", {standIn("brisolk.canoeRide")}}}};
}

// The two games differ only in the button on the used bank. With it, a player who quit during the
// ride can set off again; without it, the canoe is spent and nothing leads on. Only a play that
// quits during the ride can show this, hence 200 plays instead of 40.
TEST(Solver, WaitsForAnimationsAndQuitsInTheMiddleOfThem) {
  EXPECT_THAT(check("brisolk", forest({button("hit")}), 200).faults, IsEmpty());
  EXPECT_THAT(check("brisolk", forest({}), 200).faults,
              ElementsAre(AllOf(HasSubstr("Dead end"), HasSubstr("in room canoe: "))));
}

/// The chipmunk can take the only ball, without which the players never clear the way out.
const Playground::Scenery camp{
    .places = {{"a",
                {right, symbol("girlsVolleyball_352", 101,
                               {on(2, button("hit")), on(3, standIn("endButton"))})}},
               {"b", {left, standIn("quorrin.volleyball"), giving("chipmunk_198", {})}}}};

/// The key lies on the frame where the bench stops, but not on the one that a later visit shows.
const Playground::Scenery mall{
    .places = {{"a",
                {holding(giving("benchMove_260", {}), {on(15, standIn("hathervane.blackKey"))}),
                 giving("gate1Mccopy2_283", {up})}}}};

// The report must name the step that spoilt the game, giving itm7 to the chipmunk, and the refusal
// that the player is left with. However many plays end this way, it is one fault.
TEST(Solver, FindsAnItemThatCanBeSpentInTheWrongPlace) {
  EXPECT_THAT(
      check("quorrin", camp).faults,
      ElementsAre(AllOf(HasSubstr("Dead end"), HasSubstr("room b: chipmunk_198/hit with itm7"),
                        HasSubstr("Help find their volleyball."))));
}

TEST(Solver, FindsAGiftThatIsLostByQuitting) {
  EXPECT_THAT(check("hathervane", mall, 200).faults,
              ElementsAre(AllOf(HasSubstr("Dead end"), HasSubstr("The gate is locked."))));
}

// The added arrow leads from b to c, which has a message to tap but no arrow. Room c has to be
// listed, or `movieOf` would drop its label and the fault would be a missing room instead.
TEST(Solver, FindsARoomWithNoWayBack) {
  Playground::Scenery scenery = house({right});
  scenery.places["c"] = {standIn("vellmora.message.music")};
  EXPECT_THAT(check("vellmora", scenery).faults, ElementsAre(HasSubstr("stuck in room c")));
}

TEST(Solver, ItsScriptReplaysTheDeadEndAcrossRestarts) {
  const auto movie = movieOf("hathervane", mall);
  std::string script;
  // Not every seed meets the dead end by quitting, so seeds 1 to 19 are tried until a script has a
  // QUIT followed by a new start of the program.
  for (unsigned seed = 1; seed < 20 && script.find("QUIT\n$drive") == script.npos; ++seed)
    script = solve(*findGame("hathervane"), movie, {.seed = seed}).replay;
  ASSERT_THAT(script, HasSubstr("QUIT\n$drive"));

  // A copy of `drive` reads the movies that lie beside it.
  const TemporaryFolder folder;
  copy_file(std::filesystem::path(TEN_DOORS_BIN) / "drive", folder.path / "drive");
  movie->write(folder.path / "Game5.movie");
  // The stream is a temporary, closed at the end of this statement, so the whole script is on disk
  // before the shell reads it.
  std::ofstream(folder.path / "replay.sh") << script;
  // With -e the shell stops at the first command that fails, which the exit status then shows.
  // Saves and answers stay in the temporary folder.
  const std::string command =
      "cd " + folder.path.string() + " && TMPDIR=. DRIVE=./drive sh -e replay.sh > answers";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // Only the answer to the last command counts: the state in which the replay leaves the player.
  std::string last;
  std::ifstream answers(folder.path / "answers");
  for (std::string line; std::getline(answers, line);) last = line;
  const auto seen = nlohmann::json::parse(last);
  EXPECT_EQ(seen["label"], "a");
  // The dead end itself: the bench is stored as moved, but the key that lay there was never picked
  // up.
  EXPECT_EQ(seen["store"]["benched"], 2);
  EXPECT_FALSE(seen["store"].contains("itm2"));
}

TEST(Solver, NamesEachFaultOfLayoutAndItsPlace) {
  const auto radioAt = [](Box box) {
    return symbol("vellmora.message.music", 1, {button("btn1", box)});
  };
  // Each case must break one rule only. The second box is large enough but runs from x 1240 to
  // 1320, so the edge at 1280 leaves 40 of its 80. Those beneath the banner, the home button and
  // the backpack are exactly 64x64, which is just enough, so their size adds no fault.
  const Box shelf{900, 450, 80, 80};
  const std::pair<std::vector<Art>, std::string> cases[] = {
      {{radioAt({900, 450, 80, 60})}, "music/btn1 has a hit area under 64x64: 80x60 at x 900-980"},
      {{radioAt({1240, 450, 80, 80})}, "under 64x64: 40x80"},
      {{radioAt({860, 10, 64, 64})}, "beneath the banner"},
      {{radioAt({70, 10, 64, 64})}, "beneath the launcher's home button"},
      {{radioAt({500, 590, 64, 64})}, "beneath the backpack"},
      {{up}, "upArrow/btn1 leads to room m, which the game lacks"},
      {{giving("cageMC_310", {standIn("vellmora.hose")})},
       "cageMC_310/vellmora.hose (vellmora.hose, from frame 2 of its holder) is reached by no "
       "play: it is never on show"},
      {{radioAt(shelf), button("curtain", shelf)}, "is covered by curtain"},
  };
  for (const auto& [planted, fault] : cases)
    EXPECT_THAT(check("vellmora", house(planted), 8).faults,
                ElementsAre(AllOf(testing::StartsWith("room b: "), HasSubstr(fault))));

  Playground::Scenery scenery = house({button("blocker", {400, 0, 30, 30})});
  scenery.closeUps["wolf"] = {standIn("vellmora.hose")};
  // `Contains` and not `ElementsAre`, since the blocker, at 30x30, is under the least size too.
  EXPECT_THAT(check("vellmora", scenery, 8).faults,
              testing::Contains(HasSubstr("close-up wolf is reached by no play")));
}

} // namespace
} // namespace doors
