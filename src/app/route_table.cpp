#include "app/route_table.h"

#include "components/services.h"
#include "routes/account.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/experience.h"
#include "routes/home.h"
#include "routes/lodging.h"
#include "routes/map.h"
#include "routes/mypage.h"
#include "routes/order.h"
#include "routes/pages.h"
#include "routes/review.h"
#include "routes/search.h"
#include "routes/stamp.h"
#include "routes/start.h"
#include "scenes/account/change_pass.h"
#include "scenes/account/find_pass.h"
#include "scenes/account/leave.h"
#include "scenes/account/login.h"
#include "scenes/account/nickname.h"
#include "scenes/account/signin.h"
#include "scenes/account/signup.h"
#include "scenes/analysis/analysis.h"
#include "scenes/analysis/analysis_step_1.h"
#include "scenes/analysis/analysis_step_2.h"
#include "scenes/chat/livechat.h"
#include "scenes/chat/livechat_old.h"
#include "scenes/checkin/checkin.h"
#include "scenes/checkin/near_checkin.h"
#include "scenes/content/detail/content_detail.h"
#include "scenes/content/nearby_list.h"
#include "scenes/content/overview.h"
#include "scenes/content/review_list.h"
#include "scenes/content/rooms.h"
#include "scenes/course/course.h"
#include "scenes/course/course_detail.h"
#include "scenes/course/featured_detail.h"
#include "scenes/experience/travel_goods.h"
#include "scenes/experience/travel_goods_detail.h"
#include "scenes/filter/filter_area.h"
#include "scenes/filter/filter_course.h"
#include "scenes/filter/panel_hosts.h"
#include "scenes/guesthouse/etc_detail.h"
#include "scenes/guesthouse/etc_pages.h"
#include "scenes/home/feed.h"
#include "scenes/home/home.h"
#include "scenes/lodging/accommodation.h"
#include "scenes/lodging/accommodation_detail.h"
#include "scenes/map/item_map.h"
#include "scenes/map/map_location.h"
#include "scenes/map/map_navi.h"
#include "scenes/map/map_travel_etc.h"
#include "scenes/mypage/archive.h"
#include "scenes/mypage/my_stamp.h"
#include "scenes/mypage/mypage.h"
#include "scenes/order/checkout.h"
#include "scenes/order/older_hosts.h"
#include "scenes/order/order_sheet.h"
#include "scenes/order/present.h"
#include "scenes/order/sale_list.h"
#include "scenes/order/voucher.h"
#include "scenes/pages/info_detail.h"
#include "scenes/pages/weblink_detail.h"
#include "scenes/pages/webview.h"
#include "scenes/people/user_home.h"
#include "scenes/people/user_list.h"
#include "scenes/review/review_detail.h"
#include "scenes/review/review_list.h"
#include "scenes/review/review_wizard.h"
#include "scenes/review/write_comment.h"
#include "scenes/search/choose_region.h"
#include "scenes/search/prefetched.h"
#include "scenes/search/radar.h"
#include "scenes/search/radar_more.h"
#include "scenes/search/search_engine.h"
#include "scenes/search/search_more.h"
#include "scenes/search/search_region.h"
#include "scenes/settings/alram.h"
#include "scenes/settings/contact.h"
#include "scenes/settings/faq.h"
#include "scenes/settings/notice.h"
#include "scenes/settings/setting.h"
#include "scenes/settings/setting_app.h"
#include "scenes/settings/setting_language.h"
#include "scenes/settings/setting_push.h"
#include "scenes/settings/setting_tutorial.h"
#include "scenes/stamp/stamp.h"
#include "scenes/stamp/stamp_detail.h"
#include "scenes/stamp/stamp_info.h"
#include "scenes/start/intro.h"

namespace rovido {
namespace {

// The route opens the screen.
template <class Route, class Scene>
void screen(Services& app) {
  app.ui.routes.add<Route>([&app](SceneStack& stack, Route route) -> SceneObject& {
    return stack.newScene<Scene>(app, std::move(route));
  });
}

}  // namespace

// A route that is missing here has no screen yet.
void addScreens(Services& app) {
  using namespace routes;
  screen<Intro, scenes::Intro>(app);
  screen<Login, scenes::Login>(app);
  screen<Signin, scenes::Signin>(app);
  screen<Signup, scenes::Signup>(app);
  screen<Nickname, scenes::Nickname>(app);
  screen<NicknameStart, scenes::NicknameStart>(app);
  screen<FindPass, scenes::FindPass>(app);
  screen<ChangePass, scenes::ChangePass>(app);
  screen<Leave, scenes::Leave>(app);
  screen<Webview, scenes::WebPage>(app);
  screen<InfoDetail, scenes::TextPage>(app);
  screen<WeblinkDetail, scenes::WeblinkDetail>(app);
  screen<Home, scenes::Home>(app);
  screen<Feed, scenes::Feed>(app);
  screen<ContentDetail, scenes::ContentDetail>(app);
  screen<ContentNearby, scenes::NearbyList>(app);
  screen<ContentReview, scenes::ReviewList>(app);
  screen<TravelGeneralDetail, scenes::Overview>(app);
  screen<GuesthouseRoomDetail, scenes::Rooms<GuesthouseRoomDetail>>(app);
  screen<EtcRoomDetail, scenes::Rooms<EtcRoomDetail>>(app);
  screen<EtcDetail, scenes::EtcDetail>(app);
  screen<EtcOptionDetail, scenes::EtcOptionDetail>(app);
  screen<EtcPriceDetail, scenes::EtcPriceDetail>(app);
  screen<Course, scenes::CourseList>(app);
  screen<CourseDetail, scenes::CourseDetail>(app);
  screen<FeaturedDetail, scenes::FeaturedDetail>(app);
  screen<Stamp, scenes::StampList>(app);
  screen<StampDetail, scenes::StampDetail>(app);
  screen<StampInfoPage, scenes::StampInfoPage>(app);
  screen<MyStamp, scenes::MyStamp>(app);
  screen<MyStampIng, scenes::MyStampIng>(app);
  screen<MyStampEnd, scenes::MyStampEnd>(app);
  screen<ArchiveStampIng, scenes::ArchiveStampIng>(app);
  screen<ArchiveStampEnd, scenes::ArchiveStampEnd>(app);
  screen<Checkin, scenes::Checkin>(app);
  screen<NearCheckin, scenes::NearCheckin>(app);
  screen<TravelGoods, scenes::TravelGoods>(app);
  screen<TravelGoodsDetail, scenes::TravelGoodsDetail>(app);
  screen<Accommodation, scenes::Accommodation>(app);
  screen<AccommodationDetail, scenes::AccommodationDetail>(app);
  screen<Order, scenes::Checkout>(app);
  screen<SaleFrameManager, scenes::OlderPanelHost>(app);
  screen<PopSaleNecessary, scenes::OlderFormHost>(app);
  screen<SearchEngine, scenes::SearchEngine>(app);
  screen<SearchMore, scenes::SearchMore>(app);
  screen<ChooseRegion, scenes::ChooseRegion>(app);
  screen<FilterArea, scenes::FilterArea>(app);
  screen<FilterCourse, scenes::FilterCourse>(app);
  screen<OlderFilterAccommodation, scenes::FilterAccommodationHost>(app);
  screen<OlderFilterCourse, scenes::FilterCourseHost>(app);
  screen<OlderFilterTravel, scenes::FilterTravelHost>(app);
  screen<OlderFilterTravelGoods, scenes::FilterTravelGoodsHost>(app);
  screen<SearchRegion, scenes::SearchRegion>(app);
  screen<Radar, scenes::Radar>(app);
  screen<RadarMore, scenes::RadarMore>(app);
  screen<SearchCourse, scenes::SearchCourse>(app);
  screen<SearchTravel, scenes::SearchTravel>(app);
  screen<SearchEtc, scenes::SearchEtc>(app);
  screen<MapCourse, scenes::ItemMap<MapCourse, MapItem::course>>(app);
  screen<MapStamp, scenes::ItemMap<MapStamp, MapItem::stamp>>(app);
  screen<MapTravel, scenes::ItemMap<MapTravel, MapItem::content>>(app);
  screen<MapFeatured, scenes::ItemMap<MapFeatured, MapItem::featured>>(app);
  screen<MapNavi, scenes::MapNavi>(app);
  screen<MapTravelEtc, scenes::MapTravelEtc>(app);
  screen<MapLocation, scenes::MapLocation>(app);
  screen<Mypage, scenes::Mypage>(app);
  screen<Archive, scenes::Archive>(app);
  screen<ArchiveStamp, scenes::ArchiveStamp>(app);
  screen<ArchiveCourse, scenes::ArchiveCourse>(app);
  screen<ArchiveContent, scenes::ArchiveContent>(app);
  screen<Analysis, scenes::Analysis>(app);
  screen<AnalysisStep1, scenes::AnalysisStep1>(app);
  screen<AnalysisStep2, scenes::AnalysisStep2>(app);
  screen<UserHome, scenes::UserHome>(app);
  screen<Follower, scenes::UserList<Follower>>(app);
  screen<Following, scenes::UserList<Following>>(app);
  screen<ReviewInterestList, scenes::UserList<ReviewInterestList>>(app);
  screen<ReviewDetail, scenes::ReviewDetail>(app);
  screen<WriteComment, scenes::WriteComment>(app);
  screen<Review, scenes::Review>(app);
  screen<TravelReview, scenes::TravelReview>(app);
  screen<WriteReview, scenes::WriteReview>(app);
  screen<ModifyReview, scenes::ModifyReview>(app);
  screen<OrderSheet, scenes::OrderSheet>(app);
  screen<SaleList, scenes::SaleList>(app);
  screen<Voucher, scenes::Voucher>(app);
  screen<Present, scenes::Present>(app);
  screen<Setting, scenes::Setting>(app);
  screen<SettingApp, scenes::SettingApp>(app);
  screen<SettingLanguage, scenes::SettingLanguage>(app);
  screen<SettingPush, scenes::SettingPush>(app);
  screen<SettingTutorial, scenes::SettingTutorial>(app);
  screen<Notice, scenes::Notice>(app);
  screen<NoticeDetail, scenes::NoticeDetail>(app);
  screen<Faq, scenes::Faq>(app);
  screen<FaqDetail, scenes::FaqDetail>(app);
  screen<Contact, scenes::Contact>(app);
  screen<InfoContact, scenes::InfoContact>(app);
  screen<Livechat, scenes::Livechat>(app);
  screen<LivechatOld, scenes::LivechatOld>(app);
  screen<Alram, scenes::Alram>(app);
}

}  // namespace rovido
