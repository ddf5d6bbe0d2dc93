#pragma once

#include "layout.h"

namespace doors::bake {

/// Renders a drawing and trims it. The result is a movie of that one picture.
Movie renderPicture(const Drawing& drawing);

} // namespace doors::bake
