// In place of a phone's map view: the land, coast, provinces and borders of the sample maps, with the markers
// and their labels on top.
#pragma once

#include <QFont>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <optional>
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

// Where a marker and its label go. The user's marker, the one without a title, has no label.
struct PlacedMarker {
  const MapMarker* marker = nullptr;
  QPointF at;
  std::optional<QRectF> label;  // none where every side would cover another or leave the map
};

// North up, as wide as the region needs on either axis; a degree of longitude narrows with the latitude.
class MapProjection {
 public:
  MapProjection(const MapPlot& plot, const QRectF& area);

  QPointF operator()(Position position) const;
  // From degrees of longitude and latitude to the area's coordinates.
  QTransform transform() const;

 private:
  QPointF middle_;
  Position center_;
  double pixelsPerDegree_ = 1;
  double shrink_ = 1;  // of a degree of longitude
};

// Markers outside the area are left out; the user's comes last, on top. Each label takes the first side of
// its marker that lies whole in the area and covers no marker or label placed before it. `widthOf` measures a
// line of text, in the area's coordinates, whose lines are `lineHeight` high.
std::vector<PlacedMarker> placeMarkers(const MapPlot& plot, const QRectF& area, double unit,
                                       const std::function<double(const std::string&)>& widthOf,
                                       double lineHeight);

}  // namespace rovido::desktop
