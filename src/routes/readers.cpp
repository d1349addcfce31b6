// Each route read from a JSON object of its params, named as the route names them. A param that is absent
// keeps the route's own default, and a record reads as it does in the server's answers.
#include "api/reading.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/experience.h"
#include "routes/home.h"
#include "routes/map.h"
#include "routes/mypage.h"
#include "routes/order.h"
#include "routes/pages.h"
#include "routes/review.h"
#include "routes/search.h"
#include "routes/stamp.h"
#include "routes/start.h"

namespace rovido::routes {
namespace {

template <class T>
concept Record = requires(const Json& json) {
  { T::read(json) } -> std::same_as<T>;
};

void readValue(const Json& json, std::string& value) { value = json.text(); }
void readValue(const Json& json, bool& value) { value = json.isTrue(); }
void readValue(const Json& json, Id& value) { value = json.id(); }
void readValue(const Json& json, double& value) { value = json.number().value_or(value); }
void readValue(const Json& json, Sort& value) {
  value = readCode(
      json, {{"latest", Sort::latest}, {"local", Sort::local}, {"price", Sort::price}, {"hit", Sort::hit}},
      value);
}

template <Record T>
void readValue(const Json& json, T& value) {
  value = T::read(json);
}

template <class T>
void readValue(const Json& json, std::vector<T>& values) {
  values.clear();
  for (const Json& item : json.items()) readValue(item, values.emplace_back());
}

template <class T>
void readValue(const Json& json, std::optional<T>& value) {
  readValue(json, value.emplace());
}

template <class T>
void readParam(const Json& params, std::string_view name, T& value) {
  if (const Json param = params[name]; !param.isAbsent()) readValue(param, value);
}

// A route that holds a place as one position has it as `lat` and `lon` in its params.
void readPosition(const Json& params, Position& position) {
  readParam(params, "lat", position.lat);
  readParam(params, "lon", position.lon);
}

template <class Route>
Route withInfo(const Json& params) {
  Route route;
  readParam(params, "info", route.info);
  return route;
}

template <class Route>
Route withData(const Json& params) {
  Route route;
  readParam(params, "data", route.data);
  return route;
}

template <class Route>
Route withIdAndTitle(const Json& params) {
  Route route;
  readParam(params, "id", route.id);
  readParam(params, "title", route.title);
  return route;
}

}  // namespace

Intro Intro::read(const Json& params) {
  Intro route;
  readParam(params, "reboot", route.reboot);
  return route;
}

Webview Webview::read(const Json& params) {
  Webview route;
  readParam(params, "url", route.url);
  readParam(params, "title", route.title);
  readParam(params, "is_vr", route.is_vr);
  readParam(params, "id", route.id);
  return route;
}

InfoDetail InfoDetail::read(const Json& params) {
  InfoDetail route;
  readParam(params, "title", route.title);
  readParam(params, "detail", route.detail);
  return route;
}

WeblinkDetail WeblinkDetail::read(const Json& params) { return withInfo<WeblinkDetail>(params); }

Feed Feed::read(const Json& params) {
  Feed route;
  readParam(params, "feed_info", route.feed_info);
  return route;
}

ContentDetail ContentDetail::read(const Json& params) {
  auto route = withInfo<ContentDetail>(params);
  readParam(params, "course_info", route.course_info);
  return route;
}

ContentNearby ContentNearby::read(const Json& params) { return withInfo<ContentNearby>(params); }
ContentReview ContentReview::read(const Json& params) { return withInfo<ContentReview>(params); }
TravelGeneralDetail TravelGeneralDetail::read(const Json& params) {
  return withData<TravelGeneralDetail>(params);
}
GuesthouseRoomDetail GuesthouseRoomDetail::read(const Json& params) {
  return withData<GuesthouseRoomDetail>(params);
}
EtcRoomDetail EtcRoomDetail::read(const Json& params) { return withData<EtcRoomDetail>(params); }

CourseDetail CourseDetail::read(const Json& params) { return withInfo<CourseDetail>(params); }
FeaturedDetail FeaturedDetail::read(const Json& params) { return withInfo<FeaturedDetail>(params); }

TravelGoodsDetail TravelGoodsDetail::read(const Json& params) {
  TravelGoodsDetail route;
  readParam(params, "title", route.title);
  readParam(params, "sort_type", route.sort_type);
  return route;
}

MapCourse MapCourse::read(const Json& params) { return withIdAndTitle<MapCourse>(params); }
MapStamp MapStamp::read(const Json& params) { return withIdAndTitle<MapStamp>(params); }
MapTravel MapTravel::read(const Json& params) { return withIdAndTitle<MapTravel>(params); }
MapFeatured MapFeatured::read(const Json& params) { return withIdAndTitle<MapFeatured>(params); }

MapNavi MapNavi::read(const Json& params) {
  MapNavi route;
  readParam(params, "title", route.title);
  readPosition(params, route.target);
  return route;
}

MapTravelEtc MapTravelEtc::read(const Json& params) {
  auto route = withIdAndTitle<MapTravelEtc>(params);
  readPosition(params, route.position);
  return route;
}

UserHome UserHome::read(const Json& params) { return withInfo<UserHome>(params); }

Follower Follower::read(const Json& params) {
  Follower route;
  readParam(params, "follower_info", route.follower_info);
  return route;
}

Following Following::read(const Json& params) {
  Following route;
  readParam(params, "following_info", route.following_info);
  return route;
}

Archive Archive::read(const Json& params) {
  Archive route;
  readParam(params, "archive_info", route.archive_info);
  return route;
}

// A function cannot come as JSON: these open without their opener's callback.
AnalysisStep1 AnalysisStep1::read(const Json&) { return {}; }
ChooseRegion ChooseRegion::read(const Json&) { return {}; }

Order Order::read(const Json& params) { return withInfo<Order>(params); }
OrderSheet OrderSheet::read(const Json& params) { return withInfo<OrderSheet>(params); }

Review Review::read(const Json& params) {
  Review route;
  readParam(params, "user_id", route.user_id);
  return route;
}

ReviewDetail ReviewDetail::read(const Json& params) { return withInfo<ReviewDetail>(params); }

WriteReview WriteReview::read(const Json& params) {
  WriteReview route;
  readParam(params, "travel_info", route.travel_info);
  readParam(params, "activate_id", route.activate_id);
  return route;
}

SearchMore SearchMore::read(const Json& params) {
  SearchMore route;
  readParam(params, "title", route.title);
  readParam(params, "searchType", route.searchType);
  readParam(params, "searchString", route.searchString);
  return route;
}

SearchRegion SearchRegion::read(const Json& params) {
  SearchRegion route;
  readParam(params, "code_citys", route.code_citys);
  return route;
}

RadarMore RadarMore::read(const Json& params) {
  RadarMore route;
  readParam(params, "title", route.title);
  readParam(params, "searchType", route.searchType);
  readParam(params, "code_citys", route.code_citys);
  return route;
}

StampDetail StampDetail::read(const Json& params) { return withInfo<StampDetail>(params); }

MyStamp MyStamp::read(const Json& params) {
  MyStamp route;
  readParam(params, "history_info", route.history_info);
  return route;
}

Checkin Checkin::read(const Json& params) {
  Checkin route;
  readParam(params, "checkin_info", route.checkin_info);
  readParam(params, "user_id", route.user_id);
  return route;
}

}  // namespace rovido::routes
