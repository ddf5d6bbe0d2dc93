/*
 * Bakes small SVG scenes into movies, shows them on a stage and checks the pixels a Camera draws.
 * Tests move the scene by frame, pointer or text and then read single pixels or compare whole
 * pictures. The camera redraws only when something visible has changed, so one group of tests
 * checks that it stays idle when it may and that its partial redraws match a full drawing.
 */
#include "bake.h"
#include "playground.h"

#include <fstream>

namespace doors {
namespace {

constexpr std::uint32_t black = 0, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

struct Painting : testing::Test {
  Clip& show(const std::string& body) {
    std::ofstream(folder.path / "scene.svg") << "<svg data-stop='1'>" << body << "</svg>";
    return stage.top().attach(std::make_shared<Movie>(
        bake::bakeMovie(folder.path / "scene.svg", catalogue, folder.path).movie));
  }
  std::uint32_t at(int x, int y) {
    // Without this the pixel would come from the picture before the latest change.
    camera.expose();
    return camera.pixel(x, y);
  }
  /// How many pixels differ from those of a camera that draws everything afresh.
  int stalePixels() {
    // A new camera has no earlier picture to build on, so its drawing serves as the reference for
    // all 1280 by 720 pixels.
    Camera fresh(stage);
    fresh.expose();
    camera.expose();
    int stale = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) stale += camera.pixel(x, y) != fresh.pixel(x, y);
    return stale;
  }

  TemporaryFolder folder;
  HeadlessMachine machine{TEN_DOORS_BIN, {}};
  Catalogue catalogue;
  Stage stage{machine, catalogue};
  Camera camera{stage};
};

TEST_F(Painting, ATweenCarriesArtAndHitAreaAndAMaskCutsBoth) {
  Clip& root = show(R"(<g data-mask="0 0 250 720">
    <rect data-button="box" data-tween="1: x 0; 5: x 200" width="100" height="100" fill="red"/>
  </g>)");
  // Halfway from frame 1 to frame 5 the box has moved by 100, so it covers x from 100 to 200.
  root.gotoAndStop(3);
  EXPECT_EQ(at(95, 50), black);
  EXPECT_EQ(at(105, 50), red);
  // Now the box spans 200 to 300, and the mask cuts it off at 250 for both the eye and the
  // pointer.
  root.gotoAndStop(5);
  EXPECT_EQ(at(245, 50), red);
  EXPECT_EQ(at(255, 50), black);
  EXPECT_EQ(stage.buttonAt({245, 50}), &root["box"]);
  EXPECT_EQ(stage.buttonAt({255, 50}), nullptr);
  // The box started here, so a hit area left behind by the tween would show up.
  EXPECT_EQ(stage.buttonAt({50, 50}), nullptr);
}

TEST_F(Painting, ARevealPlaysBeforeThePlayersEyesButNotWhenRestored) {
  Clip& root = show(R"(<g data-name="door" data-frames="2" data-stop="1">
    <rect data-frames="2" data-reveal="1: alpha 0; 9: alpha 1" width="80" height="80" fill="red"/>
  </g>)");
  root.gotoAndStop(2);
  // The door has to be on show for a frame before it opens, or its opening would count as
  // restored.
  stage.advance();
  root["door"].gotoAndStop(2);
  EXPECT_EQ(at(50, 50), black);
  for (int frame = 0; frame < 4; ++frame) stage.advance();
  // Four frames on, the reveal is at frame 5 of 1 to 9, so alpha is one half and red about 128 of
  // 255.
  EXPECT_NEAR(at(50, 50) >> 16, 128, 2);

  // Leaving and returning builds the scene anew, and with no frame passing before the door opens,
  // the rect is at full strength at once.
  root.gotoAndStop(1);
  root.gotoAndStop(2);
  root["door"].gotoAndStop(2);
  EXPECT_EQ(at(50, 50), red);
}

TEST_F(Painting, AButtonShowsItsLooksAndASmallOneIsEasyToHit) {
  Clip& root = show(R"svg(<g data-button="key" transform="translate(100 100)">
    <rect width="20" height="20" fill="red"/>
    <rect data-look="hover" width="20" height="20" fill="lime"/>
    <rect data-look="pressed" width="20" height="20" fill="blue"/>
  </g>)svg");
  // The square of 20 is centred on (110, 110); widened to 64 it begins at 110 - 32 = 78.
  EXPECT_EQ(root["key"].hitArea(), (Box{78, 78, 64, 64}));
  EXPECT_EQ(at(110, 110), red);
  // This point lies outside the drawn square but inside the widened hit area.
  stage.move({80, 80});
  EXPECT_EQ(at(110, 110), green);
  stage.press({80, 80});
  EXPECT_EQ(at(110, 110), blue);
  // The press is still held, yet off the button the resting look returns.
  stage.move({300, 300});
  EXPECT_EQ(at(110, 110), red);
}

TEST_F(Painting, AFieldWithATailShowsTheEndOfALongText) {
  Clip& root = show(R"(<text data-text="num" data-tail="3" y="50" font-size="40" fill="#fff"/>)");
  const auto picture = [&](const char* text) {
    root["num"].text = text;
    camera.expose();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 200; ++x) pixels.push_back(camera.pixel(x, y));
    return pixels;
  };
  EXPECT_TRUE(picture("12345") == picture("345"));
  // Guards against a comparison that would pass for any two texts, for instance because nothing
  // was drawn.
  EXPECT_FALSE(picture("12345") == picture("45"));
}

TEST_F(Painting, NothingIsDrawnWhileNothingVisibleChanges) {
  Clip& root = show(R"(<g data-length="60"><text data-text="line" y="50" fill="#fff"/></g>
    <g data-name="hidden"><circle data-loop="1: x 0; 30: x 90" r="30" fill="red"/></g>)");
  root["hidden"].visible = false;
  root["line"].text = "Hello";
  EXPECT_TRUE(camera.expose());
  // The hidden circle's loop may run on and the pointer moves over no button, so there is nothing
  // to redraw.
  stage.advance();
  stage.move({10, 10});
  EXPECT_FALSE(camera.expose());
  root["line"].text = "Goodbye";
  EXPECT_TRUE(camera.expose());
}

TEST_F(Painting, RedrawingWhatChangedGivesTheSamePictureAsDrawingAll) {
  // The shapes overlap, and some scale, turn, fade, sit behind a mask or appear only on frames 3
  // to 5, so a changed area has to be repaired together with whatever lies above and below it.
  Clip& root = show(R"svg(
    <radialGradient id="glow"><stop stop-color="#fc0"/><stop offset="1" stop-color="#036"/></radialGradient>
    <g id="ball"><circle cx="300" cy="300" r="60" fill="url(#glow)" stroke="#fff" stroke-width="5"/></g>
    <rect width="1280" height="720" fill="url(#glow)"/>
    <use href="#ball" data-tween="1: scale 2.7"/>
    <use href="#ball" x="300" data-tween="1: scale 1.6 rotate 30 alpha .7"/>
    <use href="#ball" y="200" data-tween="1: rotate 0; 8: rotate 200 scale-x -1.5 x -330"/>
    <g data-mask="700 250 130 90"><use href="#ball" data-tween="1: x 380; 8: x 560 scale 1.4"/></g>
    <rect data-frames="3-5" x="250" y="200" width="500" height="60" opacity=".5"/>
    <circle data-tween="1: x 0; 8: x 520 y 30" cx="170" cy="290" r="25" fill="red"/>
    <text data-text="count" x="400" y="320" font-size="60" text-anchor="middle"/>)svg");
  // Draws frame 1 in full, so that the later frames are built on an existing picture.
  camera.expose();
  for (int frame = 2; frame <= 8; ++frame) {
    root.gotoAndStop(frame);
    // The text goes from WW to nothing to W and round again, so both growing and vanishing text
    // must leave no remains.
    root["count"].text = std::string(frame % 3, 'W');
    EXPECT_EQ(stalePixels(), 0) << "on frame " << frame;
  }
}

} // namespace
} // namespace doors
