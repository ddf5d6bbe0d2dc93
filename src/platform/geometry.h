/*
 * Provides the points, boxes and affine maps for placing things on the stage, whose own box is
 * 1280 by 720. Boxes are kept as a corner and a size, and one without a positive width and height
 * counts as empty. Maps combine by multiplication and apply to points and to boxes; a mapped box
 * is again upright, so it may be larger than the turned shape inside it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace doors {

struct Point {
  float x = 0, y = 0;

  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  bool operator==(const Point&) const = default;
};

struct Box {
  float x = 0, y = 0, w = 0, h = 0;

  static Box between(float left, float top, float right, float bottom) {
    return {left, top, right - left, bottom - top};
  }

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  bool empty() const { return w <= 0 || h <= 0; }
  // The right and bottom edges are outside, so a point on the edge between two adjoining boxes is
  // in just one of them.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(Box other) const { return !intersected(other).empty(); }

  // Boxes that are apart give a negative size, not zeros: spans 0 to 10 and 20 to 30 give x = 20,
  // w = -10. Test the result with empty().
  Box intersected(Box o) const {
    return between(std::max(x, o.x), std::max(y, o.y), std::min(right(), o.right()),
                   std::min(bottom(), o.bottom()));
  }
  Box united(Box o) const {
    // An empty box adds nothing, wherever it lies, so a union can start from a default Box.
    if (empty() || o.empty()) return empty() ? o : *this;
    return between(std::min(x, o.x), std::min(y, o.y), std::max(right(), o.right()),
                   std::max(bottom(), o.bottom()));
  }
  Box padded(float dx, float dy) const { return {x - dx, y - dy, w + 2 * dx, h + 2 * dy}; }
  // Widens about the centre, and only where a side is shorter: w = 20 grown to 50 moves x left by
  // 15, while w = 60 stays.
  Box grownTo(float side) const {
    return {x - std::max(0.f, side - w) / 2, y - std::max(0.f, side - h) / 2, std::max(w, side),
            std::max(h, side)};
  }
  /// The smallest box around this one whose edges lie on multiples of `step`.
  Box snapped(float step) const {
    // With a step of 8, a span from 3 to 17 becomes 0 to 24. The step must be positive.
    return between(std::floor(x / step) * step, std::floor(y / step) * step,
                   std::ceil(right() / step) * step, std::ceil(bottom() / step) * step);
  }
  bool operator==(const Box&) const = default;
};

/// An affine map, with SVG's names for its six numbers.
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

  static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(float degrees) {
    // Whole turns are taken off first, as a float loses precision in large angles. With y pointing
    // down, positive degrees turn clockwise.
    const float angle = std::fmod(degrees, 360.f) * radiansPerDegree;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
  }

  /// The same map with `pivot` in place of the origin.
  Matrix about(Point pivot) const {
    // Read from right to left: the pivot goes to the origin, the map applies, and the pivot goes
    // back. Doubling about (10, 0) leaves that point alone and takes (12, 0) to (14, 0).
    return translation(pivot.x, pivot.y) * *this * translation(-pivot.x, -pivot.y);
  }
  float determinant() const { return a * d - b * c; }
  Matrix inverse() const {
    // The determinant must not be 0: a map that flattens the plane has no inverse.
    const float k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * f - d * e) * k, (b * e - a * f) * k};
  }

  // The right-hand map applies first, so the order of the factors matters.
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }
  Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  /// The upright box around the mapped one.
  Box operator*(Box box) const {
    if (box.empty()) return {};
    const Point middle = *this * box.centre();
    // A box 10 wide and 4 high, turned by 90 degrees, gets w = 0 * 10 + 1 * 4 = 4 and h = 10,
    // about the mapped centre.
    const float w = std::abs(a) * box.w + std::abs(c) * box.h;
    const float h = std::abs(b) * box.w + std::abs(d) * box.h;
    return {middle.x - w / 2, middle.y - h / 2, w, h};
  }
  bool operator==(const Matrix&) const = default;
};

inline constexpr Box stageBox{0, 0, 1280, 720};

} // namespace doors
