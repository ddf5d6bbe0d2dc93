/*
 * Plays two keypads, both hung on a safe, by tapping their captions as a player would. Safe builds
 * the room and turns captions into taps. The tests then read the result from the number display,
 * the safe's frame, the room's message and the game state. One of the keypads also needs the state
 * "d3" to be true before it accepts its code.
 */
#include "playground.h"

namespace doors {
namespace {

const std::string safe = "safe1mCcopy3_148";
const std::string vellmoraKeypad = "numberPanelcopy3_149", pellinorKeypad = "numberPanelcopy2_166";

struct Safe : Playground {
  explicit Safe(const std::string& keypad)
      : Playground("pellinor",
                   {.room = {sketch::holding(standIn(safe), {sketch::on(1, standIn(keypad))})}}) {}

  /// Taps the keys with these captions.
  void type(std::string_view captions) {
    for (const char caption : captions) {
      std::string key;
      // Keys are found by the text they show, so a caption that no button carries leaves the name
      // empty.
      root().clip.forEachClip([&](Clip& clip) {
        if (clip.art().button && clip["txt"].text == std::string{caption}) key = clip.name();
      });
      tap(key);
    }
  }

  std::string display() const { return (*this)["num"].text; }
  bool open() const { return (*this)[safe].frame() == 2; }
};

TEST(KeypadLock, OpensItsSafeOnTheWholePasscodeOnly) {
  for (const auto& [keypad, code] :
       {std::pair<std::string, std::string>{vellmoraKeypad, "468284"}, {pellinorKeypad, "2813"}}) {
    SCOPED_TRACE(keypad);
    Safe game(keypad);
    if (keypad == pellinorKeypad) game.s().set("d3", true);

    // For 2813 the near misses are nothing, 813, 02813 and 28131; the twenty digits must then
    // appear uncut on the display.
    for (const std::string& entry : {std::string(), code.substr(1), '0' + code, code + '1',
                                     std::string("12345678901234567890")}) {
      game.root().info.clear();
      // The C has to empty the display, or the previous wrong entry would still stand before this
      // one.
      game.type('C' + entry + 'E');
      EXPECT_EQ(game.root().info, "Wrong passcode.") << entry;
      EXPECT_EQ(game.display(), entry);
      ASSERT_FALSE(game.s().has("safe1gf")) << entry;
    }

    game.type('C' + code + 'E');
    EXPECT_TRUE(game.open());
    EXPECT_EQ(game.s().get("safe1gf"), Value(1));
    EXPECT_EQ(game.root().info, "Wrong passcode."); // Success has no text of its own.
    EXPECT_THAT(game.events(), testing::IsEmpty());
  }
}

TEST(KeypadLock, PellinorsWaitsForTheGlasses) {
  Safe game(pellinorKeypad);
  game.s().set("d3", 1); // A number is not the truth.
  game.type("2813E");
  EXPECT_EQ(game.root().info, "You haven't found the clue for this yet.");
  EXPECT_FALSE(game.open());
  game.s().set("d3", true);
  // E alone is enough, because the refusal above left 2813 entered.
  game.type("E");
  EXPECT_TRUE(game.open());
}

TEST(KeypadLock, TheEntryTakesClicksAndLastsWhileItIsShown) {
  Safe game(vellmoraKeypad);
  game.type("46");
  game.pressOnly("n8");
  game.wait(5);
  EXPECT_EQ(game.display(), "46");
  // The entry 46 does not outlive the revisit: the next 8 stands alone instead of making 468.
  game.revisit();
  game.type("8");
  EXPECT_EQ(game.display(), "8");
}

} // namespace
} // namespace doors
