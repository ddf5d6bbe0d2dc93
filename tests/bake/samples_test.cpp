/*
 * Checks baked pictures against librsvg, which stands for an ordinary SVG viewer. Each test shows
 * a scene through the oven's camera, has `viewed` draw the same content, and compares the two. The
 * first looks at the colour error averaged over tiles, the second at neighbouring pixels, for the
 * hard steps that lossy coding leaves.
 */
#include "oven.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <numeric>

namespace doors {
namespace {

/// The whole file at once, as an SVG viewer draws it.
std::vector<std::uint32_t> viewed(const std::filesystem::path& file) {
  std::vector<std::uint32_t> pixels(1280 * 720);
  RsvgHandle* const handle = rsvg_handle_new_from_file(file.c_str(), nullptr);
  // The surface draws straight into the vector, so the vector has to outlive it; 1280 * 4 is the
  // length of a row in bytes.
  cairo_surface_t* const surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, 1280, 720, 1280 * 4);
  cairo_t* const cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, 1280, 720};
  // ASSERT would return without a value, which this function can't do, and would skip the releases
  // below.
  EXPECT_TRUE(rsvg_handle_render_document(handle, cairo, &viewport, nullptr));
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return pixels;
}

struct Sample : Oven, testing::WithParamInterface<const char*> {};

TEST_P(Sample, LooksAsItDoesInAViewer) {
  // The bake stops at a symbol that the catalogue doesn't know, so these are entered, without
  // needs.
  for (const char* symbol :
       {"fillWatercopy14_406", "bearcopy_449", "Symbol180_276", "cabinetDoors_303", "goldKey"})
    catalogue.add<Script>(symbol, {});
  const auto file = std::filesystem::path(TEN_DOORS_SOURCE "/tests/bake/samples") / GetParam();
  show(file);
  const auto expected = viewed(file);

  // Resampling blurs edges a little, so each tile is judged by its mean error, out of 255.
  constexpr int tile = 16;
  // 80 columns by 45 rows, so 3600 tiles. Pixel (20, 35) falls in row 2, column 1, which is 2 * 80
  // + 1 = 161.
  std::vector<double> errors(1280 / tile * 720 / tile);
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x)
      for (const int shift : {0, 8, 16})
        errors[y / tile * (1280 / tile) + x / tile] +=
            std::abs(int(camera.pixel(x, y) >> shift & 255) -
                     int(expected[y * 1280 + x] >> shift & 255)) /
            (3. * tile * tile);
  EXPECT_LT(std::reduce(errors.begin(), errors.end()) / double(errors.size()), 2);
  // The mean alone would let one badly wrong tile hide among 3600.
  EXPECT_LT(std::ranges::max(errors), 9);
}

INSTANTIATE_TEST_SUITE_P(Bake, Sample, testing::Values("study.svg", "clearing.svg"));

/// The steps between neighbouring pixels, in any channel, that are larger in one picture than
/// at the same place in another by more than four: where lossy coding shows its blocks.
int stepsAdded(const auto& pixel, const auto& original) {
  const auto step = [](const auto& at, int x, int y, int dx, int dy, int shift) {
    return std::abs(int(at(x, y) >> shift & 255) - int(at(x + dx, y + dy) >> shift & 255));
  };
  // A step of 10 may grow to 14 uncounted, while 15 counts. The loops end one short of the edges,
  // as a step reads the next pixel.
  int added = 0;
  for (int y = 0; y + 1 < 720; ++y)
    for (int x = 0; x + 1 < 1280; ++x)
      for (const int shift : {0, 8, 16})
        for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}})
          added += step(pixel, x, y, dx, dy, shift) > step(original, x, y, dx, dy, shift) + 4;
  return added;
}

TEST_F(Oven, ABlurredPictureStaysSmoothWithoutBlocks) {
  const std::string scene = R"svg(
    <filter id="soft" x="0" y="0" width="1280" height="720" filterUnits="userSpaceOnUse"
            color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="8"/></filter>
    <g filter="url(#soft)">
      <rect width="1280" height="720" fill="#0b2838"/><circle cx="320" cy="300" r="220" fill="#1f5f6e"/>
      <rect x="760" y="80" width="90" height="560" fill="#06161c"/>
      <rect y="480" width="1280" height="240" fill="#2c6a5a"/><circle cx="1040" cy="260" r="70" fill="#ffc060"/>
    </g>)svg";
  write("scene.svg", scene);
  show();
  // A viewer needs the namespace, which Oven::write leaves out. The stream is a temporary, so the
  // file is closed before `viewed` reads it.
  std::ofstream(folder.path / "viewed.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 720">)" << scene << "</svg>";
  const auto expected = viewed(folder.path / "viewed.svg");
  const int added = stepsAdded([&](int x, int y) { return camera.pixel(x, y); },
                               [&](int x, int y) { return expected[y * 1280 + x]; });
  // Out of 719 * 1279 * 6, about 5.5 million comparisons.
  EXPECT_LT(added, 1000);
}

} // namespace
} // namespace doors
