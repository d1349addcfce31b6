/*
 * Opens the share sheet for one course and checks what each target sends out, how the sheet closes
 * and what it leaves behind. The fixture opens a detail page first, and share() then shows the
 * sheet and waits for it to settle. Links are compared through the phone's pasteboard and its list
 * of opened addresses.
 */
#include "components/share_sheet.h"

#include "harness/headless_phone.h"
#include "routes/pages.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string origin = harness::HeadlessPhone::sampleOrigin;

class ShareSheet : public testing::Test {
 protected:
  ShareSheet() {
    app.launch();
    app.open(routes::InfoDetail{});
  }

  // Returns null while a sheet is already open, which the closing test relies on.
  Overlay* share() {
    Overlay* sheet =
        showShare(app.app(), {.share_type = ShareType::course, .id = {"a/b&c"}, .title = "Royal walk"});
    app.rest();
    return sheet;
  }
  bool isOpen() const { return app.sees(app.message("share_title")); }
  size_t backActions() const { return app.ui().currentScene->top()->backActionCount(); }

  TestApp app;
};

TEST_F(ShareSheet, CopiesAndPostsTheSameLink) {
  share();
  app.press("btn_share_url.png");
  // The id "a/b&c" must become "a%2Fb%26c", or its slash would add a path segment and its
  // ampersand would split the messenger's query.
  EXPECT_EQ(app.phone().pasteboard, origin + "/course/a%2Fb%26c/US");
  EXPECT_EQ(app.alert(), app.message("share_copy_to_url"));
  app.press(app.message("yes_2"));
  EXPECT_FALSE(isOpen());

  share();
  app.press("btn_share_facebook.png");
  app.press("Continue");
  // The pasteboard still holds the link copied above, so this compares the post with it.
  EXPECT_THAT(app.alert(), HasSubstr("Royal walk\n" + app.phone().pasteboard));
}

TEST_F(ShareSheet, OpensTheMessengerOnceForADoubleTap) {
  share();
  // The point is taken before the first tap, so the second lands there even if the button has
  // gone.
  const Point target = app.find("btn_share_kakao.png")->bounds.center();
  app.tap(target);
  app.tap(target);
  EXPECT_THAT(app.phone().openedUrls,
              ElementsAre(origin + "/kakao.html?id=a%2Fb%26c&viewer_type=course&lang=US"));
}

TEST_F(ShareSheet, SaysSoWhenNoShareHostIsSet) {
  app.phone().settings.shareViewerHost = app.phone().settings.sharePageHost = "";
  app.relaunch();
  app.rest();
  app.phone().pasteboard = "the user's own";
  for (const char* target : {"btn_share_url.png", "btn_share_facebook.png", "btn_share_kakao.png"}) {
    share();
    app.press(target);
    EXPECT_EQ(app.alert(), app.message("net_error")) << target;
    app.press(app.message("yes"));
  }
  EXPECT_EQ(app.phone().pasteboard, "the user's own");
}

TEST_F(ShareSheet, GivesBackItsOwnBackKeyActionHoweverItCloses) {
  // With the screen's own action the count is 1 before, 2 while the sheet is open and 1 after;
  // removing too much or too little would show.
  const BackKeyAction screensOwn = app.ui().addBackKeyAction([] {});
  const std::vector<Action> closings{[&] { app.back(); }, [&] { app.tap("btn_close_a.png"); },
                                     [&] {
                                       app.drag({20, 500}, {60, 520}, 100ms);
                                     }};
  for (const Action& close : closings) {
    ASSERT_TRUE(share());
    EXPECT_FALSE(share());
    // A press on the title, inside the sheet, must not close it.
    app.press(app.message("share_title"));
    EXPECT_EQ(backActions(), 2);
    close();
    app.rest();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(backActions(), 1);
  }
  EXPECT_THAT(app.phone().openedUrls, IsEmpty());
}

TEST_F(ShareSheet, GoesWithItsScreen) {
  share();
  // The sheet isn't closed by hand here, yet a new one must be able to open afterwards.
  app.ui().mc_home.removeScene(*app.ui().mc_home.top());
  app.rest();
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(share());
}

}  // namespace
}  // namespace rovido
