/*
 * Reads movies from the app's folder, hands out save stores by name and lets only web links
 * through to the browser.
 */
#include "machine.h"

#include <SDL.h>

#include <array>

namespace doors {

bool isWebLink(std::string_view text) {
  // As unsigned char, bytes beyond ASCII compare as large, not negative, and are refused along
  // with spaces and control characters.
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c >= 0x7f; }))
    return false;
  return std::ranges::any_of(std::array{"http://", "https://"}, [=](std::string_view scheme) {
    return text.size() > scheme.size() &&
           SDL_strncasecmp(text.data(), scheme.data(), scheme.size()) == 0 &&
           (SDL_isalnum(text[scheme.size()]) || text[scheme.size()] == '[');
  });
}

std::shared_ptr<const Movie> Machine::readMovie(const std::string& name) {
  return std::make_shared<Movie>(Movie::read(appFolder / (name + ".movie")));
}

std::shared_ptr<SaveStore> Machine::openStore(const std::string& name) {
  if (unsavedStores_.contains(name)) return unsavedStores_.at(name);
  const auto tell = [this](const std::string& line) { log(line); };
  // Without a folder for saves the store has no file behind it.
  auto store = saves.empty() ? std::make_shared<SaveStore>()
                             : std::make_shared<SaveStore>(saves / (name + ".sqlite"), tell);
  if (store->inMemory()) unsavedStores_[name] = store; // So that it outlasts a visit to the list.
  return store;
}

void Machine::openLink(const std::string& address) {
  // Anything else is dropped without a message.
  if (isWebLink(address)) browse(address);
}

} // namespace doors
