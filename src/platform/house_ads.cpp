/*
 * Serves banners and interstitials from a movie kept on the stage, by moving its clips between a
 * blank first frame and the ads after it. Initialising fetches the movie; loading then makes an
 * interstitial pending, and showing uses it up. Handlers are called through the stage's top clip,
 * not from within the call that raised the event.
 */
#include "house_ads.h"

namespace doors {

void HouseAds::initialise(std::string_view /*bannerUnit*/) {
  // asked_ stays set even after a failed fetch, so the stock is asked for once.
  if (!supported_ || stock_ || asked_) return;
  asked_ = true;
  stockUp(stage_.machine().fetchMovie("Ads"));
}

// Where the stock is still on its way, it is asked after at each frame; until it comes, every ad
// fails to arrive.
void HouseAds::stockUp(const Fetch& fetch) {
  // Empty means still on its way, false that it failed, true that it can be read.
  const std::optional<bool> come = fetch();
  if (!come) return stage_.top().after({}, [this, fetch] { stockUp(fetch); });
  if (!*come) return stage_.machine().log("Cannot fetch the ads: every ad fails to arrive");
  const auto movie = stage_.readMovie("Ads");
  if (!movie) return;
  stock_ = &stage_.top().attach(movie);
  Clip& interstitial = (*stock_)["interstitial"];
  interstitial.onClick("close", [this, &interstitial] {
    interstitial.gotoAndStop(1);
    raise(Event::dismissed);
  });
}

void HouseAds::removeBanner() {
  if (stock_) (*stock_)["banner"].gotoAndStop(1);
}

void HouseAds::refreshBanner() {
  ++banners_;
  raise(stock_ ? Event::arrived : Event::failed);
}

void HouseAds::showBanner(BannerType /*type*/, Horizontal /*across*/, Vertical /*down*/) {
  if (stock_) show("banner", banners_);
}

void HouseAds::loadInterstitial(std::string_view /*unit*/, bool showWhenLoaded) {
  if (!stock_) return raise(Event::failed);
  stock_->after({}, [=, this] {
    pending_ = true;
    // Raised before showing, so that the arrival is queued ahead of the presentation.
    raise(Event::arrived);
    if (showWhenLoaded) showPendingInterstitial();
  });
}

bool HouseAds::interstitialReady() const {
  // pending_ is set only once there is stock, so the pointer is valid here. Frame 1 means that no
  // interstitial is up.
  return pending_ && (*stock_)["interstitial"].frame() == 1;
}

void HouseAds::showPendingInterstitial() {
  if (!interstitialReady()) return;
  pending_ = false;
  show("interstitial", interstitials_++);
  raise(Event::presented);
}

void HouseAds::show(const std::string& kind, int ad) {
  Clip& ads = (*stock_)[kind];
  // Skips the blank frame and wraps round: of 11 frames, ad 0 shows frame 2, ad 9 frame 11 and ad
  // 10 frame 2 again. The clip needs at least two frames.
  ads.gotoAndStop(2 + ad % (ads.art().length - 1));
  stage_.machine().noteAd(kind);
}

void HouseAds::raise(Event event) {
  stage_.top().after({}, [this, event] {
    // Looked up only now, so a handler set in the meantime counts, and copied, so that it may
    // replace itself while it runs.
    if (const Handler handler = handlers_[event]) handler();
  });
}

} // namespace doors
