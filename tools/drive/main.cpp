/*
 * Feeds standard input to a Driver line by line, prints its answers to standard output and
 * diagnostics to standard error, and returns 1 if any command failed.
 */
#include "driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
  using namespace doors;
  Options options;
  CLI::App commandLine("Plays Ten Doors without a window, by commands read from standard input.",
                       "drive");
  addOptions(commandLine, options);
  CLI11_PARSE(commandLine, argc, argv);

  HeadlessMachine machine(programFolder(), options.saves);
  App app(machine, options);
  Driver driver(app, machine);
  const auto showDiagnostics = [&] {
    for (const std::string& line : std::exchange(machine.diagnostics, {}))
      std::cerr << line << '\n';
  };

  showDiagnostics();
  // Diagnostics follow each answer. The endl flushes, so a program that waits for the answer gets
  // it at once.
  for (std::string line; std::getline(std::cin, line); showDiagnostics())
    if (const std::string answer = driver.answer(line); !answer.empty())
      std::cout << answer << std::endl;
  return driver.failed() ? 1 : 0;
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
