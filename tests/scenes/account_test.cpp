/*
 * Walks the account forms as a user would, filling the fields, pressing the button and reading the
 * alert, and checks which requests went out and what was stored. Checks made on the phone are run
 * from tables; refusals and failures come from the fake network or the sample server's answers.
 * Several tests also count the native text fields on view, as these must be gone while a dialog or
 * the next scene is up.
 */
#include "support/account_forms.h"

namespace rovido {
namespace {

using namespace test;
using testing::EndsWith;

// One attempt: the texts in the order of the form's fields, and the key of the message expected
// for them.
struct FormCase {
  std::vector<std::string> texts;
  std::string_view messageKey;
};

// Needs the form open and no earlier request of this method, since the count at the end covers all
// that the app has sent. Taking the alert after each attempt clears the way for the next.
void expectChecks(TestApp& app, std::string_view buttonKey, const std::string& method,
                  const std::vector<FormCase>& cases) {
  for (const auto& [texts, messageKey] : cases) {
    submit(app, texts, buttonKey);
    EXPECT_EQ(takeAlert(app), app.message(messageKey)) << method << testing::PrintToString(texts);
  }
  EXPECT_EQ(app.network().count(method), 0);
}

TEST(AccountScreens, TheFirstCheckThatFailsIsShownAndNothingIsSent) {
  TestApp app;
  app.launch();
  app.open(routes::Signin{});
  // A single space passes as an e-mail address: only emptiness is checked here, so the second case
  // gets as far as the password.
  expectChecks(app, "log_in", "signin", {{{"", ""}, "please_email"}, {{" ", ""}, "please_password"}});
  app.press(app.message("password_out"));
  expectChecks(app, "complete", "findPassword", {{{""}, "please_email"}});
  app.open(routes::Signup{});
  // Each case gets past the checks before it. The passwords b and B differ by case alone, and the
  // last case fails only because the terms are not ticked.
  expectChecks(app, "next_step", "signup",
               {{{"", "", ""}, "please_email"},
                {{"a", "", "b"}, "please_password"},
                {{"a", "b", ""}, "please_password"},
                {{"a", "b", "B"}, "not_compare_password"},
                {{"a", "b", "b"}, "please_conditions"}});
  app.open(routes::Nickname{});
  // One character is too few and nine are too many; two to eight are allowed.
  expectChecks(app, "submit", "setNickName",
               {{{""}, "please_input_nickname"}, {{"가"}, "nickname_2_8"}, {{"abcdefghi"}, "nickname_2_8"}});
  app.open(routes::ChangePass{});
  expectChecks(app, "complete", "changePassword",
               {{{"", "b", "b"}, "please_password"},
                {{"a", "", "b"}, "please_password"},
                {{"a", "b", ""}, "please_password"},
                {{"a", "b", "c"}, "not_compare_password"}});
}

TEST(AccountScreens, ANicknameIsCountedInCharactersAndARefusalKeepsIt) {
  TestApp app;
  app.launch();
  app.open(routes::Nickname{});
  app.network().refuse("setNickName", "Taken");
  // Both limits in characters: two syllables are 6 bytes in UTF-8 and eight are 24, so counting
  // bytes would refuse the last. Two spaces pass as well. The network refuses each one, so the
  // form stays open for the next.
  for (const std::string nickname : {"가나", "  ", "가나다라마바사아"}) {
    submit(app, {nickname}, "submit");
    EXPECT_EQ(app.network().last("setNickName")["nickname_info"], nickname);
    EXPECT_EQ(takeAlert(app), "Taken");
    EXPECT_EQ(app.phone().widgets.visibleWidgets().at(0)->text, nickname);
  }
  app.network().fail("setNickName");
  // Pressed without filling in again, as the refused nickname is still in the field.
  app.press(app.message("submit"));
  EXPECT_EQ(takeAlert(app), app.message("net_error"));
  EXPECT_FALSE(app.hasEnded());
  EXPECT_FALSE(app.isLoading());
}

TEST(AccountScreens, TheGateTurnsItsPagesBySwipeAndHidesTheTabBar) {
  TestApp app;
  app.launch();
  app.open(routes::Login{});
  EXPECT_FALSE(app.sees("menu/btn_home_b.png"));
  // Waiting turns no page; the drag to the left below does.
  app.wait(6s);
  EXPECT_TRUE(app.sees(app.message("travel_easy")));
  app.drag({280, 200}, {40, 200});
  app.rest();
  EXPECT_TRUE(app.sees(app.message("new_login_3_title")));
  EXPECT_TRUE(app.sees("US/login/img_login_2.png"));
  app.press("common/btn_close_a.png");
  EXPECT_TRUE(app.sees("menu/btn_home_b.png"));
}

TEST(AccountScreens, SigningInStoresTheCredentialsAndTakesTheFieldsAwayBeforeTheSplash) {
  TestApp app;
  app.launch();
  app.open(routes::Signin{});
  fill(app, {TestApp::member, TestApp::password});
  // The password was filled last, so it has the focus. A tap beside the fields then takes it away.
  EXPECT_TRUE(app.phone().widgets.focused()->options.isSecure);
  app.tap(Point{160, 60});
  EXPECT_FALSE(app.phone().widgets.focused());
  EXPECT_FALSE(app.sees("signup/btn_delete.png"));

  app.tap(app.message("log_in"));
  // Stops shortly after the answer, while the sign-in scene is still on top. Only there can it be
  // seen that the fields go before the scene does.
  app.wait(100ms);
  EXPECT_EQ(app.topScreen(), "scenes.sc_signin");
  EXPECT_EQ(storedUser(app, "user_id"), "mina");
  EXPECT_EQ(fieldsOnView(app), 0);
}

TEST(AccountScreens, TheTermsOpenInTheUsersLanguageWithoutTickingTheBox) {
  TestApp app({.locale = "ko"});
  app.launch();
  app.open(routes::Signup{});
  app.press(app.message("please_conditions"));
  // The first native widget is now the one with the terms, and its text is the address, with KR
  // for the Korean locale.
  EXPECT_THAT(app.phone().widgets.visibleWidgets().at(0)->text,
              EndsWith("/agreement/KR/agreement_mobile.html"));
  app.pressBack();
  // Still the unticked picture: reading the terms is not agreeing to them.
  EXPECT_TRUE(app.sees("signup/btn_agree_a.png"));
}

TEST(AccountScreens, FindingAPasswordGoesBackOrShowsTheRefusal) {
  TestApp app;
  app.launch();
  app.open(routes::Signin{});
  app.press(app.message("password_out"));
  submit(app, {"nobody"}, "complete");
  EXPECT_TRUE(app.sees("No account has this e-mail address."));
  // The field is put away while the refusal is shown and is back for the next submit.
  EXPECT_EQ(fieldsOnView(app), 0);
  app.press(app.message("yes"));

  submit(app, {TestApp::member}, "complete");
  EXPECT_EQ(app.topScreen(), "scenes.sc_signin");
  // Success closes the form without a message.
  EXPECT_EQ(app.alert(), "");
}

TEST(AccountScreens, ChangingThePasswordStoresTheNewToken) {
  TestApp app;
  app.launchAsMember();
  const std::string oldToken = storedUser(app, "access_token");
  app.open(routes::ChangePass{});
  submit(app, {"wrong", "busan-by-train", "busan-by-train"}, "complete");
  EXPECT_TRUE(app.sees("The current password is wrong."));
  app.press(app.message("yes"));

  // Holding the answer leaves time for another request to go out while the change is under way.
  app.network().hold("changePassword");
  submit(app, {TestApp::password, "busan-by-train", "busan-by-train"}, "complete");
  app.wait(6s);  // a position report goes out with the token that has just been replaced
  app.network().release("changePassword");
  app.rest();
  EXPECT_EQ(takeAlert(app), "Your password has been changed.");
  EXPECT_NE(storedUser(app, "access_token"), oldToken);
  // Starting again from what is stored must lead home, which shows that the new token was kept and
  // is accepted.
  app.relaunch();
  app.rest();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

TEST(AccountScreens, ARefusedRemovalChangesNothing) {
  TestApp app;
  app.launchAsMember();
  app.open(routes::Leave{});
  app.network().refuse("leave", "Not now");
  app.press(app.message("title_leave"));
  // Unlike in the other forms, a refusal here raises no alert; the scene simply stays, with the
  // user still stored.
  EXPECT_EQ(app.alert(), "");
  EXPECT_EQ(app.topScreen(), "scenes.sc_leave");
  EXPECT_EQ(storedUser(app, "user_id"), "mina");
  app.press(app.message("cancel"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

}  // namespace
}  // namespace rovido
