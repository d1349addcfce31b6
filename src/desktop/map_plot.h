// In place of a phone's map view: a grid with the markers plotted on it.
#pragma once

#include <QFont>
#include <QRectF>
#include <vector>

#include "platform/native_widgets.h"

class QPainter;

namespace rovido::desktop {

struct MapPlot {
  // `unit` is a content unit in the painter's coordinates.
  void paint(QPainter& painter, const QRectF& area, double unit, const QFont& font) const;

  Position center;
  double latitudeSpan = 1;
  double longitudeSpan = 1;
  std::vector<MapMarker> markers;
};

}  // namespace rovido::desktop
