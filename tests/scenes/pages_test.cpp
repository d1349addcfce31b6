/*
 * Opens the web page, the text page and the web link page on a headless phone and checks what they
 * show, request and leave behind. Each test starts its own app, so no state passes between them.
 * Web pages appear as native widgets found by their address, and the fake network's log tells how
 * often a link was counted. The web link page is only a passage: it passes its address on and
 * drops off the stack.
 */
#include "routes/pages.h"

#include "harness/headless_phone.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string url = "https://example.com/guide";

TEST(WebPage, ShowsItsPageUnderTheTitleBarOnceItHasRisen) {
  TestApp app;
  app.launch();
  app.app().go(routes::Webview{.url = url, .title = "Guide"});
  // The page is still rising at this point, and the web widget may not appear before it has
  // arrived.
  app.wait(300ms);
  EXPECT_THAT(app.phone().widgets.visibleWidgets(), IsEmpty());
  app.rest();
  EXPECT_EQ(app.find(url).value().bounds, (Rect{0, 50, 320, 568}));
  EXPECT_TRUE(app.sees("Guide"));
  EXPECT_FALSE(app.sees("btn_browser_a.png"));
  EXPECT_FALSE(app.sees("menu/btn_travel_a.png"));
  EXPECT_EQ(app.network().count("hit"), 0);

  app.press("btn_close_a.png");
  EXPECT_THAT(app.phone().widgets.visibleWidgets(), IsEmpty());
  EXPECT_TRUE(app.sees("menu/btn_travel_a.png"));
}

TEST(WebPage, OffersTheBrowserAndCountsEveryShowOfAWebLink) {
  TestApp app;
  launchOnBlankScreen(app);
  app.open(routes::Webview{.url = url, .is_vr = true, .id = {"by-train"}});
  app.press("btn_browser_a.png");
  EXPECT_THAT(app.phone().openedUrls, ElementsAre(url));

  app.open(BlankRoute{});
  // The covered page hides its widget; being shown again on the way back counts as a second hit.
  EXPECT_FALSE(app.sees(url));
  app.pressBack();
  EXPECT_TRUE(app.sees(url));
  EXPECT_EQ(app.network().count("hit"), 2);
  EXPECT_EQ(app.network().last("hit")["target_type"], "weblink");
  EXPECT_EQ(app.network().last("hit")["target_id"], "by-train");
}

TEST(WebPage, NeitherLoadsNorHandsOverALocalFile) {
  TestApp app;
  app.launch();
  app.open(routes::Webview{.url = "file:///etc/passwd", .is_vr = true});
  app.press("btn_browser_a.png");
  EXPECT_FALSE(app.sees("passwd"));
  EXPECT_THAT(app.phone().openedUrls, IsEmpty());
}

TEST(TextPage, ScrollsToTheEndOfALongTextAndHasDefaults) {
  TestApp app;
  app.launch();
  std::string detail;
  for (int line = 1; line <= 60; ++line) detail += "Rule " + std::to_string(line) + ".\n";
  app.open(routes::InfoDetail{.title = "Refunds", .detail = detail});
  EXPECT_TRUE(app.sees("Rule 1."));
  EXPECT_FALSE(app.sees("Rule 60."));
  app.scrollTo("Rule 60.");
  EXPECT_TRUE(app.sees("Refunds"));
  app.press("btn_back_black_a.png");
  EXPECT_EQ(app.ui().mc_home.size(), 1);

  app.open(routes::InfoDetail{});
  EXPECT_THAT(app.texts(), ElementsAre("-", "DETAIL"));
}

TEST(WeblinkPage, HandsItsLinkToTheBridgeAndLeavesTheStack) {
  for (const Os phone : {Os::android, Os::iphone}) {
    TestApp app({.phone = phone});
    SceneObject& opener = launchOnBlankScreen(app);
    app.open(routes::WeblinkDetail{{.id = {"by-train"}, .title = "By train", .url = url}});
    EXPECT_EQ(app.network().count("hit"), 1);
    EXPECT_TRUE(phone == Os::android ? app.phone().androidPage == url : app.sees(url));
    // On Android the page lies outside the app's own screens and closes with the back key, while
    // on the iPhone it has a close button.
    phone == Os::android ? app.pressBack() : app.press("btn_close_a.png");
    EXPECT_EQ(app.ui().mc_home.top(), &opener);
    EXPECT_TRUE(opener.isShown());
  }
}

}  // namespace
}  // namespace rovido
