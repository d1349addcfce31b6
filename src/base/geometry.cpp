/*
 * Maps rectangles through affine transforms, and inverts and chains the transforms.
 */
#include "base/geometry.h"

namespace rovido {

Rect Transform::map(const Rect& rect) const {
  const auto between = [this](Point from, Point to) {
    const Point p = map(from), q = map(to);
    return Rect{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
  };
  const Rect diagonal = between({rect.left, rect.top}, {rect.right, rect.bottom});
  // Two opposite corners are enough without rotation or shear; otherwise the other two can land
  // outside their box.
  return upright() ? diagonal : diagonal.united(between({rect.right, rect.top}, {rect.left, rect.bottom}));
}

Transform Transform::inverted() const {
  const double det = a * d - b * c;
  if (det == 0) return {};
  // For scale 2 and tx 10, det is 4, giving scale 0.5 and tx -5, so 10 maps back to 0.
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // Outer must also move inner's offset.
  const Point origin = outer.map(Point{inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace rovido
