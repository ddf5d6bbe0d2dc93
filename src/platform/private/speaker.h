// Private to the platform: sound through SDL's mixer, on every device that has it.
#pragma once

#include "movie.h"
#include "sdl.h"

#include <SDL_mixer.h>

namespace doors {

/// One-shots overlap; the one looping channel plays its latest sound.
class Speaker {
public:
  /// Throws if there is no sound device.
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  void play(const Sound& sound);
  void loop(const Sound& sound);
  void stopLoop();
  void stopAll();

private:
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> oneShots_;
  Blob loopBytes_; ///< Decoded as it plays.
  Owned<Mix_Music, Mix_FreeMusic> loop_;
};

} // namespace doors
