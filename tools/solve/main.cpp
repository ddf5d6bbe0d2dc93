/*
 * Reads a game's name and the trial's settings, loads the built movie from the program's folder,
 * has solve() play it, and reports the verdict. The exit status lets a build or script tell a
 * clean run from a faulty one.
 */
#include "app.h"
#include "solve.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
  using namespace doors;
  std::string name;
  Trial trial;
  CLI::App commandLine("Checks that a game has no dead end. Faults go to standard error, and a "
                       "script that replays a dead end to standard output.",
                       "solve");
  // The transform also puts the name into its listed spelling, whatever case was typed, so
  // findGame() gets a name from gameNames().
  commandLine.add_option("game", name, "The game's name")
      ->required()
      ->transform(CLI::IsMember(gameNames(), CLI::ignore_case));
  commandLine.add_option("--plays", trial.plays, "How many random plays")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  commandLine.add_option("--seed", trial.seed, "Which random plays")->capture_default_str();
  CLI11_PARSE(commandLine, argc, argv);

  const Game& game = *findGame(name);
  const auto file = programFolder() / (game.movie() + ".movie");
  if (!exists(file)) throw std::runtime_error("build the target " + name + " first");
  const Verdict verdict = solve(game, std::make_shared<Movie>(Movie::read(file)), trial);

  // Kept apart from the faults, so that standard output can go straight into a script file.
  std::cout << verdict.replay << std::flush;
  for (const std::string& fault : verdict.faults) std::cerr << fault << '\n';
  std::cerr << name << ": " << verdict.plays << " plays, " << verdict.faults.size() << " faults\n";
  return verdict.faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  // An error shares status 1 with faults; the "solve: " in front tells them apart.
  std::cerr << "solve: " << error.what() << '\n';
  return 1;
}
