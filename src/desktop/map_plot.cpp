#include "desktop/map_plot.h"

#include <QPainter>

#include "desktop/qt_values.h"
#include "ui/style.h"

namespace rovido::desktop {

void MapPlot::paint(QPainter& painter, const QRectF& area, double unit, const QFont& font) const {
  painter.save();
  painter.setClipRect(area);
  painter.fillRect(area, toQt(rgb(232, 240, 234)));
  painter.setPen(QPen(Qt::white, unit));
  const double cell = 40 * unit;
  for (int i = 1; i * cell < std::max(area.width(), area.height()); ++i) {
    painter.drawLine(QLineF(area.left() + i * cell, area.top(), area.left() + i * cell, area.bottom()));
    painter.drawLine(QLineF(area.left(), area.top() + i * cell, area.right(), area.top() + i * cell));
  }

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(font);
  for (const MapMarker& marker : markers) {
    const Position position = marker.position;
    const QPointF at = area.center() + QPointF((position.lon - center.lon) / longitudeSpan * area.width(),
                                               (center.lat - position.lat) / latitudeSpan * area.height());
    if (!area.contains(at)) continue;
    painter.setPen(QPen(Qt::white, 2 * unit));
    // The one marker without a title is the user's.
    painter.setBrush(toQt(marker.title.empty() ? rgb(52, 140, 230) : COLOR::PRIMARY_DEEP));
    painter.drawEllipse(at, 7 * unit, 7 * unit);
    painter.setPen(toQt(COLOR::TITLE_COLOR));
    painter.drawText(QRectF(at.x() - 40 * unit, at.y() + 8 * unit, 80 * unit, 20 * unit),
                     Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextDontClip, toQt(marker.title));
  }
  painter.restore();
}

}  // namespace rovido::desktop
