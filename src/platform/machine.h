#pragma once

#include "movie.h"
#include "probe.h"
#include "save_store.h"

namespace doors {

/// An absolute http or https address, with nothing in it that an address cannot hold.
bool isWebLink(std::string_view text);

/// All that the app asks of the device it runs on.
class Machine {
public:
  /// With no folder for `saves`, games are kept only as long as the machine lives.
  Machine(std::filesystem::path appFolder, std::filesystem::path saves)
      : appFolder(std::move(appFolder)), saves(std::move(saves)) {}
  Machine(const Machine&) = delete;
  virtual ~Machine() = default;

  /// Brings the movie to where `readMovie` finds it, if it is not there yet. Nothing here waits:
  /// the device fetches it while frames go on.
  virtual Fetch fetchMovie(const std::string& /*name*/) {
    return [] { return true; };
  }
  /// Throws if the movie is missing or damaged.
  virtual std::shared_ptr<const Movie> readMovie(const std::string& name);
  std::shared_ptr<SaveStore> openStore(const std::string& name);

  /// One-shots overlap; the one looping channel plays its latest sound.
  virtual void playSound(const Sound& sound) = 0;
  virtual void loopSound(const Sound& sound) = 0;
  virtual void stopLoop() = 0;
  virtual void stopAllSound() = 0;

  /// Opens a web link in a new browser window, and anything else not at all.
  void openLink(const std::string& address);

  virtual Probe probe(const std::string& address) = 0;
  /// A "banner" or an "interstitial" has been put before the player.
  virtual void noteAd(const std::string& /*kind*/) {}

  virtual void keepAwake(bool awake) = 0;
  /// Whether others can drop files into the folder of saves, as on a desktop.
  virtual bool sharesFolders() const { return !saves.empty(); }
  /// Writes a diagnostic line, which the player never sees.
  virtual void log(const std::string& line) = 0;

  const std::filesystem::path appFolder, saves;

private:
  virtual void browse(const std::string& address) = 0;

  std::map<std::string, std::shared_ptr<SaveStore>> unsavedStores_;
};

/// The machine's one looping channel.
struct Channel {
  void loop(const Sound& sound) const { machine.loopSound(sound); }
  void stop() const { machine.stopLoop(); }

  Machine& machine;
};

/// A machine without screen, speaker, browser or network, which writes down what it is asked.
class HeadlessMachine : public Machine {
public:
  using Machine::Machine;

  void playSound(const Sound& sound) override { events.push_back("sound " + sound.name); }
  void loopSound(const Sound& sound) override {
    playSound(sound);
    looping = true;
  }
  void stopLoop() override {
    if (looping) events.emplace_back("silence");
    looping = false;
  }
  void stopAllSound() override {
    events.emplace_back("silence");
    looping = false;
  }
  Probe probe(const std::string& /*address*/) override {
    return [this] { return online; };
  }
  void noteAd(const std::string& kind) override { events.push_back(kind); }
  void keepAwake(bool on) override { awake = on; }
  void log(const std::string& line) override { diagnostics.push_back(line); }

  std::vector<std::string> events, diagnostics;
  bool looping = false, awake = false, online = false;

private:
  void browse(const std::string& address) override { events.push_back("link " + address); }
};

/// The folder that holds the running program, with its movies and fonts.
std::filesystem::path programFolder();
/// The user's data folder for this app.
std::filesystem::path defaultSaves();

} // namespace doors
