/*
 * Tests the bake on small scenes: its error messages, the including of pieces from other files,
 * the timeline and the cache. Each test writes its files through the oven, bakes or shows them,
 * and checks messages, clips, single pixels or the number of pieces rendered. Folder and cache are
 * new for each test, so none depends on another.
 */
#include "oven.h"

namespace doors {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Scenes = Oven;

TEST_F(Scenes, AMistakeStopsTheBakeWithItsFileAndLine) {
  // These five give the last five mistakes something to fall short of: pin:4 asks for a clip pin
  // of 4 frames, zooms:map for a label map in zooms.
  catalogue.add<Script>("twoFrames", {.frames = 2});
  catalogue.add<Script>("key", {.buttons = {"itm"}});
  catalogue.add<Script>("wheel", {.clips = {"pin:4"}});
  catalogue.add<Script>("sign", {.texts = {"txt"}});
  catalogue.add<Script>("opener", {.labels = {"zooms:map"}});
  const std::pair<std::string, std::string> mistakes[] = {
      {"<g x=1/>", "parsing"},
      {"<g data-symbol='dragon'/>", "unknown symbol dragon"},
      {"<g data-frame='2'/>", "unknown attribute data-frame"},
      {"<g x='1' x='2'/>", "given twice"},
      {"<g id='a'/><g id='a'/>", "id a is used twice"},
      {"<filter id='f'><feDropShadow/></filter><g filter='url(#f)'/>", "<feDropShadow>"},
      {"<image href='photo.png'/>", "<image>"},
      {"<text font-family='Arial'/>", "the fonts are"},
      {"<rect fill='url(#gold)'/>", "there is no #gold"},
      {"<use href='attic.svg'/>", "attic.svg"},
      {"<metadata data-sound='tap' href='tap.abc'/>", "tap.abc"},
      {"<g id='loop'><use href='#loop'/></g>", "includes itself"},
      {"<rect fill='var(--face)'/>", "nothing sets the parameter --face"},
      {"<g data-frames='5-2'/>", "'5-2'"},
      {"<g data-length='2'><g data-frames='3'/></g>", "beyond data-length"},
      {"<g data-label='a'/><g data-label='a'/>", "label a is used twice"},
      {"<g data-tween='1: spin 90'/>", "'spin'"},
      {"<g data-look='hover'/>", "inside a button"},
      {"<g data-symbol='twoFrames'/>", "needs at least 2 frames"},
      {"<g data-symbol='key'><g data-name='itm'/></g>", "needs a button itm"},
      {"<g data-symbol='wheel'><g data-name='pin' data-length='3'/></g>", "pin of 4 frames"},
      {"<g data-symbol='sign'/>", "needs a text field txt"},
      {"<g data-symbol='opener'/><g data-name='zooms'/>", "needs a label map in zooms"},
  };
  for (const auto& [line, complaint] : mistakes) {
    write("scene.svg", "<use href='room.svg'/>");
    write("room.svg", "<rect width='9' height='9'/>\n" + line);
    EXPECT_THAT([&] { baked(); }, testing::ThrowsMessage<std::runtime_error>(
                                      AllOf(HasSubstr("room.svg:3: error"), HasSubstr(complaint))))
        << line;
  }
}

TEST_F(Scenes, APieceTakesItsPlaceNameAndParametersFromWhoeverIncludesIt) {
  catalogue.add<Script>("right", {});
  catalogue.add<Script>("wrong", {});
  // Both files define a gradient called paint, red here and blue in the scene, to show that a
  // reference is looked up in the file that wrote it.
  write("pieces.svg", R"svg(<linearGradient id="paint"><stop stop-color="red"/></linearGradient>
    <g id="key" data-symbol="var(--step, wrong)">
      <rect data-button="btn" width="80" height="80" fill="var(--face, url(#paint))"/>
    </g>)svg");
  write("scene.svg", R"svg(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
    <use href="pieces.svg#key" data-name="plain"/>
    <g style="--face:url(#paint)" transform="scale(2)">
      <use href="pieces.svg#key" data-name="dressed" x="100" y="50" style="--step:right"/>
    </g>)svg");
  Clip& root = show();

  EXPECT_EQ(root["plain"].art().symbol, "wrong");
  EXPECT_EQ(camera.pixel(40, 40), 0xff0000);
  EXPECT_EQ(root["dressed"].art().symbol, "right");
  EXPECT_EQ(camera.pixel(280, 180), 0x0000ff);
  // The scale doubles offset and size: 100 and 50 become 200 and 100, and 80 becomes 160. The
  // pixel tested above is the centre.
  EXPECT_EQ(root["dressed"]["btn"].hitArea(), (Box{200, 100, 160, 160}));
  EXPECT_THAT(baked().sources, testing::Contains(folder.path / "pieces.svg"));
}

TEST_F(Scenes, LabelsAndFramesMakeATimelineWhoseLaterFramesOnlyViewersHide) {
  // The highest frame given is 4, so the label opens frame 5. The bake has to show the rectangle
  // there although display="none" hides it from viewers.
  write("scene.svg", R"(<g data-frames="1,4" data-name="some"/>
    <rect data-label="next" display="none" width="80" height="80" fill="red"/>)");
  Clip& root = show();
  EXPECT_EQ(camera.pixel(50, 50), 0);
  root.gotoAndStop("next");
  camera.expose();
  EXPECT_EQ(root.frame(), 5);
  EXPECT_FALSE(root["some"]);
  EXPECT_EQ(camera.pixel(50, 50), 0xff0000);
}

TEST_F(Scenes, OnlyArtThatChangedIsRenderedAgain) {
  const auto draw = [&](const std::string& tint, const std::string& name) {
    write("scene.svg", "<linearGradient id='tint'><stop stop-color='" + tint +
                           "'/></linearGradient><circle r='50'/><circle data-name='" + name +
                           "' r='40' fill='url(#tint)'/><circle r='30'/>");
    return baked().rendered;
  };
  EXPECT_EQ(draw("red", "ball"), 3);
  // A name isn't part of the picture, so the cache serves all three circles. After that only the
  // gradient differs, and just the circle that uses it is drawn again.
  EXPECT_EQ(draw("red", "renamed"), 0);
  EXPECT_EQ(draw("blue", "ball"), 1);
}

} // namespace
} // namespace doors
