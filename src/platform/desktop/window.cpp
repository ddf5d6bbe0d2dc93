/*
 * Shows a stage in a desktop window and drives it. Each turn sleeps until the frame clock's next
 * wake or an event, advances the stage by the frames that are due, hands it the waiting events and
 * paints what changed. Drawing goes through the graphics hardware where there is some, and
 * otherwise straight onto the window's surface. The painter is made when first needed and dropped
 * whenever its target is lost, so that the next show builds a new one.
 */
#include "window.h"

#include "frame_clock.h"
#include "painter.h"
#include "pointer.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace doors {
namespace {

struct Video {
  Video() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1); // Or each thread that decodes pictures would keep a heap of its own.
#endif
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to itself, SDL would fall back on a window that nobody can see.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
      if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error("there is no display to open a window on");
      // SDL tries the drivers in the order given, so X11 comes first even under Wayland.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
#endif
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Otherwise a touch would arrive twice, as a finger event and as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

/// Null unless real hardware draws: emulated OpenGL is far slower than drawing in software.
Renderer hardwareRenderer(SDL_Window* window) {
#if defined(__linux__) && !defined(__ANDROID__)
  // Without a device node for a graphics card there is no hardware to try.
  if (!std::filesystem::exists("/dev/dri") && !std::filesystem::exists("/dev/nvidia0")) return {};
#endif
  Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
  // With no OpenGL context the renderer uses another interface, which cannot be asked for its name
  // below, so it is taken as it is.
  if (!renderer || !SDL_GL_GetCurrentContext()) return renderer;

  constexpr unsigned glRenderer = 0x1f01;
  const auto glGetString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* const name = glGetString ? glGetString(glRenderer) : nullptr;
  for (const char* emulator : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
    if (name && SDL_strstr(name, emulator)) return {};
  return renderer;
}

} // namespace

class Window::Screen {
public:
  Screen(const std::string& title, const std::filesystem::path& appFolder)
      : fonts_(appFolder / "fonts"),
        window_(made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      int(stageBox.w), int(stageBox.h),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))),
        renderer_(hardwareRenderer(window_.get())), software_(!renderer_) {
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    if (const Surface icon{IMG_Load((appFolder / "icon.png").c_str())})
      SDL_SetWindowIcon(window_.get(), icon.get());
  }

  bool turn(Stage& stage) {
    using Clock = FrameClock::Clock;
    // Rounded up, since waking a fraction of a millisecond early would find no frame due: 16.2 ms
    // becomes 17.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(clock_.wake() - Clock::now());
    SDL_Event event;
    // A wake already past gives a negative wait, and SDL takes -1 to mean forever; hence the floor
    // of 0.
    int got = SDL_WaitEventTimeout(&event, std::max(0, int(wait.count())));

    // The frames run before the events, so input takes effect from the frame after them.
    for (int frames = clock_.due(Clock::now()); frames > 0; --frames) stage.advance();
    got ? clock_.stir() : clock_.stillTurn();
    // The first event came from the wait; the rest of the queue is emptied before painting, so
    // that a burst of events costs one picture.
    for (; got; got = SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return false;
      handle(event, stage);
    }
    if (!(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) show(stage);
    return true;
  }

  void show(const Stage& stage) {
    if (!painter_) {
      if (software_) { // It draws straight onto the window's surface, which is new at each size.
        // The old renderer goes first, as it drew onto a surface that a change of size has made
        // invalid.
        renderer_.reset();
        renderer_.reset(made(SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(window_.get()))));
      }
      painter_.emplace(renderer_.get(), fonts_);
    }
    const auto drawn = painter_->paint(stage);
    if (drawn.empty()) return;
    // A change in the picture counts as movement, so an animation without input still runs frame
    // by frame.
    clock_.stir();
    if (software_) SDL_UpdateWindowSurfaceRects(window_.get(), drawn.data(), int(drawn.size()));
    else SDL_RenderPresent(renderer_.get());
  }

private:
  void handle(const SDL_Event& event, Stage& stage) {
    int w = 1, h = 1;
    // In window units, which on a high-density display are fewer than the pixels drawn.
    SDL_GetWindowSize(window_.get(), &w, &h);
    pointer_.handle(event, {float(w), float(h)}, stage);

    if (event.type == SDL_APP_WILLENTERBACKGROUND) stage.setActive(false);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) stage.setActive(true);
    // The device has lost its textures, so a painter that relies on them is of no more use.
    if (event.type == SDL_RENDER_DEVICE_RESET) painter_.reset();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return stage.setActive(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return stage.setActive(true);
    case SDL_WINDOWEVENT_SIZE_CHANGED: return painter_.reset();
    case SDL_WINDOWEVENT_EXPOSED:
      if (painter_) painter_->invalidate();
    }
  }

  // SDL must start before the window is made and quit after it is gone, and the painter must go
  // before its renderer, so the order of these members matters.
  Video video_;
  std::filesystem::path fonts_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
  // Settled at construction: later renderer_ is set in either case and no longer tells which one
  // it is.
  bool software_;
  std::optional<Painter> painter_;
  Pointer pointer_;
  FrameClock clock_;
};

Window::Window(const std::string& title, const std::filesystem::path& appFolder)
    : screen_(std::make_unique<Screen>(title, appFolder)) {}

Window::~Window() = default;

void Window::run(Stage& stage) {
  while (turn(stage)) {}
}

bool Window::turn(Stage& stage) { return screen_->turn(stage); }

void Window::show(const Stage& stage) { screen_->show(stage); }

} // namespace doors
