// The sweep, on sketched rooms that show each fault that it looks for, and one that has none.
#include "playground.h"
#include "sweep.h"

namespace doors {
namespace {

using namespace sketch;

constexpr Box keyBox{600, 300, 100, 100};

/// Flat colour, which the painter draws without a picture file.
Art paint(Box box, std::uint32_t colour) {
  return {.picture = Picture{.colour = colour, .box = box, .solid = box, .opaque = true}};
}

/// The gold key as a pickup, drawn as a yellow square.
Art key() {
  Art art =
      symbol("vellmora.goldKey", 1, {holding(button("itm", keyBox), {paint(keyBox, 0xffe0c020)})});
  art.id = "key";
  return art;
}

/// A clip that plays to its frame 10 and stops; `frames` gives what stands on which of its frames.
Art playsToTen(std::vector<Art> frames) {
  Art art = clip("chest", 10, std::move(frames));
  art.playback = {{10, false}};
  return art;
}

std::vector<Sweep::Finding> sweep(const std::vector<Art>& room, int frames = 20) {
  Playground game("vellmora", {.room = room});
  Sweep sweep(game.app());
  for (int frame = 0; frame < frames; ++frame) {
    game.wait(1);
    sweep.look();
  }
  return sweep.findings();
}

TEST(Sweep, FindsAThingDrawnBeforeItTakesTaps) {
  // Drawn as still art from the start; the pickup comes on frame 10.
  const auto found = sweep({playsToTen({on(1, 9, paint(keyBox, 0xffe0c020)), on(10, key())})});
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].where, "room a");
  EXPECT_EQ(found[0].path, "chest/key/itm");
  EXPECT_GE(found[0].framesEarly, 5);
  EXPECT_EQ(found[0].tapGoesTo, "");
  EXPECT_THAT(found[0].describe(), testing::HasSubstr("chest/key/itm shows"));
}

TEST(Sweep, FindsAThingWhoseLookAnotherButtonCovers) {
  // The lid is drawn beneath the key, but its button lies over most of it.
  const Box lid{560, 290, 160, 90};
  const auto found = sweep({key(), clip("lid", 1, {button("hit", lid)})});
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].path, "key/itm");
  EXPECT_EQ(found[0].framesEarly, 0);
  EXPECT_EQ(found[0].tapGoesTo, "lid/hit");
}

TEST(Sweep, IsQuietWhenAThingShowsAsItTakesTaps) {
  const Box elsewhere{100, 300, 100, 100};
  // The same look elsewhere, and a cover that lies over only a corner of the key, are no fault.
  EXPECT_TRUE(sweep({playsToTen({on(1, 9, paint(elsewhere, 0xffe0c020)), on(10, key())}),
                     clip("lid", 1, {button("hit", {680, 380, 40, 40})})})
                  .empty());
}

} // namespace
} // namespace doors
