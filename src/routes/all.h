// Every route, whether its screen is there yet or not. A new route joins the list of its header.
#pragma once

#include <array>

#include "routes/account.h"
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

// Turns a pack of route types into an array of their paths at compile time, in the order in which
// the types are given. `List<Login, Signin>::paths` holds "scenes.sc_login" and then
// "scenes.sc_signin". A type without a static `path` does not compile.
template <class... Route>
struct List {
  // The size comes from the pack, so there is no count to keep up by hand. Each view points into a
  // string literal, which lives as long as the program.
  static constexpr std::array<std::string_view, sizeof...(Route)> paths{Route::path...};
};

using All = List<Intro,
                 // account.h
                 Login, Signin, Signup, Nickname, NicknameStart, FindPass, ChangePass, Leave,
                 // chat.h, content.h
                 Livechat, LivechatOld, ContentDetail, ContentNearby, ContentReview, TravelGeneralDetail,
                 GuesthouseRoomDetail, EtcRoomDetail,
                 // course.h, experience.h, home.h, lodging.h
                 Course, CourseDetail, FilterCourse, FeaturedDetail, TravelGoods, TravelGoodsDetail, Home,
                 Feed, Accommodation, AccommodationDetail, EtcDetail, EtcOptionDetail, EtcPriceDetail,
                 // map.h
                 MapCourse, MapStamp, MapTravel, MapFeatured, MapNavi, MapTravelEtc, MapLocation,
                 // mypage.h, order.h
                 Mypage, UserHome, Follower, Following, Archive, ArchiveStamp, ArchiveCourse, ArchiveContent,
                 Analysis, AnalysisStep1, AnalysisStep2, Order, OrderSheet, SaleList, Voucher, Present,
                 // older.h
                 SaleFrameManager, PopSaleNecessary, OlderFilterAccommodation, OlderFilterCourse,
                 OlderFilterTravel, OlderFilterTravelGoods,
                 // pages.h, review.h
                 Webview, InfoDetail, WeblinkDetail, Review, TravelReview, ReviewDetail, ReviewInterestList,
                 WriteComment, WriteReview, ModifyReview,
                 // search.h, settings.h
                 SearchEngine, SearchMore, ChooseRegion, FilterArea, SearchRegion, Radar, RadarMore,
                 SearchCourse, SearchTravel, SearchEtc, Setting, SettingApp, SettingPush, SettingLanguage,
                 SettingTutorial, Notice, NoticeDetail, Faq, FaqDetail, Contact, InfoContact, Alram,
                 // stamp.h
                 Stamp, StampDetail, StampInfoPage, MyStamp, MyStampIng, MyStampEnd, ArchiveStampIng,
                 ArchiveStampEnd, Checkin, NearCheckin>;

// Walks the paths from the first to the last and compares whole strings, so "sc_login" does not
// match "scenes.sc_login". A route left out of `All` still compiles and can still be named as a
// type, but its path is then unknown here. Nothing is said about whether a screen exists for the
// path.
inline bool isRoute(std::string_view path) { return std::ranges::find(All::paths, path) != All::paths.end(); }

}  // namespace rovido::routes
