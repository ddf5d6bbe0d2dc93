/*
 * Polls a probe every 100 ms until it answers, then starts another a minute later, all on the
 * owner clip's timers.
 */
#include "network_monitor.h"

#include <utility>

namespace doors {

using namespace std::chrono_literals;

void NetworkMonitor::start() { await(owner_.stage().machine().probe(address_)); }

void NetworkMonitor::await(const Probe& probe) {
  owner_.after(100ms, [this, probe] {
    const std::optional<bool> answer = probe();
    if (!answer) return await(probe);
    owner_.after(1min, [this] { start(); });
    // An empty `available_` equals neither answer, so even a first "no" is reported.
    if (std::exchange(available_, answer) != answer && onStatus) onStatus();
  });
}

} // namespace doors
