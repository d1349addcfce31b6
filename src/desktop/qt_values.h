// Between the app's values and Qt's.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"

namespace rovido::desktop {

// Goes by the given length, so the text needs no terminating null.
inline QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QByteArray toBytes(std::string_view bytes) {
  return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}
inline QPointF toQt(Point point) { return {point.x, point.y}; }
// QRectF takes a width and height, not the far edges: left 10 and right 30 give x 10, width 20.
inline QRectF toQt(const Rect& rect) { return {rect.left, rect.top, rect.width(), rect.height()}; }
// Channels outside 0 to 1 are clamped before rounding: 0.5 gives 128, 1.2 gives 255.
inline QColor toQt(Color color) {
  const auto byte = [](double value) { return qRound(std::clamp(value, 0.0, 1.0) * 255); };
  return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

}  // namespace rovido::desktop
