/*
 * Opens the picture viewer and the comic viewer over a blank screen, then checks paging, loading,
 * closing and what remains on the screen underneath. Pictures are numbered addresses, so the
 * network's request counts tell which were loaded. The last test covers the share button, which is
 * made without a viewer.
 */
#include "components/viewers.h"

#include "routes/pages.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::ElementsAre;

class ViewersTest : public testing::Test {
 protected:
  // The requests for them are known as "1", "2" and so on.
  static std::vector<std::string> pictures(int count) {
    std::vector<std::string> urls;
    for (int i = 1; i <= count; ++i) urls.push_back("http://sample.test/" + std::to_string(i));
    return urls;
  }

  void tapPicture() {
    app.tap(screen().center());
    app.rest();
  }
  // Drags 100 to the left, which brings up the next picture.
  void swipeOn() {
    app.drag(screen().center(), screen().center() - Point{100, 0});
    app.rest();
  }

  TestApp app;
  // Must stay below app, because members are initialised in order and this one launches it.
  SceneObject& opener = launchOnBlankScreen(app);
};

TEST_F(ViewersTest, OpensOnThePictureAskedForAndLoadsThoseNearIt) {
  showImageViewer(app.app(), pictures(8), 5);
  EXPECT_TRUE(app.isLoading());
  app.rest();
  EXPECT_FALSE(app.isLoading());
  EXPECT_TRUE(app.sees("5 / 8"));

  std::vector<int> loaded;
  for (int i = 1; i <= 8; ++i) {
    if (app.network().count(std::to_string(i)) > 0) loaded.push_back(i);
  }
  // Checked before the page is turned, so it holds just the requests made by opening at 5; 4, 6
  // and 8 are not among them.
  EXPECT_THAT(loaded, ElementsAre(1, 2, 3, 5, 7));

  app.press("btn_next_active.png");
  EXPECT_TRUE(app.sees("6 / 8"));
}

TEST_F(ViewersTest, OnlyOneIsOpenUntilItEndsInAnyWay) {
  const Action endings[] = {[&] { app.tap("btn_close_c.png"); }, [&] { app.back(); }};
  for (const Action& end : endings) {
    ASSERT_TRUE(showImageViewer(app.app(), pictures(2)));
    EXPECT_FALSE(showImageViewer(app.app(), pictures(3)));
    app.rest();
    end();
    app.rest();
    EXPECT_FALSE(app.sees("1 / 2"));
    EXPECT_FALSE(app.isLoading());
    // The back key must close the viewer alone and leave the screen below in place.
    ASSERT_EQ(app.topScreen(), BlankRoute::path);
    EXPECT_EQ(opener.backActionCount(), 0);
  }

  // Both viewers are open and nothing has settled when their screen goes. One frame later the
  // layer must be empty, the loading sign gone and a new viewer allowed.
  showImageViewer(app.app(), pictures(2));
  showPhototoon(app.app(), pictures(2), "Comic");
  app.ui().mc_home.removeScene(opener);
  app.frame();
  EXPECT_TRUE(app.ui().ViewerLayer.children().empty());
  EXPECT_FALSE(app.isLoading());
  EXPECT_TRUE(showImageViewer(app.app(), pictures(2)));
}

TEST_F(ViewersTest, A360PictureOpensItsPageOverTheViewer) {
  // With max_index at 2, a tap on picture 2 opens the web page, while a tap on picture 3 leaves
  // the viewer as it is.
  showImageViewer(app.app(), pictures(3), 1, {.max_index = 2, .title = "Palace", .content_id = {"a&b"}});
  app.rest();
  swipeOn();
  tapPicture();
  const auto* page = app.ui().mc_home.getParam<routes::Webview>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->url, "http://sample.test/content_viewer?index=2&content_id=a%26b&lang=US");
  EXPECT_TRUE(page->is_vr);
  EXPECT_TRUE(app.sees("Palace"));
  EXPECT_FALSE(app.sees("2 / 3"));

  // Back returns to the viewer still at picture 2, so one swipe reaches the third.
  app.pressBack();
  swipeOn();
  tapPicture();
  EXPECT_TRUE(app.sees("3 / 3"));
  app.pressBack();
  EXPECT_FALSE(app.sees("3 / 3"));
  EXPECT_EQ(app.topScreen(), BlankRoute::path);
}

TEST_F(ViewersTest, TheComicsSwitchIsSavedAtOnce) {
  showPhototoon(app.app(), pictures(2), "Comic");
  EXPECT_FALSE(app.isLoading());
  app.rest();
  EXPECT_THAT(app.texts(), ElementsAre("Comic", "1 / 2"));

  app.press("phototoon_popup_on.png");
  // Read while the viewer is still open, so saving can't be waiting for it to close.
  EXPECT_FALSE(app.app().stores.AppSettingManager.getInfo().is_phototoon_popup);
  app.pressBack();
  showPhototoon(app.app(), pictures(2), "Comic");
  app.rest();
  EXPECT_FALSE(app.sees("phototoon_popup_on.png"));
}

TEST_F(ViewersTest, OnlyFacebookHasAShareButton) {
  int taps = 0;
  // Other names give null, so a caller must check the result before placing the button.
  EXPECT_FALSE(getShareButton(opener, "kakao"));
  getShareButton(opener, "facebook", [&] { ++taps; })->setPosition(screen().center());
  app.press("btn_share_a.png");
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace rovido
