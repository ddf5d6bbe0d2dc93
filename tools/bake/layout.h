// Turns a scene's elements into a movie's art, and lists what is left to be rendered.
#pragma once

#include "catalogue.h"
#include "source.h"

namespace doors::bake {

/// A run of still art between live groups.
struct Drawing {
  std::string markup;
  bool movable; ///< It may move, so what lies beyond the stage is kept.
  std::string where;
};

struct Layout {
  Art root; ///< Its pictures name their drawings; they have no pixels and no boxes yet.
  std::map<std::string, Drawing> drawings;
  std::map<std::string, std::filesystem::path> scores;
};

/// Throws a `Mistake` for art that is malformed or lacks what its behaviours need.
Layout layOut(const Element& scene, const Source& source, const Catalogue& catalogue);

/// Gives each picture what rendering found, and each group without a pivot the middle of its art.
void placePictures(Art& art, const std::map<std::string, Picture>& rendered);

} // namespace doors::bake
