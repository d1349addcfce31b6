/*
 * Setters store the new value first and then report it, as a change of bounds where the size
 * changed and as a change of look otherwise. Most compare old and new, so that setting the same
 * value again causes no work; a stroke and a mask are reported without comparing. Painting draws
 * from the stored state and leaves out what would not show.
 */
#include "engine/shapes.h"

namespace rovido {

void SizedObject::setSize(Size size) {
  if (std::exchange(size_, size) != size) boundsChanged();
}

Rectangle& Rectangle::setFill(Color fill) {
  if (std::exchange(style_.fill, fill) != fill) lookChanged();
  return *this;
}

Rectangle& Rectangle::setStroke(Color color, double width) {
  style_.stroke = color;
  style_.strokeWidth = width;
  lookChanged();
  return *this;
}

void Rectangle::paint(Canvas& canvas, const Placement& placement) {
  // A fill no stronger than hitAreaAlpha with no outline draws nothing, yet the bounds stay, so
  // touches still find it.
  if (style_.fill.alpha > hitAreaAlpha || style_.strokeWidth > 0) {
    canvas.drawShape(placement, localBounds(), style_);
  }
}

Line::Line(Group& parent, std::vector<Point> points, Color color, double strokeWidth)
    : DisplayObject(parent), points_(std::move(points)), color_(color), strokeWidth_(strokeWidth) {
  anchor_.reset();
}

Rect Line::localBounds() const {
  if (points_.empty()) return {};
  Rect all = Rect::at(points_.front(), {});
  for (const Point point : points_) all = all.united(Rect::at(point, {}));
  // The negative inset grows the box by half the stroke: from (0, 0) to (10, 0) at width 2 it
  // spans -1 to 11 across and -1 to 1 down.
  return all.inset(-strokeWidth_ / 2);
}

void Line::paint(Canvas& canvas, const Placement& placement) {
  for (size_t i = 1; i < points_.size(); ++i) {
    canvas.drawLine(placement, points_[i - 1], points_[i], strokeWidth_, color_);
  }
}

void Image::setStyle(const PictureStyle& style) {
  if (std::exchange(style_, style) != style) lookChanged();
}

void Image::paint(Canvas& canvas, const Placement& placement) {
  if (picture_) canvas.drawPicture(placement, localBounds(), picture_, style_);
}

void Container::setSize(Size size) {
  if (std::exchange(size_, size) != size) boundsChanged();
}

void Container::setMask(PicturePtr mask) {
  mask_ = std::move(mask);
  lookChanged();
}

}  // namespace rovido
