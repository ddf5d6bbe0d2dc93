// The floor of the browser's benchmark: the least that a page of the same compiler and libraries
// does to show one room's picture, stretched over the canvas at the device's pixel ratio. Its page
// brings the picture to /room.webp before main runs.
#include <SDL.h>
#include <emscripten.h>
#include <webp/decode.h>

#include <cstdio>
#include <vector>

namespace {

SDL_Window* window;
SDL_Renderer* renderer;
SDL_Texture* room;

// Its first frame shows the picture; after that it does nothing at all, as a still page at its least.
// With `?tick` in its address, it shows the picture again once a second, as a room whose clock
// ticks must at the least.
void turn() {
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, room, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  EM_ASM(performance.mark('first picture'));
  if (EM_ASM_INT(return location.search.includes('tick')))
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 1000);
  else
    emscripten_pause_main_loop();
}

} // namespace

int main() {
  std::vector<unsigned char> bytes;
  if (std::FILE* file = std::fopen("/room.webp", "rb")) {
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
  }
  int width = 0, height = 0;
  unsigned char* pixels = WebPDecodeRGBA(bytes.data(), bytes.size(), &width, &height);
  if (!pixels || SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor: no picture or no canvas\n");
    return 1;
  }
  window = SDL_CreateWindow("Floor", 0, 0, 1, 1, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  room = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(room, nullptr, pixels, width * 4);
  WebPFree(pixels);
  emscripten_set_main_loop(turn, 0, 1);
}
