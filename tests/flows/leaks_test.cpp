/*
 * Opens and closes the app's screens many times over and checks that the live objects, timers and
 * listeners return to their number from before. Most tests describe their screens as a list of
 * Visit entries and hand it to visitAHundredTimes, which opens, settles, unwinds and counts; the
 * content details and the soft restarts have loops of their own. The counts are compared for
 * equality, so the app must be at rest with no changing content, which is what launchQuietly
 * arranges. Server answers, the phone's position and the chosen tab have to be set before the
 * first count is taken.
 */
#include "base/screen.h"
#include "components/open_item.h"
#include "desktop/options.h"
#include "harness/headless_phone.h"
#include "managers/restart.h"
#include "managers/scene_link.h"
#include "routes/chat.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/lodging.h"
#include "routes/mypage.h"
#include "routes/older.h"
#include "routes/order.h"
#include "routes/review.h"
#include "routes/search.h"
#include "routes/settings.h"
#include "routes/stamp.h"
#include "support/test_app.h"

namespace rovido {

namespace harness {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LiveCounts. A failed comparison then names the three counts instead of dumping bytes.
void PrintTo(const LiveCounts& counts, std::ostream* out) {
  *out << counts.objects << " objects, " << counts.timers << " timers, " << counts.listeners << " listeners";
}
}  // namespace harness

namespace {

// With no places nearby, or the home tab's ticker would come and go between two counts.
void launchQuietly(TestApp& app) {
  // Both this answer and the setting below go in before the launch, so that the first home screen
  // is already built with them.
  app.network().answer("tracking", Json::object({}));
  app.app().stores.APP_SETTING.is_phototoon_popup = false;
  app.launchAsMember();
}

// The name appears in the trace of a failure. The function only has to bring up at least one
// screen above the first; it may stop with dialogs, further screens or requests still open,
// because the caller closes what it finds on the stack.
struct Visit {
  const char* name;
  std::function<void(TestApp&)> open;
};

// Each screen is opened and closed a hundred times, every other time before its answers and motions are
// through, and closed by whatever is on its stack.
void visitAHundredTimes(TestApp& app, const std::vector<Visit>& screens) {
  for (const auto& [name, open] : screens) {
    SCOPED_TRACE(name);
    // Counted anew for each entry, so that a leak is charged to the screen that made it and does
    // not fail those after it.
    const auto before = app.liveCounts();
    for (int visit = 0; visit < 100; ++visit) {
      open(app);
      // Even visits settle first and odd ones do not, which covers both closing a finished screen
      // and closing one whose answers are still to come.
      if (visit % 2 == 0) app.rest();
      // Runs at least one frame, then more until the page has finished moving in, so even a
      // hurried visit goes back from a screen that stands.
      do app.frame();
      while (app.ui().pageMoveState());
      // Without this, an entry that opened nothing would pass, having nothing to leak. The ASSERT
      // leaves this helper only, and the calling test goes on after it.
      ASSERT_GT(app.ui().currentScene->size(), 1);
      // The first scene stays. An entry that opened two screens goes round twice, with a rest
      // after each step so that one closing is through before the next begins.
      while (app.ui().currentScene->size() > 1) {
        app.ui().currentScene->backScene();
        app.rest();
      }
    }
    // One object left behind per visit would show as a hundred too many. Something made on the
    // first visit and kept would fail as well, by one.
    EXPECT_EQ(app.liveCounts(), before);
    EXPECT_FALSE(app.isLoading());
  }
}

TEST(Leaks, AThousandDetailsLeaveNothingBehind) {
  TestApp app;
  launchQuietly(app);
  const auto before = app.liveCounts();
  // Fifty of the thousand visits linger, those divisible by 20, and open a lodging; the other 950
  // open a different content and leave early.
  for (int visit = 0; visit < 1000; ++visit) {
    // Most are closed as soon as they stand, with their further requests still on the way.
    const bool lingers = visit % 20 == 0;
    openContent(app.app(), {lingers ? "moon-gate-house" : "haeundae"});
    do app.frame();
    while (app.ui().pageMoveState());
    if (lingers) app.rest();
    ASSERT_EQ(app.topScreen(), routes::ContentDetail::path);
    // Shows that an open detail does add listeners. Without it, the equal counts at the end could
    // also mean that nothing was being counted.
    ASSERT_GT(app.liveCounts().listeners, before.listeners);
    app.pressBack();
  }
  EXPECT_EQ(app.liveCounts(), before);
}

TEST(Leaks, TheStampToursAndCheckInsLeaveNothingBehind) {
  // Three check-ins meet the gift's check_in_count of 3 and is_receive_gift is false, so the
  // detail offers the gift button that the "gift sheet" entry presses.
  const StampInfo giftDue = StampInfo::read(Json::decode(R"({"id": "gyeongju-stamps",
      "target_stamp_history_id": "run-5", "count_checkin": 3, "is_complete": false, "is_receive_gift": false,
      "is_infoWebview": true, "gift_info": [{"gift_id": "gyeongju-postcards", "check_in_count": 3}]})"));
  const std::vector<Visit> screens = {
      {"detail", [](TestApp& app) { app.app().SL.moveScene(ElementType::stamp, {"seoul-stamps"}); }},
      {"gift sheet",
       [&giftDue](TestApp& app) {
         // The detail has to settle before its gift button can be pressed, so in this entry even
         // the hurried visits cut short only the sheet, not the detail beneath it.
         app.app().go(routes::StampDetail{giftDue});
         app.rest();
         app.press(app.message("stamp_detail_gauge_press_gift_receive"));
       }},
      {"information",
       [&giftDue](TestApp& app) {
         app.app().go(routes::StampInfoPage{giftDue, [] {}});
       }},
      {"nearby check-ins", [](TestApp& app) { app.app().go(routes::NearCheckin{}); }},
      {"check-ins",
       [](TestApp& app) {
         app.app().go(
             routes::Checkin{.checkin_info = {CheckinInfo{.id = {"checkin-1"}, .is_review_write = false}},
                             .user_id = app.app().USER_INFO.user_id});
       }},
  };
  TestApp app;
  launchQuietly(app);
  app.moveTo({37.5735, 126.9941});  // with places nearby, but none to check in at
  app.rest();
  visitAHundredTimes(app, screens);
}

TEST(Leaks, TheSearchesAroundAndTheMembersOwnListsLeaveNothingBehind) {
  // The entries below hold this helper by reference. That works because they are run before the
  // test's scope ends.
  const auto press = [](TestApp& app, std::string_view key) { app.press(app.message(key)); };
  const std::vector<Visit> screens = {
      {"radar", [](TestApp& app) { app.app().go(routes::Radar{}); }},
      {"radar group",
       [](TestApp& app) {
         app.app().go(routes::RadarMore{"Places", "travel"});
       }},
      {"tendency result", [](TestApp& app) { app.app().go(routes::Analysis{}); }},
      {"tendency test",
       [](TestApp& app) {
         // The callback has the app as its owner and does nothing, since the test is closed before
         // it yields a result.
         app.app().go(routes::AnalysisStep1{.callBack = {app, [] {}}});
         app.rest();
         app.tap(Point{160, 142});
       }},
      {"tendency stages",
       [](TestApp& app) { app.app().go(routes::AnalysisStep2{.result = std::vector<int>(15, 1)}); }},
      {"runs", [](TestApp& app) { app.app().go(routes::MyStamp{{.ing = 2, .end = 8}}); }},
      {"run list",
       [&press](TestApp& app) {
         // Opens the same screen as the entry above, then goes on to the completed runs and
         // scrolls far down their list, so that rows built while scrolling are counted too.
         app.app().go(routes::MyStamp{{.ing = 2, .end = 8}});
         app.rest();
         press(app, "stamp_completed");
         app.wheel({160, 300}, {0, -5000});
       }},
      {"guest-house listing",
       [](TestApp& app) {
         // The three answers are set before the screen is opened, because it asks for them as it
         // builds. Setting them again on each visit changes nothing.
         app.network().answer("isInterestEtc", Json::object({{"is_interest", true}}));
         app.network().answer("getNearbyTravel", Json::decode(R"({"nearby_info": [{"id": "gyeongbokgung",
             "title": "Gyeongbokgung", "mapy": 37.5796, "mapx": 126.977}]})"));
         app.network().answer("getLiveChannel", Json::object({{"channel_url", "https://chat.example/moon"}}));
         app.app().go(routes::EtcDetail{.travel_etc_info = TravelEtcInfo::read(Json::decode(R"({"id": "moon",
             "title": "Moon Gate", "mapy": 37.58, "mapx": 126.98, "booking_tel": "02-745-1234",
             "room": {"single": {"state": true}}, "options": {"wifi": {"state": true}}})"))});
         app.rest();
         app.press("LIVE Chat");
         // The last press comes without a rest, so on odd visits the screens are closed while this
         // is still under way.
         app.press("travel_detail/btn_call_a.png");
       }},
      {"saved items",
       [&press](TestApp& app) {
         app.app().go(routes::Archive{{.archive_course = {.count = 1}}});
         app.rest();
         press(app, "archive_couse");
         app.wheel({160, 300}, {0, -5000});
       }},
  };
  TestApp app;
  launchQuietly(app);
  app.moveTo({33.9575, 126.2986});  // where the radar finds something at the last radius only
  app.rest();
  visitAHundredTimes(app, screens);
}

TEST(Leaks, TheListsHandedOverAndTheLodgingCatalogueLeaveNothingBehind) {
  // One lodging serves four requests below, each of which wants its list under its own key.
  const Json lodgings = Json::decode(R"([{"id": "moon-gate-house", "title": "Moon Gate Guest House"}])");
  const std::vector<Visit> screens = {
      {"courses",
       [](TestApp& app) {
         // These three screens get their lists handed over, read from JSON here just as from an
         // answer. The course entry also taps its card, so that what the tap opens is closed along
         // with the list.
         app.app().go(routes::SearchCourse::read(Json::decode(R"({"course_info": [{"id": "royal-seoul",
             "title": "A Day in Royal Seoul", "type": "festival", "progress": "end", "d_day": 1}]})")));
         app.rest();
         app.tap("A Day in Royal Seoul");
       }},
      {"contents",
       [](TestApp& app) {
         app.app().go(routes::SearchTravel::read(
             Json::decode(R"({"travel_info": [{"id": "haeundae", "title": "Haeundae Beach"}]})")));
       }},
      {"listings",
       [](TestApp& app) {
         app.app().go(
             routes::SearchEtc::read(Json::decode(R"({"etc_info": [{"id": 1, "keyword": ["hanok"]}]})")));
       }},
      {"lodging", [](TestApp& app) { app.app().go(routes::Accommodation{}); }},
      {"lodging list",
       [](TestApp& app) {
         // Scrolled straight after opening, without a rest, so the wheel can come before the list
         // has its answer.
         app.app().go(routes::AccommodationDetail{.title = "Stays", .sort_type = Sort::hit});
         app.wheel({160, 300}, {0, -5000});
       }},
  };
  TestApp app;
  app.network().answer("getScreenAccommodation", Json::object({{"accommodation_info", lodgings}}));
  app.network().answer("getPopularAccommodation", Json::object({{"popular_info", lodgings}}));
  app.network().answer("getLatestAccommodation", Json::object({{"latest_info", lodgings}}));
  app.network().answer("getAccommodationList", Json::object({{"accommodation_info", lodgings}}));
  launchQuietly(app);
  visitAHundredTimes(app, screens);
}

TEST(Leaks, TheReviewsAndThePeopleLeaveNothingBehind) {
  TestApp app;
  launchQuietly(app);
  // Filled by the callbacks below, which run during the rest; until then the review and the people
  // are empty. Both are fetched once, before the first count, and shared by the entries.
  ReviewInfo review;
  app.app().RVN.getReviewDetail({"review-7"},
                                {.owner = app, .onOk = [&](const ReviewInfo& r) { review = r; }});
  std::vector<FollowUserInfo> likers;
  app.app().RVN.getFollowerList(
      {"sora"}, {.owner = app, .onOk = [&](const auto& list) { likers.assign(list.begin(), list.end()); }});
  app.rest();
  // The screens are only worth testing with content. An empty review or list would build few views
  // and could hide a leak in its pictures or rows.
  ASSERT_EQ(review.image_review.size(), 6U);
  ASSERT_FALSE(likers.empty());
  // A picture from the app's own resources, so that the photo step has a real path to load.
  const std::string photo = desktop::resourceDir().toStdString() + "/photos/avatar_1.jpg";

  const std::vector<Visit> screens = {
      {"review", [&](TestApp& app) { app.app().go(routes::ReviewDetail{review}); }},
      {"comment", [&](TestApp& app) { app.app().go(routes::WriteComment{.review_info = review}); }},
      {"likers", [&](TestApp& app) { app.app().go(routes::ReviewInterestList{likers}); }},
      {"followers", [&](TestApp& app) { app.app().go(routes::Follower{likers}); }},
      {"writing",
       [&](TestApp& app) {
         app.app().go(routes::WriteReview{.travel_info = review.content_info});
         app.rest();
         app.press(app.message("next_step"));
         // The phone's answer must be ready before the album is opened, since choosing the album
         // is what asks for the photo.
         app.phone().answerPhoto(photo);
         app.press("btn_photo_add_a.png");
         app.press(app.message("take_album"));
       }},
      {"editing",
       [&](TestApp& app) {
         app.app().go(routes::ModifyReview{.review_info = review, .travel_info = review.content_info});
       }},
      {"user home", [&](TestApp& app) { app.app().go(routes::UserHome{review.user_info}); }},
      {"reviews", [&](TestApp& app) { app.app().go(routes::Review{{"mina"}}); }},
      {"content's reviews",
       [&](TestApp& app) {
         // The same review stands twice, so the list has more than one row to build and take down.
         app.app().go(routes::TravelReview{{review, review}, review.content_info});
       }},
  };
  visitAHundredTimes(app, screens);
}

TEST(Leaks, TheOrderSheetTheOrderHistoryTheVoucherAndTheGiftScreenLeaveNothingBehind) {
  TestApp app;
  launchQuietly(app);
  // A single sale of 2 x 35000 feeds the list, the detail and the screens opened with it directly,
  // so that the history and the order sheet show the same thing.
  const Json ticket = Json::decode(R"({"id": "sale-4", "content_id": "pottery-class", "is_pre": "Y",
      "sale_state": "4", "update_date": "2026-12-05", "attached_image": ["http://voucher.test/voucher/1.jpg"],
      "content_info": {"id": "pottery-class", "title": "Pottery"},
      "sale_info": [{"str_main_option": "Group", "price": 35000, "count": 2}]})");
  app.network().answer("getSaleList", Json::object({{"sale_info", Json::array({ticket, ticket})}}));
  app.network().answer("getSaleDetail", Json::object({{"sale_info", ticket}}));
  app.network().answer("sendVoucher", Json::object({{"is_success", false}}));  // no alert to close
  const SaleInfo sale = SaleInfo::read(ticket);

  const std::vector<Visit> screens = {
      {"order sheet", [&](TestApp& app) { app.app().go(routes::OrderSheet{sale}); }},
      {"voucher dialog",
       [&](TestApp& app) {
         app.app().go(routes::OrderSheet{sale});
         app.rest();
         // The button may lie below the screen's edge, so it is scrolled into view, and the
         // scrolling has to end before the press or the button would still be moving.
         app.scrollTo(app.message("check_voucher"));
         app.rest();
         app.press(app.message("check_voucher"));
       }},
      {"order history", [&](TestApp& app) { app.app().go(routes::SaleList{}); }},
      {"a sale of the history",
       [&](TestApp& app) {
         app.app().go(routes::SaleList{});
         app.rest();
         app.press("Pottery");
       }},
      {"voucher", [&](TestApp& app) { app.app().go(routes::Voucher{sale}); }},
      {"gift screen", [&](TestApp& app) { app.app().go(routes::Present{}); }},
      {"voucher's dialog",
       [&](TestApp& app) {
         app.app().go(routes::Voucher{sale});
         app.rest();
         app.press("btn_email_a.png");
         // The dialog's input has no text or picture to press by, so it is reached by position:
         // centred, and 10_h above 35 percent of the screen's height. If the dialog's layout
         // changes, this point must follow.
         app.tap(Point{screen().centerX, screen().h * 0.35 - 10_h});
         app.rest();
         app.type("mina@example.com");
         // Ends the typing before the send button is looked for.
         app.submit();
         app.rest();
         // This label is matched by its literal Korean text and not through app.message, so it
         // would not follow a change of language.
         app.press("전송");
       }},
  };
  visitAHundredTimes(app, screens);
}

TEST(Leaks, TheSettingsAndTheirScreensLeaveNothingBehind) {
  TestApp app;
  launchQuietly(app);
  // An unread notice with a link to a course, so the opened notice has the link, the picture and
  // the text to show.
  const Json notice = Json::decode(R"({"id": "notice-1", "title": "Spring tour", "update_date": "2026-03-02",
      "is_read": false, "image": ["http://notice.test/1.jpg"], "content": "Five palaces.", "link": "royal-seoul",
      "link_type": "course"})");
  const Json faq =
      Json::decode(R"({"title": "How do I collect a stamp?", "content": "Check in at each place."})");
  // The data names review-7 as the target, and pressing the notification in the last entry leads
  // there.
  const Json alram = Json::decode(R"({"id": "alram-1", "from_user_id": "sora", "from_user_nickname": "Sora",
      "message": "Sora liked your review", "send_date": "2026-05-14", "data": {"element_type": "review",
      "id": "review-7"}})");
  const Json push = Json::decode(R"({"id": "likes", "title": "alram", "is_state": true})");
  // These calls need no content in return, only an answer, so that nothing stays pending.
  for (const char* method : {"viewNotice", "noticeRead", "viewAlram", "readAlram"})
    app.network().answer(method, Json::object({}));
  app.network().answer("getNoticeList", Json::object({{"notice_info", Json::array({notice})}}));
  app.network().answer("getFaqList", Json::object({{"faq_info", Json::array({faq})}}));
  app.network().answer("getPushList", Json::object({{"push_info", Json::array({push})}}));
  app.network().answer("setPushNegative", Json::object({{"result", false}}));
  app.network().answer("getAlramList", Json::object({{"alram_info", Json::array({alram, alram})}}));
  // Done before the first count: the visits start from this tab and return to it, and its own
  // views belong to the baseline.
  app.selectTab(5);
  // Returns a function that opens the settings and presses the row with the given message. It can
  // serve as an entry by itself or be called within one that goes a step further. The inner lambda
  // copies the pointer, which stays valid because the keys are string literals.
  const auto fromMenu = [](const char* key) {
    return [key](TestApp& app) {
      app.app().go(routes::Setting{});
      app.rest();
      // Rows further down the menu are out of view at first, so the row is scrolled to before it
      // is pressed.
      app.scrollTo(app.message(key));
      app.press(app.message(key));
    };
  };

  const std::vector<Visit> screens = {
      {"settings", [](TestApp& app) { app.app().go(routes::Setting{}); }},
      {"log-out dialog", fromMenu("setting_log_out")},
      {"push kinds",
       [&](TestApp& app) {
         // Builds the opener and runs it at once, then presses a switch on the screen it has led
         // to.
         fromMenu("alram")(app);
         app.press("btn_toggle_on.png");
       }},
      {"app options", fromMenu("app_setting")},
      {"language dialog",
       [&](TestApp& app) {
         fromMenu("language")(app);
         app.press("btn_rabio_off.png");
       }},
      {"tutorial",
       [&](TestApp& app) {
         fromMenu("setting_tutorial")(app);
         app.press(app.message("setting_stamp_tour"));
       }},
      {"notice",
       [&](TestApp& app) {
         fromMenu("notice")(app);
         app.press("Spring tour");
       }},
      {"questions",
       [&](TestApp& app) {
         fromMenu("faq")(app);
         app.press("How do I collect a stamp?");
       }},
      {"contact form", fromMenu("contact_us")},
      {"older contact form", [](TestApp& app) { app.app().go(routes::InfoContact{}); }},
      {"notifications", [](TestApp& app) { app.app().go(routes::Alram{}); }},
      {"a notification's review",
       [](TestApp& app) {
         app.app().go(routes::Alram{});
         app.rest();
         app.press("Sora liked your review");
       }},
  };
  visitAHundredTimes(app, screens);
}

TEST(Leaks, TheLiveChatRoomsLeaveNothingBehind) {
  TestApp app;
  launchQuietly(app);
  harness::RecordingRelay relay;
  // Listens at the very host and port the app is set to use, so the chat rooms connect to this
  // relay and to no real server.
  app.phone().sockets.listen(app.app().settings.chatRelayHost, app.app().settings.chatRelayPort, relay);
  // Used twice as the room's history, which gives it rows to build before anything arrives over
  // the connection.
  const ChatMessage earlier{.sent_user_id = "sora", .message = "Is the gate open?", .reg_date = "2026-12-29"};
  const std::vector<Visit> screens = {
      {"room",
       [&](TestApp& app) {
         app.app().go(routes::Livechat{
             .content_id = {"moon-gate-house"},
             .live_chat_info = {.channel_info = {{"moon-gate"}}, .previous_chat = {earlier, earlier}}});
       }},
      {"room with its writer",
       [&](TestApp& app) {
         app.app().go(routes::Livechat{.live_chat_info = {.channel_info = {{"moon-gate"}}}});
         // The room has to be connected before the relay sends, or the message would have no one
         // to go to.
         app.rest();
         // The markers frame one JSON message in the stream. Its arrival adds a row to the open
         // room, and the row must go with it.
         relay.send(
             R"(__JSON__START__{"sent_user_id": "sora", "message": "Hi", "reg_date": "x"}__JSON__END__)");
         app.press("livechat/btn_submit_a.png");
       }},
      {"older room",
       [](TestApp& app) {
         app.app().go(routes::LivechatOld{.room_info = {"lobby"}, .pre_message = {{{"sora"}, "Hello"}}});
       }},
  };
  visitAHundredTimes(app, screens);
  // Connections are not among the counts of objects, timers and listeners, so a socket left open
  // has to be looked for separately.
  EXPECT_EQ(app.phone().sockets.openConnections(), 0u);
}

TEST(Leaks, TheRoadToBuyingLeavesNothingBehind) {
  TestApp app;
  launchQuietly(app);
  // Leads from a content to its open list of choices: the buy label brings up the panel, and the
  // arrow unfolds the list. The rest in between is for the content, whose answer has to come
  // before there is anything to buy.
  const auto openPanel = [](TestApp& app, const char* content) {
    app.app().SL.moveScene(ElementType::content, {content});
    app.rest();
    app.press(app.message("label_buy"));
    app.press("icon_option_arrow_b.png");
  };
  const std::vector<Visit> screens = {
      {"a choice list", [&](TestApp& app) { openPanel(app, "moon-gate-house"); }},
      {"the booking form",
       [&](TestApp& app) {
         // This content needs one choice before it can be bought; the booking form comes up after
         // the button.
         openPanel(app, "surf-lesson");
         app.press("Group lesson");
         app.press(app.message("btn_after_buy"));
       }},
      {"checkout and its payment page",
       [&](TestApp& app) {
         openPanel(app, "pottery-class");
         app.press("Join a group");
         // The first choice opens the way to a second list, which is unfolded by the same arrow.
         // "Morning" can be pressed only after that.
         app.press("icon_option_arrow_b.png");
         app.press("Morning");
         app.press(app.message("btn_pre_buy"));
         // Confirms the question that follows the button and goes on to the checkout.
         app.press(app.message("yes"));
       }},
  };
  visitAHundredTimes(app, screens);
}

TEST(Leaks, TheOlderPanelAndTheOlderFormLeaveNothingBehind) {
  TestApp app;
  launchQuietly(app);
  // One option, "Deck", with one sub-option, "Adult": the least that makes the panel use both of
  // its lists. The panel is read once and opened a hundred times.
  const auto panel = routes::SaleFrameManager::read(Json::decode(R"({"sale_option": [{"name": "Deck",
      "price": 10000, "state": true, "sub_option": [{"name": "Adult", "price": 2000, "state": true}]}],
      "is_needs": true, "placeholder": "Names", "content_id": "boat-trip"})"));
  // Taps a row by its distance from the top of the option area, which lies 130_h + 490_h = 620_h
  // above the screen's lower edge. So 60_h is 560_h above that edge, and 140_h is 480_h above it.
  const auto tapOption = [](TestApp& app, double fromAreaTop) {
    app.tap(Point{screen().centerX, screen().h - 130_h - 490_h + fromAreaTop});
    app.rest();
  };
  const std::vector<Visit> screens = {
      {"the older panel and its dialog",
       [&](TestApp& app) {
         app.app().go(panel);
         app.rest();
         app.press(app.message("label_buy"));
         // The order matters: "Adult" belongs to "Deck", so the upper row is opened and chosen
         // from before the lower one.
         tapOption(app, 60_h);
         app.press("Deck");
         tapOption(app, 140_h);
         app.press("Adult");
         app.press(app.message("btn_after_buy"));
       }},
      {"the older form and its picker",
       [&](TestApp& app) {
         app.app().go(routes::PopSaleNecessary{});
         app.rest();
         // The placeholder of the empty date field is its only text to press by, and pressing it
         // brings up the picker.
         app.press("YYYY/MM/DD");
       }},
  };
  visitAHundredTimes(app, screens);
}

TEST(Leaks, TheOlderFiltersLeaveNothingBehind) {
  TestApp app;
  launchQuietly(app);
  const std::vector<Visit> screens = {
      {"the course filter and its alert",
       [](TestApp& app) {
         app.app().go(routes::FilterCourse{});
         app.rest();
         app.press(app.message("distance_flag"));
         app.press(app.message("wjrdydgkrl"));
         // No area has been chosen, so the alert must come up; it is then closed with the filter.
         // ASSERT needs a function that returns void, which this lambda is, and on failure it
         // leaves only the lambda.
         ASSERT_TRUE(app.sees(app.message("must_select_area")));
       }},
      {"the area chooser", [](TestApp& app) { app.app().go(routes::FilterArea{}); }},
      {"a slide-down panel and its picker",
       [](TestApp& app) {
         app.app().go(routes::OlderFilterAccommodation{});
         app.rest();
         app.press("course_detail/btn_filter_a.png");
         // The panel slides down after the first press, and the area button can be pressed only
         // once it has come to rest.
         app.rest();
         app.press("filter/accommodation/area_choose_a.png");
       }},
  };
  visitAHundredTimes(app, screens);
}

TEST(Leaks, AHundredSoftRestartsLeaveNothingBehind) {
  TestApp app({.phone = Os::iphone});  // which listens for its location, where Android asks
  launchQuietly(app);
  const auto before = app.liveCounts();
  for (int restart = 0; restart < 100; ++restart) {
    // Restarts alternate between stopping the tracking and keeping it, starting with stopping, so
    // both ways have to end with the same number of listeners.
    app.app().restart.softRestart({.stopsTracking = restart % 2 == 0});
    app.rest();
  }
  // One request from the launch and one from each of the hundred restarts, which shows that every
  // restart really built the home tab again.
  EXPECT_EQ(app.network().count("getMainBanner"), 101);
  EXPECT_EQ(app.liveCounts(), before);
}

}  // namespace
}  // namespace rovido
