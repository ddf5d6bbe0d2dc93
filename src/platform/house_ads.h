#pragma once

#include "game_list.h"
#include "services.h"
#include "stage.h"

namespace doors {

/// An ad service that stays on the device and advertises the app's own games, each in its turn.
/// Its stock is the movie "Ads"; until that has come, every ad fails to arrive.
class HouseAds : public AdService {
public:
  HouseAds(Stage& stage, bool supported) : stage_(stage), supported_(supported) {}

  bool supported() const override { return supported_; }
  void initialise(std::string_view bannerUnit) override;
  void on(Event event, Handler handler) override { handlers_[event] = std::move(handler); }

  void removeBanner() override;
  void refreshBanner() override;
  void showBanner(BannerType type, Horizontal across, Vertical down) override;

  void loadInterstitial(std::string_view unit, bool showWhenLoaded) override;
  bool interstitialReady() const override;
  void showPendingInterstitial() override;

  /// Each is a clip that is blank on its first frame and has an ad on each of the others, one for
  /// each game of the game list.
  static Needs needs() {
    const std::string ads = ':' + std::to_string(1 + gameCount);
    return {.buttons = {"interstitial/close"}, .clips = {"banner" + ads, "interstitial" + ads}};
  }

private:
  void stockUp(const Fetch& fetch);
  void show(const std::string& kind, int ad);
  void raise(Event event);

  Stage& stage_;
  bool supported_, asked_ = false, pending_ = false;
  Clip* stock_ = nullptr; ///< Once there, it stays on the stage.
  int banners_ = 0, interstitials_ = 0;
  std::map<Event, Handler> handlers_;
};

} // namespace doors
