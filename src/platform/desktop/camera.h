#pragma once

#include "stage.h"

namespace doors {

/// Takes pictures of a stage without a window, through the painter that the window uses.
class Camera {
public:
  explicit Camera(const Stage& stage);
  ~Camera();

  /// Brings the picture up to date; false if nothing visible had changed.
  bool expose();
  /// As RGB.
  std::uint32_t pixel(int x, int y) const;
  /// Exposes, and writes a PNG; throws if it cannot.
  void save(const std::filesystem::path& png);

private:
  struct Film;
  const Stage& stage_;
  std::unique_ptr<Film> film_;
};

} // namespace doors
