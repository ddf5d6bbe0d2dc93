/*
 * Plays sounds through SDL_mixer and passes log lines, links and the screen saver on to the
 * system. If the audio device does not open, there is no speaker, and the sound methods do
 * nothing. Short sounds are decoded once and kept by name, while the loop is decoded as it plays.
 */
#include "device.h"

#include "sdl.h"

#include <SDL_mixer.h>

#include <iostream>

namespace doors {

// Copies nothing, so the bytes must outlive whatever reads the stream.
static SDL_RWops* stream(const Blob& bytes) {
  return SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
}

struct Device::Speaker {
  ~Speaker() {
    // Chunks and music have to be freed while the mixer is open; left to the members' own
    // destructors, that would come after closing.
    loop.reset();
    oneShots.clear();
    Mix_CloseAudio();
  }

  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> oneShots;
  Blob loopBytes; ///< Decoded as it plays.
  Owned<Mix_Music, Mix_FreeMusic> loop;
};

Device::Device(std::filesystem::path appFolder, std::filesystem::path saves)
    : Machine(std::move(appFolder), std::move(saves)) {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Device::log(std::string("Playing without sound: ") + SDL_GetError());
    return;
  }
  Mix_AllocateChannels(16);
  speaker_ = std::make_unique<Speaker>();
}

Device::~Device() = default;

void Device::playSound(const Sound& sound) {
  if (!speaker_ || !sound.ogg) return;
  // A sound that fails to load leaves an empty entry, so the next call tries again.
  auto& chunk = speaker_->oneShots[sound.name];
  if (!chunk) chunk.reset(Mix_LoadWAV_RW(stream(sound.ogg), 1));
  // Takes the first free channel; when all 16 are busy, the sound is skipped.
  if (chunk) Mix_PlayChannel(-1, chunk.get(), 0);
}

void Device::loopSound(const Sound& sound) {
  if (!speaker_ || !sound.ogg) return;
  // The old music is freed here, before the next line lets go of the bytes it was reading.
  // Swapping the two could leave it reading freed memory.
  speaker_->loop.reset(Mix_LoadMUS_RW(stream(sound.ogg), 1));
  speaker_->loopBytes = sound.ogg;
  if (speaker_->loop) Mix_PlayMusic(speaker_->loop.get(), -1);
}

void Device::stopLoop() {
  if (speaker_) Mix_HaltMusic();
}

void Device::stopAllSound() {
  stopLoop();
  if (speaker_) Mix_HaltChannel(-1);
}

void Device::keepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Device::log(const std::string& line) { std::cerr << line << '\n'; }

void Device::browse(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) log(std::string("Cannot open a link: ") + SDL_GetError());
}

} // namespace doors
