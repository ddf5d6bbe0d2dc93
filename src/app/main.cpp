/*
 * Reads the options, builds the window, the device and the app in that order and runs the stage;
 * an exception prints its message and gives status 1.
 */
#include "app.h"
#include "device.h"
#include "window.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
  using namespace doors;
  Options options;
  CLI::App commandLine("Ten point-and-click escape games.", "tendoors");
  addOptions(commandLine, options);
  // Returns from `main` here after `--help`, `--version` or a bad option, before a window opens.
  CLI11_PARSE(commandLine, argc, argv);

  Window window("Ten Doors", programFolder());
  Device device(programFolder(), options.saves);
  App app(device, options);
  window.run(app.stage);
} catch (const std::exception& error) {
  std::cerr << "tendoors: " << error.what() << '\n';
  return 1;
}
