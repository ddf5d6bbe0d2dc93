#include "pictures.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

namespace doors::bake {
namespace {

/// How far from the stage movable art may be drawn.
constexpr Box movableReach = Box{-1280, -720, 3840, 4320};
/// Two stage pixels are three baked ones: boxes on this grid line up at both sizes.
constexpr float grid = 2;
constexpr std::uint32_t solidAlpha = 112;

/// Neighbours that differ by more than this in any channel make a hard edge.
constexpr std::uint32_t hardEdge = 24;
/// Lossy coding shows its blocks in a picture without hard edges, such as a blurred one.
constexpr float sharpQuality = 85, softQuality = 92;

/// About how many baked pixels go into one strip.
constexpr int pixelsAStrip = 260'000;

/// Premultiplied ARGB pixels that show a box of the stage.
struct Canvas {
  Box box;
  float scale;
  int w = int(std::lround(box.w * scale)), h = int(std::lround(box.h * scale));
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(w) * h);

  /// The box on the stage of all pixels with at least this alpha.
  Box inked(std::uint32_t alpha) const {
    int left = w, top = h, right = 0, bottom = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (pixels[y * w + x] >> 24 < alpha) continue;
        std::tie(left, top) = std::pair(std::min(left, x), std::min(top, y));
        std::tie(right, bottom) = std::pair(std::max(right, x + 1), y + 1);
      }
    return Matrix::translation(box.x, box.y) * Matrix::scaling(1 / scale, 1 / scale) *
           Box::between(float(left), float(top), float(right), float(bottom));
  }

  Canvas cropped(Box to) const {
    Canvas part{to, scale};
    const long left = std::lround((to.x - box.x) * scale),
               top = std::lround((to.y - box.y) * scale);
    for (long y = 0; y < part.h; ++y)
      std::copy_n(&pixels[(top + y) * w + left], part.w, &part.pixels[y * part.w]);
    return part;
  }
};

Canvas render(const Drawing& drawing, Box box, float scale) {
  Canvas canvas{box, scale};
  std::string viewBox;
  for (const float number : {box.x, box.y, box.w, box.h})
    viewBox += std::to_string(int(number)) + ' ';
  viewBox.pop_back();
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" )"
      R"(color-interpolation-filters="sRGB" preserveAspectRatio="none" viewBox=")" +
      viewBox + "\">" + drawing.markup + "</svg>";

  GError* error = nullptr;
  if (RsvgHandle* const handle = rsvg_handle_new_from_data(
          reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    cairo_surface_t* const surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, canvas.w, canvas.h, canvas.w * 4);
    cairo_t* const cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(canvas.w), double(canvas.h)};
    rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  if (!error) return canvas;
  const std::string message = error->message;
  g_error_free(error);
  throw Mistake(drawing.where, message);
}

void unpremultiply(std::uint32_t& pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return;
  const auto channel = [&](int shift) {
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Whether no two neighbouring pixels are far apart.
bool soft(const Canvas& canvas) {
  const auto apart = [](std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int one = int(a >> shift & 255), other = int(b >> shift & 255);
      if (std::uint32_t(std::abs(one - other)) > hardEdge) return true;
    }
    return false;
  };
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      const std::uint32_t pixel = canvas.pixels[std::size_t(y) * canvas.w + x];
      if (x + 1 < canvas.w && apart(pixel, canvas.pixels[std::size_t(y) * canvas.w + x + 1]))
        return false;
      if (y + 1 < canvas.h && apart(pixel, canvas.pixels[std::size_t(y + 1) * canvas.w + x]))
        return false;
    }
  return true;
}

std::string encode(Canvas& canvas, int top, int bottom, float quality, const std::string& where) {
  WebPConfig config;
  WebPPicture picture;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  bool encoded =
      WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) && WebPPictureInit(&picture);
  if (encoded) {
    config.use_sharp_yuv = 1;
    config.method = 6; // The slowest and smallest; the bake caches it.
    picture.use_argb = 1;
    picture.width = picture.argb_stride = canvas.w;
    picture.height = bottom - top;
    picture.argb = &canvas.pixels[std::size_t(top) * canvas.w];
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    encoded = WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
  }
  std::string webp(writer.mem, writer.mem + writer.size);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw Mistake(where, "this art cannot be encoded");
  return webp;
}

/// Strips must meet on the grid, or they would slip against each other when scaled.
int stripsFor(const Canvas& canvas) {
  const int rows = int(std::lround(canvas.box.h / grid));
  int strips = std::max(1, (canvas.w * canvas.h + pixelsAStrip / 2) / pixelsAStrip);
  while (rows % strips != 0) --strips;
  return strips;
}

} // namespace

Movie renderPicture(const Drawing& drawing) {
  Movie movie{{.picture = Picture{}}};
  // Filters cost by the size of the canvas, so a small sketch first finds where the art lies.
  const Box reach = drawing.movable ? movableReach : stageBox;
  const Box sketched = render(drawing, reach, drawing.movable ? .125f : .25f).inked(1);
  if (sketched.empty()) return movie;
  const Canvas whole =
      render(drawing, sketched.padded(24, 24).snapped(24).intersected(reach), bakedScale);
  const Box inked = whole.inked(1).padded(-.01f, -.01f);
  if (inked.empty()) return movie;

  // A large picture gets a height that many numbers of strips divide.
  const float step = inked.w * inked.h > 2 * pixelsAStrip / (bakedScale * bakedScale) ? 24 : grid;
  Canvas canvas = whole.cropped(inked.snapped(step).intersected(whole.box));
  const Box solid = canvas.inked(solidAlpha);
  auto& pixels = canvas.pixels;
  std::ranges::for_each(pixels, unpremultiply);
  const bool flat = std::ranges::count(pixels, pixels[0]) == std::ssize(pixels);
  const bool opaque = std::ranges::all_of(pixels, [](auto pixel) { return pixel >> 24 == 255; });
  Picture& picture = *movie.root.picture;
  picture = {.colour = flat ? pixels[0] : 0,
             .box = canvas.box,
             .solid = solid.empty() ? canvas.box : solid,
             .opaque = opaque};
  if (flat) return movie;

  // Named after its pixels, so that a piece which stands in many places is stored once.
  picture.blob = std::to_string(canvas.w) + '-' +
                 fingerprint({reinterpret_cast<const char*>(pixels.data()), 4 * pixels.size()});
  picture.strips = stripsFor(canvas);
  const int height = canvas.h / picture.strips;
  const float quality = soft(canvas) ? softQuality : sharpQuality;
  for (int strip = 0; strip < picture.strips; ++strip)
    movie.blobs[picture.stripBlob(strip)] = std::make_shared<std::string>(
        encode(canvas, strip * height, (strip + 1) * height, quality, drawing.where));
  return movie;
}

} // namespace doors::bake
