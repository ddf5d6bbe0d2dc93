#include "push_inbox.h"

#include <fstream>
#include <set>
#include <sstream>

namespace doors {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t largestFile = 2048, longestShown = 200;

/// The file's words on one line; empty if it is too large or is not text.
std::string readAlert(const fs::path& file) {
  std::string bytes(largestFile + 1, '\0');
  bytes.resize(
      std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)).gcount());
  const auto binary = [](unsigned char c) { return std::iscntrl(c) && !std::isspace(c); };
  if (bytes.size() > largestFile || std::ranges::any_of(bytes, binary)) return {};

  std::istringstream words(bytes);
  std::string line;
  for (std::string word; words >> word;) line += (line.empty() ? "" : " ") + word;
  return line;
}

std::string shortened(const std::string& text) {
  if (text.size() <= longestShown) return text;
  std::size_t end = longestShown;
  while (end > 0 && (text[end] & 0xc0) == 0x80) --end; // Not within a UTF-8 character.
  return text.substr(0, end) + "…";
}

/// Not links or pipes, nor files that are hidden or still empty because they are being written.
std::set<fs::path> deliveredFiles(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
    if (fs::is_regular_file(entry->symlink_status(error)) && entry->file_size(error) > 0 &&
        !entry->path().filename().string().starts_with('.'))
      files.insert(entry->path());
  return files;
}

} // namespace

bool PushInbox::notificationsAvailable() const {
  std::error_code error;
  fs::create_directories(folder_, error);
  return fs::is_directory(folder_, error);
}

void PushInbox::initialise(std::string_view /*appId*/, std::string_view /*sender*/,
                           bool showAlerts) {
  raise(Event::tokenRegistered);
  stage_.top().every(1s, [=, this] {
    if (alert_ && alert_->frame() > 1) return;
    const auto text = takeNext();
    if (!text) return;
    raise(Event::arrived, *text);
    if (showAlerts) show(*text);
  });
}

std::optional<std::string> PushInbox::takeNext() {
  for (const fs::path& file : deliveredFiles(folder_)) {
    std::string text = readAlert(file);
    // A file that cannot be taken out would be shown over and over.
    if (!remove_(file)) continue;
    if (!text.empty()) return text;
    stage_.machine().log("Dropped a file from the inbox: it is not a short text");
  }
  return {};
}

void PushInbox::show(const std::string& text) {
  if (!alert_) {
    const auto movie = stage_.readMovie("Alert");
    if (!movie) return;
    alert_ = &stage_.top().attach(movie);
  }
  alert_->gotoAndStop(2);
  (*alert_)["txt"].text = shortened(text);
  alert_->onClick("ok", [this, text] {
    alert_->gotoAndStop(1);
    raise(Event::alertDismissed, text);
  });
}

void PushInbox::raise(Event event, const std::string& text) {
  stage_.top().after({}, [=, this] {
    if (const Handler handler = handlers_[event]) handler(text);
  });
}

} // namespace doors
