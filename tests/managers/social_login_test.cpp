/*
 * Drives logging in with a social account and sharing a post through the app's own buttons, on an
 * Android phone and an iPhone. A log-in passes through the phone's consent dialog, then the
 * profile, then the facebookLogin request, and the tests break that chain at each of these points.
 * Sharing uses the same phone session without posting to the server, so several tests check that
 * the two don't disturb each other. The session lasts from one step to the next, so a test that
 * expects the consent dialog for a share must first be logged out.
 */
#include "managers/social_login.h"

#include "managers/restart.h"
#include "support/account_forms.h"

namespace rovido {
namespace {

using namespace test;
using testing::HasSubstr;

const FeedParams post{.name = "Rovido", .link = "https://example.com/palace", .caption = "The palace"};

struct Social : testing::TestWithParam<Os> {
  Social() { app.launch(); }

  // `consent` is the button pressed in the phone's dialog; Cancel stands for a user who declines.
  void logIn(const std::string& consent = "Continue") {
    app.press(app.message("login_facebook"));
    app.press(consent);
  }

  // Logs in for it, and closes its dialog.
  void share() {
    // Works from a logged-out session, since it presses Continue in the consent dialog before the
    // feed dialog comes.
    app.app().social.feed(post);
    app.press("Continue");
    EXPECT_THAT(takeAlert(app), HasSubstr(post.link));
  }

  // The account travels as JSON text inside one field of the request, so it is decoded here a
  // second time.
  Json posted() const { return Json::decode(app.network().last("facebookLogin")["facebook_data"]); }

  TestApp app{{.phone = GetParam()}};
};

// The names become part of the test names, where GoogleTest allows no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Phones, Social, testing::Values(Os::android, Os::iphone),
                         [](const auto& phone) { return phone.param == Os::android ? "android" : "iphone"; });

TEST_P(Social, ANewAccountIsAskedForANicknameAndAKnownOneGoesStraightOn) {
  app.open(routes::Signin{});
  logIn();
  EXPECT_EQ(posted().encode(),
            R"({"facebook_email":"traveller@social.example","facebook_expiration":"4102444800",)"
            R"("facebook_id":"100000000000001","facebook_token":"stand-in-token"})");
  ASSERT_EQ(app.topScreen(), "scenes.sc_nickname");
  submit(app, {"Rover"}, "submit");
  EXPECT_EQ(storedUser(app, "user_type"), "facebook");

  // Clearing the local data also drops the phone's token, so consent is asked for again. The
  // server still knows the account, which is why this log-in skips the nickname screen and brings
  // Rover back.
  app.app().restart.softRestart({.resetsLocalData = true});
  app.rest();
  EXPECT_FALSE(app.phone().social.currentAccessToken());
  app.open(routes::Signup{});
  app.press(app.message("signup_facebook"));
  app.press("Continue");
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
  EXPECT_EQ(storedUser(app, "nickname"), "Rover");
}

TEST_P(Social, EveryFailureIsToldOnceAndTheNextAttemptPostsOnce) {
  app.open(routes::Signin{});
  // One alert, and behind it the sign-in form with its two fields and no loading overlay, so the
  // next attempt can start from the same place.
  const auto expectFailure = [this] {
    EXPECT_EQ(app.ui().AlertLayer.children().size(), 1);
    EXPECT_TRUE(app.sees(app.message("net_error")));
    app.press(app.message("yes"));
    EXPECT_EQ(fieldsOnView(app), 2);
    EXPECT_FALSE(app.isLoading());
  };
  logIn("Cancel");
  expectFailure();

  app.phone().social.profile = {};
  logIn();
  expectFailure();

  app.phone().social.profile = Json::object({{"id", "77"}});
  app.network().refuse("facebookLogin", "No");
  logIn();
  expectFailure();

  app.network().restore("facebookLogin");
  logIn();
  // The cancelled attempt and the one with an empty profile never reached the server; the refused
  // one and this one did.
  EXPECT_EQ(app.network().count("facebookLogin"), 2);
  // The profile has no e-mail, so the address is made from the id, as 77@ and the domain from the
  // settings.
  EXPECT_EQ(posted()["facebook_email"].text(), "77@" + app.app().settings.socialMailDomain);
  app.ui().mc_home.back();
  app.rest();
  EXPECT_EQ(fieldsOnView(app), 2);
}

TEST_P(Social, AShareNeitherBlocksALogInNorTakesItsPlace) {
  app.app().USER_INFO.user_type = "email";  // a guest's session would end with the share
  share();
  app.open(routes::Signin{});
  app.network().refuse("facebookLogin", "No");
  logIn();
  EXPECT_EQ(app.network().count("facebookLogin"), 1);
  app.press(app.message("yes"));

  app.app().social.logout();
  // A share that is cancelled must leave nothing waiting: the log-in after it posts as usual, and
  // no feed dialog follows.
  app.app().social.feed(post);
  app.press("Cancel");
  logIn();
  EXPECT_EQ(app.network().count("facebookLogin"), 2);
  EXPECT_EQ(app.alert(), "");
}

TEST_P(Social, OnlyAGuestOnAnIphoneIsLoggedOutAfterSharing) {
  share();
  EXPECT_EQ(app.phone().social.currentAccessToken().has_value(), GetParam() == Os::android);

  // Android still holds its session from the first share, so without this the consent dialog would
  // not appear there.
  app.app().social.logout();
  app.app().USER_INFO.user_type = "facebook";
  share();
  // No Continue is needed this time: a facebook user keeps the session after sharing, on both
  // phones.
  app.app().social.feed(post);
  EXPECT_THAT(app.alert(), HasSubstr(post.link));
}

TEST(SocialLogin, FailsAtOnceOnAPhoneWithoutThePlugIn) {
  TestApp app({.phone = Os::desktop});
  app.launch();
  takeAlert(app);  // it has no GPS either
  app.open(routes::Signin{});
  app.press(app.message("login_facebook"));
  EXPECT_TRUE(app.sees(app.message("net_error")));
}

TEST(MyFacebook, LogsInAndThenShowsTheFeedDialog) {
  TestApp app;
  MyFacebook myFacebook(app.phone().social, "1");
  myFacebook.share(post);
  app.press("Continue");
  EXPECT_THAT(takeAlert(app), HasSubstr(post.link));
  // The feed dialog came once and left nothing behind it.
  EXPECT_EQ(app.alert(), "");
}

}  // namespace
}  // namespace rovido
