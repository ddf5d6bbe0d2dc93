// Every outside address and account id of the app. A publisher changes this file and no other.
// As shipped, the hosts are reserved for examples and the ids belong to nobody.
#pragma once

#include "game_list.h"

#include <array>
#include <string_view>

namespace doors::publisher {

// ---- The games portal

inline constexpr std::string_view portal = "https://portal.example.com";
inline constexpr std::string_view studioPage = "https://portal.example.com/studios/ten-doors/";
inline constexpr std::string_view developerSite = "https://www.example.org/index.html";
inline constexpr std::string_view portalUserId = "3B5BA066-3306-43AD-922B-A5834911EE3A-01";

/// The portal takes a game id of 32 lower-case hexadecimal digits, and a user id of 39 characters:
/// an upper-case id in the form 8-4-4-4-12 and a short suffix. With any other ids, the games ask it
/// for nothing.
inline constexpr std::size_t portalGameIdLength = 32, portalUserIdLength = 39;

struct Listing {
  std::string_view gameName;  ///< The slug of its title, for campaign queries.
  std::string_view gameName2; ///< The slug of its page.
  std::string_view portalGameId;
  std::array<std::string_view, 3> promoted; ///< The pages of three other games.
};

/// One for each game, in the order of src/platform/game_list.h.
inline constexpr Listing listings[] = {
    {"vellmora",
     "vellmora",
     "224f7b3e5bdaf72793e3b4ce67bd3d28",
     {"ten-doors---quorrin", "ten-doors---lunmarrow", "ten-doors---ossilby"}},
    {"ten-doors-quorrin",
     "ten-doors---quorrin",
     "6b0766d919fb2fe4935e9875567e7460",
     {"ten-doors---lunmarrow", "ten-doors---ossilby", "ten-doors---hathervane"}},
    {"ten-doors-lunmarrow",
     "ten-doors---lunmarrow",
     "94fec525dace17bdb9b6f2afbc2a34bb",
     {"ten-doors---ossilby", "ten-doors---hathervane", "ten-doors---brisolk"}},
    {"ten-doors-ossilby",
     "ten-doors---ossilby",
     "8d3a7cbe741f66ff26a851e6033cd351",
     {"ten-doors---hathervane", "ten-doors---brisolk", "ten-doors---cindleford"}},
    {"ten-doors-hathervane",
     "ten-doors---hathervane",
     "038c11851598e10975b76260e1c6633f",
     {"ten-doors---brisolk", "ten-doors---cindleford", "ten-doors---yarrowin"}},
    {"ten-doors-brisolk",
     "ten-doors---brisolk",
     "9e4bd97827bd189eda1a19340419b80f",
     {"ten-doors---cindleford", "ten-doors---yarrowin", "ten-doors---pellinor"}},
    {"ten-doors-cindleford",
     "ten-doors---cindleford",
     "fdf84f79355d87671147d17bf09bc15e",
     {"ten-doors---yarrowin", "ten-doors---pellinor", "ten-doors---wexhollow"}},
    {"ten-doors-yarrowin",
     "ten-doors---yarrowin",
     "e7d97484492c68ccde737c3824cb7638",
     {"ten-doors---pellinor", "ten-doors---wexhollow", "vellmora"}},
    {"ten-doors-pellinor",
     "ten-doors---pellinor",
     "cb0adf8c437851fc7de3c7a7fca57864",
     {"ten-doors---wexhollow", "vellmora", "ten-doors---quorrin"}},
    {"ten-doors-wexhollow",
     "ten-doors---wexhollow",
     "3b0d1e5562c19da659ad1bbd187af4a4",
     {"vellmora", "ten-doors---quorrin", "ten-doors---lunmarrow"}},
};

// ---- The launcher's links

/// One for each game, in the order of src/platform/game_list.h.
inline constexpr std::string_view walkthroughVideos[] = {
    "https://video.example.com/ten-doors/vellmora",
    "https://video.example.com/ten-doors/quorrin",
    "https://video.example.com/ten-doors/lunmarrow",
    "https://video.example.com/ten-doors/ossilby",
    "https://video.example.com/ten-doors/hathervane",
    "https://video.example.com/ten-doors/brisolk",
    "https://video.example.com/ten-doors/cindleford",
    "https://video.example.com/ten-doors/yarrowin",
    "https://video.example.com/ten-doors/pellinor",
    "https://video.example.com/ten-doors/wexhollow",
};
inline constexpr std::string_view developerStorePage = "https://store.example.com/studio/ten-doors";
inline constexpr std::string_view appStorePage = "https://store.example.com/app/ten-doors";

// ---- Network, ads and push

inline constexpr std::string_view probeAddress = "http://www.example.org/";
inline constexpr std::string_view bannerUnit = "td-ads-pub-0000000000000000/0000000001";
inline constexpr std::string_view interstitialUnit = "td-ads-pub-0000000000000000/0000000002";
inline constexpr std::string_view pushAppId = "00000000-0000-4000-8000-000000000000";
inline constexpr std::string_view pushSender = "000000000000";

// ---- What the build holds this file to

static_assert(
    [] {
      if (std::size(listings) != std::size(gameList)) return false;
      for (int n = 0; n < gameCount; ++n)
        if (!listings[n].gameName.ends_with(gameList[n].name) ||
            !listings[n].gameName2.ends_with(gameList[n].name))
          return false;
      return true;
    }(),
    "src/platform/publisher.h: listings has one row for each game, in the order of the game list; "
    "a game's slugs end in its name");
static_assert(std::size(walkthroughVideos) == std::size(gameList),
              "src/platform/publisher.h: walkthroughVideos has one address for each game");
static_assert(
    [] {
      constexpr auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
      for (const Listing& listing : listings)
        if (listing.portalGameId.size() != portalGameIdLength ||
            !std::ranges::all_of(listing.portalGameId, hex))
          return false;
      return portalUserId.size() == portalUserIdLength;
    }(),
    "src/platform/publisher.h: the portal's ids have the lengths that it takes");

} // namespace doors::publisher
