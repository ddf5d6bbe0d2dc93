/*
 * Opens the speaker at construction and passes requests for the screen saver and for links on to
 * SDL, with log lines going to standard error.
 */
#include "device.h"

#include "sdl.h"

#include <iostream>

namespace doors {

Device::Device(std::filesystem::path appFolder, std::filesystem::path saves)
    : SoundingMachine(std::move(appFolder), std::move(saves)) {
  openSpeaker();
}

void Device::keepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Device::log(const std::string& line) { std::cerr << line << '\n'; }

void Device::browse(const std::string& address) {
  // A link that does not open is only logged; the caller gets no result.
  if (SDL_OpenURL(address.c_str()) != 0) log(std::string("Cannot open a link: ") + SDL_GetError());
}

} // namespace doors
