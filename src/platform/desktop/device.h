#pragma once

#include "sounding_machine.h"

namespace doors {

/// The desktop: its speaker, browser, network and screen saver.
class Device : public SoundingMachine {
public:
  Device(std::filesystem::path appFolder, std::filesystem::path saves);

  Probe probe(const std::string& address) override { return httpProbe(address); }
  void keepAwake(bool awake) override;
  void log(const std::string& line) override;

private:
  void browse(const std::string& address) override;
};

} // namespace doors
