// Private to the platform: ownership of SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace doors {

template <class T, auto destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Turns SDL's way of failing into an exception.
template <class T> T* made(T* object) {
  if (!object) throw std::runtime_error(SDL_GetError());
  return object;
}

} // namespace doors
