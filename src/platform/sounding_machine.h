#pragma once

#include "machine.h"

namespace doors {

class Speaker;

/// What every real device shares: sound through SDL's mixer. Without a sound device it runs silent.
class SoundingMachine : public Machine {
public:
  SoundingMachine(std::filesystem::path appFolder, std::filesystem::path saves);
  ~SoundingMachine() override;

  void playSound(const Sound& sound) override;
  void loopSound(const Sound& sound) override;
  void stopLoop() override;
  void stopAllSound() override;

protected:
  /// For the device's constructor, which can say why there is no sound.
  void openSpeaker();

private:
  std::unique_ptr<Speaker> speaker_; ///< Null without a sound device.
};

} // namespace doors
