// Each route read from a JSON object of its params, named as the route names them. A param that is absent
// keeps the route's own default, and a record reads as it does in the server's answers.
#include "api/reading.h"
#include "routes/chat.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/experience.h"
#include "routes/home.h"
#include "routes/lodging.h"
#include "routes/map.h"
#include "routes/mypage.h"
#include "routes/older.h"
#include "routes/order.h"
#include "routes/pages.h"
#include "routes/review.h"
#include "routes/search.h"
#include "routes/settings.h"
#include "routes/stamp.h"
#include "routes/start.h"

namespace rovido::routes {
namespace {

// Holds for a type whose static `read` takes a Json and returns exactly that type. It keeps the
// record overload of `readValue` away from types such as `std::string`, which have an overload of
// their own.
template <class T>
concept Record = requires(const Json& json) {
  { T::read(json) } -> std::same_as<T>;
};

// Text, truth values and ids overwrite what the member held, so a route's default outlives an
// absent param but not one that is present with an odd value.
void readValue(const Json& json, std::string& value) { value = json.text(); }
void readValue(const Json& json, bool& value) { value = json.isTrue(); }
void readValue(const Json& json, Id& value) { value = json.id(); }
// If the JSON yields no number, the value already held stays, and with it the default that the
// route declares.
void readValue(const Json& json, double& value) { value = json.number().value_or(value); }
void readValue(const Json& json, int& value) { value = json.integer(value); }
// Absent for a word that names no sort.
std::optional<Sort> knownSort(const Json& json) {
  // The fallback is an empty optional, not one of the sorts, so that callers can tell an unknown
  // word from a real choice and decide for themselves what it means.
  const std::optional<Sort> unknown;
  return readCode<std::optional<Sort>>(
      json, {{"latest", Sort::latest}, {"local", Sort::local}, {"price", Sort::price}, {"hit", Sort::hit}},
      unknown);
}
// For a route with a default sort, an unknown word changes nothing: `sort_type` "price" gives
// `Sort::price`, while "cheap" leaves `TravelGoodsDetail` at `Sort::latest`.
void readValue(const Json& json, Sort& value) { value = knownSort(json).value_or(value); }

void readValue(const Json& json, Date& value) {
  // Each part falls back on its own. The new date is built in full before it is assigned, so the
  // fallbacks still see the old parts.
  value = {.year = json["year"].integer(value.year),
           .month = json["month"].integer(value.month),
           .day = json["day"].integer(value.day)};
}

template <Record T>
void readValue(const Json& json, T& value) {
  // Replaces the record as a whole: nothing it held before is merged in, so any defaults for its
  // fields must come from `T::read`.
  value = T::read(json);
}

template <class T>
void readValue(const Json& json, std::vector<T>& values) {
  // Elements already there are dropped, so the result holds the JSON's items alone. Each item is
  // read into a fresh element by the overload for its type, and the reference from `emplace_back`
  // is used up before the next call can move the storage.
  values.clear();
  for (const Json& item : json.items()) readValue(item, values.emplace_back());
}

template <class T>
void readValue(const Json& json, std::optional<T>& value) {
  // The optional is filled first and its content read afterwards, so it says whether the param was
  // there, not whether it could be understood. An unreadable number therefore gives an optional
  // holding 0, not an empty one.
  readValue(json, value.emplace());
}

template <class T>
void readParam(const Json& params, std::string_view name, T& value) {
  // The one place where absence is decided: an absent param never reaches `readValue`, so the
  // member keeps what the route's own initializer gave it.
  if (const Json param = params[name]; !param.isAbsent()) readValue(param, value);
}

// A route that holds a place as one position has it as `lat` and `lon` in its params.
void readPosition(const Json& params, Position& position) {
  // The two halves are independent: with `lat` alone in the params, `lon` keeps its default.
  readParam(params, "lat", position.lat);
  readParam(params, "lon", position.lon);
}

// Ends the recursion of the overload below once no name and member are left. It has to stand above
// that overload, because ordinary lookup from inside a template finds only what is declared before
// it. The same holds for the `readValue` overloads and the templates that use them.
void readFields(const Json&, auto&) {}

// Each named param into the member that follows its name.
template <class Route, class Value, class... Rest>
void readFields(const Json& params, Route& route, std::string_view name, Value Route::*member, Rest... rest) {
  // The member's type, deduced from the pointer, picks the `readValue` overload, so the caller
  // gives only name and member.
  readParam(params, name, route.*member);
  readFields(params, route, rest...);
}

// Takes names and member pointers in turn. With "id", `&Route::id`, "title", `&Route::title` it
// reads `id`, recurses with the last two arguments, reads `title` and stops. A member that is not
// listed is silently left at its default, so a field added to a route has to be added to its
// `read` as well.
template <class Route, class... Fields>
Route readParams(const Json& params, Fields... fields) {
  // Default-constructed on purpose: this is where the defaults declared in the route's header come
  // in, before any param is applied.
  Route route;
  readFields(params, route, fields...);
  return route;
}

// For routes whose single param is `info`. The record behind it may differ from route to route,
// such as `CourseInfo` or `SaleInfo`, since its type is taken from the member.
template <class Route>
Route withInfo(const Json& params) {
  return readParams<Route>(params, "info", &Route::info);
}

template <class Route>
Route withData(const Json& params) {
  return readParams<Route>(params, "data", &Route::data);
}

// Also the first half of reading a `MapTravelEtc`, which adds its position afterwards.
template <class Route>
Route withIdAndTitle(const Json& params) {
  return readParams<Route>(params, "id", &Route::id, "title", &Route::title);
}

}  // namespace

Intro Intro::read(const Json& params) { return readParams<Intro>(params, "reboot", &Intro::reboot); }

Webview Webview::read(const Json& params) {
  return readParams<Webview>(params, "url", &Webview::url, "title", &Webview::title, "is_vr", &Webview::is_vr,
                             "id", &Webview::id);
}

InfoDetail InfoDetail::read(const Json& params) {
  // The defaults "DETAIL" and "-" stand in for absent params only; a param that is present
  // replaces them whatever its text.
  return readParams<InfoDetail>(params, "title", &InfoDetail::title, "detail", &InfoDetail::detail);
}

WeblinkDetail WeblinkDetail::read(const Json& params) { return withInfo<WeblinkDetail>(params); }

Feed Feed::read(const Json& params) { return readParams<Feed>(params, "feed_info", &Feed::feed_info); }

ContentDetail ContentDetail::read(const Json& params) {
  return readParams<ContentDetail>(params, "info", &ContentDetail::info, "course_info",
                                   &ContentDetail::course_info);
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
  return readParams<TravelGoodsDetail>(params, "title", &TravelGoodsDetail::title, "sort_type",
                                       &TravelGoodsDetail::sort_type);
}

MapCourse MapCourse::read(const Json& params) { return withIdAndTitle<MapCourse>(params); }
MapStamp MapStamp::read(const Json& params) { return withIdAndTitle<MapStamp>(params); }
MapTravel MapTravel::read(const Json& params) { return withIdAndTitle<MapTravel>(params); }
MapFeatured MapFeatured::read(const Json& params) { return withIdAndTitle<MapFeatured>(params); }

MapNavi MapNavi::read(const Json& params) {
  // Read step by step because `target` is one member made from two params, which a list of name
  // and member pairs cannot express.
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
  return readParams<Follower>(params, "follower_info", &Follower::follower_info);
}

Following Following::read(const Json& params) {
  return readParams<Following>(params, "following_info", &Following::following_info);
}

Archive Archive::read(const Json& params) {
  return readParams<Archive>(params, "archive_info", &Archive::archive_info);
}

ArchiveStamp ArchiveStamp::read(const Json& params) {
  return readParams<ArchiveStamp>(params, "archive_info", &ArchiveStamp::archive_info);
}

ArchiveCourse ArchiveCourse::read(const Json& params) {
  return readParams<ArchiveCourse>(params, "archive_info", &ArchiveCourse::archive_info);
}

ArchiveContent ArchiveContent::read(const Json& params) {
  return readParams<ArchiveContent>(params, "title", &ArchiveContent::title, "type", &ArchiveContent::type,
                                    "archive_info", &ArchiveContent::archive_info);
}

// A function cannot come as JSON: these open without their opener's callback.
Analysis Analysis::read(const Json&) { return {}; }
AnalysisStep1 AnalysisStep1::read(const Json&) { return {}; }
// The picks can come as JSON, so they are read; `callBack` is left out and stays as
// default-constructed.
AnalysisStep2 AnalysisStep2::read(const Json& params) {
  return readParams<AnalysisStep2>(params, "result", &AnalysisStep2::result);
}
ChooseRegion ChooseRegion::read(const Json&) { return {}; }
FilterArea FilterArea::read(const Json&) { return {}; }
FilterCourse FilterCourse::read(const Json&) { return {}; }

SearchCourse SearchCourse::read(const Json& params) {
  return readParams<SearchCourse>(params, "course_info", &SearchCourse::course_info);
}
SearchTravel SearchTravel::read(const Json& params) {
  return readParams<SearchTravel>(params, "travel_info", &SearchTravel::travel_info);
}
SearchEtc SearchEtc::read(const Json& params) {
  return readParams<SearchEtc>(params, "etc_info", &SearchEtc::etc_info);
}

AccommodationDetail AccommodationDetail::read(const Json& params) {
  return readParams<AccommodationDetail>(params, "title", &AccommodationDetail::title, "sort_type",
                                         &AccommodationDetail::sort_type);
}
EtcDetail EtcDetail::read(const Json& params) {
  // `id` has a param of its own and is not taken from the record: params with only
  // `travel_etc_info` leave it at its default.
  return readParams<EtcDetail>(params, "id", &EtcDetail::id, "title", &EtcDetail::title, "addr",
                               &EtcDetail::addr, "travel_etc_info", &EtcDetail::travel_etc_info);
}
EtcOptionDetail EtcOptionDetail::read(const Json& params) { return withData<EtcOptionDetail>(params); }
EtcPriceDetail EtcPriceDetail::read(const Json& params) { return withData<EtcPriceDetail>(params); }

Order Order::read(const Json& params) { return withInfo<Order>(params); }
OrderSheet OrderSheet::read(const Json& params) { return withInfo<OrderSheet>(params); }
Voucher Voucher::read(const Json& params) { return withInfo<Voucher>(params); }

SaleFrameManager SaleFrameManager::read(const Json& params) {
  // `sale_type` is an optional, so it is empty only when absent: a present one that yields no
  // number becomes 0.
  return readParams<SaleFrameManager>(params, "sale_option", &SaleFrameManager::sale_option, "sale_type",
                                      &SaleFrameManager::sale_type, "is_needs", &SaleFrameManager::is_needs,
                                      "placeholder", &SaleFrameManager::placeholder, "content_id",
                                      &SaleFrameManager::content_id);
}
PopSaleNecessary PopSaleNecessary::read(const Json& params) {
  // A date with parts missing still counts as given, and those parts keep the defaults of `Date`.
  return readParams<PopSaleNecessary>(params, "booking_limit_date", &PopSaleNecessary::booking_limit_date);
}

namespace {

// A panel given a sort leaves its sort row out, and one given cities its area row: a sort word it does not
// know, or cities that are not a list, count as none given, so that the row stays.
std::optional<Sort> givenSort(const Json& params) { return knownSort(params["sort"]); }

std::optional<CityCodes> givenCities(const Json& params) {
  std::optional<CityCodes> cities;
  // The test has to come before `readValue`, which fills the optional whatever the JSON is. An
  // empty list passes it and counts as given.
  if (const Json given = params["code_citys"]; given.isArray()) readValue(given, cities);
  return cities;
}

}  // namespace

OlderFilterAccommodation OlderFilterAccommodation::read(const Json& params) {
  // Neither field goes through `readParams`: its overload for optionals would turn an unknown sort
  // word into a value-initialised `Sort`, and the panel would then leave out its sort row.
  return {.sort = givenSort(params), .code_citys = givenCities(params)};
}
OlderFilterCourse OlderFilterCourse::read(const Json& params) {
  // Only `isMain` suits the general reader. The cities are set afterwards, on the finished route,
  // because they need the list test.
  auto route = readParams<OlderFilterCourse>(params, "isMain", &OlderFilterCourse::isMain);
  route.code_citys = givenCities(params);
  return route;
}
OlderFilterTravel OlderFilterTravel::read(const Json& params) { return {.code_citys = givenCities(params)}; }
OlderFilterTravelGoods OlderFilterTravelGoods::read(const Json& params) {
  return {.sort = givenSort(params), .code_citys = givenCities(params)};
}

Review Review::read(const Json& params) { return readParams<Review>(params, "user_id", &Review::user_id); }

ReviewDetail ReviewDetail::read(const Json& params) { return withInfo<ReviewDetail>(params); }

TravelReview TravelReview::read(const Json& params) {
  return readParams<TravelReview>(params, "review_info", &TravelReview::review_info, "travel_info",
                                  &TravelReview::travel_info);
}

ReviewInterestList ReviewInterestList::read(const Json& params) {
  return readParams<ReviewInterestList>(params, "interest_info", &ReviewInterestList::interest_info);
}

WriteComment WriteComment::read(const Json& params) {
  auto route = readParams<WriteComment>(params, "review_info", &WriteComment::review_info, "comment_info",
                                        &WriteComment::comment_info);
  using enum WriteComment::Type;
  // Read apart from the other fields because the words need a table of their own. "modify" gives
  // `modify`; a word outside the table gives the fallback, `general`.
  route.type = readCode(params["type"], {{"general", general}, {"tag", tag}, {"modify", modify}}, general);
  return route;
}

ModifyReview ModifyReview::read(const Json& params) {
  return readParams<ModifyReview>(params, "review_info", &ModifyReview::review_info, "travel_info",
                                  &ModifyReview::travel_info);
}

WriteReview WriteReview::read(const Json& params) {
  return readParams<WriteReview>(params, "travel_info", &WriteReview::travel_info, "activate_id",
                                 &WriteReview::activate_id);
}

SearchMore SearchMore::read(const Json& params) {
  // Param names are matched as written: `searchType` and `searchString` are in camel case, unlike
  // most names here.
  return readParams<SearchMore>(params, "title", &SearchMore::title, "searchType", &SearchMore::searchType,
                                "searchString", &SearchMore::searchString);
}

SearchRegion SearchRegion::read(const Json& params) {
  // Goes straight to `readValue` if present, without the list test that `givenCities` makes for
  // the older panels.
  return readParams<SearchRegion>(params, "code_citys", &SearchRegion::code_citys);
}

RadarMore RadarMore::read(const Json& params) {
  return readParams<RadarMore>(params, "title", &RadarMore::title, "searchType", &RadarMore::searchType,
                               "code_citys", &RadarMore::code_citys);
}

StampDetail StampDetail::read(const Json& params) { return withInfo<StampDetail>(params); }

StampInfoPage StampInfoPage::read(const Json& params) { return withInfo<StampInfoPage>(params); }

MyStamp MyStamp::read(const Json& params) {
  // The name is `history_info` here, but `stamp_history_info` for the four routes that use
  // `withRuns`.
  return readParams<MyStamp>(params, "history_info", &MyStamp::history_info);
}

// Shared by the routes that have a `stamp_history_info` member; a route without one does not
// compile here.
template <class Route>
Route withRuns(const Json& params) {
  return readParams<Route>(params, "stamp_history_info", &Route::stamp_history_info);
}

MyStampIng MyStampIng::read(const Json& params) { return withRuns<MyStampIng>(params); }
MyStampEnd MyStampEnd::read(const Json& params) { return withRuns<MyStampEnd>(params); }
ArchiveStampIng ArchiveStampIng::read(const Json& params) { return withRuns<ArchiveStampIng>(params); }
ArchiveStampEnd ArchiveStampEnd::read(const Json& params) { return withRuns<ArchiveStampEnd>(params); }

Checkin Checkin::read(const Json& params) {
  return readParams<Checkin>(params, "checkin_info", &Checkin::checkin_info, "user_id", &Checkin::user_id,
                             "target_checkin", &Checkin::target_checkin);
}

SettingPush SettingPush::read(const Json& params) {
  return readParams<SettingPush>(params, "push_info", &SettingPush::push_info);
}

Notice Notice::read(const Json& params) {
  return readParams<Notice>(params, "notice_info", &Notice::notice_info);
}

NoticeDetail NoticeDetail::read(const Json& params) {
  // Both notice routes use the name `notice_info`, but each parses it by the type of its own
  // member, so the two params are not interchangeable by name alone.
  return readParams<NoticeDetail>(params, "notice_info", &NoticeDetail::notice_info);
}

Faq Faq::read(const Json& params) { return readParams<Faq>(params, "faq_info", &Faq::faq_info); }

FaqDetail FaqDetail::read(const Json& params) {
  return readParams<FaqDetail>(params, "faq_info", &FaqDetail::faq_info);
}

Livechat Livechat::read(const Json& params) {
  return readParams<Livechat>(params, "content_id", &Livechat::content_id, "live_chat_info",
                              &Livechat::live_chat_info);
}

LivechatOld LivechatOld::read(const Json& params) {
  // The room and the messages are read separately, so either may be absent without affecting the
  // other.
  return readParams<LivechatOld>(params, "room_info", &LivechatOld::room_info, "pre_message",
                                 &LivechatOld::pre_message);
}

}  // namespace rovido::routes
