// Points, sizes, rectangles and the affine transform. The y axis points down.
#pragma once

#include <algorithm>

namespace rovido {

struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(Point, Point) = default;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
  double width = 0;
  double height = 0;

  friend bool operator==(Size, Size) = default;
  friend Size operator*(Size size, double factor) { return {size.width * factor, size.height * factor}; }
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static Rect at(Point topLeft, Size size) {
    return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
  }
  static Rect around(Point center, Size size) {
    return at({center.x - size.width / 2, center.y - size.height / 2}, size);
  }

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  Size size() const { return {width(), height()}; }
  Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool empty() const { return right <= left || bottom <= top; }

  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool strictlyContains(Point p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
  bool contains(const Rect& r) const {
    return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
  }
  Rect intersected(const Rect& r) const {
    return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
            std::min(bottom, r.bottom)};
  }
  Rect united(const Rect& r) const {
    return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
            std::max(bottom, r.bottom)};
  }
  Rect inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }
  static Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }

  bool upright() const { return b == 0 && c == 0; }
  Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright rectangle around the mapped corners.
  Rect map(const Rect& rect) const;
  // A transform that flattens the plane has no inverse and gives the identity.
  Transform inverted() const;

  // First `inner`, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner);
};

}  // namespace rovido
