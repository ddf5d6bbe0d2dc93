#include "device.h"

#include "speaker.h"

#include <iostream>

namespace doors {

Device::Device(std::filesystem::path appFolder, std::filesystem::path saves)
    : Machine(std::move(appFolder), std::move(saves)) {
  try {
    speaker_ = std::make_unique<Speaker>();
  } catch (const std::exception& error) {
    Device::log(std::string("Playing without sound: ") + error.what());
  }
}

Device::~Device() = default;

void Device::playSound(const Sound& sound) {
  if (speaker_) speaker_->play(sound);
}

void Device::loopSound(const Sound& sound) {
  if (speaker_) speaker_->loop(sound);
}

void Device::stopLoop() {
  if (speaker_) speaker_->stopLoop();
}

void Device::stopAllSound() {
  if (speaker_) speaker_->stopAll();
}

void Device::keepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Device::log(const std::string& line) { std::cerr << line << '\n'; }

void Device::browse(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) log(std::string("Cannot open a link: ") + SDL_GetError());
}

} // namespace doors
