#pragma once

#include "stage.h"

namespace doors {

/// Probes one address once a minute, for as long as its owner is on the stage.
class NetworkMonitor {
public:
  NetworkMonitor(Clip& owner, std::string_view address) : owner_(owner), address_(address) {}
  NetworkMonitor(const NetworkMonitor&) = delete;

  void start();
  bool available() const { return available_.value_or(false); }

  /// Runs after the first answer, and after each one that differs from the last.
  Clip::Action onStatus;

private:
  void await(const Probe& probe);

  Clip& owner_;
  std::string address_;
  std::optional<bool> available_;
};

} // namespace doors
