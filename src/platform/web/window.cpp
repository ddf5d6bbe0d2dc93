#include "window.h"

#include "frame_clock.h"
#include "painter.h"
#include "pointer.h"

#include <emscripten.h>
#include <emscripten/html5.h>

// The page's side is in page/app.js: it calls back at the time given, or sooner at the player's touch.
EM_JS(void, restFor, (double ms), { tenDoors.rest(ms, function() { _tenDoorsWake(); }); });

extern "C" EMSCRIPTEN_KEEPALIVE void tenDoorsWake() { emscripten_resume_main_loop(); }

namespace doors {

// The canvas fills the page, and SDL keeps its pixels at the device's pixel ratio. The stage is
// drawn into a picture of its own, which is then copied onto the canvas. Where the browser cannot
// lock landscape and the phone is held upright, it is shown turned a quarter, and touches are turned
// to match.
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
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) renderer_.reset(made(SDL_CreateRenderer(window_.get(), -1, 0)));
  }
  Screen(const Screen&) = delete;
  ~Screen() {
    painter_.reset();
    picture_.reset();
    renderer_.reset();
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
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    const bool turned = h > w;
    pointer_.turned = turned;
    const SDL_Point size = turned ? SDL_Point{h, w} : SDL_Point{w, h};
    if (!picture_ || size.x != size_.x || size.y != size_.y) {
      picture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, size.x, size.y));
      painter_.reset();
      size_ = size;
    }
    if (!painter_) painter_.emplace(renderer_.get(), fonts_);

    // The picture keeps what was drawn, so that only what changed is drawn again.
    SDL_SetRenderTarget(renderer_.get(), picture_.get());
    const bool drawn = !painter_->paint(stage).empty();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (!drawn) return;
    clock_.stir();
    const SDL_Rect across{(w - h) / 2, (h - w) / 2, h, w};
    SDL_RenderCopyEx(renderer_.get(), picture_.get(), nullptr, turned ? &across : nullptr,
                     turned ? 90 : 0, nullptr, SDL_FLIP_NONE);
    SDL_RenderPresent(renderer_.get());
    if (!presented_) EM_ASM(tenDoors.shown());
    presented_ = true;
  }

private:
  void handle(const SDL_Event& event, Stage& stage) {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_.get(), &w, &h);
    pointer_.handle(event, {float(w), float(h)}, stage);

    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
      painter_.reset();
      picture_.reset();
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      painter_.reset();
      picture_.reset();
    }
  }

  std::filesystem::path fonts_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
  Owned<SDL_Texture, SDL_DestroyTexture> picture_; ///< The stage, upright while the screen is.
  SDL_Point size_{};
  std::optional<Painter> painter_;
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
