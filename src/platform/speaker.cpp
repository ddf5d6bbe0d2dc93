/*
 * Plays sounds through SDL's mixer: short ones as decoded chunks kept by name, and one loop as
 * music. SoundingMachine passes its calls on to a Speaker if one could be opened, and otherwise
 * ignores them.
 */
#include "speaker.h"

#include "sounding_machine.h"

namespace doors {

// The stream reads the blob's memory in place, so the bytes must last as long as anything reads
// from it.
static SDL_RWops* stream(const Blob& bytes) {
  return SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
}

Speaker::Speaker() {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    throw std::runtime_error(SDL_GetError());
  Mix_AllocateChannels(16);
}

Speaker::~Speaker() {
  // Music and chunks must go while the mixer is still open.
  loop_.reset();
  oneShots_.clear();
  Mix_CloseAudio();
}

void Speaker::play(const Sound& sound) {
  if (!sound.ogg) return;
  auto& chunk = oneShots_[sound.name];
  // Decoded on first use, after which the bytes are no longer needed. A failed load leaves null
  // and is tried again next time.
  if (!chunk) chunk.reset(Mix_LoadWAV_RW(stream(sound.ogg), 1));
  if (chunk) Mix_PlayChannel(-1, chunk.get(), 0);
}

void Speaker::loop(const Sound& sound) {
  if (!sound.ogg) return;
  loop_.reset(Mix_LoadMUS_RW(stream(sound.ogg), 1));
  // Music is decoded while it plays, so its bytes are held here. They are replaced only after
  // reset has freed the music that read the old ones.
  loopBytes_ = sound.ogg;
  if (loop_) Mix_PlayMusic(loop_.get(), -1);
}

void Speaker::stopLoop() { Mix_HaltMusic(); }

void Speaker::stopAll() {
  stopLoop();
  Mix_HaltChannel(-1);
}

SoundingMachine::SoundingMachine(std::filesystem::path appFolder, std::filesystem::path saves)
    : Machine(std::move(appFolder), std::move(saves)) {}

SoundingMachine::~SoundingMachine() = default;

// If the constructor throws, speaker_ stays null, which is the silent state that the methods below
// test for.
void SoundingMachine::openSpeaker() try {
  speaker_ = std::make_unique<Speaker>();
} catch (const std::exception& error) {
  log(std::string("Playing without sound: ") + error.what());
}

void SoundingMachine::playSound(const Sound& sound) {
  if (speaker_) speaker_->play(sound);
}

void SoundingMachine::loopSound(const Sound& sound) {
  if (speaker_) speaker_->loop(sound);
}

void SoundingMachine::stopLoop() {
  if (speaker_) speaker_->stopLoop();
}

void SoundingMachine::stopAllSound() {
  if (speaker_) speaker_->stopAll();
}

} // namespace doors
