/*
 * Flattens the tree of clips into a list of items from back to front, makes the textures they
 * need, and draws them. In `paint`, `collect` fills `items_` and `requests_`, `decodeRequests`
 * turns the requests into textures, and the new list is compared with `shown_`, the list last
 * drawn. Equal lists draw nothing; otherwise a software renderer redraws just the areas that
 * differ. Textures stay in `textures_` by key until the budget or a new output size drops them.
 */
#include "painter.h"

#include <webp/decode.h>

#include <atomic>
#include <thread>
#include <utility>

namespace doors {
namespace {

/// Decoded pictures that are not on show are dropped beyond this many outputs' worth of pixels.
constexpr float textureBudget = 5;

SDL_Rect toRect(Box box) {
  return {int(std::lround(box.x)), int(std::lround(box.y)), int(std::lround(box.w)),
          int(std::lround(box.h))};
}

// Rounds the edges and not the width, so boxes that share an edge still meet. With x 0.4 and w
// 1.2, the edges 0.4 and 1.6 become 0 and 2; the width alone would round to 1.
Box rounded(Box box) {
  return Box::between(std::round(box.x), std::round(box.y), std::round(box.right()),
                      std::round(box.bottom()));
}

/// The size of a box once it is placed, however it is turned.
SDL_Rect shownSize(Box box, const Matrix& place) {
  // The lengths to which one unit across and one unit down are drawn. A quarter turn at double
  // size has a 0, b 2, c -2 and d 0, so `across` is 2 and `down` is 4 / 2 = 2.
  const float across = std::hypot(place.a, place.b);
  const float down = across > 0 ? std::abs(place.determinant()) / across : 0;
  return toRect({0, 0, box.w * across, box.h * down});
}

SDL_Color toColour(std::uint32_t argb) {
  return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
}

/// Decodes straight to the size at which the picture is shown, so that drawing only copies.
void decode(const Blob& webp, std::uint8_t* pixels, int pitch, int w, int h) {
  WebPDecoderConfig config;
  if (!webp || h < 1 || !WebPInitDecoderConfig(&config)) return;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(webp->data());
  if (WebPGetFeatures(bytes, webp->size(), &config.input) != VP8_STATUS_OK) return;
  // Scaling to the size it already has would only take longer.
  config.options.use_scaling = config.input.width != w || config.input.height != h;
  config.options.scaled_width = w;
  config.options.scaled_height = h;
  // Blue, green, red, alpha is the byte order of SDL's ARGB8888 and XRGB8888 on a little-endian
  // machine.
  config.output.colorspace = MODE_BGRA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {pixels, pitch, std::size_t(pitch) * h};
  WebPDecode(bytes, webp->size(), &config);
}

/// Does the tasks on all cores; a few are not worth a thread.
void shareOut(const std::vector<std::function<void()>>& tasks) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // Each worker takes the next free index, so no task runs twice and a slow one holds up only
    // its own thread.
    for (std::size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
  };
  // Declared after `next` and `work`, so the threads are joined before those go away, and every
  // task is done on return.
  std::vector<std::jthread> others;
  // With 8 cores and 6 tasks the limit is min(8, 3), so two threads help this one. Up to 3 tasks,
  // or an unknown number of cores (0), leave it to work alone.
  static const std::size_t cores = std::thread::hardware_concurrency();
  while (others.size() + 1 < std::min(cores, tasks.size() / 2)) others.emplace_back(work);
  work();
}

// Keeps the areas from overlapping. The union is added afresh because it may reach a third area:
// with 0 to 10 and 20 to 30 in the list, adding 5 to 25 gives 0 to 25, then 0 to 30. Each round
// removes one area, so the recursion ends.
void addMerging(std::vector<Box>& areas, Box area) {
  if (area.empty()) return;
  const auto other = std::ranges::find_if(areas, [=](Box b) { return b.overlaps(area); });
  if (other == areas.end()) return areas.push_back(area);
  area = area.united(*other);
  areas.erase(other);
  addMerging(areas, area);
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path fonts)
    : renderer_(renderer), fontFolder_(std::move(fonts)) {
  TTF_Init();
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Painter::~Painter() {
  // Fonts must be closed before `TTF_Quit`; left to the member's own destructor, they would close
  // after it.
  fonts_.clear();
  TTF_Quit();
}

std::vector<SDL_Rect> Painter::paint(const Stage& stage) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (const Box output{0, 0, float(w), float(h)}; output != output_) {
    // Pictures and text are made for one scale, so a new output size drops them and forces a full
    // drawing.
    output_ = output;
    scale_ = {output.w / stageBox.w, output.h / stageBox.h};
    textures_.clear();
    fonts_.clear();
    valid_ = false;
  }

  ++paints_;
  items_.clear();
  collect(stage.top(), Matrix::scaling(scale_.x, scale_.y), 1, output_, restLook);
  decodeRequests();
  if (valid_ && items_ == shown_) return {};

  std::vector<SDL_Rect> drawn;
  for (const Box area : valid_ && software_ ? changedAreas() : std::vector{output_}) {
    // A flat black item clears the area first, so translucent items do not build up over their
    // last drawing.
    draw({{}, 0xff000000, output_, {}, 1, output_}, area);
    for (const Item& item : items_)
      if (item.area().overlaps(area)) draw(item, area);
    drawn.push_back(toRect(area));
  }
  SDL_RenderFlush(renderer_);
  shown_.swap(items_);
  valid_ = true;
  // Has to follow the swap, since it spares the textures that `shown_` names.
  dropOldTextures();
  return drawn;
}

// Place, alpha, window and look are passed by value, so what a clip changes reaches only itself
// and its descendants. A clip that is hidden, transparent or not for the current look takes its
// whole subtree with it.
void Painter::collect(const Clip& clip, Matrix place, float alpha, Box window, Look look) {
  const Art& art = clip.art();
  if (art.button) look = clip.stage().lookOf(clip);
  alpha *= clip.currentPose().alpha;
  if (!clip.visible || !(art.looks & look) || alpha <= 0) return;
  place = place * clip.motion();
  if (art.mask) window = window.intersected(rounded(place * *art.mask));

  if (art.field) collectText(clip, place, alpha, window);
  if (const auto& picture = art.picture; picture && (place * picture->box).overlaps(window)) {
    // An opaque, unturned picture that fills the output hides everything collected so far, so that
    // is neither drawn nor decoded.
    const bool coversAll = picture->opaque && alpha >= 1 && place.b == 0 &&
                           rounded(place * picture->box).intersected(window) == output_;
    if (coversAll) {
      items_.clear();
      requests_.clear();
    }
    items_.push_back({picture->blob, picture->colour, picture->box, place, alpha, window});
    if (!picture->blob.empty() && !textures_.contains(picture->blob))
      requests_[picture->blob] = {&clip.movie(), &*picture};
  }
  clip.forEachChild([&](const Clip& child) { collect(child, place, alpha, window, look); });
}

void Painter::collectText(const Clip& clip, Matrix place, float alpha, Box window) {
  const TextField& field = *clip.art().field;
  std::string text = clip.text;
  if (field.tail > 0 && std::ssize(text) > field.tail) text.erase(0, text.size() - field.tail);

  // How many pixels of the texture make one unit of the field's own coordinates.
  const float density = std::sqrt(std::abs(clip.art().space.determinant())) * scale_.y;
  const int size = std::max(1, int(std::lround(field.size * density)));
  const int wrap = int(field.wrap * density);
  TTF_Font* const face = font(field.font, size);
  if (text.empty() || !face) return;

  // A changed text, colour or size gives a new key and so a new texture; the old one ages until
  // `dropOldTextures` needs the room.
  const std::string key = field.font + ' ' + std::to_string(size) + ' ' + std::to_string(wrap) +
                          ' ' + std::to_string(field.colour) + ' ' + text;
  if (!textures_.contains(key)) {
    TTF_SetFontWrappedAlign(face, int(field.anchor));
    const SDL_Color ink = toColour(field.colour);
    const Surface line(wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), ink, wrap)
                                : TTF_RenderUTF8_Blended(face, text.c_str(), ink));
    if (!line) return;
    SDL_UpdateTexture(newTexture(key, line->w, line->h, false).pixels.get(), nullptr, line->pixels,
                      line->pitch);
  }
  const Texture& texture = textures_.at(key);
  const float w = float(texture.w) / density;
  // An anchor of 0, 1 or 2 moves the box left by none, half or all of its width: at x 100 and 40
  // wide, it starts at 100, 80 or 60. The field's y is the first baseline, hence the ascent taken
  // off.
  const Box box{field.at.x - w * float(field.anchor) / 2,
                field.at.y - float(TTF_FontAscent(face)) / density, w, float(texture.h) / density};
  items_.push_back({key, 0, box, place * clip.art().space, alpha, window});
}

// SDL's renderer belongs to one thread, so locking and unlocking happen here, and only `decode`,
// which writes to its own strip of rows, is shared out.
void Painter::decodeRequests() {
  // A GPU enlarges for nothing, so it gets no more pixels than were baked.
  const float most = software_ ? std::max(scale_.x, scale_.y) : bakedScale;
  const Matrix toPixels = Matrix::scaling(std::min(scale_.x, most), std::min(scale_.y, most));

  std::vector<std::function<void()>> tasks;
  for (const auto& [key, request] : requests_) {
    const Picture& picture = *request.picture;
    const SDL_Rect size = toRect(rounded(toPixels * picture.box));
    const Texture& texture = newTexture(key, size.w, size.h, picture.opaque);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.pixels.get(), nullptr, &pixels, &pitch) != 0) continue;
    for (int strip = 0; strip < picture.strips; ++strip) {
      // Multiplying before dividing makes each strip start where the last one ended: 10 rows in 3
      // strips split at 0, 3, 6 and 10. Two rows split at 0, 0, 1 and 2, and `decode` turns the
      // empty strip away.
      const int top = texture.h * strip / picture.strips;
      const int bottom = texture.h * (strip + 1) / picture.strips;
      tasks.emplace_back(std::bind_front(decode, request.movie->blob(picture.stripBlob(strip)),
                                         static_cast<std::uint8_t*>(pixels) + top * pitch, pitch,
                                         texture.w, bottom - top));
    }
  }
  shareOut(tasks);
  for (const auto& [key, request] : std::exchange(requests_, {}))
    SDL_UnlockTexture(textures_.at(key).pixels.get());
}

Painter::Texture& Painter::newTexture(const std::string& key, int w, int h, bool opaque) {
  Texture& texture = textures_[key];
  const auto format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
  texture.opaque = opaque;
  texture.w = std::max(w, 1);
  texture.h = std::max(h, 1);
  texture.pixels.reset(
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, texture.w, texture.h));
  SDL_SetTextureScaleMode(texture.pixels.get(), SDL_ScaleModeLinear);
  return texture;
}

void Painter::dropOldTextures() {
  for (const Item& item : shown_)
    if (!item.key.empty()) textures_.at(item.key).lastUsed = paints_;

  float pixels = 0;
  for (const auto& [key, texture] : textures_) pixels += float(texture.w * texture.h);
  // The textures drawn longest ago go first. An output of 1000 by 800 allows 4,000,000 pixels, but
  // textures of this paint stay even beyond that.
  while (pixels > textureBudget * output_.w * output_.h) {
    const auto oldest =
        std::ranges::min_element(textures_, {}, [](auto& entry) { return entry.second.lastUsed; });
    if (oldest->second.lastUsed == paints_) return;
    pixels -= float(oldest->second.w * oldest->second.h);
    textures_.erase(oldest);
  }
}

TTF_Font* Painter::font(const std::string& name, int size) {
  const auto [entry, isNew] = fonts_.try_emplace({name, size});
  // A font that fails to open is kept as null, so it is not tried again at every paint.
  if (isNew) entry->second.reset(TTF_OpenFont((fontFolder_ / name).c_str(), size));
  return entry->second.get();
}

// Walks both lists in step, with `old` only moving forwards. From A B C to A C D, A matches, C is
// found beyond B, so B's area is marked as gone, and D's as new. An item that merely changes its
// depth is marked too.
std::vector<Box> Painter::changedAreas() const {
  std::vector<Box> areas;
  auto old = shown_.begin();
  for (const Item& item : items_) {
    const auto same = std::find(old, shown_.end(), item);
    if (same == shown_.end()) {
      addMerging(areas, item.area());
      continue;
    }
    for (; old != same; ++old) addMerging(areas, old->area());
    ++old;
  }
  for (; old != shown_.end(); ++old) addMerging(areas, old->area());

  // SDL stretches part of a picture a little differently from the whole, which would leave seams.
  for (std::vector<Box> before; std::exchange(before, areas) != areas;)
    for (const Item& item : items_) {
      const Box whole = item.area();
      const auto cuts = [=](Box area) {
        return area.overlaps(whole) && area.united(whole) != area;
      };
      // Taking in a whole item may make an area cut another one, so the rounds go on until one
      // changes nothing.
      if (std::ranges::any_of(areas, cuts) && stretched(item)) addMerging(areas, whole);
    }
  return areas;
}

bool Painter::stretched(const Item& item) const {
  if (item.key.empty()) return false;
  const Texture& texture = textures_.at(item.key);
  const SDL_Rect size = shownSize(item.box, item.place);
  return std::abs(size.w - texture.w) > 1 || std::abs(size.h - texture.h) > 1;
}

void Painter::draw(const Item& item, Box area) {
  const SDL_Rect window = toRect(area.intersected(item.window));
  SDL_RenderSetClipRect(renderer_, &window);
  const Matrix& m = item.place;

  if (item.key.empty()) {
    const SDL_Color c = toColour(item.colour);
    // Alpha is capped at 1 so that the product fits in 8 bits; a colour alpha of 128 at half
    // strength gives 64.
    const auto alpha = Uint8(float(c.a) * std::min(item.alpha, 1.f));
    const SDL_Rect rect = toRect(rounded(m * item.box));
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alpha);
    SDL_RenderFillRect(renderer_, &rect);
    return;
  }

  const Texture& texture = textures_.at(item.key);
  const Point middle = m * item.box.centre();
  // Within a pixel of its own size, a copy is sharper and quicker.
  SDL_Rect rect = stretched(item) ? shownSize(item.box, m) : SDL_Rect{0, 0, texture.w, texture.h};
  if (rect.w < 1 || rect.h < 1) return;
  // SDL turns and flips about the centre of `rect`, so the centre is what has to land in the right
  // place.
  rect.x = int(std::lround(middle.x - float(rect.w) / 2));
  rect.y = int(std::lround(middle.y - float(rect.h) / 2));

  SDL_SetTextureAlphaMod(texture.pixels.get(), Uint8(255 * std::min(item.alpha, 1.f)));
  // Rounding to hundredths of a degree keeps float error in the matrix from counting as a turn and
  // ruling out the plain copy.
  const double angle = std::round(std::atan2(m.b, m.a) / Matrix::radiansPerDegree * 100) / 100;
  const bool copies =
      texture.opaque && item.alpha >= 1 && angle == 0; // Many times quicker than blending.
  SDL_SetTextureBlendMode(texture.pixels.get(), copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // A negative determinant means a mirror image, which is an upside-down flip plus a turn: for a
  // -1 and d 1, the angle is 180, and the two together swap left and right.
  SDL_RenderCopyEx(renderer_, texture.pixels.get(), nullptr, &rect, angle, nullptr,
                   m.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

} // namespace doors
