#include "ad_clock.h"

namespace doors {

constexpr int ticksBetweenShows = 240, ticksBetweenPreloads = 200;

void AdClock::start() {
  shell_.clip.every(std::chrono::seconds(1), [this] { timerfun(); });
}

void AdClock::timerfun() {
  const int count = ++shell_.data.timeCount;
  silenceEverything();
  if (count % ticksBetweenShows == 0) shell_.showPendingInterstitial();
  else if (count % ticksBetweenPreloads == 0) shell_.preloadInterstitialAd();
}

// This is why no sound lasts beyond a second inside the launcher. Nothing else depends on it: take
// out its call, and the games' music plays on.
void AdClock::silenceEverything() { shell_.machine.stopAllSound(); }

} // namespace doors
