#pragma once

#include "app.h"
#include "camera.h"

#include <nlohmann/json_fwd.hpp>

namespace doors {

/// The command language of `drive`, over the real app on a virtual clock.
class Driver {
public:
  Driver(App& app, HeadlessMachine& machine) : app_(app), machine_(machine) {}

  /// Carries out one line and returns its answer; empty for a blank line or a comment.
  std::string answer(const std::string& line);
  /// The same, but a command that fails throws, and only `look` returns anything.
  nlohmann::ordered_json run(const std::string& line);
  bool failed() const { return failed_; }

  void tap(Point at);
  /// `path` is the end of exactly one target's path.
  void tap(std::string_view path);
  void wait(int frames);
  /// The state, with the events since the last `look`; it leaves them to be seen again.
  nlohmann::ordered_json state() const;

private:
  void expect(const std::string& field, const std::string& value) const;

  App& app_;
  HeadlessMachine& machine_;
  std::optional<Camera> camera_;
  bool failed_ = false;
};

} // namespace doors
