#include "sample-server/web/map.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "sample-server/web/html.h"

namespace rovido {
std::span<const std::string_view> mapFiles();
}

namespace rovido::sample {
namespace {

// The page first shows a square of twice `half` units around the map's centre, as wide as the map; pins keep
// within `reach` of the centre. The page keeps each label where it is put here, in screen units, from its
// pin: zooming in only spreads the pins, so no label comes to lie nearer to another pin than to its own.
constexpr double half = 160;
constexpr double reach = 110;
// Metres that the square spans at least: a place alone is shown in its surroundings, a group of them as close
// as their labels allow.
constexpr double aloneSpan = 40'000;
constexpr double groupSpan = 800;

// Web maps' sphere, and their world at zoom 0: 256 pixels square, the meridian of Greenwich in its middle.
constexpr double equator = 40'075'016.686;
constexpr double worldPixels = 256;

// What the map's data covers (rovido-map-data's box); the page cannot be moved beyond it.
constexpr struct { double west, south, east, north; } drawn{123.5, 32, 132.5, 40};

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
  Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  double distanceTo(Point point) const { return std::hypot(centre().x - point.x, centre().y - point.y); }
};

std::string number(double value) { return std::to_string(std::lround(value)); }

std::string distanceText(double metres) {
  if (metres < 999.5) return number(metres) + " m";
  const long tenths = std::lround(metres / 100);
  if (tenths >= 100 || tenths % 10 == 0) return number(metres / 1000) + " km";
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " km";
}

bool isOnTheMap(Position position) {
  return position.lat >= drawn.south && position.lat <= drawn.north && position.lon >= drawn.west &&
         position.lon <= drawn.east;
}

// Web Mercator, as the page's library draws it: a position in pixels of the world at zoom 0.
Point world(Position position) {
  const double lat = std::clamp(position.lat, -85.0, 85.0) * std::numbers::pi / 180;
  return {(position.lon + 180) / 360 * worldPixels,
          (1 - std::log(std::tan(lat) + 1 / std::cos(lat)) / std::numbers::pi) / 2 * worldPixels};
}

// Fits positions into the square, north up.
class Projection {
 public:
  Projection(const std::vector<Position>& positions, double narrowestSpan) {
    const auto [south, north] = std::ranges::minmax(positions, {}, &Position::lat);
    const auto [west, east] = std::ranges::minmax(positions, {}, &Position::lon);
    const Point low = world({south.lat, west.lon});
    const Point high = world({north.lat, east.lon});
    centre_ = {(low.x + high.x) / 2, (low.y + high.y) / 2};
    const double metresPerPixel =
        equator * std::cos((south.lat + north.lat) / 2 * std::numbers::pi / 180) / worldPixels;
    const double pixels = std::max({high.x - low.x, low.y - high.y, narrowestSpan / metresPerPixel});
    unitsPerPixel_ = 2 * reach / pixels;
    metresPerUnit_ = metresPerPixel / unitsPerPixel_;
  }

  Point operator()(Position position) const {
    const Point at = world(position);
    return {(at.x - centre_.x) * unitsPerPixel_, (at.y - centre_.y) * unitsPerPixel_};
  }

  // The centre as a position, for the page.
  Position centre() const {
    const double lon = centre_.x / worldPixels * 360 - 180;
    const double lat = std::atan(std::sinh(std::numbers::pi * (1 - 2 * centre_.y / worldPixels)));
    return {lat * 180 / std::numbers::pi, lon};
  }

  double unitsPerPixel() const { return unitsPerPixel_; }
  double metresPerUnit() const { return metresPerUnit_; }

 private:
  Point centre_;
  double unitsPerPixel_ = 1;
  double metresPerUnit_ = 1;
};

// The phone is fitted in too, unless it is off the map or so far off that the places would melt into one dot.
Projection projectionOf(const Map& map) {
  std::vector<Position> positions;
  for (const Item* place : map.places) positions.push_back(place->position);
  const bool phoneFits = map.phone && isOnTheMap(*map.phone);
  const double narrowest = map.places.size() > 1 ? groupSpan : aloneSpan;
  if (positions.empty()) return Projection({phoneFits ? *map.phone : Position{37.5665, 126.978}}, narrowest);
  const Projection placesOnly(positions, narrowest);
  if (!phoneFits) return placesOnly;

  positions.push_back(*map.phone);
  const Projection all(positions, narrowest);
  return map.places.size() == 1 || all.metresPerUnit() < 3 * placesOnly.metresPerUnit() ? all : placesOnly;
}

// Puts each label on the side of its pin where it covers the least.
class Labels {
 public:
  void avoid(Point pin) {
    taken_.push_back({pin.x - 11, pin.y - 11, pin.x + 11, pin.y + 11});
    pins_.push_back(pin);
  }

  // Where the label's middle goes.
  Point place(Point pin, const std::string& text) {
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
    return best.centre();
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

  // The zoom buttons, the scale and the sources, where the page puts them.
  std::vector<Box> taken_{{-half, -half, -115, -95}, {-half, 134, -60, half}, {75, 140, half, half}};
  std::vector<Point> pins_;
};

Json xy(Point point) { return {std::lround(point.x), std::lround(point.y)}; }
Json latLon(Position position) { return {position.lat, position.lon}; }

// A phone beyond the map waits at its edge, in the right direction, and says how far the first place is.
Json phonePin(const Query& query, const Map& map, const Projection& project, Labels& labels) {
  Point at = project(*map.phone);
  const std::string name = query.say("내 위치|You|現在地|我的位置");
  std::string label = name;
  const double excess = std::max(std::abs(at.x), std::abs(at.y)) / (reach + 30);
  if (excess > 1) {
    at = {at.x / excess, at.y / excess};
    if (!map.places.empty()) {
      label += " · " + distanceText(metresBetween(*map.phone, map.places.front()->position));
    }
  }
  labels.avoid(at);
  const Point labelAt = labels.place(at, label);
  // Once the phone is in view, its label drops the distance.
  return {
      {"at", latLon(*map.phone)}, {"pin", xy(at)}, {"label", xy(labelAt)}, {"text", label}, {"name", name}};
}

// What the page's script draws, for its first view.
Json drawing(const Query& query, const Map& map) {
  const Projection project = projectionOf(map);
  Labels labels;
  for (const Item* place : map.places) labels.avoid(project(place->position));

  Json json{{"centre", latLon(project.centre())},
            {"unitsPerPixel", project.unitsPerPixel()},
            {"bounds", {{drawn.south, drawn.west}, {drawn.north, drawn.east}}},
            {"route", map.isRoute},
            {"places", Json::array()}};
  if (map.phone) json["phone"] = phonePin(query, map, project, labels);
  for (const Item* place : map.places) {
    const Point at = project(place->position);
    const std::string title = query.say(place->title);
    json["places"].push_back({{"at", latLon(place->position)},
                              {"pin", xy(at)},
                              {"label", xy(labels.place(at, title))},
                              {"text", title}});
  }
  return json;
}

// Inside a script element, only "</" could end it early.
std::string scriptText(const Json& json) {
  std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  for (std::size_t at = 0; (at = text.find('<', at)) != std::string::npos;) text.replace(at, 1, "\\u003c");
  return text;
}

}  // namespace

Response mapPage(const Query& query, const Map& map) {
  std::string body =
      "<link rel=stylesheet href='/map/leaflet.css'><link rel=stylesheet href='/map/markercluster.css'>"
      "<div id=map class=map></div><script type='application/json' id=drawing>" +
      scriptText(drawing(query, map)) +
      "</script><script src='/map/leaflet.js'></script><script src='/map/markercluster.js'></script>"
      "<script src='/map/page.js'></script>";
  std::size_t count = 0;
  for (const Item* place : map.places) {
    body += placeRow(query, ++count, *place,
                     map.phone ? distanceText(metresBetween(*map.phone, place->position)) : "");
  }
  return page(query, map.title, body);
}

std::optional<Response> mapFile(std::string_view name) {
  struct File {
    std::string_view name;
    std::string_view contentType;
  };
  // In the order in which the build embeds them.
  static constexpr File files[] = {{"leaflet.js", "text/javascript; charset=utf-8"},
                                   {"leaflet.css", "text/css; charset=utf-8"},
                                   {"markercluster.js", "text/javascript; charset=utf-8"},
                                   {"markercluster.css", "text/css; charset=utf-8"},
                                   {"page.js", "text/javascript; charset=utf-8"},
                                   {"korea.json", "application/json"}};
  for (std::size_t index = 0; index < std::size(files); ++index) {
    if (files[index].name == name) {
      return Response{.contentType = std::string(files[index].contentType),
                      .body = std::string(mapFiles()[index])};
    }
  }
  return std::nullopt;
}

}  // namespace rovido::sample
