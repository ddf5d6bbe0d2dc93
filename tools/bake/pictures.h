#pragma once

#include "layout.h"

namespace doors::bake {

/// Renders a drawing and trims it. The result is bytes, fit for a cache.
std::string renderPicture(const Drawing& drawing);

struct RenderedPicture {
  Picture picture;
  std::string webp; ///< Empty for a flat colour, and for a drawing that shows nothing.
};
RenderedPicture unpackPicture(const std::string& bytes);

} // namespace doors::bake
