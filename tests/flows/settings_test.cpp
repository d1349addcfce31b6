// A member changes the settings from the my page: the app's options and the push kinds stay as chosen, the
// language change starts the app again in the new language for the same account, and a replayed tutorial
// counts as seen.
#include "base/screen.h"
#include "managers/tracking_manager.h"
#include "support/test_app.h"
#include "ui/scene_stack.h"
#include "ui/ui.h"

namespace rovido {
namespace {

using harness::Seen;

// Each helper works on the drawn tree rather than on stored values, so the tests see what a member
// sees. A fatal ASSERT inside a helper leaves just that helper; the test body goes on, and the
// tree streamed into the message shows where it stood.
class Settings : public testing::Test {
 protected:
  void openMenu() {
    app.selectTab(5);
    app.press("btn_setting_a.png");
    ASSERT_EQ(app.topScreen(), "scenes.sc_setting") << app.tree();
  }
  void openFromMenu(std::string_view rowKey, std::string_view path) {
    openMenu();
    app.press(app.message(rowKey));
    ASSERT_EQ(app.topScreen(), path) << app.tree();
  }

  // The switch or radio mark on the label's row; `_on.png` while it is on.
  std::string markOf(const std::string& label) const {
    // Label and mark are separate items, so they are paired by height: a mark belongs to the row
    // when the centres lie less than 10 apart. For a label centred at 200, a mark at 195 counts
    // and one at 210 does not. A missing label or mark gives "", which isOn reads as off.
    const auto row = app.find(label);
    if (!row) return "";
    for (const Seen& seen : app.seen()) {
      const bool isMark = seen.label.find("btn_toggle_") != std::string::npos ||
                          seen.label.find("btn_rabio_") != std::string::npos;
      if (isMark && std::abs(seen.bounds.center().y - row->bounds.center().y) < 10) return seen.label;
    }
    return "";
  }
  bool isOn(const std::string& label) const { return markOf(label).ends_with("_on.png"); }
  void tapMark(const std::string& label) {
    // Rows can share one mark image, so the name alone does not tell them apart; the loop below
    // checks the height again to tap the mark of this row.
    const std::string mark = markOf(label);
    ASSERT_FALSE(mark.empty()) << label << "\n" << app.tree();
    const auto row = app.find(label);
    for (const Seen& seen : app.seen()) {
      if (seen.label == mark && std::abs(seen.bounds.center().y - row->bounds.center().y) < 10) {
        app.tap(seen.bounds.center());
        return app.rest();
      }
    }
  }

  // As after a cold start, on the home tab, for the same member.
  void expectRestartedFor(const std::string& userId) {
    Ui& ui = app.ui();
    ASSERT_EQ(app.topScreen(), "scenes.sc_home") << app.tree();
    // At most one screen per stack shows that the settings screens are gone. An empty stack is
    // allowed here, but my page must hold exactly its first screen.
    for (const SceneStack* stack : ui.allStacks()) EXPECT_LE(stack->size(), 1);
    EXPECT_EQ(ui.mc_mypage.size(), 1);
    EXPECT_FALSE(app.isLoading());
    EXPECT_FALSE(app.hasEnded());
    EXPECT_EQ(app.app().USER_INFO.user_id.text, userId);
    EXPECT_FALSE(app.app().USER_INFO.isGuest());
  }

  // Changes the language from the menu, and checks that the position reports go on under the splash.
  void changeLanguageTo(std::string_view key) {
    openFromMenu("language", "scenes.sc_setting_language");
    tapMark(app.message("setting_" + std::string(key)));
    ASSERT_TRUE(app.sees(app.message("change_language")));
    // Holding getPreference stops the new start halfway. The six seconds that follow are longer
    // than the five between two position reports, so a report must fall within the held start. The
    // log is cleared first, so the counts below begin with the change itself.
    network.hold("getPreference");
    network.clearLog();
    app.tap(app.message("yes"));
    app.wait(6s);
    EXPECT_EQ(network.count("setLanguage"), 1);
    EXPECT_EQ(network.last("setLanguage")["lang"], key);
    EXPECT_GT(network.count("tracking"), 0);
    network.release("getPreference");
    app.rest();
  }

  // Must stay above network: members are initialised in the order of declaration, and network is a
  // reference taken from app.
  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(Settings, TheAppsOptionsAreKeptAfterARelaunch) {
  app.launchAsMember();
  openFromMenu("app_setting", "scenes.sc_setting_app");
  const std::string vibrate = app.message("vibrate"), phototoon = app.message("phototoon_popup");
  ASSERT_FALSE(isOn(vibrate));
  ASSERT_TRUE(isOn(phototoon));
  tapMark(vibrate);
  tapMark(phototoon);
  // Both options belong to the phone alone; the sum is zero just when neither call was made.
  EXPECT_EQ(network.count("setPushNegative") + network.count("setLanguage"), 0);

  app.relaunch();
  app.rest();
  // The stores are read before any settings screen opens, so the values come from the relaunch and
  // not from a switch being drawn.
  EXPECT_TRUE(app.app().stores.APP_SETTING.is_vibrate);
  EXPECT_FALSE(app.app().stores.APP_SETTING.is_phototoon_popup);
  openFromMenu("app_setting", "scenes.sc_setting_app");
  EXPECT_TRUE(isOn(vibrate));
  EXPECT_FALSE(isOn(phototoon));

  // Switching back covers the other direction: off is kept as well as on, and saving one option
  // leaves the other as it was.
  tapMark(vibrate);
  app.relaunch();
  app.rest();
  EXPECT_FALSE(app.app().stores.APP_SETTING.is_vibrate);
  EXPECT_FALSE(app.app().stores.APP_SETTING.is_phototoon_popup);
}

TEST_F(Settings, APushKindIsSwitchedOnTheServerFromTheMenu) {
  app.launchAsMember();
  // Builds the server's list with a chosen state for "like"; "comment" stays on as the kind that
  // no tap may alter.
  const auto kinds = [](bool likes) {
    return Json::object(
        {{"push_info", Json::array({Json::object({{"id", 1}, {"title", "like"}, {"is_state", likes}}),
                                    Json::object({{"id", 2}, {"title", "comment"}, {"is_state", true}})})}});
  };
  network.answer("getPushList", kinds(false));
  openFromMenu("alram", "scenes.sc_setting_push");
  const std::string likes = app.message("like");
  EXPECT_FALSE(isOn(likes));
  EXPECT_TRUE(isOn(app.message("comment")));

  network.answer("setPushNegative", Json::object({{"result", true}}));
  tapMark(likes);
  // The list gives the id as the number 1, and the call sends it as text. The state sent is the
  // wanted one: off to on sends "Y", on to off sends "N".
  EXPECT_EQ(network.last("setPushNegative")["push_id"], "1");
  EXPECT_EQ(network.last("setPushNegative")["state"], "Y");
  EXPECT_TRUE(isOn(likes));

  // The screen shows what the server keeps, on every opening.
  app.pressBack();
  network.answer("getPushList", kinds(true));
  app.press(app.message("alram"));
  EXPECT_TRUE(isOn(likes));
  // A refusal must leave the mark where the server has it: "N" is asked for, the mark still shows
  // on, and no alert appears.
  network.refuse("setPushNegative", "Not now");
  tapMark(likes);
  EXPECT_EQ(network.last("setPushNegative")["state"], "N");
  EXPECT_TRUE(isOn(likes));
  EXPECT_EQ(app.alert(), "");
}

TEST_F(Settings, TheLanguageChangesBothWaysForTheSameMember) {
  app.launchAsMember();
  // Copied before the restart, because USER_INFO is compared with it afterwards.
  const std::string member = app.app().USER_INFO.user_id.text;
  ASSERT_EQ(app.app().translate.getLangCode(), Language::US);

  changeLanguageTo("KR");
  expectRestartedFor(member);
  EXPECT_EQ(app.app().translate.getLangCode(), Language::KR);
  EXPECT_EQ(network.last("login")["lang"], "KR");
  EXPECT_EQ(app.ui().IMG_DIR, imageFolder(Language::KR));
  EXPECT_TRUE(app.sees("menu/btn_home_b.png"));
  openMenu();
  // Written out in Korean, since message() follows the language in use and would match the screen
  // in whichever language both were.
  EXPECT_TRUE(app.sees("앱 설정"));
  app.press("언어");
  EXPECT_TRUE(isOn("한국어"));
  EXPECT_FALSE(isOn("English (영어)"));

  // The server keeps it for the account: a relaunch starts in it.
  app.relaunch();
  app.rest();
  EXPECT_EQ(app.app().translate.getLangCode(), Language::KR);

  changeLanguageTo("US");
  expectRestartedFor(member);
  EXPECT_EQ(app.app().translate.getLangCode(), Language::US);
  // The language pack stored on the phone has to name the new language too, besides the one held
  // in memory.
  EXPECT_EQ(app.app().stores.myJson.read("language_pack")["set_lang"].text(), "US");
  openMenu();
  EXPECT_TRUE(app.sees("App options"));
}

TEST_F(Settings, AFailedLanguageChangeLastsUntilTheNextStart) {
  app.launchAsMember();
  // The account keeps English on the server.
  app.app().RVN.setLanguage({.owner = app});
  app.rest();
  openFromMenu("language", "scenes.sc_setting_language");
  // Taken before the change, because message() answers in the new language afterwards: the same
  // key then gives "English（英語）", which is not what the undrawn screen shows.
  const std::string english = app.message("setting_US");
  network.clearLog();
  network.failNext("setLanguage", 500);
  tapMark(app.message("setting_JP"));
  app.press(app.message("yes"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_setting_language");
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.alert(), "");
  // The translation has already moved to Japanese when the call fails, while the screen keeps its
  // English labels. No login follows, so the app has not started again.
  EXPECT_EQ(app.app().translate.getLangCode(), Language::JP);
  EXPECT_TRUE(isOn(english));  // drawn in English
  EXPECT_EQ(app.message("setting_US"), "English（英語）");
  EXPECT_EQ(network.count("login"), 0);

  // The account's language on the server is still English, and the next start takes it from there.
  app.relaunch();
  app.rest();
  EXPECT_EQ(app.app().translate.getLangCode(), Language::US);
}

TEST_F(Settings, ReplayingTheStampTourTutorialSparesTheStampTabsOwn) {
  app.launchAsMember();
  // Makes the member one who has not yet seen the stamp tab's tutorial, and saves that, so the
  // flag found true at the end can come from nothing but the replay or the visit after it.
  app.app().stores.APP_SETTING.visited_stamp = false;
  app.app().stores.AppSettingManager.save();
  openFromMenu("setting_tutorial", "scenes.sc_setting_tutorial");
  app.press(app.message("setting_stamp_tour"));
  ASSERT_FALSE(app.ui().TutorialLayer.children().empty());
  app.pressBack();
  EXPECT_TRUE(app.ui().TutorialLayer.children().empty());
  EXPECT_EQ(app.topScreen(), "scenes.sc_setting_tutorial");

  // With visited_stamp still false this tab would be due its own tutorial; the empty layer shows
  // that the replay has counted.
  app.selectTab(3);
  EXPECT_TRUE(app.ui().TutorialLayer.children().empty()) << app.tree();
  // The relaunch shows that the flag was saved and not merely set in memory.
  app.relaunch();
  app.rest();
  EXPECT_TRUE(app.app().stores.APP_SETTING.visited_stamp);
}

}  // namespace
}  // namespace rovido
