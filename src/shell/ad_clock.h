#pragma once

#include "app_shell.h"

namespace doors {

/// The shell's one-second tick. Once started, it runs for the app's life.
class AdClock {
public:
  explicit AdClock(AppShell& shell) : shell_(shell) {}

  void start();

private:
  void timerfun();
  void silenceEverything();

  AppShell& shell_;
};

} // namespace doors
