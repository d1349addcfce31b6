#include "sample-server/web/map.h"

#include <cmath>
#include <numbers>

#include "sample-server/web/html.h"

namespace rovido::sample {
namespace {

// The drawing is a square of twice `half` units around its origin; pins keep within `reach` of the origin.
constexpr double half = 160;
constexpr double reach = 110;
constexpr double metresPerDegree = 111'125;

struct Point {
  double x = 0;
  double y = 0;
};

struct Box {
  double left, top, right, bottom;

  double overlap(const Box& other) const {
    return std::max(0.0, std::min(right, other.right) - std::max(left, other.left)) *
           std::max(0.0, std::min(bottom, other.bottom) - std::max(top, other.top));
  }
  double area() const { return overlap(*this); }
  double distanceTo(Point point) const {
    return std::hypot((left + right) / 2 - point.x, (top + bottom) / 2 - point.y);
  }
};

std::string number(double value) { return std::to_string(std::lround(value)); }
std::string pair(Point point) { return number(point.x) + "," + number(point.y); }

std::string distanceText(double metres) {
  if (metres < 999.5) return number(metres) + " m";
  const long tenths = std::lround(metres / 100);
  if (tenths >= 100 || tenths % 10 == 0) return number(metres / 1000) + " km";
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " km";
}

// Fits positions into the drawing, north up.
class Projection {
 public:
  explicit Projection(const std::vector<Position>& positions) {
    const auto [south, north] = std::ranges::minmax(positions, {}, &Position::lat);
    const auto [west, east] = std::ranges::minmax(positions, {}, &Position::lon);
    centre_ = {(south.lat + north.lat) / 2, (west.lon + east.lon) / 2};
    narrowing_ = std::cos(centre_.lat * std::numbers::pi / 180);
    const double degrees = std::max(north.lat - south.lat, (east.lon - west.lon) * narrowing_);
    metresPerUnit_ = std::max(degrees * metresPerDegree, 800.0) / (2 * reach);
  }

  Point operator()(Position position) const {
    const double units = metresPerDegree / metresPerUnit_;
    return {(position.lon - centre_.lon) * narrowing_ * units, (centre_.lat - position.lat) * units};
  }

  double metresPerUnit() const { return metresPerUnit_; }

 private:
  Position centre_;
  double narrowing_ = 1;
  double metresPerUnit_ = 1;
};

// The phone is fitted in too, unless it is so far off that the places would melt into one dot.
Projection projectionOf(const Map& map) {
  std::vector<Position> positions;
  for (const Item* place : map.places) positions.push_back(place->position);
  if (positions.empty()) return Projection({map.phone.value_or(Position{37.5665, 126.978})});
  const Projection placesOnly(positions);
  if (!map.phone) return placesOnly;

  positions.push_back(*map.phone);
  const Projection all(positions);
  return map.places.size() == 1 || all.metresPerUnit() < 3 * placesOnly.metresPerUnit() ? all : placesOnly;
}

// The shore to within some ten kilometres, so it is drawn only when the map shows much of the country.
std::string shore(const Projection& project) {
  static constexpr Position peninsula[] = {
      {43.0, 124.0},   {39.8, 124.4},   {39.5, 125.4},   {38.7, 125.1},   {38.1, 124.7},   {37.7, 125.3},
      {37.95, 125.7},  {37.75, 126.35}, {37.45, 126.6},  {37.0, 126.8},   {37.0, 126.4},   {36.75, 126.12},
      {36.35, 126.5},  {35.98, 126.6},  {35.6, 126.47},  {35.1, 126.28},  {34.75, 126.35}, {34.42, 126.13},
      {34.3, 126.53},  {34.45, 126.95}, {34.66, 127.15}, {34.45, 127.33}, {34.8, 127.53},  {34.62, 127.75},
      {34.92, 127.8},  {34.72, 128.0},  {34.92, 128.15}, {34.72, 128.62}, {35.08, 128.7},  {35.04, 129.05},
      {35.17, 129.24}, {35.5, 129.44},  {36.07, 129.57}, {36.05, 129.4},  {36.75, 129.48}, {37.25, 129.35},
      {37.8, 128.93},  {38.22, 128.61}, {38.7, 128.3},   {39.2, 127.45},  {39.8, 127.55},  {40.8, 129.7},
      {43.0, 130.5}};
  static constexpr Position jeju[] = {{33.32, 126.16}, {33.46, 126.3},  {33.53, 126.53}, {33.57, 126.8},
                                      {33.46, 126.95}, {33.31, 126.84}, {33.23, 126.56}, {33.2, 126.28}};
  if (project.metresPerUnit() < 500) return "";
  const auto land = [&project](const auto& outline) {
    std::string points;
    for (const Position corner : outline) points += pair(project(corner)) + " ";
    return "<polygon fill='#f4f1ea' stroke='#f4f1ea' stroke-width='5' stroke-linejoin='round' points='" +
           points + "'/>";
  };
  return "<path fill='#cfe8f3' d='M-600,-600h1200v1200h-1200z'/>" + land(peninsula) + land(jeju);
}

// Squares of a round length, which the scale bar names.
std::string grid(const Projection& project) {
  const double wanted = 80 * project.metresPerUnit();
  const double power = std::pow(10, std::floor(std::log10(wanted)));
  const double metres = power * (wanted >= 5 * power ? 5 : wanted >= 2 * power ? 2 : 1);
  const double step = metres / project.metresPerUnit();

  std::string lines;
  for (int line = -16; line <= 16; ++line) {
    lines += "M" + number(line * step) + ",-600v1200M-600," + number(line * step) + "h1200";
  }
  return "<path stroke='#fff' stroke-width='1.5' d='" + lines + "'/>" +
         "<path fill='none' stroke='#555' d='M-150,148v4h" + number(step) + "v-4'/><text x='-146' y='146'>" +
         distanceText(metres) + "</text><text x='128' y='-142'>N ↑</text>";
}

// Puts each label on the side of its pin where it covers the least.
class Labels {
 public:
  void avoid(Point pin) {
    taken_.push_back({pin.x - 11, pin.y - 11, pin.x + 11, pin.y + 11});
    pins_.push_back(pin);
  }

  std::string place(Point pin, const std::string& text) {
    // A CJK letter takes three bytes and about twice a Latin letter's room.
    const double letters = static_cast<double>(countLetters(text));
    const double width = 6.2 * letters + 2.4 * (static_cast<double>(text.size()) - letters);
    const double centred = std::max(4 - half, std::min(pin.x - width / 2, half - 4 - width));
    const auto boxAt = [&](double left, double rise) {
      return Box{left, pin.y - rise - 7, left + width, pin.y - rise + 7};
    };
    const Box sides[] = {boxAt(centred, 20),    boxAt(centred, -20),
                         boxAt(pin.x + 14, 0),  boxAt(pin.x - 14 - width, 0),
                         boxAt(pin.x + 6, 18),  boxAt(pin.x - 6 - width, 18),
                         boxAt(pin.x + 6, -18), boxAt(pin.x - 6 - width, -18),
                         boxAt(centred, 34),    boxAt(centred, -34)};
    const Box best = std::ranges::min(sides, {}, [&](const Box& box) { return cost(box, pin); });
    taken_.push_back(best);
    return "<text text-anchor='middle' x='" + number(best.left + width / 2) + "' y='" +
           number(best.bottom - 3) + "'>" + escaped(text) + "</text>";
  }

 private:
  // A label that lies nearer to another pin than to its own would be read as that pin's.
  long cost(const Box& box, Point own) const {
    constexpr double misread = 400;
    double covered = 3 * (box.area() - box.overlap({-half, -half, half, half}));
    for (const Box& other : taken_) covered += box.overlap(other);
    for (const Point other : pins_) {
      if (box.distanceTo(other) < box.distanceTo(own) - 1) covered += misread;
    }
    return std::lround(covered);
  }

  std::vector<Box> taken_{{-half, 134, -70, half}, {124, -half, half, -136}};  // the scale and the compass
  std::vector<Point> pins_;
};

std::string dot(Point at, int radius, const std::string& paint) {
  return "<circle cx='" + number(at.x) + "' cy='" + number(at.y) + "' r='" + number(radius) + "' " + paint +
         "/>";
}

// A phone beyond the map waits at its edge, in the right direction.
std::string phonePin(const Query& query, const Map& map, const Projection& project, Labels& labels) {
  Point at = project(*map.phone);
  std::string label = query.say("내 위치|You|現在地|我的位置");
  if (const double excess = std::max(std::abs(at.x), std::abs(at.y)) / (reach + 30); excess > 1) {
    at = {at.x / excess, at.y / excess};
    label += " · " + distanceText(metresBetween(*map.phone, map.places.front()->position));
  }
  labels.avoid(at);
  return dot(at, 15, "fill='#1BA2E2' opacity='.2'") +
         dot(at, 6, "fill='#1BA2E2' stroke='#fff' stroke-width='2'") + labels.place(at, label);
}

std::string drawing(const Query& query, const Map& map) {
  const Projection project = projectionOf(map);
  Labels labels;
  std::string route;
  for (const Item* place : map.places) {
    labels.avoid(project(place->position));
    route += pair(project(place->position)) + " ";
  }

  std::string svg = "<svg class=map viewBox='-160 -160 320 320'>" + shore(project) + grid(project);
  if (map.isRoute) {
    svg += "<polyline fill='none' stroke='#FF5A39' stroke-width='2' stroke-dasharray='5 4' points='" + route +
           "'/>";
  }
  if (map.phone) svg += phonePin(query, map, project, labels);
  std::string names;
  int count = 0;
  for (const Item* place : map.places) {
    const Point at = project(place->position);
    svg += dot(at, 10, "fill='#FF5A39' stroke='#fff' stroke-width='2'") + "<text class=number x='" +
           number(at.x) + "' y='" + number(at.y + 4) + "'>" + number(++count) + "</text>";
    names += labels.place(at, query.say(place->title));
  }
  return svg + names + "</svg>";
}

}  // namespace

Response mapPage(const Query& query, const Map& map) {
  std::string body = drawing(query, map);
  std::size_t count = 0;
  for (const Item* place : map.places) {
    body += placeRow(query, ++count, *place,
                     map.phone ? distanceText(metresBetween(*map.phone, place->position)) : "");
  }
  return page(query, map.title, body);
}

}  // namespace rovido::sample
