#include "probe.h"

#include <emscripten.h>

EM_JS(bool, browserOnline, (), { return navigator.onLine; });

namespace doors {

// A page may not ask other sites at will, so the browser's own word stands for any address: it
// follows its online and offline events.
Probe httpProbe(const std::string& /*address*/) {
  return [] { return browserOnline(); };
}

} // namespace doors
