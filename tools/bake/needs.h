#pragma once

#include "catalogue.h"

namespace doors::bake {

/// The first thing that `clip`, a part of `movie`, lacks of these needs; empty if it lacks nothing.
std::string firstUnmetNeed(const Needs& needs, const Art& clip, const Art& movie);

} // namespace doors::bake
