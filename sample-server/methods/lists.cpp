// Paged and filtered lists, and the searches by keyword, by region and around the phone.
#include <cmath>

#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

// Limits the cards only; the count beside them still covers all that was found.
constexpr std::size_t cardsInGroup = 3;

struct Group {
  Kind kind;
  const char* result;
};

// Three kinds share result_content, so an answer built from this table must add to that object and
// not replace it. The table also decides which kinds the radar counts and which names search_type
// may take.
constexpr Group groups[] = {
    {Kind::course, "result_course"},      {Kind::travel, "result_content"},
    {Kind::experience, "result_content"}, {Kind::accommodation, "result_content"},
    {Kind::stamp, "result_stamp"},
};

const Group& groupOf(const std::string& searchType) {
  for (const Group& group : groups) {
    if (nameOf(group.kind) == searchType) return group;
  }
  throw Refusal{"Unknown search_type"};
}

// Each of these narrows nothing while it is empty.
struct Filter {
  // Matched with regard to case, so the callers that set it put it in lower case first.
  std::string words;
  Ids types;
  Ids cities;
  std::string sort;

  bool admits(const Item& item) const {
    const auto isInText = [&item](std::string_view word) {
      return item.searchText.find(word) != std::string::npos;
    };
    const auto isChosen = [this](const std::string& city) { return contains(cities, city); };
    // An item without a type passes any choice of types, but one without cities fails any choice
    // of cities. The words may stand anywhere in the text and in any order, even inside longer
    // words, but all must be there.
    return (types.empty() || item.type.empty() || contains(types, item.type)) &&
           (cities.empty() || std::ranges::any_of(item.cities, isChosen)) &&
           std::ranges::all_of(split(words, " "), isInText);
  }
};

Json jsonField(const Call& call, const std::string& name) {
  if (call[name].empty()) return Json::object();
  // With exceptions off, broken text gives a discarded value, which is not structured; it meets
  // the same refusal as a bare number or string.
  Json value = Json::parse(call[name], nullptr, false);
  if (value.is_structured()) return value;
  throw Refusal{name + " is not a JSON list or object"};
}

// Takes more than arrays: a null gives no codes, a single value counts as a list of one, and an
// object gives its values. Numbers become text, so 39 and "39" are the same code; nested lists are
// passed over.
Ids codesOf(const Json& list) {
  Ids codes;
  for (const Json& code : list) {
    if (code.is_primitive()) codes.push_back(code.is_string() ? code.get<std::string>() : code.dump());
  }
  return codes;
}

Filter filterOf(const Call& call) {
  // Not const on purpose: reading a missing key below then adds a null, which means no choice,
  // whereas on a const object it would be undefined.
  Json option = jsonField(call, "filter_option");
  if (!option.is_object()) return {};
  return {.types = codesOf(option["type"]),
          .cities = codesOf(option["city"]),
          .sort = option["sort"].is_string() ? option["sort"] : ""};
}

// Filters first, then orders. An unknown sort, or "local" from a phone without a position, leaves
// the catalogue's order, as do equal prices.
Items find(const Call& call, Kind kind, const Filter& filter) {
  Items items = catalogue().all(kind);
  std::erase_if(items, [&filter](const Item* item) { return !filter.admits(*item); });
  if (filter.sort == "hit") return byPopularity(call.store, items);
  if (filter.sort == "local" && call.position()) return nearest(items, *call.position());
  if (filter.sort == "price") std::ranges::stable_sort(items, {}, &Item::price);
  return items;
}

Json overview(const Call& call, const Filter& filter) {
  Json answer;
  for (const Group& group : groups) {
    // Emplace leaves an existing object alone, so the kinds under result_content gather in one. It
    // runs before the check for finds, so a result without any is still there as an empty object.
    Json& result = answer.emplace(group.result, Json::object()).first.value();
    const Items found = find(call, group.kind, filter);
    if (found.empty()) continue;
    Json cards = Json::array();
    for (const Item* item : slice(found, 0, cardsInGroup)) cards.push_back(elementOf(call, *item));
    result[nameOf(group.kind)] = {
        {"name", call.say(headingOf(group.kind))}, {"count", found.size()}, {"data", cards}};
  }
  return answer;
}

Json listOf(const Call& call, Kind kind) { return pageOf(call, find(call, kind, filterOf(call))); }

Json getCourseList(Call& call) { return {{"course_info", listOf(call, Kind::course)}}; }
Json getStampList(Call& call) { return {{"stamp_info", listOf(call, Kind::stamp)}}; }
Json getTravelGoodsList(Call& call) { return {{"experience_info", listOf(call, Kind::experience)}}; }
Json getAccommodationList(Call& call) { return {{"accommodation_info", listOf(call, Kind::accommodation)}}; }

Json search(Call& call) { return overview(call, {.words = lowerCase(call["str"])}); }

Json getSearchList(Call& call) {
  // The option carries no words, so they are added here; its types, cities and sort still apply.
  Filter filter = filterOf(call);
  filter.words = lowerCase(call["search_string"]);
  return {{"search_info", pageOf(call, find(call, groupOf(call["search_type"]).kind, filter))}};
}

Json getRegionRadarOverview(Call& call) {
  return overview(call, {.cities = codesOf(jsonField(call, "code_citys"))});
}

// The radar widens its search through these radii, in kilometres, until it finds something.
constexpr double radarSteps[] = {30, 50, 100};

Items radarHits(Kind kind, Position at, double metres) {
  Items hits = nearest(catalogue().all(kind), at, metres);
  std::erase_if(hits, std::mem_fn(&Item::isComingSoon));
  return hits;
}

// Adds up all the groups, so a radius can count as reached through courses alone while another
// group has nothing within it.
std::size_t countHits(Position at, double metres) {
  std::size_t total = 0;
  for (const Group& group : groups) total += radarHits(group.kind, at, metres).size();
  return total;
}

// What a group's cards show: the nearest of its hits, of the tours in reach that have no places yet, and of
// the notices in reach, which are of a kind that this app has no card for. Only the hits count.
Json radarGroup(const Call& call, Kind kind, Position at, double metres) {
  // Kept apart from what is shown: with 2 hits, 1 coming tour and 1 notice in reach, the count is
  // 2 and the cards are the nearest three of the four.
  const Items hits = radarHits(kind, at, metres);
  std::vector<std::pair<double, Json>> shown;
  for (const Item* item : nearest(catalogue().all(kind), at, metres)) {
    shown.emplace_back(metresBetween(at, item->position), elementOf(call, *item));
  }
  for (const Json& notice : catalogue().section("notices")) {
    const double distance = metresBetween(at, {notice.at("at").at(0), notice.at("at").at(1)});
    if (notice.at("kind") != nameOf(kind) || distance > metres) continue;
    Json element = expand(call, notice);
    // Both fields only serve the choice above and are left out of the answer.
    element.erase("at");
    element.erase("kind");
    element["element_type"] = "notice";
    shown.emplace_back(distance, std::move(element));
  }
  // Null tells getRadarOverview to leave this kind out.
  if (shown.empty()) return nullptr;
  // Compares distances alone; at equal distance an item stays ahead of a notice, having been added
  // first.
  std::ranges::stable_sort(shown, {}, &std::pair<double, Json>::first);
  Json cards = Json::array();
  for (auto& [distance, element] : slice(shown, 0, cardsInGroup)) cards.push_back(std::move(element));
  return {{"name", call.say(headingOf(kind))}, {"count", hits.size()}, {"data", cards}};
}

Json getRadarOverview(Call& call) {
  const auto kilometres = parseNumber<double>(call["maxDistance"]);
  const bool isPlaceGiven = !call["target_lat"].empty() && !call["target_lon"].empty();
  const auto target = isPlaceGiven ? call.position("target_lat", "target_lon") : std::nullopt;
  // Written as a negation so that NaN is refused too, which a test for zero or less would let
  // through.
  if (!kilometres || !(*kilometres > 0)) throw Refusal{"maxDistance is not a distance in kilometres"};
  if (!target) throw Refusal{"target_lat and target_lon do not name a place"};
  Json answer;
  for (const Group& group : groups) {
    Json& result = answer.emplace(group.result, Json::object()).first.value();
    Json found = radarGroup(call, group.kind, *target, *kilometres * 1000);
    if (!found.is_null()) result[nameOf(group.kind)] = std::move(found);
  }
  return answer;
}

// Carries no radius. Without cities, it holds the group's hits within the radius at which the radar
// stops around the caller: the first of its steps that finds anything.
Json getRadarList(Call& call) {
  const Filter filter = filterOf(call);
  const Group& group = groupOf(call["search_type"]);
  Items found = find(call, group.kind, filter);
  // With cities chosen or no position, the list stays as find gave it, coming items included.
  if (const auto phone = call.position(); phone && filter.cities.empty()) {
    const auto reaches = [&](double km) { return countHits(*phone, km * 1000) > 0; };
    const auto step = std::ranges::find_if(radarSteps, reaches);
    // No distance is as small as -1, so when no step finds anything the list ends up empty. If the
    // nearest hit of any group lies 40 km away, 30 fails and 50 holds, giving 50000 metres.
    const double metres = step == std::end(radarSteps) ? -1 : *step * 1000;
    std::erase_if(found, [&](const Item* item) {
      return item->isComingSoon() || metresBetween(*phone, item->position) > metres;
    });
  }
  return {{"search_info", pageOf(call, found)}};
}

Json getNearContent(Call& call) {
  const bool isPlaceGiven = !call["target_lat"].empty() && !call["target_lon"].empty();
  const auto target = isPlaceGiven ? call.position("target_lat", "target_lon") : std::nullopt;
  // Without a place the list is empty; getNearbyTravel refuses the call instead.
  Items places = target ? nearest(catalogue().all(Kind::travel), *target) : Items();
  // Taken out before paging, so that the viewed place does not use up a spot on the page.
  std::erase(places, catalogue().find(call["view_content_id"]));
  return {{"near_content", pageOf(call, places, call.count("count", pageSize))}};
}

// The places around a point, such as a guest house, each with how far it lies in kilometres.
Json getNearbyTravel(Call& call) {
  // Tests whether the numbers can be read, not their value, so a coordinate of 0 counts as given.
  const bool isPlaceGiven = parseNumber<double>(call["t_lat"]) && parseNumber<double>(call["t_lon"]);
  const auto target = isPlaceGiven ? call.position("t_lat", "t_lon") : std::nullopt;
  if (!target) throw Refusal{"t_lat and t_lon do not name a place"};
  const Items places = slice(nearest(catalogue().all(Kind::travel), *target), 0, call.count("count", 5));
  Json nearby = Json::array();
  for (const Item* place : places) {
    Json& record = nearby.emplace_back(recordOf(call, *place));
    // Rounds to hundredths of a kilometre: 1234 metres become 123.4, then 123, then 1.23.
    record["distance"] = std::round(metresBetween(*target, place->position) / 10) / 100;
  }
  return {{"nearby_info", nearby}};
}

}  // namespace

Methods listMethods() {
  return {{"getCourseList", Access::visitor, getCourseList},
          {"getStampList", Access::visitor, getStampList},
          {"getTravelGoodsList", Access::visitor, getTravelGoodsList},
          {"getAccommodationList", Access::visitor, getAccommodationList},
          {"search", Access::visitor, search},
          {"getSearchList", Access::visitor, getSearchList},
          {"getRegionRadarOverview", Access::visitor, getRegionRadarOverview},
          {"getRadarOverview", Access::visitor, getRadarOverview},
          {"getRadarList", Access::visitor, getRadarList},
          {"getNearContent", Access::visitor, getNearContent},
          {"getNearbyTravel", Access::visitor, getNearbyTravel}};
}

}  // namespace rovido::sample
