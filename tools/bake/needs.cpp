/*
 * Checks whether a piece of art holds the named parts that a behaviour asks for. Paths are
 * followed through the art tree to all parts that match, and a need is met if at least one of them
 * fits. Frames are checked first, then buttons, texts, clips and labels; the first failure comes
 * back as words for an error message.
 */
#include "needs.h"

#include "source.h"

namespace doors::bake {
namespace {

using Found = std::vector<const Art*>;

/// Looks a name up as a clip does, but on all frames at once.
void lookUp(const Art& art, const std::string& name, bool deep, Found& found) {
  for (const Art& child : art.children) {
    if (child.name == name) found.push_back(&child);
    if (deep || !child.ownsNames()) lookUp(child, name, deep, found);
  }
}

Found follow(const std::string& path, const Art& clip, const Art& movie) {
  bool anywhere = path.starts_with('/');
  Found found{anywhere ? &movie : &clip};
  // In '/door/knob', door is sought at any depth of the movie and knob only among the names within
  // each door. An empty path gives the clip itself.
  for (const std::string& name : split(path, "/")) {
    Found next;
    for (const Art* art : found) lookUp(*art, name, anywhere, next);
    found = std::move(next);
    anywhere = false;
  }
  return found;
}

} // namespace

std::string firstUnmetNeed(const Needs& needs, const Art& clip, const Art& movie) {
  const auto lacks = [&](const std::string& path, const auto& fits) {
    return std::ranges::none_of(follow(path, clip, movie), [&](auto* art) { return fits(*art); });
  };

  if (clip.length < needs.frames) return "at least " + std::to_string(needs.frames) + " frames";
  for (const std::string& path : needs.buttons)
    if (lacks(path, [](const Art& art) { return art.button; })) return "a button " + path;
  for (const std::string& path : needs.texts)
    if (lacks(path, [](const Art& art) { return bool(art.field); })) return "a text field " + path;
  for (const std::string& need : needs.clips) {
    const auto pieces = split(need, ":");
    const int frames = pieces.size() > 1 ? std::stoi(pieces[1]) : 1;
    if (lacks(pieces[0], [=](const Art& art) { return art.length >= frames; }))
      return "a clip " + pieces[0] + (frames > 1 ? " of " + pieces[1] + " frames" : "");
  }
  for (const std::string& need : needs.labels) {
    const auto colon = need.find(':');
    // 'exit:open' looks for open on any exit in the movie. Without a colon, find gives npos, npos
    // + 1 wraps to 0, and the whole need is a label of the clip itself.
    const std::string label = need.substr(colon + 1);
    const std::string owner = colon == std::string::npos ? "" : '/' + need.substr(0, colon);
    if (lacks(owner, [&](const Art& art) { return art.labels.contains(label); }))
      return "a label " + label + (owner.size() > 1 ? " in " + owner.substr(1) : "");
  }
  return {};
}

} // namespace doors::bake
