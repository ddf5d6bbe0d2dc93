#pragma once

#include "machine.h"

namespace doors {

class Speaker;

/// The desktop: speaker, browser, network and screen saver. With no sound device it runs silent.
class Device : public Machine {
public:
  Device(std::filesystem::path appFolder, std::filesystem::path saves);
  ~Device() override;

  void playSound(const Sound& sound) override;
  void loopSound(const Sound& sound) override;
  void stopLoop() override;
  void stopAllSound() override;
  Probe probe(const std::string& address) override { return httpProbe(address); }
  void keepAwake(bool awake) override;
  void log(const std::string& line) override;

private:
  void browse(const std::string& address) override;

  std::unique_ptr<Speaker> speaker_; ///< Null without a sound device.
};

} // namespace doors
