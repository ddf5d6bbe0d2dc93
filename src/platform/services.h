// The ad and push services as the launcher sees them. A vendor's kit goes behind these interfaces.
// Events arrive on later frames, never inside a call, and each kind has one handler: the latest.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace doors {

class AdService {
public:
  enum class Event { failed, arrived, presented, dismissed, leftApplication };
  enum class BannerType { standard };
  enum class Horizontal { centre };
  enum class Vertical { top };
  using Handler = std::function<void()>;

  virtual ~AdService() = default;

  virtual bool supported() const = 0;
  /// The shell calls it once, before anything but `supported`, so a kit need not bear a second
  /// call.
  virtual void initialise(std::string_view bannerUnit) = 0;
  virtual void on(Event event, Handler handler) = 0;

  virtual void removeBanner() = 0;
  virtual void refreshBanner() = 0;
  virtual void showBanner(BannerType type, Horizontal across, Vertical down) = 0;

  /// May throw.
  virtual void loadInterstitial(std::string_view unit, bool showWhenLoaded) = 0;
  virtual bool interstitialReady() const = 0;
  /// It covers the screen until the player closes it.
  virtual void showPendingInterstitial() = 0;
};

class PushService {
public:
  enum class Event { alertDismissed, arrived, resumed, tokenRegistered, registrationFailed };
  /// The text is the alert's, where there is one. Anybody may have written it.
  using Handler = std::function<void(const std::string& text)>;

  virtual ~PushService() = default;

  virtual bool supported() const = 0;
  virtual bool notificationsAvailable() const = 0;
  /// The shell calls it at most once, only when push is supported and notifications are available;
  /// a kit need not bear a second call.
  virtual void initialise(std::string_view appId, std::string_view sender, bool showAlerts) = 0;
  virtual void on(Event event, Handler handler) = 0;
};

} // namespace doors
