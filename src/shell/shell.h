// The launcher shell: all that the app shows and does around the games.
#pragma once

#include "catalogue.h"
#include "services.h"

namespace doors {

struct Services {
  AdService* ads = nullptr;
  PushService* push = nullptr;
};

/// Without services, the catalogue serves only to check art against.
void addShell(Catalogue& catalogue, Services services = {});

} // namespace doors
