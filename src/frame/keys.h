// The keys of a game's store that the frame decides on, and that the layers above it share. Each
// family names its own flags in its rows.
#pragma once

#include <string>
#include <string_view>

namespace doors {
namespace keys {

inline constexpr std::string_view po = "po";           ///< The room, "a" to "p"; set while saved.
inline constexpr std::string_view slotU = "slotU";     ///< The selected slot; 0 for none.
inline constexpr std::string_view handy = "handy";     ///< The item in hand, or "empty".
inline constexpr std::string_view handyN = "handyN";   ///< The name of the item in hand.
inline constexpr std::string_view secs = "secs";       ///< The seconds played.
inline constexpr std::string_view secrets = "secrets"; ///< Vellmora's secrets found, from 1.

} // namespace keys

/// The key of a slot's content, which is also the name of its clip; and the key of its item's name.
std::string slotKey(int n);
std::string slotNameKey(int n);

} // namespace doors
