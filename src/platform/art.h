// What a movie holds: the baked, unchanging description from which clips are made.
#pragma once

#include "geometry.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doors {

/// How many baked pixels make one stage pixel.
inline constexpr float bakedScale = 1.5f;

/// A group's departure from where it was drawn, in its own coordinates.
struct Pose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;

  bool operator==(const Pose&) const = default;
};

struct Tween {
  /// What counts the tween's frames: the enclosing clip, or the time since the group appeared.
  enum class Clock { timeline, loop, reveal };
  enum class Ease { linear, in, out, inOut, jump };
  struct Key {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::linear;
  };

  Clock clock = Clock::timeline;
  std::vector<Key> keys;

  Pose at(int frame) const;
};

struct Picture {
  std::string blob;         ///< The movie's name for its pixels; empty for one flat colour.
  std::uint32_t colour = 0; ///< That colour, as ARGB.
  Box box;                  ///< Where it lies on the stage.
  Box solid;                ///< The same without faint glows and shadows.
  bool opaque = false;
  /// A large picture is cut into level strips of equal height, which decode side by side.
  int strips = 1;

  std::string stripBlob(int strip) const { return blob + '/' + std::to_string(strip); }
};

struct TextField {
  enum class Anchor { start, middle, end };

  std::string font;
  float size = 0;
  std::uint32_t colour = 0;
  Anchor anchor = Anchor::start;
  Point at;       ///< On the first baseline, in the field's own coordinates.
  float wrap = 0; ///< The width at which lines break; 0 for a single line.
  int tail = 0;   ///< Shows only so many last characters; 0 for all.
  std::string text;
};

/// A button's look, as a bit so that one group can serve several.
enum Look : unsigned { restLook = 1, hoverLook = 2, pressedLook = 4, everyLook = 7 };

struct Art {
  struct Span {
    int first = 1, last = std::numeric_limits<int>::max();
  };

  std::string id, name, symbol;
  std::vector<Span> frames; ///< Where it stands on the enclosing timeline; empty for everywhere.
  int length = 0;           ///< Its own frame count; 0 if it follows the enclosing timeline.
  std::map<std::string, int, std::less<>> labels;
  std::map<int, bool> playback; ///< Frames on which it plays on (true) or stops by itself.
  bool button = false;
  unsigned looks = everyLook;
  Matrix space; ///< From its own coordinates to the stage, as drawn.
  Point pivot;  ///< What it turns and scales about, in its own coordinates.
  Tween tween;
  std::optional<Box> hit;  ///< Marks the enclosing button's hit area.
  std::optional<Box> mask; ///< Its children show only inside this.
  std::optional<Picture> picture;
  std::optional<TextField> field;
  std::vector<Art> children;

  bool standsOn(int frame) const;
  /// A named clip or a symbol: what is named inside it is its own, not its holder's.
  bool ownsNames() const { return length > 0 && !(name.empty() && symbol.empty()); }
};

} // namespace doors
