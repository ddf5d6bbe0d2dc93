/*
 * Paints a stage into memory, with no window, so that its picture can be read pixel by pixel or
 * written as a PNG. Reading a pixel does not paint, so it shows the stage as of the last expose or
 * save.
 */
#include "camera.h"

#include "painter.h"

#include <SDL_image.h>

namespace doors {

// Each member is built from the one before it and destroyed ahead of it, so their order must stay.
struct Camera::Film {
  explicit Film(const std::filesystem::path& fonts) : painter(renderer.get(), fonts) {}

  Surface surface{made(SDL_CreateRGBSurfaceWithFormat(0, int(stageBox.w), int(stageBox.h), 32,
                                                      SDL_PIXELFORMAT_XRGB8888))};
  Renderer renderer{made(SDL_CreateSoftwareRenderer(surface.get()))};
  Painter painter;
};

Camera::Camera(const Stage& stage)
    : stage_(stage), film_(std::make_unique<Film>(stage.machine().appFolder / "fonts")) {}

Camera::~Camera() = default;

bool Camera::expose() { return !film_->painter.paint(stage_).empty(); }

std::uint32_t Camera::pixel(int x, int y) const {
  const SDL_Surface& surface = *film_->surface;
  // The pitch counts bytes and a pixel takes four: at a pitch of 5120, pixel (3, 2) is at 2 * 5120
  // / 4 + 3 = 2563. The mask drops the unused top byte.
  return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xffffff;
}

void Camera::save(const std::filesystem::path& png) {
  expose();
  const Surface rgb(made(SDL_ConvertSurfaceFormat(film_->surface.get(), SDL_PIXELFORMAT_RGB24, 0)));
  if (IMG_SavePNG(rgb.get(), png.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

} // namespace doors
