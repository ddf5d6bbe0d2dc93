/*
 * Adapts the machine to a browser page, whose script does the fetching, opens tabs and keeps the
 * screen on. fetchMovie starts a download and returns a function to poll; once that yields true,
 * readMovie can load the file, and then deletes it if it was fetched.
 */
#include "device.h"


#include <emscripten.h>

// The page's side of these is in page/app.js.
EM_JS(int, startFetch, (const char* name), { return tenDoors.startFetch(UTF8ToString(name)); });
EM_JS(int, pollFetch, (int id), { return tenDoors.pollFetch(id); });
EM_JS(void, dropFetch, (int id), { tenDoors.dropFetch(id); });
EM_JS(void, keepScreenOn, (bool on), { tenDoors.keepAwake(on); });
EM_JS(void, openTab, (const char* address), { tenDoors.open(UTF8ToString(address)); });
EM_JS(void, consoleLine, (const char* line), { console.warn(UTF8ToString(line)); });

namespace doors {

Device::Device(std::filesystem::path appFolder, std::filesystem::path saves)
    : SoundingMachine(std::move(appFolder), std::move(saves)) {
  // Called from this body, where the object is already a Device, so that a failure is reported
  // through this class's log.
  openSpeaker();
}

Fetch Device::fetchMovie(const std::string& name) {
  if (std::filesystem::exists(appFolder / (name + ".movie"))) return [] { return true; };
  // Files already present return above and are not noted, so readMovie leaves them in place.
  fetched_.insert(name);
  struct Under {
    explicit Under(int id) : id(id) {}
    Under(const Under&) = delete;
    ~Under() { dropFetch(id); }
    const int id;
  };
  // Copies of the returned function share one Under, so the fetch is dropped once, when the last
  // copy goes.
  return [under = std::make_shared<Under>(startFetch(name.c_str()))]() -> std::optional<bool> {
    const int state = pollFetch(under->id);
    // The page answers 0 while the fetch is under way, a positive number on success and a negative
    // one on failure.
    if (state == 0) return std::nullopt;
    return state > 0;
  };
}

std::shared_ptr<const Movie> Device::readMovie(const std::string& name) {
  // What was fetched is kept by the browser's cache, so its copy in memory goes once it is read.
  const auto cleanUp = [&] {
    std::error_code ignored;
    // erase makes this happen once per fetch. Showing the movie again takes a new fetchMovie.
    if (fetched_.erase(name)) std::filesystem::remove(appFolder / (name + ".movie"), ignored);
  };
  try {
    auto movie = Machine::readMovie(name);
    cleanUp();
    return movie;
  } catch (...) {
    cleanUp();
    // Passed on so that Stage::readMovie can log it and return null.
    throw;
  }
}

void Device::keepAwake(bool awake) { keepScreenOn(awake); }

void Device::log(const std::string& line) { consoleLine(line.c_str()); }

void Device::browse(const std::string& address) { openTab(address.c_str()); }

} // namespace doors
