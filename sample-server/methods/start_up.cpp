// What the app asks before it knows its user: texts, version, preferences and regions.
#include "messages/messages.h"
#include "sample-server/methods/methods.h"
#include "sample-server/secrets.h"

namespace rovido::sample {
namespace {

// Made from the texts, so it changes when they do. 1 is what a phone without a pack asks with.
std::size_t packVersion() {
  static const std::size_t version = [] {
    std::string texts;
    for (const std::string_view file : messageFiles()) texts += file;
    return 2 + std::stoul(digestOf(texts).substr(0, 7), nullptr, 16);
  }();
  return version;
}

Json getLanguagePack(Call& call) {
  if (call.count("language_version") == packVersion()) return Json::object();
  Json answer{{"language_version", packVersion()}};
  for (const std::string_view file : messageFiles()) answer["language_pack"].update(Json::parse(file));
  call.message = "required";
  return answer;
}

Json versionCheck(Call& call) { return {{"state", true}, {"new_version", call["version"]}}; }

Json getPreference(Call&) {
  const Json allLanguages{{"KR", true}, {"US", true}, {"JP", true}, {"CN", true}};
  return {{"preference",
           {{"scope_certification", checkInRadius},
            {"scope_near", nearbyRadius},
            {"language_supot", allLanguages},
            {"image_supot", allLanguages}}}};
}

// The older flat form of the region tree: each state with its cities.
Json flatRegions(const Call& call, const Json& countries) {
  Json states = Json::array();
  for (const Json& state : countries.at(0).at("child")) {
    Json cities = Json::array();
    for (const Json& bundle : state.at("bundle")) {
      for (const Json& code : bundle.at("city_codes")) {
        const Json& name = catalogue().section("cities").at(code.get<std::string>());
        cities.push_back({{"code", code}, {"name", expand(call, name)}});
      }
    }
    states.push_back({{"title", state.at("name")}, {"area", cities}});
  }
  // And those that the tree leaves out, having no city of their own.
  for (const Json& region : expand(call, catalogue().section("olderRegions"))) states.push_back(region);
  return states;
}

Json getRegion(Call& call) {
  const Json countries = expand(call, catalogue().section("regions"));
  return {{"new_region_info", countries}, {"region_info", flatRegions(call, countries)}};
}

}  // namespace

Methods startUpMethods() {
  return {{"getLanguagePack", Access::open, getLanguagePack},
          {"versionCheck", Access::open, versionCheck},
          {"getPreference", Access::open, getPreference},
          {"getRegion", Access::visitor, getRegion}};
}

}  // namespace rovido::sample
