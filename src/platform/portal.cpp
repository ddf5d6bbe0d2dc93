/*
 * Checks the ids by length alone and raises every event through the root clip's timer, so handlers
 * can still be set after construction.
 */
#include "portal.h"

#include "publisher.h"

namespace doors {

PortalClient::PortalClient(std::string_view gameId, std::string_view userId, Clip& root)
    : root_(root), loaded_(gameId.size() == publisher::portalGameIdLength &&
                           userId.size() == publisher::portalUserIdLength) {
  raise(loaded_ ? Event::runningLocally : Event::serviceNotLoaded);
}

void PortalClient::requestBanner(const std::string& key) {
  if (!loaded_) return;
  requestedKeys_.push_back(key);
  raise(Event::bannerStarted);
  raise(Event::bannerClosed);
}

void PortalClient::raise(Event event) {
  // The closure shares the handlers and not the client, so it can run after the client is gone.
  root_.after({}, [handlers = handlers_, event] {
    if (const auto& handler = handlers->at(std::size_t(event))) handler();
  });
}

} // namespace doors
