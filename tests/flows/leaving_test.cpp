// Leaving an account from the settings: by log-out or by removal, and with the app killed at the worst
// moment, after the server has ended the account's token and before the restart has run.
#include "routes/account.h"
#include "routes/settings.h"
#include "support/account_forms.h"

namespace rovido {
namespace {

using namespace test;
using testing::HasSubstr;
using testing::Not;

// Puts the contents of every file in the documents folder into one string, so a single substring
// check covers all of them, whichever store wrote them. A file that cannot be read counts as
// empty.
std::string everyDocument(TestApp& app) {
  std::string all;
  for (const std::string& name : app.phone().files.list(Folder::documents))
    all += app.phone().files.read({Folder::documents, name}).value_or("");
  return all;
}

// `method` is the request that the test holds, and `begin` must press its way up to sending it;
// `name` becomes the suffix of the test's name.
struct Way {
  const char* name;
  const char* method;
  std::function<void(TestApp&)> begin;
};

const Way ways[] = {
    {"LogOut", "logOut",
     [](TestApp& app) {
       app.open(routes::Setting{});
       app.scrollTo(app.message("setting_log_out"));
       app.press(app.message("setting_log_out"));
       app.press(app.message("yes"));
     }},
    {"Removal", "leave",
     [](TestApp& app) {
       app.open(routes::Setting{});
       app.scrollTo(app.message("setting_delete_account"));
       app.press(app.message("setting_delete_account"));
       app.press(app.message("title_leave"));
     }},
};

class Leaving : public testing::TestWithParam<Way> {};

TEST_P(Leaving, LeavesNoTokenBehindEvenWhenKilledBeforeTheRestart) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "not killed");
    TestApp app;
    app.launchAsMember();
    app.app().stores.APP_SETTING.is_vibrate = true;
    app.app().stores.AppSettingManager.save();
    app.app().stores.SEARCH_SETTING.history = {{"palace"}};
    app.app().stores.SearchManager.save();
    Stores& stores = app.app().stores;
    // The mark goes into two saved records, so that its absence later shows they were replaced or
    // removed.
    stores.SETTING.preference = Json::object({{"left-behind", true}});
    stores.DeviceManager.save();
    // Splices the mark in as the first member: `substr(1)` drops the pack's own opening brace, so
    // `{"a":1}` becomes `{"left-behind": {"US": "x"}, "a":1}`. The pack must not be empty, or the
    // comma would have nothing after it.
    stores.LANG.message =
        Json::decode(R"({"left-behind": {"US": "x"}, )" + stores.LANG.message.encode().substr(1));
    stores.LocalizeManager.save();
    // A copy, since `USER_INFO` belongs to the new guest by the time the old token and id are
    // compared.
    const UserInfo member = app.app().USER_INFO;
    app.selectTab(5);

    app.network().hold(GetParam().method);
    GetParam().begin(app);
    app.network().release(GetParam().method);
    // Two single frames instead of `rest()`, to look at the files before the restart has run its
    // course.
    app.frame();
    app.frame();
    EXPECT_THAT(everyDocument(app), Not(HasSubstr(member.access_token)));
    app.network().clearLog();
    if (killed) {
      app.relaunch();
    } else {
      // Before the start-up brings them again, the device record and the language pack are the defaults.
      app.network().hold("getLanguagePack");
      app.rest();
      EXPECT_THAT(everyDocument(app), Not(HasSubstr("left-behind")));
      app.network().release("getLanguagePack");
    }
    app.rest();

    EXPECT_EQ(app.topScreen(), "scenes.sc_home");
    EXPECT_EQ(app.network().count("signupGuest"), 1);
    EXPECT_EQ(app.network().last("signupGuest")["tokken"], "<absent>");
    EXPECT_TRUE(app.app().USER_INFO.isGuest());
    EXPECT_NE(app.app().USER_INFO.user_id, member.user_id);
    EXPECT_THAT(everyDocument(app), Not(HasSubstr(member.access_token)));
    // The vibration setting and the saved keyword outlast the account, unlike the marked records.
    EXPECT_TRUE(app.app().stores.AppSettingManager.getInfo().is_vibrate);
    EXPECT_THAT(everyDocument(app), Not(HasSubstr("left-behind")));
    EXPECT_EQ(app.app().stores.SearchManager.getInfo().history.size(), 1);
    // With one scene at most on each stack, no screen of the former member can be reached by going
    // back.
    for (const SceneStack* stack : app.ui().allStacks()) EXPECT_LE(stack->size(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Flows, Leaving, testing::ValuesIn(ways),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rovido
