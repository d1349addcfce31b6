/*
 * Turns province polygons into a small layered map of land, coast, province lines, borders and
 * names. readProvinces keeps the provinces that reach the box, layersOf does the geometry and
 * toGeoJson writes the result. In between, Topology cuts the outlines into arcs that neighbours
 * share, so that an arc is simplified once and no gap opens between two provinces. The number of
 * owners decides an arc's layer, and the coast arcs are joined again into land. Cutting to the box
 * comes after that, because arcs can be joined only while their end points still match.
 */
#include "tools/map-data/map_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace rovido::mapdata {
namespace {

using Json = nlohmann::json;

// Points are numbered, and a ring is a cycle of numbers without its closing repeat.
using Cycle = std::vector<int>;

// Works on the exact bits of the coordinates: outlines share a point only where their numbers are
// identical, and nothing joins points that nearly agree.
struct PointHash {
  std::size_t operator()(Point point) const {
    return std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(point.lon) * 31 ^
                                      std::bit_cast<std::uint64_t>(point.lat));
  }
};

// The same for both directions, as neighbours usually walk a shared segment opposite ways: 3 to 7
// and 7 to 3 both give 3 in the high half and 7 in the low.
std::uint64_t segmentKey(int from, int to) {
  const auto [low, high] = std::minmax(from, to);
  return static_cast<std::uint64_t>(low) << 32 | static_cast<std::uint32_t>(high);
}

// Keeps the direction, unlike segmentKey: the first step out of a node tells which arc is walked,
// and from which end.
std::uint64_t stepKey(int from, int to) {
  return static_cast<std::uint64_t>(from) << 32 | static_cast<std::uint32_t>(to);
}

// A stretch of outline between two points where more or fewer than two segments meet, or a whole ring that
// has none; `owners` are the provinces on either side of it, one for a coast.
struct Arc {
  // Both ends included; a closed arc repeats its first point at the end.
  std::vector<int> points;
  // One entry for each time a ring walks the arc, so a province can be here twice.
  std::vector<int> owners;
  // True only for a ring without nodes. A ring with a single node also starts and ends at one
  // point, but is not marked.
  bool closed = false;
};

// One ring's walk along an arc; reversed means from the arc's last point to its first.
struct Use {
  int arc = 0;
  bool reversed = false;
};

class Topology {
 public:
  // The order matters: all rings have to be added before the degrees are counted, and the degrees
  // be complete before a ring is cut, since a neighbour's segments can turn a point into a node.
  explicit Topology(const std::vector<Province>& provinces) {
    for (int owner = 0; owner < static_cast<int>(provinces.size()); ++owner) {
      for (const auto& polygon : provinces[owner].polygons) {
        for (const Ring& ring : polygon) add(ring, owner);
      }
    }
    std::unordered_map<int, int> degree;
    // Counts distinct segments, not walks, so a point midway along a shared border has degree 2,
    // and one where three provinces meet has 3.
    for (const auto& [key, owners] : segmentOwners_) {
      ++degree[static_cast<int>(key >> 32)];
      ++degree[static_cast<int>(key & 0xFFFFFFFF)];
    }
    for (std::size_t ring = 0; ring < cycles_.size(); ++ring) uses_.push_back(cut(ring, degree));
  }

  const std::vector<Point>& points() const { return points_; }
  const std::vector<Arc>& arcs() const { return arcs_; }
  const std::vector<std::vector<Use>>& rings() const { return uses_; }

 private:
  int idOf(Point point) {
    // The number is the size before the point is added, so it is also the point's index in
    // points_.
    const auto [found, added] = ids_.try_emplace(point, static_cast<int>(points_.size()));
    if (added) points_.push_back(point);
    return found->second;
  }

  void add(const Ring& ring, int owner) {
    Cycle cycle;
    for (const Point point : ring) {
      const int id = idOf(point);
      if (cycle.empty() || cycle.back() != id) cycle.push_back(id);
    }
    while (cycle.size() > 1 && cycle.front() == cycle.back()) cycle.pop_back();
    // Fewer than three points enclose nothing. Leaving before the owners are recorded keeps such a
    // ring from affecting degrees or layers.
    if (cycle.size() < 3) return;
    for (std::size_t index = 0; index < cycle.size(); ++index) {
      segmentOwners_[segmentKey(cycle[index], cycle[(index + 1) % cycle.size()])].push_back(owner);
    }
    cycles_.push_back(std::move(cycle));
  }

  // The ring as the arcs that make it, each made the first time that some ring walks it.
  std::vector<Use> cut(std::size_t ring, const std::unordered_map<int, int>& degree) {
    const Cycle& cycle = cycles_[ring];
    const std::size_t size = cycle.size();
    std::vector<std::size_t> nodes;
    for (std::size_t index = 0; index < size; ++index) {
      if (degree.at(cycle[index]) != 2) nodes.push_back(index);
    }
    const bool closed = nodes.empty();
    // A ring without nodes starts at its lowest number, so that an enclave and the hole around it
    // start at the same point. The cycle 5, 2, 9, 7 becomes the arc 2, 9, 7, 5, 2; a ring walking
    // the other way begins with 2 to 5 and finds that arc reversed.
    if (closed) nodes.push_back(std::ranges::min_element(cycle) - cycle.begin());

    std::vector<Use> uses;
    for (std::size_t node = 0; node < nodes.size(); ++node) {
      const std::size_t start = nodes[node];
      // The last arc runs past the end of the cycle to the first node. In a ring of 8 with nodes
      // at 2 and 5 the arcs are 2 to 5 and 5 to 10, and the index modulo 8 brings 10 back to 2.
      const std::size_t end = node + 1 < nodes.size() ? nodes[node + 1] : nodes.front() + size;
      const int first = cycle[start];
      const int second = cycle[(start + 1) % size];
      if (const auto known = starts_.find(stepKey(first, second)); known != starts_.end()) {
        uses.push_back(known->second);
        continue;
      }
      // No arcs branch off between two nodes, so the owners of the first segment stand for the
      // whole arc.
      Arc arc{.owners = segmentOwners_.at(segmentKey(first, second)), .closed = closed};
      for (std::size_t index = start; index <= end; ++index) arc.points.push_back(cycle[index % size]);
      const int id = static_cast<int>(arcs_.size());
      // Entered under the first step from either end, so that a later ring finds the arc whichever
      // way it walks.
      starts_[stepKey(first, second)] = {id, false};
      starts_[stepKey(arc.points.back(), arc.points[arc.points.size() - 2])] = {id, true};
      arcs_.push_back(std::move(arc));
      uses.push_back({id, false});
    }
    return uses;
  }

  std::vector<Point> points_;
  std::unordered_map<Point, int, PointHash> ids_;
  std::vector<Cycle> cycles_;
  // By segmentKey: the owner of each ring that walks the segment, once per walk.
  std::unordered_map<std::uint64_t, std::vector<int>> segmentOwners_;
  // By stepKey: the arc that begins with this step, and the direction in which it is then walked.
  std::unordered_map<std::uint64_t, Use> starts_;
  std::vector<Arc> arcs_;
  std::vector<std::vector<Use>> uses_;
};

// Douglas and Peucker's: keeps the ends, and every point that lies further than `tolerance` from the line
// through the points kept on either side of it.
class Simplifier {
 public:
  // Keeps a reference to the points, which must outlive it. Longitudes are multiplied by
  // narrowing, so distances and the tolerance are in degrees of latitude.
  Simplifier(const std::vector<Point>& points, double tolerance, double narrowing)
      : points_(points), tolerance_(tolerance), narrowing_(narrowing) {}

  // The ends stay in place, so arcs that met at a node before simplifying still meet there.
  std::vector<int> operator()(const std::vector<int>& line) const {
    if (line.size() < 3) return line;
    std::vector<bool> kept(line.size(), false);
    kept.front() = kept.back() = true;
    if (line.front() == line.back()) {
      // A closed ring: the point furthest from its start cuts it in two lines.
      std::size_t far = 1;
      for (std::size_t index = 1; index + 1 < line.size(); ++index) {
        if (distance(line[index], line.front()) > distance(line[far], line.front())) far = index;
      }
      // Kept whatever the tolerance is, so a tiny islet comes out as start, far point, start.
      // layersOf knows it by having fewer than four entries.
      kept[far] = true;
      keep(line, 0, far, kept);
      keep(line, far, line.size() - 1, kept);
    } else {
      keep(line, 0, line.size() - 1, kept);
    }
    std::vector<int> simple;
    for (std::size_t index = 0; index < line.size(); ++index) {
      if (kept[index]) simple.push_back(line[index]);
    }
    return simple;
  }

 private:
  double distance(int a, int b) const {
    return std::hypot((points_[a].lon - points_[b].lon) * narrowing_, points_[a].lat - points_[b].lat);
  }

  // The cross product divided by the length gives the distance to the endless line through both
  // ends. When these coincide there is no line, and the distance to that point is used.
  double offLine(int point, int from, int to) const {
    const double x = (points_[point].lon - points_[from].lon) * narrowing_;
    const double y = points_[point].lat - points_[from].lat;
    const double dx = (points_[to].lon - points_[from].lon) * narrowing_;
    const double dy = points_[to].lat - points_[from].lat;
    const double length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(x, y);
    return std::abs(x * dy - y * dx) / length;
  }

  // Splits at the furthest point and repeats on both halves; once the furthest is within the
  // tolerance, everything between the ends is dropped.
  void keep(const std::vector<int>& line, std::size_t from, std::size_t to, std::vector<bool>& kept) const {
    if (to <= from + 1) return;
    std::size_t furthest = from + 1;
    double most = -1;
    for (std::size_t index = from + 1; index < to; ++index) {
      const double off = offLine(line[index], line[from], line[to]);
      if (off > most) {
        most = off;
        furthest = index;
      }
    }
    if (most <= tolerance_) return;
    kept[furthest] = true;
    keep(line, from, furthest, kept);
    keep(line, furthest, to, kept);
  }

  const std::vector<Point>& points_;
  double tolerance_;
  double narrowing_;
};

// Liang and Barsky's: the part of a segment inside the box, if any.
std::optional<std::pair<Point, Point>> clipped(Point from, Point to, const Box& box) {
  // Shares of the way from start to end, narrowed by each side in turn. From longitude 120 to 130
  // with the west side at 123.5, enter becomes -3.5 / -10 = 0.35.
  double enter = 0;
  double leave = 1;
  const double dx = to.lon - from.lon;
  const double dy = to.lat - from.lat;
  const std::pair<double, double> edges[] = {{-dx, from.lon - box.west},
                                             {dx, box.east - from.lon},
                                             {-dy, from.lat - box.south},
                                             {dy, box.north - from.lat}};
  for (const auto& [towards, room] : edges) {
    // Parallel to this side: the segment is either wholly beyond it, or not limited by it.
    if (towards == 0) {
      if (room < 0) return std::nullopt;
      continue;
    }
    const double at = room / towards;
    if (towards < 0) {
      enter = std::max(enter, at);
    } else {
      leave = std::min(leave, at);
    }
  }
  if (enter > leave) return std::nullopt;
  const auto along = [&](double at) { return Point{from.lon + at * dx, from.lat + at * dy}; };
  // An end that was not cut is returned as it came, not recomputed, because cutInto compares ends
  // exactly to see whether a line goes on.
  return std::pair{enter == 0 ? from : along(enter), leave == 1 ? to : along(leave)};
}

// The pieces of a line that lie in the box.
void cutInto(const Line& line, const Box& box, std::vector<Line>& pieces) {
  Line piece;
  for (std::size_t index = 0; index + 1 < line.size(); ++index) {
    const auto part = clipped(line[index], line[index + 1], box);
    if (!part) continue;
    // The line left the box and came back, or has only now entered it, so a new piece begins.
    if (piece.empty() || piece.back() != part->first) {
      if (piece.size() > 1) pieces.push_back(std::move(piece));
      piece = {part->first};
    }
    piece.push_back(part->second);
  }
  if (piece.size() > 1) pieces.push_back(std::move(piece));
}

// Sutherland and Hodgman's: the ring cut by each side of the box in turn. Where the land leaves the box the
// ring runs along its side, which the even-odd fill leaves as it is.
Ring cutToBox(const Ring& ring, const Box& box) {
  struct Side {
    bool alongLat;  // the side is a meridian when false
    double limit;
    bool keepsAbove;
  };
  const Side sides[] = {
      {false, box.west, true}, {false, box.east, false}, {true, box.south, true}, {true, box.north, false}};
  // Worked on without the closing repeat, which would otherwise count as a corner of its own.
  Line open(ring.begin(), ring.end() - (ring.size() > 1 && ring.front() == ring.back()));
  for (const Side& side : sides) {
    const auto value = [&](Point point) { return side.alongLat ? point.lat : point.lon; };
    const auto inside = [&](Point point) {
      return side.keepsAbove ? value(point) >= side.limit : value(point) <= side.limit;
    };
    Line kept;
    for (std::size_t index = 0; index < open.size(); ++index) {
      // The point before, which for the first is the last one, so that the closing side is cut
      // too.
      const Point from = open[(index + open.size() - 1) % open.size()];
      const Point to = open[index];
      if (inside(from) != inside(to)) {
        // One end is inside and the other outside, so the two values differ and the divisor is not
        // zero.
        const double share = (side.limit - value(from)) / (value(to) - value(from));
        // The coordinate across the side is then set to the limit itself, so that rounding cannot
        // leave the point slightly off it.
        Point meeting{from.lon + (to.lon - from.lon) * share, from.lat + (to.lat - from.lat) * share};
        (side.alongLat ? meeting.lat : meeting.lon) = side.limit;
        kept.push_back(meeting);
      }
      if (inside(to)) kept.push_back(to);
    }
    open = std::move(kept);
    if (open.empty()) return {};
  }
  open.push_back(open.front());
  return open;
}

// Signed, in square degrees: positive for an anticlockwise ring. It needs the closing repeat, as
// it pairs each point with the next and does not wrap.
double area(const Ring& ring) {
  double twice = 0;
  for (std::size_t index = 0; index + 1 < ring.size(); ++index) {
    twice += ring[index].lon * ring[index + 1].lat - ring[index + 1].lon * ring[index].lat;
  }
  return twice / 2;
}

// On the sphere, near enough for a province: each ring as if flat at its middle latitude.
double squareKilometres(const std::vector<std::vector<Ring>>& polygons) {
  constexpr double kilometresPerDegree = 111.2;
  double total = 0;
  for (const auto& polygon : polygons) {
    for (std::size_t index = 0; index < polygon.size(); ++index) {
      const auto [south, north] = std::ranges::minmax(polygon[index], {}, &Point::lat);
      // A degree of longitude shrinks with the cosine of the latitude: one square degree around
      // 36° north is about 0.809 × 111.2 × 111.2, or 10,000 square kilometres.
      const double narrowing = std::cos((south.lat + north.lat) / 2 * std::numbers::pi / 180);
      const double ring =
          std::abs(area(polygon[index])) * narrowing * kilometresPerDegree * kilometresPerDegree;
      total += index == 0 ? ring : -ring;  // then its holes
    }
  }
  return total;
}

// Follows the coast arcs from end to start until each outline closes. Each arc runs as the one ring that has
// it does; where rings disagree on their direction, an arc is also taken backwards.
std::vector<std::vector<int>> outlines(const Topology& topology, const std::vector<std::vector<int>>& simple,
                                       const std::vector<bool>& isCoast) {
  std::vector<std::vector<int>> rings;
  std::vector<std::vector<int>> open;
  for (const auto& ring : topology.rings()) {
    for (const Use use : ring) {
      if (!isCoast[use.arc]) continue;
      // A copy, turned the way its ring walks it. Arcs between provinces are skipped, so what
      // remains is the outline of the land as a whole.
      std::vector<int> points = simple[use.arc];
      if (use.reversed) std::ranges::reverse(points);
      if (points.front() == points.back()) {
        rings.push_back(std::move(points));
      } else {
        open.push_back(std::move(points));
      }
    }
  }
  std::multimap<int, std::size_t> byStart, byEnd;
  for (std::size_t index = 0; index < open.size(); ++index) {
    byStart.emplace(open[index].front(), index);
    byEnd.emplace(open[index].back(), index);
  }
  std::vector<bool> used(open.size(), false);
  // Hands out an arc with this end at most once. As each step uses one up or closes the ring, the
  // loop below comes to an end.
  const auto take = [&](std::multimap<int, std::size_t>& ends, int point) -> std::optional<std::size_t> {
    for (auto [at, last] = ends.equal_range(point); at != last; ++at) {
      if (!used[at->second]) {
        used[at->second] = true;
        return at->second;
      }
    }
    return std::nullopt;
  };
  for (std::size_t first = 0; first < open.size(); ++first) {
    if (used[first]) continue;
    used[first] = true;
    std::vector<int> ring = open[first];
    while (ring.front() != ring.back()) {
      if (const auto next = take(byStart, ring.back())) {
        // The joint is already the ring's last point, so the arc's own copy of it is skipped; so
        // it is in the reversed case.
        ring.insert(ring.end(), open[*next].begin() + 1, open[*next].end());
      } else if (const auto backwards = take(byEnd, ring.back())) {
        ring.insert(ring.end(), open[*backwards].rbegin() + 1, open[*backwards].rend());
      } else {
        ring.push_back(ring.front());  // the data's own edge: closed straight
      }
    }
    rings.push_back(std::move(ring));
  }
  return rings;
}

Line pointsOf(const std::vector<int>& ids, const std::vector<Point>& points) {
  Line line;
  for (const int id : ids) line.push_back(points[id]);
  return line;
}

Ring readRing(const Json& json) {
  Ring ring;
  for (const Json& position : json) {
    ring.push_back({position.at(0).get<double>(), position.at(1).get<double>()});
  }
  return ring;
}

std::vector<std::vector<Ring>> readPolygons(const Json& geometry) {
  const std::string type = geometry.at("type");
  const Json& coordinates = geometry.at("coordinates");
  std::vector<std::vector<Ring>> polygons;
  const auto readPolygon = [&](const Json& rings) {
    auto& polygon = polygons.emplace_back();
    for (const Json& ring : rings) polygon.push_back(readRing(ring));
  };
  if (type == "Polygon") {
    readPolygon(coordinates);
  } else if (type == "MultiPolygon") {
    for (const Json& rings : coordinates) readPolygon(rings);
  } else {
    // Not a JSON exception, so it passes through the catch in readProvinces with this message.
    throw std::runtime_error("a province's geometry is a " + type);
  }
  return polygons;
}

// Gives a name only when all four languages and both coordinates are there; a value of the wrong
// type counts as missing. The area is filled in later by layersOf.
std::optional<Name> readName(const Json& properties) {
  const auto text = [&](const char* key) {
    const auto found = properties.find(key);
    return found != properties.end() && found->is_string() ? found->get<std::string>() : "";
  };
  const auto number = [&](const char* key) {
    const auto found = properties.find(key);
    return found != properties.end() && found->is_number() ? std::optional(found->get<double>())
                                                           : std::nullopt;
  };
  Name name{.ko = text("name_ko"), .en = text("name_en"), .ja = text("name_ja"), .zh = text("name_zh")};
  const auto lat = number("latitude"), lon = number("longitude");
  if (name.ko.empty() || name.en.empty() || name.ja.empty() || name.zh.empty() || !lat || !lon) {
    return std::nullopt;
  }
  name.at = {*lon, *lat};
  return name;
}

// Looks at outer rings only, as a hole lies within one.
bool reaches(const std::vector<std::vector<Ring>>& polygons, const Box& box) {
  for (const auto& polygon : polygons) {
    for (const Point point : polygon.front()) {
      if (box.contains(point)) return true;
    }
  }
  // Starts inside out, so that the first point sets all four sides.
  Box bounds{.west = 1e9, .south = 1e9, .east = -1e9, .north = -1e9};
  for (const auto& polygon : polygons) {
    for (const Point point : polygon.front()) {
      bounds = {std::min(bounds.west, point.lon), std::min(bounds.south, point.lat),
                std::max(bounds.east, point.lon), std::max(bounds.north, point.lat)};
    }
  }
  // One that covers the box with no point inside it.
  return bounds.west <= box.west && bounds.east >= box.east && bounds.south <= box.south &&
         bounds.north >= box.north;
}

void writeNumber(std::string& out, double degrees, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, degrees);
  std::string_view number = text;
  // Zeros are stripped only after a decimal point, or 120 would become 12. With four decimals
  // 126.5000 becomes 126.5 and 37.0000 becomes 37.
  if (number.find('.') != std::string_view::npos) {
    while (number.back() == '0') number.remove_suffix(1);
    if (number.back() == '.') number.remove_suffix(1);
  }
  // A tiny negative value such as -0.00001 rounds to -0.0000, which the stripping leaves as -0.
  if (number == "-0") number = "0";
  out += number;
}

std::string positionText(Point point, int decimals) {
  std::string position = "[";
  writeNumber(position, point.lon, decimals);
  position += ',';
  writeNumber(position, point.lat, decimals);
  return position + ']';
}

// The line's points as the output rounds them, without repeats; nothing when fewer than `fewest` are left.
std::string lineText(const Line& line, int decimals, std::size_t fewest) {
  std::string out = "[";
  std::string last;
  std::size_t count = 0;
  for (const Point point : line) {
    std::string position = positionText(point, decimals);
    // Compares with the previous position only, so a ring's closing repeat stays.
    if (position == last) continue;
    out += count++ ? "," : "";
    out += position;
    last = std::move(position);
  }
  return count < fewest ? "" : out + ']';
}

}  // namespace

bool Box::contains(Point point) const {
  return point.lon >= west && point.lon <= east && point.lat >= south && point.lat <= north;
}

std::vector<Province> readProvinces(std::istream& geoJson, const Box& box) {
  std::vector<Province> provinces;
  // Each feature is read, kept or dropped as soon as it ends, so the whole world is never in memory.
  const Json::parser_callback_t keep = [&](int depth, Json::parse_event_t event, Json& parsed) {
    // The collection is at depth 0, its features array at 1 and each feature at 2. Other values
    // are let through unchanged.
    if (depth != 2 || event != Json::parse_event_t::object_end) return true;
    if (!parsed.is_object() || !parsed.contains("geometry") || parsed["geometry"].is_null()) return false;
    // Read before the box is tested, so an unsupported geometry stops the whole run even when it
    // is far away.
    auto polygons = readPolygons(parsed.at("geometry"));
    if (reaches(polygons, box)) {
      const Json& properties = parsed.at("properties");
      provinces.push_back(
          {properties.at("adm0_a3").get<std::string>(), std::move(polygons), readName(properties)});
    }
    // Dropped from the parsed document in either case; what is needed has been moved or copied
    // into provinces.
    return false;
  };
  try {
    const Json collection = Json::parse(geoJson, keep);
    if (!collection.is_object() || collection.value("type", "") != "FeatureCollection") {
      throw std::runtime_error("not a feature collection");
    }
  } catch (const Json::exception& error) {
    throw std::runtime_error(error.what());
  }
  return provinces;
}

Layers layersOf(const std::vector<Province>& provinces, const Box& box, double tolerance,
                const std::vector<std::string>& namedCountries) {
  Topology topology(provinces);
  const double narrowing = std::cos((box.south + box.north) / 2 * std::numbers::pi / 180);
  const Simplifier simplify(topology.points(), tolerance, narrowing);

  Layers layers;
  // Both lists run parallel to the topology's arcs and are indexed by Use::arc.
  std::vector<std::vector<int>> simple;
  std::vector<bool> isCoast;
  for (const Arc& arc : topology.arcs()) {
    simple.push_back(simplify(arc.points));
    // What simplifying leaves of an islet is a sliver.
    const bool vanished = arc.closed && simple.back().size() < 4;
    // Two owners or more mean land on both sides. A vanished islet is left out here, which keeps
    // it out of both the coast and the land.
    isCoast.push_back(arc.owners.size() == 1 && !vanished);
    std::vector<Line>* layer = nullptr;
    if (isCoast.back()) {
      layer = &layers.coast;
    } else if (arc.owners.size() == 2 && arc.owners[0] != arc.owners[1]) {
      const bool oneCountry = provinces[arc.owners[0]].country == provinces[arc.owners[1]].country;
      layer = oneCountry ? &layers.provinces : &layers.borders;
    }
    if (layer) cutInto(pointsOf(simple.back(), topology.points()), box, *layer);
  }
  for (const auto& outline : outlines(topology, simple, isCoast)) {
    Ring ring = cutToBox(pointsOf(outline, topology.points()), box);
    // Three corners and the closing repeat are the least a ring can have, and cutting can flatten
    // one onto the box's side, which leaves no area.
    if (ring.size() >= 4 && area(ring) != 0) layers.land.push_back(std::move(ring));
  }
  for (const Province& province : provinces) {
    if (province.name && box.contains(province.name->at) &&
        std::ranges::count(namedCountries, province.country)) {
      layers.names.push_back(*province.name);
      // Measured on the polygons as read, neither simplified nor cut to the box.
      layers.names.back().squareKilometres = squareKilometres(province.polygons);
    }
  }
  return layers;
}

std::string toGeoJson(const Layers& layers, const Box& box, int decimals) {
  std::string out = R"({"type":"FeatureCollection","bbox":[)";
  for (const double side : {box.west, box.south, box.east, box.north}) {
    writeNumber(out, side, decimals);
    out += ',';
  }
  // Turns the comma after the last side into the closing bracket.
  out.back() = ']';
  out += R"(,"features":[)";
  bool firstFeature = true;
  const auto feature = [&](const char* name, const char* type, const std::vector<Line>& lines,
                           bool asPolygons) {
    std::string coordinates;
    for (const Line& line : lines) {
      // Rounding can merge points, so a small ring may fall below four positions, or a line that
      // only touches the box below two; either is left out.
      const std::string text = lineText(line, decimals, asPolygons ? 4 : 2);
      if (text.empty()) continue;
      coordinates += coordinates.empty() ? "" : ",";
      // Each ring becomes a polygon of its own, lakes included, so holes appear only when the
      // whole layer is filled by the even-odd rule.
      coordinates += asPolygons ? "[" + text + "]" : text;
    }
    if (coordinates.empty()) return;
    out += firstFeature ? "" : ",";
    firstFeature = false;
    out += R"({"type":"Feature","properties":{"layer":")" + std::string(name) + R"("},"geometry":{"type":")" +
           type + R"(","coordinates":[)" + coordinates + "]}}";
  };
  feature("land", "MultiPolygon", layers.land, true);
  feature("coast", "MultiLineString", layers.coast, false);
  feature("provinces", "MultiLineString", layers.provinces, false);
  feature("borders", "MultiLineString", layers.borders, false);
  for (const Name& name : layers.names) {
    out += firstFeature ? "" : ",";
    firstFeature = false;
    // The names go through the JSON library for their escaping. Its replace handler puts a
    // substitute character for invalid UTF-8, where the default would throw.
    Json properties{{"layer", "names"}, {"ko", name.ko}, {"en", name.en},
                    {"ja", name.ja},    {"zh", name.zh}, {"km2", std::lround(name.squareKilometres)}};
    out += R"({"type":"Feature","properties":)" +
           properties.dump(-1, ' ', false, Json::error_handler_t::replace) +
           R"(,"geometry":{"type":"Point","coordinates":)" + positionText(name.at, decimals) + "}}";
  }
  return out + "]}\n";
}

}  // namespace rovido::mapdata
