#pragma once

#include "bake.h"
#include "playground.h"

#include <fstream>

namespace doors {

/// Bakes scenes that a test writes into a folder of its own, with an empty cache.
struct Oven : testing::Test {
  /// The body begins on line 2.
  void write(const std::string& name, const std::string& body) const {
    std::ofstream(folder.path / name) << "<svg>\n" << body << "\n</svg>";
  }
  bake::Baked baked(const std::filesystem::path& scene = "scene.svg") const {
    return bake::bakeMovie(folder.path / scene, catalogue, folder.path / "cache");
  }
  /// Takes a picture of a scene's first frame.
  Clip& show(const std::filesystem::path& scene = "scene.svg") {
    Clip& root = stage.top().attach(std::make_shared<Movie>(baked(scene).movie));
    camera.expose();
    return root;
  }

  TemporaryFolder folder;
  HeadlessMachine machine{TEN_DOORS_BIN, {}};
  Catalogue catalogue;
  Stage stage{machine, catalogue};
  Camera camera{stage};
};

} // namespace doors
