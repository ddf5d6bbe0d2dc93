/*
 * Asks SDL for the program's own folder and for a writable one for saves.
 */
#include "machine.h"

#include <SDL.h>

namespace doors {

static std::filesystem::path takePath(char* text) {
  // SDL allocates the text and leaves it to the caller to free, which happens once the path has
  // copied it. Null becomes an empty path.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  return text ? text : "";
}

std::filesystem::path programFolder() { return takePath(SDL_GetBasePath()); }

std::filesystem::path defaultSaves() { return takePath(SDL_GetPrefPath("", "tendoors")); }

} // namespace doors
