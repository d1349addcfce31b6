// Paged and filtered lists, and the searches by keyword and by region.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

constexpr std::size_t cardsInGroup = 3;

struct Group {
  Kind kind;
  const char* result;
};

constexpr Group groups[] = {
    {Kind::course, "result_course"},      {Kind::travel, "result_content"},
    {Kind::experience, "result_content"}, {Kind::accommodation, "result_content"},
    {Kind::stamp, "result_stamp"},
};

// Each of these narrows nothing while it is empty.
struct Filter {
  std::string words;
  Ids types;
  Ids cities;
  std::string sort;

  bool admits(const Item& item) const {
    const auto isInText = [&item](std::string_view word) {
      return item.searchText.find(word) != std::string::npos;
    };
    const auto isChosen = [this](const std::string& city) { return contains(cities, city); };
    return (types.empty() || item.type.empty() || contains(types, item.type)) &&
           (cities.empty() || std::ranges::any_of(item.cities, isChosen)) &&
           std::ranges::all_of(split(words, " "), isInText);
  }
};

Json jsonField(const Call& call, const std::string& name) {
  if (call[name].empty()) return Json::object();
  Json value = Json::parse(call[name], nullptr, false);
  if (value.is_structured()) return value;
  throw Refusal{name + " is not a JSON list or object"};
}

Ids codesOf(const Json& list) {
  Ids codes;
  for (const Json& code : list) {
    if (code.is_primitive()) codes.push_back(code.is_string() ? code.get<std::string>() : code.dump());
  }
  return codes;
}

Filter filterOf(const Call& call) {
  Json option = jsonField(call, "filter_option");
  if (!option.is_object()) return {};
  return {.types = codesOf(option["type"]),
          .cities = codesOf(option["city"]),
          .sort = option["sort"].is_string() ? option["sort"] : ""};
}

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

Json search(Call& call) { return overview(call, {.words = lowerCase(call["str"])}); }

Json getSearchList(Call& call) {
  Filter filter = filterOf(call);
  filter.words = lowerCase(call["search_string"]);
  for (const Group& group : groups) {
    if (nameOf(group.kind) != call["search_type"]) continue;
    return {{"search_info", pageOf(call, find(call, group.kind, filter))}};
  }
  throw Refusal{"Unknown search_type"};
}

Json getRegionRadarOverview(Call& call) {
  return overview(call, {.cities = codesOf(jsonField(call, "code_citys"))});
}

Json getNearContent(Call& call) {
  const auto target = call.position("target_lat", "target_lon");
  Items places = target ? nearest(catalogue().all(Kind::travel), *target) : Items();
  std::erase(places, catalogue().find(call["view_content_id"]));
  return {{"near_content", pageOf(call, places, call.count("count", pageSize))}};
}

}  // namespace

Methods listMethods() {
  return {{"getCourseList", Access::visitor, getCourseList},
          {"getStampList", Access::visitor, getStampList},
          {"getTravelGoodsList", Access::visitor, getTravelGoodsList},
          {"search", Access::visitor, search},
          {"getSearchList", Access::visitor, getSearchList},
          {"getRegionRadarOverview", Access::visitor, getRegionRadarOverview},
          {"getNearContent", Access::visitor, getNearContent}};
}

}  // namespace rovido::sample
