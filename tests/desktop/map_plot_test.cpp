/*
 * Places markers on a map plot and checks where they and their labels land, then paints a plot
 * into an image and samples two of its pixels. The placement tests hand placeMarkers their own
 * text measure and line height, so label layout is checked without a real font. Results are
 * compared with the plot's area, which starts 50 pixels down, and with MapProjection for
 * distances.
 */
#include "desktop/map_plot.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace rovido::desktop {
namespace {

const QRectF area(0, 50, 320, 518);
constexpr Position cityHall{37.5665, 126.978};

// Ten pixels a letter, sixteen a line.
std::vector<PlacedMarker> place(const MapPlot& plot) {
  return placeMarkers(
      plot, area, 1, [](const std::string& text) { return 10.0 * static_cast<double>(text.size()); }, 16);
}

MapPlot aroundCityHall(std::vector<MapMarker> markers) { return {cityHall, 0.05, 0.05, std::move(markers)}; }

TEST(MapPlot, PutsTheUserAtTheCentreOnTopAndLeavesOutWhatLiesBeyond) {
  const MapPlot plot = aroundCityHall({{.position = cityHall},
                                       {.position = {37.5665, 127.2}, .title = "Far east"},
                                       {.position = {37.5765, 126.978}, .title = "North"}});
  // "Far east" lies 0.222 degrees off, over four times the 0.05 asked for, so two of the three
  // remain. The untitled marker goes in first and comes out last, so drawing in order puts it on
  // top.
  const auto placed = place(plot);
  ASSERT_EQ(placed.size(), 2);
  EXPECT_EQ(placed[0].marker->title, "North");
  EXPECT_FALSE(placed[1].label) << "the user's";
  EXPECT_NEAR(placed[1].at.x(), area.center().x(), 0.01);
  EXPECT_NEAR(placed[1].at.y(), area.center().y(), 0.01);
  // North up, and a degree of latitude as long on the screen as it is on the ground.
  EXPECT_NEAR(placed[0].at.x(), placed[1].at.x(), 0.01);
  EXPECT_LT(placed[0].at.y(), placed[1].at.y());
  const MapProjection project(aroundCityHall({}), area);
  const double eastward = project({37.5665, 126.988}).x() - project(cityHall).x();
  // Screen y grows downwards, so the subtraction is turned round to give a positive length. The
  // steps are 0.01 degrees east and 0.009 north, and a degree of longitude shrinks by
  // cos(37.5665°), about 0.793, so the ratio expected is about 0.881.
  const double northward = project(cityHall).y() - project({37.5755, 126.978}).y();
  EXPECT_NEAR(eastward / northward, std::cos(cityHall.lat * std::numbers::pi / 180) * 0.01 / 0.009, 0.001);
}

TEST(MapPlot, KeepsEachLabelWholeInViewAndClearOfTheOthers) {
  std::vector<MapMarker> markers;
  // A crowd at the centre, and one at each edge.
  for (int index = 0; index < 8; ++index) {
    // The eight lie within 0.0035 degrees of latitude and 0.0014 of longitude, while "Place 0"
    // alone measures 70 pixels, so their labels compete for room.
    markers.push_back({.position = {cityHall.lat + 0.0005 * index, cityHall.lon + 0.0007 * (index % 3)},
                       .title = "Place " + std::to_string(index)});
  }
  for (const Position edge : {Position{37.58, 127.0}, Position{37.553, 126.956},
                              Position{37.591, cityHall.lon}, Position{37.542, cityHall.lon}}) {
    markers.push_back({.position = edge, .title = "Gwangjang Market"});
  }
  markers.push_back({.position = cityHall});
  const MapPlot plot = aroundCityHall(markers);
  const auto placed = place(plot);
  ASSERT_EQ(placed.size(), markers.size());
  int labelled = 0;
  for (const PlacedMarker& each : placed) {
    if (each.marker->title == "Gwangjang Market") {
      EXPECT_TRUE(each.label) << "at the edges, there is room";
    }
    if (!each.label) continue;
    ++labelled;
    EXPECT_TRUE(area.contains(*each.label)) << each.marker->title;
    for (const PlacedMarker& other : placed) {
      // A square of 14 pixels centred on the marker. The loop does not skip the label's own
      // marker, so a label must keep clear of that one too.
      const QRectF dot(other.at - QPointF(7, 7), QSizeF(14, 14));
      EXPECT_FALSE(each.label->intersects(dot)) << each.marker->title << " over a marker";
      if (&other != &each && other.label) {
        EXPECT_FALSE(each.label->intersects(*other.label));
      }
    }
  }
  // Four of these are the edge labels required above, which leaves at least two for the crowd.
  EXPECT_GE(labelled, 6) << "some of the crowd";
}

TEST(MapPlot, DrawsTheLandTheSeaAndTheCoastOfTheSampleMaps) {
  // Haeundae's beach: the city to the north, the sea to the south.
  const MapPlot plot{{35.1587, 129.1604}, 0.05, 0.05, {}};
  QImage image(320, 320, QImage::Format_RGB32);
  QPainter painter(&image);
  plot.paint(painter, QRectF(0, 0, 320, 320), 1, QFont());
  painter.end();
  // Both samples are in the middle column, 140 pixels above and below the centre at row 160.
  EXPECT_EQ(QColor(image.pixel(160, 20)), QColor(244, 241, 234)) << "land";
  EXPECT_EQ(QColor(image.pixel(160, 300)), QColor(207, 232, 243)) << "sea";
}

}  // namespace
}  // namespace rovido::desktop
