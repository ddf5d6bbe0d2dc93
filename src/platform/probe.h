#pragma once

#include <functional>
#include <optional>
#include <string>

namespace doors {

/// A question under way: can this address be reached? Each call gives the answer, or nothing while
/// there is none yet. Neither calling it nor dropping it ever waits.
using Probe = std::function<std::optional<bool>()>;

/// A fetch under way: each call tells whether it has all come (true), has failed (false), or
/// nothing while it is still coming. Dropping it calls the fetch off.
using Fetch = std::function<std::optional<bool>()>;

/// Asks over http. Any reply but an error counts as reached; ten seconds of silence do not.
Probe httpProbe(const std::string& address);

} // namespace doors
