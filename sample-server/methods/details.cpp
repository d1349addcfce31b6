// One item by its id, and what its screen asks and reports about it.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

// Every kind is asked for as <type>_id and answered as <type>_info.
Json detail(const Call& call, const std::string& type) {
  return {{type + "_info", recordOf(call, call.item(type, type + "_id"))}};
}

Json getContentDetail(Call& call) { return detail(call, "content"); }
Json getFeaturedDetail(Call& call) { return detail(call, "featured"); }
Json getWebLinkDetail(Call& call) { return detail(call, "weblink"); }

Json getCourseDetail(Call& call) {
  Json answer = detail(call, "course");
  answer["travel_info"] = answer["course_info"]["child_travels"];
  return answer;
}

Json getCodeInfo(Call& call) {
  const Json& codes = catalogue().section("codes");
  const std::string& type = call["code_type"];
  const std::string& value = call["code_value"];
  const bool isKnown = codes.contains(type) && codes[type].contains(value);
  return {{"code_info", isKnown ? expand(call, codes[type][value]) : Json::object()}};
}

Json isContentInStamp(Call& call) {
  const Item* content = catalogue().find(call["content_id"]);
  return {{"isInStamp", content && !content->parentsOf(Kind::stamp).empty()}};
}

// Not worth a write of its own: the count goes into the file with the next one.
Json hit(Call& call) {
  if (const Item* item = catalogue().find(call["target_type"], call["target_id"])) {
    ++call.store.views[item->id];
  }
  return Json::object();
}

// A guest house's live chat is a channel of the chat relay, where its hosts answer.
Json getLiveChannel(Call& call) {
  const Json& listing = namedGuestHouse(call);
  if (!listing.contains("channel")) {
    throw Refusal{
        "이 숙소는 실시간 상담을 하지 않습니다.|This lodging has no live chat.|"
        "この宿はライブチャットを行っていません。|该住宿不提供实时咨询。"};
  }
  return {{"channel_url", listing["channel"]}};
}

// There is no editor here to read it.
Json userReport(Call&) { return Json::object(); }

}  // namespace

const Json& namedGuestHouse(const Call& call) {
  if (const Json* listing = guestHouse(call["etc_id"])) return *listing;
  throw Refusal{
      "찾을 수 없는 숙소입니다.|This lodging could not be "
      "found.|この宿は見つかりませんでした。|找不到该住宿。"};
}

Methods detailMethods() {
  return {{"getContentDetail", Access::visitor, getContentDetail},
          {"getCourseDetail", Access::visitor, getCourseDetail},
          {"getFeaturedDetail", Access::visitor, getFeaturedDetail},
          {"getWebLinkDetail", Access::visitor, getWebLinkDetail},
          {"getCodeInfo", Access::visitor, getCodeInfo},
          {"getLiveChannel", Access::visitor, getLiveChannel},
          {"isContentInStamp", Access::visitor, isContentInStamp},
          {"hit", Access::visitor, hit},
          {"userReport", Access::visitor, userReport}};
}

}  // namespace rovido::sample
