/*
 * Draws the map from bundled GeoJSON-like layers, read once and kept as painter paths in degrees.
 * MapProjection turns degrees into the area's coordinates, and both the layers and the markers go
 * through it, so they stay aligned. Painting goes from the back to the front: sea, land, lines,
 * dots, then labels. Placing the markers is kept apart from painting and needs only a function
 * that measures text.
 */
#include "desktop/map_plot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>

#include "desktop/qt_values.h"
#include "ui/style.h"

namespace rovido {
std::span<const std::string_view> countryMap();
}

namespace rovido::desktop {
namespace {

// The sample maps' layers, in degrees of longitude and latitude.
struct Country {
  // These paths hold longitude as x and latitude as y, unprojected, so one reading serves every
  // centre and zoom.
  QPainterPath land{};
  QPainterPath coast, provinces, borders;
};

void addLine(QPainterPath& path, const QJsonArray& points) {
  for (qsizetype index = 0; index < points.size(); ++index) {
    const QJsonArray point = points[index].toArray();
    const QPointF at(point[0].toDouble(), point[1].toDouble());
    // The first point starts a new subpath, so lines added to the same path are not joined to each
    // other.
    if (index == 0) {
      path.moveTo(at);
    } else {
      path.lineTo(at);
    }
  }
}

Country readCountry() {
  Country country;
  // With the odd-even rule a ring inside another cuts a hole, whichever way its points run.
  country.land.setFillRule(Qt::OddEvenFill);
  const std::string_view text = countryMap().front();
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
  for (const QJsonValue feature : document.object()["features"].toArray()) {
    const QString layer = feature["properties"]["layer"].toString();
    const QJsonArray shapes = feature["geometry"]["coordinates"].toArray();
    QPainterPath* path = layer == "coast"       ? &country.coast
                         : layer == "provinces" ? &country.provinces
                         : layer == "borders"   ? &country.borders
                                                : nullptr;
    // Land is nested one level deeper than the lines: each shape is a list of rings, while
    // elsewhere a shape is itself a list of points. A layer with another name is skipped.
    for (const QJsonValue shape : shapes) {
      if (layer == "land") {
        for (const QJsonValue ring : shape.toArray()) addLine(country.land, ring.toArray());
      } else if (path) {
        addLine(*path, shape.toArray());
      }
    }
  }
  return country;
}

const Country& country() {
  // Read on first use and then shared; every later paint reuses the paths.
  static const Country read = readCountry();
  return read;
}

constexpr double dotRadius = 7;  // units

QRectF dotBox(QPointF at, double unit) {
  // The dot's white outline is two units wide and centred on its edge, so it reaches one unit
  // beyond the radius: 8 units from the middle, a box 16 wide.
  const double reach = (dotRadius + 1) * unit;
  return {at.x() - reach, at.y() - reach, 2 * reach, 2 * reach};
}

// Below, above, right and left of the dot, in that order.
std::vector<QRectF> sidesOf(QPointF at, QSizeF size, double unit) {
  // At unit 1 the gap is 10, two beyond the outline. A label of 46 by 14 for a dot at (100, 100)
  // gets its top left corner at (77, 110) below, (77, 76) above, (110, 93) to the right and (44,
  // 93) to the left.
  const double gap = (dotRadius + 3) * unit;
  const double w = size.width(), h = size.height();
  return {{at.x() - w / 2, at.y() + gap, w, h},
          {at.x() - w / 2, at.y() - gap - h, w, h},
          {at.x() + gap, at.y() - h / 2, w, h},
          {at.x() - gap - w, at.y() - h / 2, w, h}};
}

void stroke(QPainter& painter, const QPainterPath& path, Color color, double width, bool dashed) {
  QPen pen(toQt(color), width);
  // The painter is scaled to degrees while lines are drawn, and a plain pen would be scaled with
  // it, one unit becoming a whole degree wide. A cosmetic pen keeps its width.
  pen.setCosmetic(true);
  if (dashed) pen.setDashPattern({3, 3});
  painter.strokePath(path, pen);
}

}  // namespace

MapProjection::MapProjection(const MapPlot& plot, const QRectF& area)
    : middle_(area.center()),
      center_(plot.center),
      shrink_(std::max(0.01, std::cos(plot.center.lat * std::numbers::pi / 180))) {
  const double latitudes = std::max(plot.latitudeSpan, 1e-6);
  const double longitudes = std::max(plot.longitudeSpan, 1e-6) * shrink_;
  // The smaller scale is the one at which both spans fit. With spans of 1 degree at latitude
  // 37.5665, where the shrink is about 0.793, an area of 640 by 1136 allows 1136 by height but
  // only about 807 by width, so 807 is taken. The lower limits above keep a zero span or a centre
  // at a pole from dividing by zero.
  pixelsPerDegree_ = std::min(area.height() / latitudes, area.width() / longitudes);
}

QPointF MapProjection::operator()(Position position) const {
  return transform().map(QPointF(position.lon, position.lat));
}

QTransform MapProjection::transform() const {
  // Latitude grows upwards and the painter's y downwards, hence the minus. The offsets below bring
  // the plot's centre to the middle of the area.
  const double x = shrink_ * pixelsPerDegree_, y = -pixelsPerDegree_;
  return {x, 0, 0, y, middle_.x() - center_.lon * x, middle_.y() - center_.lat * y};
}

std::vector<PlacedMarker> placeMarkers(const MapPlot& plot, const QRectF& area, double unit,
                                       const std::function<double(const std::string&)>& widthOf,
                                       double lineHeight) {
  const MapProjection project(plot, area);
  std::vector<PlacedMarker> placed;
  // The first pass takes the markers with a title, the second those without, which puts the user's
  // at the end.
  for (const bool user : {false, true}) {
    for (const MapMarker& marker : plot.markers) {
      const QPointF at = project(marker.position);
      // The result points into the plot's own markers, so the plot must outlive it and its list
      // must not change meanwhile.
      if (marker.title.empty() == user && area.contains(at)) placed.push_back({&marker, at, std::nullopt});
    }
  }
  std::vector<QRectF> taken;
  // All dots are entered before the first label is placed, so a label also keeps off the dots that
  // come later, the user's included.
  for (const PlacedMarker& each : placed) taken.push_back(dotBox(each.at, unit));
  for (PlacedMarker& each : placed) {
    if (each.marker->title.empty()) continue;
    // Leaves 3 units free on either side of the text and 1 above and below it.
    const QSizeF size(widthOf(each.marker->title) + 6 * unit, lineHeight + 2 * unit);
    for (const QRectF& side : sidesOf(each.at, size, unit)) {
      const bool clear =
          std::ranges::none_of(taken, [&](const QRectF& other) { return side.intersects(other); });
      if (area.contains(side) && clear) {
        each.label = side;
        taken.push_back(side);
        break;
      }
    }
  }
  return placed;
}

void MapPlot::paint(QPainter& painter, const QRectF& area, double unit, const QFont& font) const {
  painter.save();
  painter.setClipRect(area);
  painter.fillRect(area, toQt(rgb(207, 232, 243)));  // the sea
  painter.setRenderHint(QPainter::Antialiasing);

  painter.save();
  // Combined with the transform the painter already has, so that the area keeps its meaning. The
  // restore below ends it before the markers, whose places are already in the area's coordinates.
  painter.setWorldTransform(MapProjection(*this, area).transform(), true);
  painter.fillPath(country().land, toQt(rgb(244, 241, 234)));
  stroke(painter, country().coast, rgb(143, 182, 201), unit, false);
  stroke(painter, country().provinces, rgb(170, 159, 136), unit, true);
  stroke(painter, country().borders, rgb(125, 113, 96), 2 * unit, true);
  painter.restore();

  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const auto placed = placeMarkers(
      *this, area, unit, [&](const std::string& text) { return metrics.horizontalAdvance(toQt(text)); },
      metrics.height());
  for (const PlacedMarker& each : placed) {
    painter.setPen(QPen(Qt::white, 2 * unit));
    painter.setBrush(toQt(each.marker->title.empty() ? rgb(27, 162, 226) : COLOR::PRIMARY_DEEP));
    painter.drawEllipse(each.at, dotRadius * unit, dotRadius * unit);
  }
  // A second loop, so that no dot is drawn over a label.
  for (const PlacedMarker& each : placed) {
    if (!each.label) continue;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(*each.label, 3 * unit, 3 * unit);
    painter.setPen(toQt(COLOR::TITLE_COLOR));
    painter.drawText(*each.label, Qt::AlignCenter, toQt(each.marker->title));
  }
  painter.restore();
}

}  // namespace rovido::desktop
