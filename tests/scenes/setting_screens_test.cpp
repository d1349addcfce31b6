// The screens under the settings menu: the app's options, the push kinds, the language and the tutorials.
#include "base/screen.h"
#include "components/tutorial.h"
#include "routes/settings.h"
#include "support/test_app.h"
#include "ui/scene_stack.h"

namespace rovido {
namespace {

using harness::Seen;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingScreens : public testing::Test {
 protected:
  void SetUp() override {
    app.launchAsMember();
    network.clearLog();
  }

  // The switch or radio mark on the row of the label; the one on view tells its state.
  std::optional<Seen> markOf(const std::string& label) const {
    // A row is known only by its label, so the mark is the first toggle or radio image whose
    // centre lies within 10 units of the label's height.
    const std::optional<Seen> row = app.find(label);
    if (!row) return std::nullopt;
    for (const Seen& seen : app.seen()) {
      // These are parts of image file names and must match them letter for letter, "rabio"
      // included.
      const bool isMark = seen.label.find("btn_toggle_") != std::string::npos ||
                          seen.label.find("btn_rabio_") != std::string::npos;
      if (isMark && std::abs(seen.bounds.center().y - row->bounds.center().y) < 10) return seen;
    }
    return std::nullopt;
  }
  // A missing mark fails the test but lets it go on, returning false. An expected "off" can
  // therefore not pass unnoticed when the row has no mark at all.
  bool isOn(const std::string& label) const {
    const auto mark = markOf(label);
    EXPECT_TRUE(mark) << label << "\n" << app.tree();
    return mark && mark->label.ends_with("_on.png");
  }
  // The assertion leaves only this helper when the mark is missing; the calling test carries on
  // after it.
  void tapMark(const std::string& label) {
    const auto mark = markOf(label);
    ASSERT_TRUE(mark) << label << "\n" << app.tree();
    app.tap(mark->bounds.center());
  }
  std::vector<std::string> labelsOf(const std::vector<std::string>& keys) const {
    std::vector<std::string> labels;
    for (const auto& key : keys) labels.push_back(app.message(key));
    return labels;
  }
  // The row labels on view, top to bottom, among those given.
  std::vector<std::string> rowsOnView(const std::vector<std::string>& candidates) const {
    // Pairs sort by their top edge first, so the result follows the screen and not the order of
    // the candidates. Comparing it with an ordered list checks presence and order together.
    std::vector<std::pair<double, std::string>> found;
    for (const auto& label : candidates) {
      if (const auto seen = app.find(label)) found.emplace_back(seen->bounds.top, label);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> labels;
    for (auto& [top, label] : found) labels.push_back(label);
    return labels;
  }
  // What went to the server, but for the position reports, which run by themselves.
  std::vector<std::string> serverCalls() const {
    std::vector<std::string> methods = network.methods();
    // Position reports come at times no test controls, so counting them would make the checks for
    // silence unreliable.
    std::erase(methods, "tracking");
    return methods;
  }
  // Reads the saved record and not the one in memory, so a change that was never saved shows up
  // here. Without a usable record it falls back to the default settings.
  AppSetting stored() const {
    return AppSetting::read(app.app().stores.myJson.read(AppSetting::fileName)).value_or(AppSetting{});
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

// ---- App options

TEST_F(SettingScreens, AppOptionsStartFromTheRecordAndSaveEachTapAtOnce) {
  AppSetting& setting = app.app().stores.APP_SETTING;
  // The two options start with opposite values before the screen opens, so a switch wired to the
  // wrong option would show the wrong state.
  setting.is_vibrate = false;
  setting.is_phototoon_popup = true;
  app.open(routes::SettingApp{});
  const std::string vibrate = app.message("vibrate"), phototoon = app.message("phototoon_popup");
  EXPECT_TRUE(app.sees(app.message("app_setting")));
  // The labels go in reversed, so the expected order can only come from the screen.
  EXPECT_THAT(rowsOnView({phototoon, vibrate}), ElementsAre(vibrate, phototoon));
  EXPECT_FALSE(isOn(vibrate));
  EXPECT_TRUE(isOn(phototoon));

  tapMark(vibrate);
  app.rest();
  EXPECT_TRUE(isOn(vibrate));
  EXPECT_TRUE(stored().is_vibrate);
  // The other option is checked after each tap too, because a save writes the whole record and
  // must not disturb its neighbour.
  EXPECT_TRUE(stored().is_phototoon_popup);

  tapMark(phototoon);
  app.rest();
  EXPECT_FALSE(isOn(phototoon));
  EXPECT_FALSE(stored().is_phototoon_popup);
  EXPECT_TRUE(stored().is_vibrate);

  tapMark(vibrate);
  app.rest();
  EXPECT_FALSE(stored().is_vibrate);
  // A tap on the label is not one on the switch.
  app.press(vibrate);
  EXPECT_FALSE(stored().is_vibrate);
  EXPECT_THAT(serverCalls(), IsEmpty());
}

// ---- Push kinds

Json pushKinds() {
  // The rows mix the forms a value may take: ids as number and as text, states as boolean and as
  // "N". Only "like" starts on.
  return Json::array({Json::object({{"id", 7}, {"title", "like"}, {"is_state", true}}),
                      Json::object({{"id", "c"}, {"title", "comment"}, {"is_state", "N"}}),
                      Json::object({{"id", 9}, {"title", "followers"}, {"is_state", false}})});
}

void openPush(TestApp& app, const Json& list) {
  app.openScreen("scenes.sc_setting_push", Json::object({{"push_info", list}}));
  app.rest();
}

// The labels are listed in the order of the pushed rows, so equality also means that no row is
// missing.
TEST_F(SettingScreens, PushKindsAreRowsInTheirOrder) {
  openPush(app, pushKinds());
  const auto labels = labelsOf({"like", "comment", "followers"});
  EXPECT_TRUE(app.sees(app.message("setting_push_notification")));
  EXPECT_EQ(rowsOnView(labels), labels);
  EXPECT_TRUE(isOn(labels[0]));
  EXPECT_FALSE(isOn(labels[1]));
  EXPECT_FALSE(isOn(labels[2]));
}

// A tap flips the switch at once and sends the wanted state; the answer then decides. "comment"
// starts off and sends "Y", but the result false puts it back to off. "like" sends "N", yet the
// result true leaves it on. When the request is refused or fails, the switch returns to where it
// was before the tap.
TEST_F(SettingScreens, APushKindShowsWhatTheServerAnswers) {
  struct Case {
    std::string kind;  // a row's title
    std::string answer;
    bool onAfter;
    std::string state;  // sent
    std::string id;
  };
  for (const Case& c :
       {Case{"comment", "true", true, "Y", "c"}, Case{"comment", "false", false, "Y", "c"},
        Case{"like", "false", false, "N", "7"}, Case{"like", "true", true, "N", "7"},
        Case{"followers", "refused", false, "Y", "9"}, Case{"like", "refused", true, "N", "7"},
        Case{"comment", "failed", false, "Y", "c"}}) {
    SCOPED_TRACE(c.kind + " " + c.answer);
    openPush(app, pushKinds());
    if (c.answer == "refused") {
      network.refuse("setPushNegative", "Not now");
    } else if (c.answer == "failed") {
      network.fail("setPushNegative");
    } else {
      network.answer("setPushNegative", Json::object({{"result", c.answer == "true"}}));
    }
    // The prepared answer is held back, so the state between tap and answer can be looked at
    // before it is released.
    network.hold("setPushNegative");
    network.clearLog();
    const std::string label = app.message(c.kind);
    // Read before the tap, as the check below compares the flipped switch with it.
    const bool before = isOn(label);
    tapMark(label);
    app.rest();
    EXPECT_EQ(isOn(label), !before);
    EXPECT_TRUE(app.isLoading());
    // The overlay keeps a second tap out.
    tapMark(app.message("followers"));
    app.rest();
    // The count covers the first tap alone, as the log was cleared just before it.
    EXPECT_EQ(network.count("setPushNegative"), 1);

    network.release("setPushNegative");
    app.rest();
    EXPECT_FALSE(app.isLoading());
    EXPECT_EQ(isOn(label), c.onAfter);
    // Ids are compared as text: the number 7 in the row reads "7" in the request.
    EXPECT_EQ(network.last("setPushNegative")["push_id"], c.id);
    EXPECT_EQ(network.last("setPushNegative")["state"], c.state);
    // A refusal carries the message "Not now", but the screen shows no alert for it; the switch
    // going back is the only sign.
    EXPECT_EQ(app.alert(), "");
    EXPECT_EQ(app.topScreen(), "scenes.sc_setting_push");
    // Takes the prepared outcome away again, and leaving the screen lets the next case open a
    // fresh one from the same starting rows.
    network.restore("setPushNegative");
    app.pressBack();
  }
}

TEST_F(SettingScreens, ABadOrMissingPushListGivesTheTitleAlone) {
  // In turn: a list with no rows, an object where a list belongs, a plain text, and a default-made
  // value.
  for (const Json& list : {Json::array({}), Json::object({{"id", 1}}), Json("none"), Json()}) {
    openPush(app, list);
    EXPECT_EQ(app.topScreen(), "scenes.sc_setting_push");
    EXPECT_TRUE(app.sees(app.message("setting_push_notification")));
    EXPECT_FALSE(app.sees("mypage/btn_toggle_off.png"));
    EXPECT_FALSE(app.sees("mypage/btn_toggle_on.png"));
    app.pressBack();
  }
  // Rows without a usable state start off.
  openPush(app, Json::array({Json::object({{"id", "x"}, {"title", "like"}, {"is_state", "1e400"}}),
                             Json::object({{"title", "comment"}, {"is_state", Json::array({})}})}));
  EXPECT_FALSE(isOn(app.message("like")));
  EXPECT_FALSE(isOn(app.message("comment")));
}

TEST_F(SettingScreens, AnAnswerAfterTheScreenHasGoneDoesNothing) {
  openPush(app, pushKinds());
  network.answer("setPushNegative", Json::object({{"result", true}}));
  network.hold("setPushNegative");
  tapMark(app.message("comment"));
  app.rest();
  ASSERT_TRUE(app.isLoading());
  // Pops the screen through the scene stack itself while the request is still open, so the answer
  // arrives with its screen gone.
  app.ui().currentScene->backScene();
  app.rest();
  // Makes sure the screen has really left; otherwise the checks below would be about an ordinary
  // answer.
  ASSERT_NE(app.topScreen(), "scenes.sc_setting_push");
  network.release("setPushNegative");
  app.rest();
  // The loading state still has to end, though the screen that started it no longer exists.
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.alert(), "");
  EXPECT_FALSE(app.hasEnded());
}

// ---- Language

class LanguageScreen : public SettingScreens {
 protected:
  void SetUp() override {
    SettingScreens::SetUp();
    // Has to follow the base set-up, which launches the app, and come before the screen opens. The
    // flags stand for KR, US, JP and CN in that order, so Japanese is the one left out.
    app.app().translate.SUPOT_LANG = {{true, true, false, true}};
    app.open(routes::SettingLanguage{});
  }
  bool asked() const { return app.sees(app.message("change_language")); }
};

TEST_F(LanguageScreen, OffersTheServersLanguagesWithTheOneInUseMarked) {
  const auto all = labelsOf({"setting_KR", "setting_US", "setting_JP", "setting_CN"});
  EXPECT_TRUE(app.sees(app.message("language")));
  // Index 2, the Japanese label, is looked for but must not be found.
  EXPECT_THAT(rowsOnView(all), ElementsAre(all[0], all[1], all[3]));
  EXPECT_FALSE(isOn(all[0]));
  EXPECT_TRUE(isOn(all[1]));
  EXPECT_FALSE(isOn(all[3]));
}

// Three ways to change nothing: tapping the marked language, answering no, and closing the
// question with the back key. The radio mark must not move while the question is open either.
TEST_F(LanguageScreen, TheLanguageInUseOrNoChangesNothing) {
  const std::string english = app.message("setting_US"), korean = app.message("setting_KR");
  tapMark(english);
  app.rest();
  EXPECT_FALSE(asked());
  EXPECT_TRUE(isOn(english));

  tapMark(korean);
  app.rest();
  EXPECT_TRUE(asked());
  EXPECT_FALSE(isOn(korean));
  EXPECT_TRUE(isOn(english));
  app.press(app.message("no"));
  EXPECT_FALSE(asked());

  tapMark(korean);
  app.rest();
  app.pressBack();  // closes the question, not the screen
  EXPECT_FALSE(asked());
  EXPECT_EQ(app.topScreen(), "scenes.sc_setting_language");

  EXPECT_THAT(serverCalls(), IsEmpty());
  EXPECT_EQ(app.app().translate.getLangCode(), Language::US);
  // Only asks that Korean was not stored, so it also holds when no language was ever written.
  EXPECT_FALSE(app.app().stores.myJson.read("language_pack")["set_lang"].text() == "KR");
  EXPECT_TRUE(isOn(english));
  EXPECT_FALSE(isOn(korean));
}

// After "yes" the new language is in use and stored even though the server refuses it. Nothing is
// rolled back, and only the marks already drawn stay as they were.
TEST_F(LanguageScreen, AFailedChangeKeepsTheNewLanguageForTextsAndRequestsButNotForTheMarks) {
  const std::string english = app.message("setting_US"), korean = app.message("setting_KR");
  network.refuse("setLanguage", "Not now");
  tapMark(korean);
  app.rest();
  app.press(app.message("yes"));
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(network.count("setLanguage"), 1);
  EXPECT_EQ(network.last("setLanguage")["lang"], "KR");
  EXPECT_EQ(app.topScreen(), "scenes.sc_setting_language");
  EXPECT_EQ(app.alert(), "");
  EXPECT_EQ(app.app().translate.getLangCode(), Language::KR);
  EXPECT_EQ(app.app().stores.myJson.read("language_pack")["set_lang"].text(), "KR");
  // The marks were drawn in English, and still show it.
  EXPECT_TRUE(isOn(english));
  EXPECT_FALSE(isOn(korean));

  // Korean is the language in use now, so its mark asks nothing.
  tapMark(korean);
  app.rest();
  EXPECT_FALSE(asked());
  EXPECT_EQ(network.count("setLanguage"), 1);

  app.open(routes::SettingApp{});
  // Written out in Korean on purpose: app.message would follow whatever language is in use and
  // could not tell a wrong one.
  EXPECT_TRUE(app.sees("앱 설정"));
  network.clearLog();
  // The first back leaves the app options, the second the language screen. The requests this sets
  // off are the ones examined below.
  app.pressBack();
  app.pressBack();
  // Without this an empty log would let the loop below pass with nothing checked.
  EXPECT_THAT(network.log(), testing::Not(IsEmpty()));
  for (const auto& request : network.log()) {
    // Requests that carry no language are passed over; those that do must carry the new one.
    if (request["lang"] != "<absent>") {
      EXPECT_EQ(request["lang"], "KR") << request.name;
    }
  }
}

TEST_F(LanguageScreen, AnAnswerAfterTheScreenHasGoneRestartsNothing) {
  network.hold("setLanguage");
  tapMark(app.message("setting_KR"));
  app.rest();
  app.press(app.message("yes"));
  ASSERT_TRUE(app.isLoading());
  app.ui().currentScene->backScene();
  app.rest();
  network.release("setLanguage");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  // A restart would log in again, so no login together with the home screen on top shows that the
  // late answer started nothing.
  EXPECT_EQ(network.count("login"), 0);
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

// ---- Tutorials

class TutorialScreen : public SettingScreens {
 protected:
  void SetUp() override {
    SettingScreens::SetUp();
    app.open(routes::SettingTutorial{});
  }
  // The pager lives in its own layer and is not a scene, so the top screen stays the tutorial
  // screen while it is open.
  bool pagerIsOpen() const { return !app.ui().TutorialLayer.children().empty(); }
  // Sets the flag in memory and on disk alike before the tap, so a later difference in either
  // comes from the pager.
  void openStampTour(bool visited) {
    app.app().stores.APP_SETTING.visited_stamp = visited;
    app.app().stores.AppSettingManager.save();
    app.press(app.message("setting_stamp_tour"));
    ASSERT_TRUE(pagerIsOpen());
  }
};

TEST_F(TutorialScreen, EachRowShowsItsFourPagesFromTheLanguagesFolder) {
  EXPECT_TRUE(app.sees(app.message("setting_title_tutorial")));
  const auto labels = labelsOf({"setting_checkin_mainmenu", "setting_stamp_tour"});
  EXPECT_EQ(rowsOnView(labels), labels);
  for (const std::string kind : {"checkin", "stamptour"}) {
    SCOPED_TRACE(kind);
    // Anywhere on the row opens it.
    const Rect row = app.find(kind == "checkin" ? labels[0] : labels[1])->bounds;
    // Taps 40 units from the right edge, well away from the label, to show that the full row
    // reacts.
    app.tap(Point{screen().w - 40, row.center().y});
    app.rest();
    ASSERT_TRUE(pagerIsOpen());
    const std::string folder = app.ui().IMG_DIR + "tutorial/" + kind + "/";
    EXPECT_TRUE(app.sees(folder + "01.png")) << app.tree();
    for (int page = 2; page <= 4; ++page) {
      // Each drag to the left turns one page, so three of them lead from 01.png to 04.png.
      app.drag({300, 500}, {20, 500});
      app.rest();
      EXPECT_TRUE(app.sees(folder + "0" + std::to_string(page) + ".png")) << page;
    }
    // The closing strip lies over the bottom of the last page.
    app.tap(Point{screen().w / 2, screen().h - 20});
    app.rest();
    EXPECT_FALSE(pagerIsOpen());
    EXPECT_EQ(app.topScreen(), "scenes.sc_setting_tutorial");
  }
  EXPECT_THAT(serverCalls(), IsEmpty());
}

// Each round puts the flag back to false first, so every way of closing has to set it by itself.
// Both the record in memory and the saved one are checked.
TEST_F(TutorialScreen, TheStampTourSetsItsFlagOnceHoweverThePagerCloses) {
  for (const std::string way : {"back", "cross", "strip"}) {
    SCOPED_TRACE(way);
    openStampTour(false);
    if (way == "back") {
      app.pressBack();
    } else if (way == "cross") {
      app.press("btn_close_a.png");
    } else {
      // The strip is on the last page only, so this way needs the three page turns first.
      for (int page = 2; page <= 4; ++page) {
        app.drag({300, 500}, {20, 500});
        app.rest();
      }
      app.tap(Point{screen().w / 2, screen().h - 20});
      app.rest();
    }
    EXPECT_FALSE(pagerIsOpen());
    EXPECT_EQ(app.topScreen(), "scenes.sc_setting_tutorial");
    EXPECT_TRUE(app.app().stores.APP_SETTING.visited_stamp);
    EXPECT_TRUE(stored().visited_stamp);
    // The back key now pops the screen, and the next opens it again.
    app.pressBack();
    EXPECT_EQ(app.topScreen(), "scenes.sc_home");
    app.open(routes::SettingTutorial{});
  }
}

TEST_F(TutorialScreen, ASecondTapWhileThePagerComesInOpensNoSecond) {
  const Point row = app.find(app.message("setting_stamp_tour"))->bounds.center();
  app.tap(row);
  // A single frame passes between the taps, so the second one lands while the pager is still
  // coming in.
  app.frame();
  app.tap(row);
  app.rest();
  EXPECT_EQ(app.ui().TutorialLayer.children().size(), 1u);
  // One press is enough to empty the layer, and it leaves the screen below in place.
  app.pressBack();
  EXPECT_FALSE(pagerIsOpen());
  EXPECT_EQ(app.topScreen(), "scenes.sc_setting_tutorial");
}

TEST_F(TutorialScreen, TheCheckinReplayChangesNoFlag) {
  AppSetting& setting = app.app().stores.APP_SETTING;
  // Both flags start false in memory and in the saved record, so a replay that touched either
  // would be seen in the stored one.
  setting.visited_home = setting.visited_stamp = false;
  app.app().stores.AppSettingManager.save();
  app.press(app.message("setting_checkin_mainmenu"));
  app.pressBack();
  EXPECT_FALSE(pagerIsOpen());
  EXPECT_FALSE(stored().visited_home);
  EXPECT_FALSE(stored().visited_stamp);
}

TEST_F(SettingScreens, TheBackKeyAndTheArrowPopEachScreen) {
  for (const std::string path : {"scenes.sc_setting_app", "scenes.sc_setting_push",
                                 "scenes.sc_setting_language", "scenes.sc_setting_tutorial"}) {
    SCOPED_TRACE(path);
    for (const bool arrow : {false, true}) {
      // Opened by path with an empty object, so the push screen gets no list here and must still
      // open and close like the others.
      app.openScreen(path, Json::object({}));
      app.rest();
      ASSERT_EQ(app.topScreen(), path);
      // These screens offer only the arrow in the title, with no home button beside it.
      EXPECT_FALSE(app.sees("menu/btn_home_b.png"));
      if (arrow) {
        app.press("btn_back_black_a.png");
      } else {
        app.pressBack();
      }
      EXPECT_EQ(app.topScreen(), "scenes.sc_home");
    }
  }
}

}  // namespace
}  // namespace rovido
