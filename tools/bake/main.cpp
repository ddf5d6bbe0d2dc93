/*
 * Reads the command line, lists the symbols if asked, then bakes one scene and writes the movie
 * and, if wanted, a dependency rule for the build. The catalogue must be filled from both of its
 * sources before it is listed or baked with. Exceptions are printed to the error stream and end
 * the program with 1; a failed bake leaves the movie and the rule unwritten.
 */
#include "app.h"
#include "bake.h"
#include "shell.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace doors;

static void listSymbols(const Catalogue& catalogue) {
  for (const auto& [symbol, entry] : catalogue.entries()) {
    const Needs& needs = entry.needs;
    std::cout << symbol << "  frames: " << needs.frames;
    for (const auto& [kind, names] : {std::pair{"buttons", &needs.buttons},
                                      {"clips", &needs.clips},
                                      {"texts", &needs.texts},
                                      {"labels", &needs.labels}}) {
      if (!names->empty()) std::cout << "  " << kind << ':';
      for (const std::string& name : *names) std::cout << ' ' << name;
    }
    std::cout << '\n';
  }
}

int main(int argc, char** argv) try {
  std::filesystem::path scene, movie, depfile;
  std::filesystem::path cache = programFolder() / "../baked";
  bool symbols = false;
  CLI::App commandLine("Bakes a scene, with all that it includes, into a movie.", "bake");
  auto* const output = commandLine.add_option("--output", movie, "The movie to write");
  // A scene alone is refused, since there would be nowhere to write the movie.
  commandLine.add_option("scene", scene, "An SVG file")->needs(output);
  commandLine.add_option("--cache", cache, "Where rendered pictures and sounds are kept");
  commandLine.add_option("--depfile", depfile, "Where to list the files read, for the build");
  commandLine.add_flag("--symbols", symbols, "List every symbol with what it needs of its art");
  commandLine.require_option();
  CLI11_PARSE(commandLine, argc, argv);

  Catalogue catalogue = gameCatalogue();
  addShell(catalogue);
  if (symbols) listSymbols(catalogue);
  // Listing symbols needs no scene, so an empty one ends here in success.
  if (scene.empty()) return 0;

  const bake::Baked baked = bake::bakeMovie(scene, catalogue, cache);
  baked.movie.write(movie);
  if (depfile.empty()) return 0;
  std::ofstream rule(depfile);
  // In a make rule a bare space parts two names, so it gets a backslash in front.
  const auto word = [](const std::filesystem::path& file) {
    return CLI::detail::find_and_replace(file.string(), " ", "\\ ");
  };
  rule << word(movie) << ':';
  for (const auto& file : baked.sources) rule << ' ' << word(file);
  rule << '\n';
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
