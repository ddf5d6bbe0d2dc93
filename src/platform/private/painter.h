// Private to the platform: draws the display tree.
#pragma once

#include "sdl.h"
#include "stage.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace doors {

class Painter {
public:
  /// A software renderer keeps what it drew, so only what changed is drawn again.
  Painter(SDL_Renderer* renderer, std::filesystem::path fonts);
  ~Painter();

  /// Draws the stage stretched over the renderer's output; returns the areas that it drew.
  std::vector<SDL_Rect> paint(const Stage& stage);
  /// Makes the next `paint` draw everything.
  void invalidate() { valid_ = false; }

private:
  /// One picture or text, ready to be drawn.
  struct Item {
    std::string key; ///< Of its texture; empty for a flat colour.
    std::uint32_t colour;
    Box box;
    Matrix place; ///< From `box` to the output.
    float alpha;
    Box window; ///< What masks leave of the output.

    Box area() const { return (place * box).padded(2, 2).snapped(1).intersected(window); }
    bool operator==(const Item&) const = default;
  };
  struct Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> pixels;
    int w = 0, h = 0;
    bool opaque = false;
    std::uint64_t lastUsed = 0;
  };
  struct Request {
    const Movie* movie;
    const Picture* picture;
  };

  void collect(const Clip& clip, Matrix place, float alpha, Box window, Look look);
  void collectText(const Clip& clip, Matrix place, float alpha, Box window);
  void decodeRequests();
  Texture& newTexture(const std::string& key, int w, int h, bool opaque);
  void dropOldTextures();
  TTF_Font* font(const std::string& name, int size);
  std::vector<Box> changedAreas() const;
  bool stretched(const Item& item) const;
  void draw(const Item& item, Box area);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFolder_;
  bool software_ = false, valid_ = false;
  Box output_;
  Point scale_;
  std::uint64_t paints_ = 0;
  std::vector<Item> items_, shown_;
  std::unordered_map<std::string, Request> requests_;
  std::unordered_map<std::string, Texture> textures_;
  std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

} // namespace doors
