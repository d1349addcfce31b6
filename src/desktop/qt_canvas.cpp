/*
 * Paints shapes, lines, text and pictures onto a QImage through a stack of layers: the first is
 * the target, and each one above it gathers what is drawn under a mask. Drawing goes through
 * use(), which sets the top layer's painter to a transform and an opacity; shiftPixels alone moves
 * the target's bytes directly. A short list shared by the canvases remembers a mark for an image:
 * the constructor takes it out, and only leaveMark puts one in.
 */
#include "desktop/qt_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "desktop/qt_fonts.h"
#include "desktop/qt_pictures.h"
#include "desktop/qt_values.h"

namespace rovido::desktop {
namespace {

constexpr double longestBitmapSide = 4096;

// The last mark left on each of the images painted lately. A canvas on another image takes it over only
// when it asks for one, which a painting does before it draws.
struct HeldMark {
  uint64_t image;
  uint64_t mark;
};
constexpr size_t heldMarks = 8;
std::vector<HeldMark>& marks() {
  static std::vector<HeldMark> held;
  return held;
}

// The upper half of Qt's cache key stands for the pixel buffer. The lower half also changes when
// the same buffer is painted on, so it is dropped.
uint64_t serialOf(const QImage& image) { return static_cast<uint64_t>(image.cacheKey()) >> 32; }

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so a shift by whole pixels never
// changes how an edge rounds. The clamp keeps the cast within an int.
int toPixel(double value) {
  constexpr double farOff = 1 << 20;
  return static_cast<int>(std::floor(std::clamp(value, -farOff, farOff) + 0.5));
}

// Edges are rounded one by one, so that neighbours meet; a hairline keeps one pixel.
QRect onWholePixels(const Rect& rect) {
  // An edge at 20.6 becomes 21 both as the right of one rectangle and as the left of the next.
  // From 5.1 to 5.3 both edges give 5, and the width is raised to 1.
  const int left = toPixel(rect.left), top = toPixel(rect.top);
  return {left, top, std::max(1, toPixel(rect.right) - left), std::max(1, toPixel(rect.bottom) - top)};
}

void paintShape(QPainter& painter, const QRectF& rect, const ShapeStyle& style, double scale) {
  const double stroke = style.strokeWidth * scale;
  // A pen is centred on its path, so the path is inset by half the stroke and its radius shrinks
  // as much: with a radius of 10 and a stroke of 4, the path has 8 and the outer edge 10.
  const double radius = std::max(0.0, style.cornerRadius * scale - stroke / 2);
  painter.setRenderHint(QPainter::Antialiasing);
  // Qt draws a pen of width 0 as a line one pixel wide, so no stroke has to mean no pen.
  painter.setPen(stroke > 0 ? QPen(toQt(style.stroke), stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                            : Qt::NoPen);
  painter.setBrush(toQt(style.fill));
  painter.drawRoundedRect(rect.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2), radius, radius);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void paintSquareShape(QPainter& painter, const QRect& rect, const ShapeStyle& style, double scale) {
  const int stroke = style.strokeWidth > 0 ? std::max(1, toPixel(style.strokeWidth * scale)) : 0;
  const QRect inside = rect.adjusted(stroke, stroke, -stroke, -stroke);
  if (style.fill.alpha > 0) painter.fillRect(inside, toQt(style.fill));
  if (stroke == 0) return;
  // Fill and border never overlap, so a translucent border does not show the fill beneath it. A
  // border too thick to leave an inside covers the whole rectangle.
  for (const QRect& edge : QRegion(rect).subtracted(inside)) painter.fillRect(edge, toQt(style.stroke));
}

}  // namespace

QtCanvas::QtCanvas(QImage& target, double pixelsPerUnit, QtPictures& pictures, Photos photos)
    : target_(target),
      targetSerial_(serialOf(target)),
      pixelSize_{1.0 * target.width(), 1.0 * target.height()},
      pixelsPerUnit_(pixelsPerUnit),
      pictures_(pictures),
      photos_(photos) {
  const auto held = std::ranges::find(marks(), targetSerial_, &HeldMark::image);
  // The last entry fills the gap. With the mark out of the list, a painting that ends without
  // leaveMark leaves none behind.
  if (held != marks().end()) heldMark_ = std::exchange(*held, marks().back()).mark;
  if (held != marks().end()) marks().pop_back();
  target.bits();  // the image is its own from here, so that its pixels stay where the painter has them
  // If the pixels were shared, bits() has just copied them and the serial is a new one, so the
  // mark no longer applies.
  if (serialOf(target) != targetSerial_) heldMark_.reset();
  layers_.emplace_back().painter.begin(&target);
}

std::optional<uint64_t> QtCanvas::heldMark() const { return heldMark_; }

void QtCanvas::leaveMark(uint64_t mark) {
  if (serialOf(target_) != targetSerial_) return;
  std::erase_if(marks(), [this](const HeldMark& held) { return held.image == targetSerial_; });
  if (marks().size() == heldMarks) marks().erase(marks().begin());
  marks().push_back({targetSerial_, mark});
}

// Only pixels whose source also lies in the area are written: with rows 0 to 99 moved down by 10,
// rows 10 to 99 are replaced and rows 0 to 9 keep what they had. The clip has no effect here, and
// under a mask nothing moves.
void QtCanvas::shiftPixels(const Rect& pixels, Point by) {
  const QRect area = onWholePixels(pixels).intersected(target_.rect());
  const int dx = toPixel(by.x), dy = toPixel(by.y);
  const QRect to = area.intersected(area.translated(dx, dy));
  if (to.isEmpty() || layers_.size() != 1) return;
  const int bytesPerPixel = target_.depth() / 8;
  const qsizetype line = target_.bytesPerLine();
  uchar* bits = target_.bits();
  const auto row = [&](int y, int x) { return bits + y * line + qsizetype{x} * bytesPerPixel; };
  const auto width = static_cast<size_t>(to.width() * bytesPerPixel);
  // Rows go in the order that reads each before it is written over.
  for (int i = 0; i < to.height(); ++i) {
    const int y = dy > 0 ? to.bottom() - i : to.top() + i;
    // A sideways shift makes the two ranges of a row overlap, which memcpy does not allow.
    std::memmove(row(y, to.left()), row(y - dy, to.left() - dx), width);
  }
}

QPainter& QtCanvas::use(const Transform& transform, double alpha) {
  Layer& layer = layers_.back();
  // Callers always think in the target's pixels. In a mask layer with its origin at (100, 50),
  // pixel (120, 60) lands on (20, 10) of the layer's image.
  const QTransform world(transform.a, transform.b, transform.c, transform.d, transform.tx - layer.origin.x(),
                         transform.ty - layer.origin.y());
  if (layer.painter.worldTransform() != world) layer.painter.setWorldTransform(world);
  layer.painter.setOpacity(alpha);
  return layer.painter;
}

void QtCanvas::setClip(const Rect& pixels) {
  const QRect clip = onWholePixels(pixels);
  // The identity transform makes Qt read the rectangle as pixels. Each layer remembers its own
  // clip, and a new one starts without any.
  if (std::exchange(layers_.back().clip, clip) != clip) use({}, 1).setClipRect(clip);
}

void QtCanvas::drawShape(const Placement& placement, const Rect& rect, const ShapeStyle& style) {
  const Transform& toPixels = placement.toPixels;
  // A turned shape is drawn in its own units under the painter's transform, hence the scale of 1;
  // the upright ones below are already in pixels, and their stroke and radius are scaled to match.
  if (!toPixels.upright()) return paintShape(use(toPixels, placement.alpha), toQt(rect), style, 1);
  const QRect pixels = onWholePixels(toPixels.map(rect));
  if (style.cornerRadius > 0) {
    return paintShape(use({}, placement.alpha), pixels, style, std::abs(toPixels.a));
  }
  paintSquareShape(use({}, placement.alpha), pixels, style, std::abs(toPixels.a));
}

void QtCanvas::drawLine(const Placement& placement, Point from, Point to, double width, Color color) {
  QPainter& painter = use(placement.toPixels, placement.alpha);
  painter.setRenderHint(QPainter::Antialiasing, from.x != to.x && from.y != to.y);
  painter.setPen(QPen(toQt(color), width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(toQt(from), toQt(to));
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::drawText(const Placement& placement, Point topLeft, const ShapedLine& line, Color color) {
  const auto& shaped = static_cast<const QtShapedLine&>(line);
  // Read from the right: the glyphs are scaled down from their shaping size, moved to the baseline
  // and then placed. At 3 pixels to the unit and a shaping scale of 2, they are drawn at 1.5 times
  // their shaped size.
  Transform transform = placement.toPixels * Transform::translation(topLeft + Point{0, shaped.baseline}) *
                        Transform::scaling(1 / shapingScale);
  transform.tx = toPixel(transform.tx);
  transform.ty = toPixel(transform.ty);
  // The alpha goes into the colour: with an opacity Qt would not blend the glyphs directly.
  QPainter& painter = use(transform, 1);
  painter.setPen(toQt(color.withAlpha(color.alpha * placement.alpha)));
  for (const QGlyphRun& run : shaped.runs) painter.drawGlyphRun({}, run);
}

void QtCanvas::drawPicture(const Placement& placement, const Rect& rect, const PicturePtr& picture,
                           const PictureStyle& style) {
  // The bitmap has the size of the picture at rest; one that is being scaled or turned is resampled from it.
  const Size atRest = rect.size() * pixelsPerUnit_;
  const QSize pixels(toPixel(std::clamp(atRest.width, 1.0, longestBitmapSide)),
                     toPixel(std::clamp(atRest.height, 1.0, longestBitmapSide)));
  const QImage bitmap = pictures_.bitmap(picture, pixels, style, photos_ == Photos::waitFor);
  if (photos_ == Photos::skipUntilReady && bitmap.size() != pixels)
    standIns_.push_back(placement.toPixels.map(rect));
  if (bitmap.isNull()) return;

  const Rect target = placement.toPixels.map(rect);
  // A target 99.6 pixels wide takes a bitmap of 100 as it is, without resampling; a mirrored one
  // has a negative scale and must go through the transform.
  const bool fits =
      std::abs(target.width() - bitmap.width()) < 1 && std::abs(target.height() - bitmap.height()) < 1;
  if (fits && placement.toPixels.upright() && placement.toPixels.a > 0) {
    return use({}, placement.alpha).drawImage(QPoint(toPixel(target.left), toPixel(target.top)), bitmap);
  }
  QPainter& painter = use(placement.toPixels, placement.alpha);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(toQt(rect), bitmap);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void QtCanvas::beginMask(const Placement& placement, const Rect& rect, const PicturePtr& mask) {
  const Rect target = placement.toPixels.map(rect);
  // An image without width or height would be null, and no painter could begin on it.
  const QSize pixels(std::max(1, toPixel(target.width())), std::max(1, toPixel(target.height())));
  Layer& layer = layers_.emplace_back();
  layer.origin = {toPixel(target.left), toPixel(target.top)};
  layer.mask = pictures_.bitmap(mask, pixels, {}, true);
  layer.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
  layer.image.fill(Qt::transparent);
  layer.painter.begin(&layer.image);
}

void QtCanvas::endMask() {
  Layer& layer = layers_.back();
  const QPoint origin = layer.origin;
  // DestinationIn keeps what the layer holds in proportion to the mask's alpha. The mode needs no
  // reset, as this painter ends here.
  use({}, 1).setCompositionMode(QPainter::CompositionMode_DestinationIn);
  layer.painter.drawImage(origin, layer.mask);
  // The painter must let go of the image before it is moved out and the layer destroyed. After the
  // pop, use() means the layer below.
  layer.painter.end();
  const QImage masked = std::move(layer.image);
  layers_.pop_back();
  use({}, 1).drawImage(origin, masked);
}

}  // namespace rovido::desktop
