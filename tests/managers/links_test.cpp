// The ways into a screen from outside: item links, push messages and the native bridge.
#include "harness/headless_phone.h"
#include "managers/enterprise.h"
#include "managers/restart.h"
#include "managers/scene_link.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/home.h"
#include "routes/mypage.h"
#include "routes/order.h"
#include "routes/review.h"
#include "routes/settings.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::IsEmpty;

class Links : public testing::Test {
 protected:
  Links() {
    using namespace routes;
    // The screens a link can lead to are stood in for, so the tests look at the route and its
    // parameters.
    standInFor<FeaturedDetail, CourseDetail, StampDetail, ContentDetail, ReviewDetail, UserHome, OrderSheet,
               Order, Alram, BlankRoute>(app);
  }

  void follow(ElementType type, const std::string& id) { app.app().SL.moveScene(type, {id}); }
  // The item is filled in for every kind, so a message that opens nothing does so because of its
  // kind and not for want of a target. Grouping only puts entries into stacked_notifications.
  static Json message(const char* alram_type, bool grouped = false, const char* content = "haeundae") {
    return Json::object({{"alram_type", alram_type},
                         {"element_type", "content"},
                         {"element_id", content},
                         {"stacked_notifications", grouped ? Json::array({1, 2}) : Json::array({})}});
  }

  TestApp app;
};

TEST_F(Links, OpenTheScreenOfEachKindOfItem) {
  using enum ElementType;
  app.launchAsMember();
  const std::tuple<ElementType, std::string, std::string> cases[] = {
      {featured, "seoul-palaces", "sc_featured_detail"}, {course, "royal-seoul", "sc_course_detail"},
      {stamp, "seoul-stamps", "sc_stamp_detail"},        {content, "haeundae", "sc_content_detail"},
      {review, "review-1", "sc_review_detail"},          {user_home, "jun", "sc_user_home"},
      {order_sheet, "sale00000001", "sc_order_sheet"},   {order, "sale00000001", "sc_order"}};
  for (const auto& [type, id, path] : cases) {
    follow(type, id);
    // The overlay must be up as soon as moveScene returns, before the answer has come.
    EXPECT_TRUE(app.isLoading());
    app.rest();
    EXPECT_EQ(app.topScreen(), "scenes." + path);
    EXPECT_FALSE(app.isLoading());
    app.pressBack();
  }
  // A web link opens a page of the phone instead of a screen of the app, so it is checked outside
  // the table.
  follow(weblink, "by-train");
  app.rest();
  EXPECT_THAT(app.phone().androidPage.value_or(""), testing::HasSubstr("/by-train/"));
}

TEST_F(Links, OpenNothingForABundleADeletedReviewOrAUserWhoHasLeft) {
  launchOnBlankScreen(app);
  // A bundle ends at once, without a request or the overlay. The deleted review below is asked for
  // and then opens nothing.
  follow(ElementType::bundle, "1");
  EXPECT_FALSE(app.isLoading());
  EXPECT_THAT(app.network().log(), IsEmpty());

  follow(ElementType::review, "deleted");
  app.rest();
  EXPECT_EQ(app.topScreen(), BlankRoute::path);

  follow(ElementType::content, "haeundae");
  // The screen that the link was followed from goes away while the content is still being fetched.
  // The late answer must neither open a screen nor leave the overlay up.
  app.ui().mc_home.removeScene(*app.ui().mc_home.top());
  app.rest();
  EXPECT_EQ(app.topScreen(), routes::Home::path);
  EXPECT_FALSE(app.isLoading());
  EXPECT_THAT(app.alert(), IsEmpty());
}

TEST_F(Links, PushMessagesOpenWhatTheirKindSays) {
  constexpr std::string_view nothing = BlankRoute::path, list = routes::Alram::path,
                             item = routes::ContentDetail::path;
  // A single system message leads to the list and an admin message to its item, both only from the
  // background. A grouped one leads to the list in either state, and chat or empty data leads
  // nowhere.
  const struct {
    Json data;
    std::string_view inFront, inBackground;
  } cases[] = {{message("system"), nothing, list},
               {message("admin"), nothing, item},
               {message("chat"), nothing, nothing},
               {message("system", true), list, list},
               {message("admin", true), list, list},
               {message("chat", true), nothing, nothing},
               {Json(), nothing, nothing}};
  launchOnBlankScreen(app);
  for (const auto& [data, inFront, inBackground] : cases) {
    for (const bool suspended : {false, true}) {
      // Cleared before the suspension, so that the count below covers this message and its resume
      // alone.
      app.network().clearLog();
      if (suspended) app.suspend();
      app.push(data);
      EXPECT_EQ(app.network().count("getUnconfirmed"), suspended ? 2 : 1) << "resuming refreshes them too";
      app.rest();
      EXPECT_EQ(app.topScreen(), suspended ? inBackground : inFront) << data.encode();
      // Whatever opened is closed again, or the next case would find it on top.
      if (app.topScreen() != nothing) app.pressBack();
    }
  }
}

TEST_F(Links, OnlyTheLastPushMessageBeforeTheStartIsFollowed) {
  app.push(message("admin", false, "bukchon"));
  app.push(message("admin", false, "haeundae"));
  // Chat opens nothing, so it must not push out the admin message waiting before it.
  app.push(message("chat"));
  app.launch();
  ASSERT_EQ(app.topScreen(), routes::ContentDetail::path);
  EXPECT_EQ(app.ui().mc_home.getParam<routes::ContentDetail>()->info.id.text, "haeundae");
  // Home and one content screen: the earlier message must not have left its own screen in between.
  EXPECT_EQ(app.ui().mc_home.size(), 2);
}

TEST_F(Links, APushMessageWaitsForARestartToEnd) {
  app.launch();
  // Holding this answer keeps the restart unfinished while the message arrives. The list may open
  // only after the release, and on top of the new Home screen.
  app.network().hold("getRegion");
  app.app().restart.softRestart();
  app.rest();
  app.push(message("system", true));
  app.rest();
  app.network().release("getRegion");
  app.rest();
  EXPECT_FALSE(app.ui().IntroLayer.state());
  EXPECT_EQ(app.topScreen(), routes::Alram::path);
  app.pressBack();
  EXPECT_EQ(app.topScreen(), routes::Home::path);
}

TEST(Bridge, ShowsAPageAsEachPhoneDoes) {
  for (const Os phone : {Os::android, Os::iphone, Os::desktop}) {
    TestApp app({.phone = phone});
    launchOnBlankScreen(app);
    Enterprise& EP = app.app().EP;
    EXPECT_EQ(EP.getGpsState(), phone == Os::android);

    // A file address is turned down on both ways out, in the app and outside it.
    EP.moveWebview({.url = "file:///etc/passwd"});
    EP.moveWebview({.url = "file:///etc/passwd", .is_external = true});
    EXPECT_FALSE(app.phone().androidPage);
    EXPECT_EQ(app.topScreen(), BlankRoute::path);

    EP.moveWebview({.url = "https://example.com/", .is_external = true});
    // The same external address goes to the opened URLs on an iPhone and to the page on Android,
    // while the desktop shows it in neither.
    EXPECT_EQ(app.phone().openedUrls.size(), phone == Os::iphone ? 1 : 0);
    EXPECT_EQ(app.phone().androidPage.has_value(), phone == Os::android);

    // The & of the sale id has to be encoded as %26, or it would start another query parameter and
    // cut the id to "a".
    const std::string payPage = std::string(harness::HeadlessPhone::sampleOrigin) + "/?sale_id=a%26b";
    EXPECT_EQ(EP.pay({"a&b"}).has_value(), phone == Os::android);
    app.rest();
    EXPECT_EQ(app.phone().androidPage == payPage, phone == Os::android);
    EXPECT_EQ(app.sees(payPage) && app.sees("결제"), phone == Os::iphone);
  }
}

}  // namespace
}  // namespace rovido
