#pragma once

#include "services.h"
#include "stage.h"

namespace doors {

/// A push service that stays on the device: a text file dropped into the folder "inbox" beside the
/// saves is taken out and shown as an alert, one at a time in the order of the files' names.
class PushInbox : public PushService {
public:
  /// Takes a file out of the inbox; false if it is still there, or was never there.
  using Removal = std::function<bool(const std::filesystem::path& file)>;

  explicit PushInbox(Stage& stage, Removal remove = removeFile)
      : stage_(stage), folder_(stage.machine().saves / "inbox"), remove_(std::move(remove)) {}

  bool supported() const override { return stage_.machine().sharesFolders(); }
  /// Whether there is an inbox, or one can be made.
  bool notificationsAvailable() const override;
  void initialise(std::string_view appId, std::string_view sender, bool showAlerts) override;
  void on(Event event, Handler handler) override { handlers_[event] = std::move(handler); }

  /// Of the movie "Alert", which is blank on its first frame.
  static Needs needs() { return {.frames = 2, .buttons = {"ok"}, .texts = {"txt"}}; }

private:
  static bool removeFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::remove(file, error);
  }
  std::optional<std::string> takeNext();
  void show(const std::string& text);
  void raise(Event event, const std::string& text = {});

  Stage& stage_;
  std::filesystem::path folder_;
  Removal remove_;
  Clip* alert_ = nullptr; ///< Once there, it stays on the stage.
  std::map<Event, Handler> handlers_;
};

} // namespace doors
