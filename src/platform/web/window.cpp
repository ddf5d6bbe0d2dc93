#include "window.h"

#include "frame_clock.h"
#include "painter.h"
#include "pointer.h"

#include <emscripten.h>
#include <emscripten/html5.h>

// The page's side is in page/app.js: it calls back at the time given, or sooner at the player's touch.
EM_JS(void, restFor, (double ms), { tenDoors.rest(ms, function() { _tenDoorsWake(); }); });
// Copies one part of a picture of the canvas's size, in the app's memory, onto the canvas.
EM_JS(void, putOnCanvas, (const void* pixels, int w, int h, int x, int y, int partW, int partH),
      { tenDoors.put(HEAPU8, pixels, w, h, x, y, partW, partH); });
// Whether the canvas has been cleared since it was last asked, as each resize clears it.
EM_JS(bool, canvasCleared, (), { return tenDoors.cleared(); });

extern "C" EMSCRIPTEN_KEEPALIVE void tenDoorsWake() { emscripten_resume_main_loop(); }

namespace doors {
namespace {

/// From SDL's ARGB, as the pictures are decoded, to the canvas's RGBA, always opaque.
std::uint32_t toCanvas(std::uint32_t argb) {
  return 0xff000000 | (argb & 0x0000ff00) | (argb >> 16 & 0xff) | (argb & 0xff) << 16;
}

} // namespace

// The canvas fills the page at the device's pixel ratio. The stage is drawn in software into a
// picture that keeps what was drawn, and only the parts that changed are copied onto a 2D canvas:
// the browser then composites only those, where a GPU canvas would be redone whole at each change.
// Where the browser cannot lock landscape and the phone is held upright, the picture is turned a
// quarter clockwise as it is copied, and touches are turned to match.
class Window::Screen {
public:
  Screen(const std::string& title, const std::filesystem::path& appFolder)
      : fonts_(appFolder / "fonts") {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(std::string("there is no canvas: ") + SDL_GetError());
    // A size that the page's style overrides, so that SDL follows the canvas's size from then on.
    window_.reset(made(SDL_CreateWindow(title.c_str(), 0, 0, 1, 1,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)));
  }
  Screen(const Screen&) = delete;
  ~Screen() {
    painter_.reset();
    renderer_.reset();
    picture_.reset();
    window_.reset();
    SDL_Quit();
  }

  void turn(Stage& stage) {
    using Clock = FrameClock::Clock;
    events_.clear();
    for (SDL_Event event; SDL_PollEvent(&event);) events_.push_back(event);
    const auto now = Clock::now();
    if (events_.empty() && now < clock_.wake()) return; // The browser calls far more often.

    for (int frames = clock_.due(now); frames > 0; --frames) stage.advance();
    events_.empty() ? clock_.stillTurn() : clock_.stir();
    for (const SDL_Event& event : events_) handle(event, stage);
    show(stage);

    // While nothing moves, the page asks for no frames until the clock's next wake.
    if (const auto rest = clock_.wake() - Clock::now(); rest > 2 * FrameClock::frameTime) {
      emscripten_pause_main_loop();
      restFor(std::chrono::duration<double, std::milli>(rest).count());
    }
  }

  void show(const Stage& stage) {
    int w = 1, h = 1;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    w = std::max(w, 1);
    h = std::max(h, 1);
    const bool turned = h > w;
    pointer_.turned = turned;
    if (!picture_ || w != size_.x || h != size_.y) {
      painter_.reset();
      renderer_.reset();
      picture_.reset(made(SDL_CreateRGBSurfaceWithFormat(0, turned ? h : w, turned ? w : h, 32,
                                                         SDL_PIXELFORMAT_ARGB8888)));
      renderer_.reset(made(SDL_CreateSoftwareRenderer(picture_.get())));
      painter_.emplace(renderer_.get(), fonts_);
      canvas_.assign(std::size_t(w) * h, 0);
      size_ = {w, h};
    }

    if (canvasCleared()) painter_->invalidate();
    const std::vector<SDL_Rect> drawn = painter_->paint(stage);
    if (drawn.empty()) return;
    clock_.stir();
    const SDL_Rect whole{0, 0, picture_->w, picture_->h};
    for (SDL_Rect part : drawn) {
      if (!SDL_IntersectRect(&part, &whole, &part)) continue;
      const SDL_Rect shown = turned ? SDL_Rect{w - part.y - part.h, part.x, part.h, part.w} : part;
      copyOut(part, turned);
      putOnCanvas(canvas_.data(), w, h, shown.x, shown.y, shown.w, shown.h);
    }
    if (!presented_) EM_ASM(tenDoors.shown());
    presented_ = true;
  }

private:
  /// Copies one part of the picture into what the canvas is given, turned if the screen is.
  void copyOut(const SDL_Rect& part, bool turned) {
    const auto* from = static_cast<const std::uint32_t*>(picture_->pixels);
    const int across = picture_->pitch / 4;
    for (int y = part.y; y < part.y + part.h; ++y) {
      const std::uint32_t* row = from + std::ptrdiff_t(y) * across;
      if (turned) {
        std::uint32_t* column = canvas_.data() + (size_.x - 1 - y);
        for (int x = part.x; x < part.x + part.w; ++x)
          column[std::ptrdiff_t(x) * size_.x] = toCanvas(row[x]);
      } else {
        std::uint32_t* to = canvas_.data() + std::ptrdiff_t(y) * size_.x;
        for (int x = part.x; x < part.x + part.w; ++x) to[x] = toCanvas(row[x]);
      }
    }
  }

  void handle(const SDL_Event& event, Stage& stage) {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_.get(), &w, &h);
    pointer_.handle(event, {float(w), float(h)}, stage);
  }

  std::filesystem::path fonts_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Surface picture_; ///< The stage, as large as the canvas, upright while the screen is.
  Renderer renderer_; ///< Draws into `picture_`.
  std::optional<Painter> painter_;
  std::vector<std::uint32_t> canvas_; ///< What the canvas shows, in its own order of bytes.
  SDL_Point size_{};
  Pointer pointer_;
  /// While nothing moves, a quarter of a second's frames are run at a time.
  FrameClock clock_{FrameClock::Clock::now(), framesPerSecond / 4};
  std::vector<SDL_Event> events_;
  bool presented_ = false;
};

Window::Window(const std::string& title, const std::filesystem::path& appFolder)
    : screen_(std::make_unique<Screen>(title, appFolder)) {}

Window::~Window() = default;

void Window::run(Stage& stage) {
  // The browser calls back at each frame it draws; this never returns, and what the caller holds
  // stays alive as long as the page.
  static std::pair<Screen*, Stage*> turning;
  turning = {screen_.get(), &stage};
  // A hidden page gets no more frames, so it is told at once, in the browser's own event.
  emscripten_set_visibilitychange_callback(
      &stage, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* running) {
        static_cast<Stage*>(running)->setActive(!event->hidden);
        return EM_FALSE;
      });
  emscripten_set_main_loop_arg(
      [](void* pair) {
        const auto [screen, stage] = *static_cast<decltype(turning)*>(pair);
        screen->turn(*stage);
      },
      &turning, 0, 1);
}

bool Window::turn(Stage& stage) {
  screen_->turn(stage);
  return true;
}

void Window::show(const Stage& stage) { screen_->show(stage); }

} // namespace doors
