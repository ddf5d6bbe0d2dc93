/*
 * Gives platform tests a stage with a log: clips, scripts and input handlers append to one list of
 * notes, and noticed() hands that list over and empties it. A test shows a drawing, advances
 * frames or taps, then compares the notes as one string, so the order of events is checked along
 * with their presence.
 */
#pragma once

#include "playground.h"

namespace doors {

/// A bare stage, on which the symbol "Noted" writes down each frame that its clip enters.
struct Bench : testing::Test {
  struct Noted : Script {
    Noted(Clip& owner, Bench* bench) : Script(owner), bench(*bench) {}

    void enterFrame(int frame) override {
      const std::string arrival = clip.name() + ':' + std::to_string(frame);
      // The note comes before the script, so whatever the script notes itself follows the frame
      // that triggered it.
      bench.notes.push_back(arrival);
      if (bench.scripts.contains(arrival)) bench.scripts.at(arrival)(clip);
    }
    void loadProgress(Progress /*progress*/) override { bench.notes.emplace_back("progress"); }
    void loadComplete() override { bench.notes.emplace_back("complete"); }

    Bench& bench;
  };

  Bench() { catalogue.add<Noted>("Noted", {}, this); }

  static Art noted(std::string name, int length, std::vector<Art> children = {}) {
    return sketch::named(std::move(name), sketch::symbol("Noted", length, std::move(children)));
  }
  Clip& show(Art root) { return stage.top().attach(std::make_shared<Movie>(Movie{root})); }
  Clip::Action note(const std::string& text) {
    return [this, text] { notes.push_back(text); };
  }
  /// The notes since the last call, joined by blanks.
  std::string noticed() {
    std::string all;
    // The exchange leaves the list empty, so a second call right after this one returns an empty
    // string.
    for (const std::string& text : std::exchange(notes, {})) all += all.empty() ? text : ' ' + text;
    return all;
  }
  void wait(int frames) {
    while (frames-- > 0) stage.advance();
  }
  void tap(Point at) {
    stage.press(at);
    stage.release(at);
  }

  static constexpr Box left{0, 0, 100, 100}, right{200, 0, 100, 100};

  // Members are built in this order and destroyed in reverse: the machine needs the folder's path,
  // the stage needs machine and catalogue, and the notes outlast the stage whose clips write to
  // them.
  std::vector<std::string> notes;
  std::map<std::string, std::function<void(Clip&)>> scripts; ///< By "name:frame".
  TemporaryFolder folder;
  TestMachine machine{folder.path, {}};
  Catalogue catalogue;
  Stage stage{machine, catalogue};
};

} // namespace doors
