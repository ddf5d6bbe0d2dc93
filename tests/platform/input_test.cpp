/*
 * Checks how presses, moves and releases become hover, press, click and drag events, first on the
 * stage itself and then through Pointer, which translates SDL events. The fixture shows two
 * buttons side by side whose handlers write notes, so a test reads the events back in order.
 * Pointer tests pass the window's size along, since SDL gives mouse positions in window units but
 * fingers as fractions of the window.
 */
#include "bench.h"
#include "pointer.h"

namespace doors {
namespace {

using namespace sketch;

struct Input : Bench {
  Input() {
    for (const std::string name : {"a", "b"}) {
      root.on(Gesture::hover, name, note("hover-" + name));
      root.onPress(name, note("press-" + name));
      root.onClick(name, note("click-" + name));
    }
  }

  void finger(Uint32 type, SDL_FingerID id, Point at) {
    send({.tfinger = {.type = type, .fingerId = id, .x = at.x / 1280, .y = at.y / 720}});
  }
  /// In a window of half the stage's size.
  void mouse(Uint32 type, Point at, Uint8 which = SDL_BUTTON_LEFT) {
    // The stage point (250, 50) is sent as (125, 25) in a window of 640 by 360, and the pointer
    // has to double it again.
    send({.button = {.type = type, .button = which, .x = int(at.x / 2), .y = int(at.y / 2)}});
  }
  void send(const SDL_Event& event) { pointer.handle(event, {640, 360}, stage); }

  Clip& root = show(clip("root", 1, {button("a", left), button("b", right)}));
  const Point a = left.centre(), b = right.centre();
  Pointer pointer;
};

TEST_F(Input, AClickIsAPressReleasedOverTheSameButton) {
  stage.press(a);
  EXPECT_EQ(noticed(), "hover-a press-a");
  stage.release(b);
  // The release over b has already ended the press, so this one finds nothing to click.
  stage.release(a);
  EXPECT_EQ(noticed(), "");

  stage.press(a);
  // Wandering off while pressed hovers b but keeps the press on a: what counts is the button under
  // the release.
  stage.move(b);
  stage.release(a);
  EXPECT_EQ(noticed(), "hover-a press-a hover-b click-a");

  stage.press(a);
  stage.cancelClick();
  stage.release(a);
  EXPECT_EQ(noticed(), "hover-a press-a");
}

TEST_F(Input, RegisteringAgainAddsNoHandler) {
  // This is a new closure, so the handler is recognised by its gesture and name, not by the
  // function.
  root.onPress("a", note("press-a"));
  tap(a);
  EXPECT_EQ(noticed(), "hover-a press-a click-a");
}

TEST_F(Input, TheTopmostVisibleButtonTakesTheTapEvenIfNothingAnswers) {
  // Attached after root, the cover lies on top and hides both of its buttons from the list of
  // targets.
  Clip& cover = show(clip("cover", 1, {button("blocker", stageBox)}));
  tap(a);
  EXPECT_EQ(noticed(), "");
  EXPECT_EQ(stage.targets().size(), 1);
  cover.visible = false;
  tap(a);
  EXPECT_EQ(noticed(), "hover-a press-a click-a");
}

TEST_F(Input, APressBubblesOutOfALoadedMovieAfterItsOwnHandlers) {
  machine.add("Game", clip("", 2, {on(1, clip("arrow", 1, {button("btn1", {400, 0, 64, 64})}))}));
  root.on(Gesture::press, "",
          [&](const PointerEvent& event) { notes.push_back("outside-" + event.target.name()); });
  root.load("Game", [&](Clip& game) {
    game.gotoAndStop(1);
    game["arrow"].onPress("btn1", [&] {
      // This leaves the frame on which the arrow was placed while its press is still being
      // handled, yet the outer handler must still hear of it and be able to read the target's
      // name.
      game.gotoAndStop(2);
      notes.emplace_back("inside");
    });
  });
  // Loading takes frames, so the button cannot be hit before this wait.
  wait(2);
  tap({410, 10});
  EXPECT_EQ(noticed(), "inside outside-btn1");
}

TEST_F(Input, ADragFollowsThePointerOffItsButton) {
  Point travel;
  root.on(Gesture::drag, "a", [&](const PointerEvent& event) { travel = event.travel; });
  stage.press(a);
  stage.move({a.x + 500, a.y + 300});
  // The pointer ends at (550, 350), outside both buttons, and travel is measured from the press at
  // (50, 50).
  EXPECT_EQ(travel, (Point{500, 300}));
}

TEST_F(Input, EachTouchHoversFirstAndASecondFingerChangesNothing) {
  // The second round proves that lifting the finger dropped the hover; otherwise the next touch
  // would note only the press.
  for (int touch = 0; touch < 2; ++touch) {
    finger(SDL_FINGERDOWN, 7, a);
    EXPECT_EQ(noticed(), "hover-a press-a");
    // While finger 7 is down, neither another finger nor the mouse may press, move or release
    // anything.
    finger(SDL_FINGERDOWN, 8, b);
    finger(SDL_FINGERMOTION, 8, b);
    finger(SDL_FINGERUP, 8, a);
    mouse(SDL_MOUSEBUTTONDOWN, b);
    EXPECT_EQ(noticed(), "");
    finger(SDL_FINGERUP, 7, a);
    EXPECT_EQ(noticed(), "click-a");
    EXPECT_EQ(stage.lookOf(root["a"]), restLook);
  }
}

TEST_F(Input, TheLeftMouseButtonTapsInAWindowOfAnySize) {
  mouse(SDL_MOUSEBUTTONDOWN, b, SDL_BUTTON_RIGHT);
  EXPECT_EQ(noticed(), "");
  mouse(SDL_MOUSEBUTTONDOWN, b);
  mouse(SDL_MOUSEBUTTONUP, b);
  EXPECT_THAT(noticed(), testing::StartsWith("hover-b press-b click-b"));
  // A mouse stays over the button after the click, so the hover look remains, unlike after a
  // touch.
  EXPECT_EQ(stage.lookOf(root["b"]), hoverLook);
}

TEST_F(Input, TurnedAQuarterATapLandsOnWhatItIsDrawnOver) {
  pointer.turned = true;
  // Upright, the stage's left edge is along the top of the screen and its top along the right.
  const auto shownAt = [](Point at) { return Point{1 - at.y / 720, at.x / 1280}; };
  const Point screen = shownAt(b);
  send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = screen.x, .y = screen.y}});
  send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 3, .x = screen.x, .y = screen.y}});
  EXPECT_EQ(noticed(), "hover-b press-b click-b");
  const Point portrait{360, 640}; // A window as tall as the stage is wide.
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    // Mouse events need window units, so a becomes about (335, 25) in the 360 by 640 window.
    const Point at = shownAt(a);
    pointer.handle({.button = {.type = type,
                               .button = SDL_BUTTON_LEFT,
                               .x = int(at.x * portrait.x),
                               .y = int(at.y * portrait.y)}},
                   portrait, stage);
  }
  EXPECT_THAT(noticed(), testing::StartsWith("hover-a press-a click-a"));
}

} // namespace
} // namespace doors
