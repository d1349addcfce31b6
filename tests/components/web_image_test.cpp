/*
 * Loads pictures from a replaced network answer and checks when they are requested, how they are
 * fitted and what a tap on a profile picture does. Each picture is put in a group at the screen's
 * centre, so a tap there reaches it. Code icons and profile pictures are covered too, as they find
 * their picture through a request of their own.
 */
#include "components/web_image.h"

#include "components/profile_image.h"
#include "harness/headless_phone.h"
#include "routes/mypage.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::EndsWith;

class WebImageTest : public testing::Test {
 protected:
  WebImageTest() {
    // The 2:3 shape of this picture is what the sizes expected in the fitting test are worked out
    // from.
    app.network().replace("tall.jpg", app.phone().pictures.offscreen({1000, 1500}, 1)->takeJpeg(0.5));
    standInFor<routes::UserHome>(app);
    page.setPosition(screen().center());
  }

  TestApp app;
  Group& page = launchOnBlankScreen(app).add();
  const std::string url = "http://sample.test/tall.jpg";
};

TEST_F(WebImageTest, LoadsOnceWhenShownAndCallsBackAfterFadingIn) {
  int calls = 0;
  auto& picture =
      newWebImage(page, app.app(), {.url_image = url, .is_icon = true, .callBack = [&] { ++calls; }});
  // Nothing may be requested before show(), however long the app runs; the placeholder stands in
  // until then.
  app.rest();
  EXPECT_EQ(app.network().count("tall.jpg"), 0);
  EXPECT_TRUE(app.sees("none_img_100.png"));

  picture.show();
  picture.show();
  app.wait(300ms);
  EXPECT_EQ(calls, 0);
  app.rest();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(app.sees(url));
  EXPECT_FALSE(app.sees("none_img_100.png"));
}

TEST_F(WebImageTest, DoesNothingOnceRemovedAndLeavesTheDownloadToOthers) {
  auto& gone =
      newWebImage(page, app.app(), {.url_image = url, .is_justView = true, .callBack = [] { FAIL(); }});
  auto& other = newWebImage(page, app.app(), {.url_image = url, .is_justView = true});
  // Removed before the download can finish, so its callback must stay silent while the other
  // picture, with the same address, still gets its image.
  gone.remove();
  app.rest();
  EXPECT_TRUE(other.image());
}

TEST_F(WebImageTest, FitsThePictureAsAsked) {
  // The default covers the box: 1000 by 1500 scales by the larger of 0.3 and 0.1, giving 300 by
  // 450, and the box keeps its 150. Without the mask the box grows to 450. A file_size of 600 by
  // 200 replaces the real shape and scales by 0.75 to 450 by 150. Fitting inside takes the smaller
  // scale, 0.1, giving 100 by 150.
  const struct {
    WebImageOptions options;
    Size picture, box;
  } cases[] = {
      {{}, {300, 450}, {300, 150}},
      {{.is_mask = false}, {300, 450}, {300, 450}},
      {{.file_size = Size{600, 200}}, {450, 150}, {300, 150}},
      {{.is_fit = Fit::inside}, {100, 150}, {300, 150}},
      {{.is_fit = Fit::byOverflow}, {100, 150}, {300, 150}},
  };
  // Taken by copy, since the address and size are filled in for each case.
  for (auto [options, expectedPicture, expectedBox] : cases) {
    options.url_image = url;
    options.size = {300, 150};
    auto& picture = newWebImage(page, app.app(), options);
    picture.show();
    app.rest();
    EXPECT_DOUBLE_EQ(picture.image()->width(), expectedPicture.width);
    EXPECT_DOUBLE_EQ(picture.image()->height(), expectedPicture.height);
    EXPECT_DOUBLE_EQ(picture.width(), expectedBox.width);
    EXPECT_DOUBLE_EQ(picture.height(), expectedBox.height);
  }
}

TEST_F(WebImageTest, ACodeIconShowsWhatTheServerNames) {
  app.network().answer("getCodeInfo", Json::object({{"code_info", Json::object({{"image_icon", url}})}}));
  newCodeIcon(page, app.app(), "common_option", "wifi");
  app.rest();
  EXPECT_EQ(app.network().last("getCodeInfo")["code_value"], "wifi");
  EXPECT_TRUE(app.sees(url));
}

TEST_F(WebImageTest, AProfilePictureIsAskedForEveryTimeAndLeadsToItsUser) {
  auto& picture = getProfileImage(page, app.app(), {"mina"}, ProfileSize::middle);
  app.rest();
  // The picture has already loaded by itself, so this show() must make a second request rather
  // than reuse the first.
  picture.show();
  app.rest();
  EXPECT_EQ(app.network().count("getUserImage"), 2);

  app.network().refuse("getUserDetail", "She has left.");
  app.press("getUserImage/mina");
  EXPECT_EQ(app.alert(), "She has left.");
  app.press(app.message("yes"));
  // A refused request must also clear the loading sign and leave the picture ready for another
  // tap.
  EXPECT_FALSE(app.isLoading());
  EXPECT_FALSE(app.hasEnded());

  app.network().restore("getUserDetail");
  app.press("getUserImage/mina");
  EXPECT_EQ(app.topScreen(), "scenes.sc_user_home");
}

TEST_F(WebImageTest, OnesOwnAndUnlinkedProfilePicturesTakeNoTap) {
  getProfileImage(page, app.app(), app.app().USER_INFO.user_id, ProfileSize::big);
  getProfileImage(page, app.app(), {"jun"}, ProfileSize::small, {.link = false});
  // Both pictures lie under this point, so one tap tries the two of them.
  app.tap(screen().center());
  app.rest();
  EXPECT_EQ(app.network().count("getUserDetail"), 0);
}

TEST_F(WebImageTest, AnOddUserIdStaysOnePieceOfThePath) {
  getProfileImage(page, app.app(), {"../a b"}, ProfileSize::small);
  app.rest();
  // The dots are escaped as well as the slash, since a bare ".." segment could be resolved as a
  // step up the path.
  EXPECT_THAT(app.network().last("getUserImage").request.url, EndsWith("/getUserImage/%2E%2E%2Fa%20b"));
  EXPECT_TRUE(app.sees("img_profile.png"));
}

}  // namespace
}  // namespace rovido
