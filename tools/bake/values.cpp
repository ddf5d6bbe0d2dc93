/*
 * Turns attribute text into numbers, frame spans, matrices, tween keys, colours and flags. The
 * readers for lists cut the text with split, numbers go through readNumbers, and words from a
 * fixed set go through choose. What does not fit ends in reject, whose exception quotes the
 * offending text and says what was expected. Apart from constant lookup tables nothing is kept
 * between calls, so the readers can run in any order.
 */
#include "values.h"

#include "source.h"

#include <sstream>

namespace doors::bake {
namespace {

[[noreturn]] void reject(const std::string& text, const std::string& expected) {
  throw std::invalid_argument('\'' + text + "' is not " + expected);
}

// Returns a copy, because callers such as readLooks pass a temporary map that is gone after the
// call. The error lists the choices in the map's sorted order.
template <class T> T choose(const std::string& word, const std::map<std::string, T>& choices) {
  if (const auto found = choices.find(word); found != choices.end()) return found->second;
  std::string names = "one of:";
  for (const auto& choice : choices) names += ' ' + choice.first;
  reject(word, names);
}

Matrix transformStep(const std::string& name, const std::vector<float>& v) {
  // A lambda, so that v[0] is read only in the skew branches, after n has been checked.
  const auto slope = [&] { return std::tan(v[0] * Matrix::radiansPerDegree); };
  const std::size_t n = v.size();
  if (name == "translate" && (n == 1 || n == 2))
    return Matrix::translation(v[0], n == 2 ? v[1] : 0);
  // With one number v.back() is v[0], so scale(2) scales both axes by 2.
  if (name == "scale" && (n == 1 || n == 2)) return Matrix::scaling(v[0], v.back());
  if (name == "rotate" && n == 1) return Matrix::rotation(v[0]);
  if (name == "rotate" && n == 3) return Matrix::rotation(v[0]).about({v[1], v[2]});
  if (name == "skewX" && n == 1) return {1, 0, slope(), 1, 0, 0};
  if (name == "skewY" && n == 1) return {1, slope(), 0, 1, 0, 0};
  if (name == "matrix" && n == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  reject(name, "a transform of " + std::to_string(n) + " numbers");
}

} // namespace

std::vector<float> readNumbers(const std::string& text, std::size_t count) {
  std::string spaced = text;
  std::ranges::replace(spaced, ',', ' ');
  std::istringstream words(spaced);
  std::vector<float> numbers;
  // The loop ends at the first word that is no number. If that happens before the end of the text,
  // as in "1 x 2", eof is not set and the text is rejected.
  for (float number = 0; words >> number;) numbers.push_back(number);
  if (!words.eof() || (count > 0 && numbers.size() != count))
    reject(text, count == 1 ? "a number" : "the right list of numbers");
  return numbers;
}

float readNumber(const std::string& text) { return readNumbers(text, 1)[0]; }

int readFrame(const std::string& text) {
  const float number = readNumber(text);
  // The upper limit also keeps the number where a float holds whole numbers exactly, so the cast
  // to int loses nothing. "12.5" fails the floor test.
  if (number < 1 || number > 100'000 || number != std::floor(number))
    reject(text, "a frame number");
  return int(number);
}

std::vector<Art::Span> readFrames(const std::string& text) {
  std::vector<Art::Span> spans;
  for (const std::string& piece : split(text, ", ")) {
    const auto dash = piece.find('-');
    Art::Span span{readFrame(piece.substr(0, dash))};
    // "7" becomes 7 to 7 and "2-15" becomes 2 to 15. For "3-" neither branch runs and last keeps
    // the default of Art::Span, which must not be below first.
    if (dash == std::string::npos) span.last = span.first;
    else if (dash + 1 < piece.size()) span.last = readFrame(piece.substr(dash + 1));
    if (span.last < span.first) reject(piece, "a span of frames");
    spans.push_back(span);
  }
  if (spans.empty()) reject(text, "a list of frames");
  return spans;
}

Matrix readTransform(const std::string& text) {
  Matrix matrix;
  for (const std::string& step : split(text, ")")) {
    // Cutting "translate(5) rotate(90)" at each ")" leaves "translate(5" and "rotate(90", which
    // "(" then parts into name and numbers. The bool serves as an offset of 0 or 1 to skip a comma
    // between steps.
    const auto pieces = split(step.substr(step.starts_with(',')), "(");
    if (pieces.size() != 2) reject(text, "a transform");
    matrix = matrix * transformStep(pieces[0], readNumbers(pieces[1]));
  }
  return matrix;
}

std::vector<Tween::Key> readKeys(const std::string& text) {
  using Ease = Tween::Ease;
  static const std::map<std::string, Ease> eases{
      {"ease-in", Ease::in}, {"ease-out", Ease::out}, {"ease", Ease::inOut}, {"jump", Ease::jump}};
  static const std::map<std::string, std::vector<float Pose::*>> properties{
      {"x", {&Pose::x}},
      {"y", {&Pose::y}},
      {"rotate", {&Pose::rotation}},
      {"scale", {&Pose::scaleX, &Pose::scaleY}},
      {"scale-x", {&Pose::scaleX}},
      {"scale-y", {&Pose::scaleY}},
      {"alpha", {&Pose::alpha}}};

  std::vector<Tween::Key> keys;
  for (const std::string& piece : split(text, ";")) {
    const auto words = split(piece, ": ");
    if (words.empty()) reject(piece, "a key");
    // A key starts from the pose of the key before it, so "1: x 5; 10: y 3" has x 5 at frame 10
    // too. The ease is not carried over.
    Tween::Key key{readFrame(words[0]), keys.empty() ? Pose{} : keys.back().pose};
    if (!keys.empty() && key.frame <= keys.back().frame) reject(piece, "after the key before it");
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (eases.contains(words[i])) {
        key.ease = eases.at(words[i]);
        continue;
      }
      const auto parts = choose(words[i], properties);
      // Steps on to the property's value, and catches a property that is the last word before
      // words[i] would run past the end.
      if (++i == words.size()) reject(piece, "a key with a value for each property");
      for (const auto part : parts) key.pose.*part = readNumber(words[i]);
    }
    keys.push_back(key);
  }
  if (keys.empty()) reject(text, "a list of keys");
  return keys;
}

std::uint32_t readColour(const std::string& text) {
  // The length is tested first, so text[0] and begin() + 1 exist when they are used.
  if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
      !std::all_of(text.begin() + 1, text.end(), ::isxdigit))
    reject(text, "a colour such as #fe8 or #ffee88");
  std::string digits;
  // Short colours have each digit doubled: "#fe8" gives "ffee88" and so 0xffffee88.
  for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
  return 0xff000000 | std::uint32_t(std::stoul(digits, nullptr, 16));
}

unsigned readLooks(const std::string& text) {
  unsigned looks = 0;
  for (const std::string& word : split(text, ", "))
    looks |=
        choose<Look>(word, {{"rest", restLook}, {"hover", hoverLook}, {"pressed", pressedLook}});
  return looks;
}

TextField::Anchor readAnchor(const std::string& text) {
  using enum TextField::Anchor;
  return choose<TextField::Anchor>(text, {{"start", start}, {"middle", middle}, {"end", end}});
}

} // namespace doors::bake
