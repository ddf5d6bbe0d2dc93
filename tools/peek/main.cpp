// Shows artists any place of a game in any state, without playing there.
#include "app.h"
#include "camera.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace doors;

// Only unsigned digits become an int, so "-3" stays text. The test for empty text is needed
// because all_of is true of an empty range.
static Value toValue(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  if (!text.empty() && std::ranges::all_of(text, ::isdigit)) return std::stoi(text);
  return text;
}

// A label wins over a frame number: "12" means frame 12 only if no label is called "12".
static void show(Clip& clip, const std::string& label) {
  if (clip.hasLabel(label)) clip.gotoAndStop(label);
  else if (const Value frame = toValue(label); std::holds_alternative<int>(frame))
    clip.gotoAndStop(std::get<int>(frame));
  else throw std::runtime_error("there is no place called " + label);
}

int main(int argc, char** argv) try {
  Options options;
  std::filesystem::path folder;
  std::vector<std::string> words;
  int frames = 30;
  CLI::App commandLine("Writes a PNG for each place of a game.", "peek");
  commandLine.add_option("game", options.game, "The game's name")->required();
  commandLine.add_option("folder", folder, "Where the pictures go")->required();
  commandLine
      .add_option("places", words, "ROOM, ROOM+CLOSEUP, or KEY=VALUE for the places after it")
      ->required();
  commandLine.add_option("--wait", frames, "Frames that pass before each picture");
  CLI11_PARSE(commandLine, argc, argv);

  HeadlessMachine machine(programFolder(), {});
  App app(machine, options);
  GameRoot* const root = app.game();
  if (!root) throw std::runtime_error("there is no baked game called " + options.game);
  std::filesystem::create_directories(folder);
  Camera camera(app.stage);
  // The game has to be in its "run" frame before the words below change the store or pick a place.
  root->clip.gotoAndStop("run");

  std::string changes; // Tells apart the pictures of one place in several states.
  // Words take effect from left to right. A setting holds for the places after it, and the file
  // name carries the latest key: "a=1 hall" writes hall-a.png.
  for (const std::string& word : words) {
    if (const auto equals = word.find('='); equals != std::string::npos) {
      root->s.set(word.substr(0, equals), toValue(word.substr(equals + 1)));
      changes = '-' + word.substr(0, equals);
      continue;
    }
    const auto plus = word.find('+');
    if (!root->s.has(keys::po)) root->clip.gotoAndStop("run"); // The end screen cleared the store.
    // Passing through "menuz" means that each place is entered from the same frame, whichever was
    // shown before.
    root->clip.gotoAndStop("menuz");
    // Without a plus, substr(0, npos) is the whole word. The room comes first, then the closeup in
    // zooms().
    show(root->clip, word.substr(0, plus));
    if (plus != std::string::npos) show(root->zooms(), word.substr(plus + 1));
    // Lets the scene run on before the picture; with --wait 0 it is taken as entered.
    for (int i = 0; i < frames; ++i) app.stage.advance();
    const auto file = folder / (word + changes + ".png");
    camera.save(file);
    std::cout << file.string() << '\n';
  }
} catch (const std::exception& error) {
  std::cerr << "peek: " << error.what() << '\n';
  return 1;
}
