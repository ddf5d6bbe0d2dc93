// Art without pictures, made in code: enough for behaviours to run and for taps to land.
#pragma once

#include "catalogue.h"

namespace doors::sketch {

/// A button. With no box given, `spreadOut` finds it a free place.
Art button(std::string name, Box box = {});
Art field(std::string name);
Art clip(std::string name, int length, std::vector<Art> children = {});
Art symbol(std::string symbol, int length, std::vector<Art> children = {});

Art named(std::string name, Art art);
Art on(int frame, Art art);
Art on(int first, int last, Art art);
Art holding(Art art, std::vector<Art> more);

/// The least art that meets a symbol's needs: every child on every frame, and after the frames
/// that it needs, one more for each of its labels.
Art standIn(const Catalogue& catalogue, const std::string& symbol);

/// Gives each button that has no box a cell of its own on the stage.
Art spreadOut(Art art);

} // namespace doors::sketch
