#pragma once

#include "clip.h"

#include <array>

namespace doors {

/// The games portal's ad and analytics service, as a game sees it.
///
/// This client stays on the device: it says that it runs locally, and answers each request with a
/// banner that starts and closes unseen. Its events come on later frames; nothing ever waits for
/// it.
class PortalClient {
public:
  enum class Event { bannerStarted, bannerClosed, runningLocally, serviceNotLoaded };

  PortalClient(std::string_view gameId, std::string_view userId, Clip& root);

  void on(Event event, Clip::Action handler) { handlers_->at(std::size_t(event)) = handler; }
  void requestBanner(const std::string& key);
  const std::vector<std::string>& requestedKeys() const { return requestedKeys_; }

private:
  using Handlers = std::array<Clip::Action, 4>;

  void raise(Event event);

  Clip& root_;
  bool loaded_;
  std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
  std::vector<std::string> requestedKeys_;
};

} // namespace doors
