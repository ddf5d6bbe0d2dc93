// The values of attributes. Each reader throws std::invalid_argument at a malformed one.
#pragma once

#include "art.h"

namespace doors::bake {

/// Exactly `count` numbers, or any number of them if `count` is 0.
std::vector<float> readNumbers(const std::string& text, std::size_t count = 0);
float readNumber(const std::string& text);
int readFrame(const std::string& text);
/// "2", "2-15", "3-" or a list of these.
std::vector<Art::Span> readFrames(const std::string& text);
Matrix readTransform(const std::string& text);
/// "1: x 0; 20: x 40 rotate 90 ease-out".
std::vector<Tween::Key> readKeys(const std::string& text);
/// "#rgb" or "#rrggbb", as opaque ARGB.
std::uint32_t readColour(const std::string& text);
unsigned readLooks(const std::string& text);
TextField::Anchor readAnchor(const std::string& text);

} // namespace doors::bake
