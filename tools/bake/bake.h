#pragma once

#include "catalogue.h"

#include <set>

namespace doors::bake {

struct Baked {
  Movie movie;
  std::set<std::filesystem::path> sources;
  int rendered = 0; ///< Pictures and sounds that were not in the cache.
};

/// Bakes a scene with all that it includes, on all cores. Mistakes throw, with file and line.
Baked bakeMovie(const std::filesystem::path& scene, const Catalogue& catalogue,
                const std::filesystem::path& cache);

} // namespace doors::bake
