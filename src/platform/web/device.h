#pragma once

#include "sounding_machine.h"

#include <set>

namespace doors {

/// A phone's or a computer's browser: its audio, tabs, storage, network events and wake lock.
/// The launcher's movies are there before the app starts; a game's is fetched when it is loaded.
class Device : public SoundingMachine {
public:
  Device(std::filesystem::path appFolder, std::filesystem::path saves);

  Fetch fetchMovie(const std::string& name) override;
  std::shared_ptr<const Movie> readMovie(const std::string& name) override;
  Probe probe(const std::string& address) override { return httpProbe(address); }
  void keepAwake(bool awake) override;
  bool sharesFolders() const override { return false; }
  void log(const std::string& line) override;

private:
  void browse(const std::string& address) override;

  std::set<std::string> fetched_;
};

} // namespace doors
