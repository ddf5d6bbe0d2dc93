/*
 * Carries out one text command per line on the app's stage and reports in JSON. Driver::answer
 * wraps Driver::run: it turns an exception into an error reply and remembers that something
 * failed, while a direct caller of run gets the exception itself. Both look and expect work on the
 * snapshot that state builds, but only look clears the recorded events afterwards. The driver
 * advances frames in tap and wait alone; press, move and release leave that to a later command.
 */
#include "driver.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace doors {
namespace {

using Json = nlohmann::ordered_json;

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// A line's first word and the rest, without its comment.
std::pair<std::string, std::string> split(const std::string& line) {
  const std::string text = trimmed(line.substr(0, line.find('#')));
  // The min turns npos into the size, so a line of one word gives an empty rest instead of an
  // exception from substr.
  const auto blank = std::min(text.find_first_of(" \t"), text.size());
  return {text.substr(0, blank), trimmed(text.substr(blank))};
}

/// What `expect` compares: all after its field and one blank, blanks included, up to a comment.
std::string expectedValue(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  if (text.ends_with('\r')) text.pop_back();
  std::istringstream words(text);
  std::string command, field;
  words >> command >> field;
  // If the line ends right after the field, tellg fails and returns -1, which is clamped here; the
  // failed stream then yields an empty value. In "expect label  a" the field ends at 12, and the
  // value from 13 on is " a".
  const auto end = std::size_t(std::max(std::streamoff(0), std::streamoff(words.tellg())));
  return words && end < text.size() ? text.substr(end + 1) : std::string();
}

/// True if the text is exactly these values.
bool reads(const std::string& text, auto&... values) {
  std::istringstream words(text);
  // The second half demands that nothing but blanks is left, so "3 4 5" does not read as two
  // numbers.
  return (words >> ... >> values) && (words >> std::ws).eof();
}

// A frame without a label gives null, which expect sees as the text "null".
Json labelOf(const Clip& clip) { return clip.label().empty() ? Json() : Json(clip.label()); }

Json toJson(const Value& value) {
  if (const bool* truth = std::get_if<bool>(&value)) return *truth;
  if (const int* number = std::get_if<int>(&value)) return *number;
  return toText(value);
}

} // namespace

std::string Driver::answer(const std::string& line) {
  if (split(line).first.empty()) return {};
  Json reply{{"ok", true}};
  try {
    // Only look returns an object; update would throw on the null of the others.
    if (const Json seen = run(line); !seen.is_null()) reply.update(seen);
  } catch (const std::exception& error) {
    // Never reset, so one failed command marks the whole session.
    failed_ = true;
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Invalid UTF-8 is replaced because dump would otherwise throw, and this line is outside the try
  // block.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::run(const std::string& line) {
  const auto [command, rest] = split(line);
  const auto require = [&, &command = command](bool wellFormed, const char* form) {
    if (!wellFormed) throw std::runtime_error("usage: " + command + form);
  };
  Point at;
  const bool isPoint = reads(rest, at.x, at.y);

  if (command == "press" || command == "move" || command == "release") {
    require(isPoint, " X Y");
    const auto gesture = command == "press"  ? &Stage::press
                         : command == "move" ? &Stage::move
                                             : &Stage::release;
    (app_.stage.*gesture)(at);
  } else if (command == "tap") {
    std::string path;
    // The point is tried first: "10 20" is a position, while a single word, even "10", is a path.
    require(isPoint || reads(rest, path), " X Y, or tap PATH");
    isPoint ? tap(at) : tap(path);
  } else if (command == "wait") {
    int frames = 0;
    require(reads(rest, frames) && frames >= 0, " FRAMES");
    wait(frames);
  } else if (command == "expect") {
    require(!rest.empty(), " FIELD VALUE");
    // The value is taken from the whole line, since rest has already lost the blanks at its ends.
    expect(split(rest).first, expectedValue(line));
  } else if (command == "shot") {
    require(!rest.empty(), " FILE");
    // The camera is made at the first shot and kept for later ones.
    if (!camera_) camera_.emplace(app_.stage);
    camera_->save(rest);
  } else if (command == "look") {
    require(rest.empty(), "");
    Json seen = state();
    // Must follow state(), which copies the events into the reply.
    machine_.events.clear();
    return seen;
  } else if (!command.empty()) {
    throw std::runtime_error("unknown command '" + command +
                             "'; there are press, move, release, tap, wait, expect, shot and look");
  }
  return {};
}

void Driver::tap(Point at) {
  app_.stage.press(at);
  app_.stage.release(at);
  app_.stage.advance();
}

void Driver::tap(std::string_view path) {
  std::vector<Point> points;
  std::string matches;
  for (const Stage::Target& target : app_.stage.targets()) {
    const std::string whole = target.button->path();
    // The added slashes make the match start at a path segment: "b" finds "a/b" but not "ab".
    if (!('/' + whole).ends_with('/' + std::string(path))) continue;
    points.push_back(target.at);
    matches += ' ' + whole;
  }
  if (points.empty()) throw std::runtime_error("no tap can reach " + std::string(path));
  if (points.size() > 1) throw std::runtime_error(std::string(path) + " could be any of" + matches);
  tap(points.front());
}

void Driver::wait(int frames) {
  while (frames-- > 0) app_.stage.advance();
}

// The value is compared as it stands, blanks at either end included. "store.po" is a field too.
void Driver::expect(const std::string& field, const std::string& value) const {
  const Json seen = state();
  Json found;
  if (field.starts_with("store.")) {
    // A key that the store lacks leaves found null, so it can be expected as "null"; an unknown
    // field throws instead.
    if (seen["store"].contains(field.substr(6))) found = seen["store"][field.substr(6)];
  } else if (seen.contains(field)) {
    found = seen[field];
  } else {
    throw std::runtime_error("look has no field '" + field + "'");
  }
  // Strings are compared without JSON quotes, and other values as JSON writes them, such as 12 or
  // true.
  const std::string text = found.is_string() ? found.get<std::string>() : found.dump();
  if (text != value) throw std::runtime_error(field + " reads '" + text + "', not '" + value + "'");
}

Json Driver::state() const {
  Json seen{{"launcher", labelOf(app_.launcher())}};
  // Each field exists even without a game, so expect can tell an empty field from a misspelt one.
  // This also fixes their order in the reply.
  for (const char* field : {"game", "frame", "label", "zoom", "info", "speech", "store"})
    seen[field] = nullptr;

  if (const GameRoot* const root = app_.game()) {
    seen["game"] = root->game.name;
    seen["frame"] = root->clip.frame();
    seen["label"] = labelOf(root->clip);
    seen["zoom"] = labelOf(root->zooms());
    seen["info"] = root->info;
    // On frame 1 of the talky clip speech stays null, whatever talkText holds.
    if (root->talky().frame() > 1) seen["speech"] = root->talkText;
    seen["store"] = Json::object();
    for (const auto& [key, value] : root->s.values()) seen["store"][key] = toJson(value);
  }

  seen["targets"] = Json::array();
  for (const auto& [button, area, at] : app_.stage.targets())
    seen["targets"].push_back({{"path", button->path()},
                               {"x", int(at.x)},
                               {"y", int(at.y)},
                               {"w", std::lround(area.w)},
                               {"h", std::lround(area.h)}});
  seen["events"] = machine_.events;
  return seen;
}

} // namespace doors
