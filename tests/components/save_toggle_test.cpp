/*
 * Drives a save toggle by tapping its button in a running test app, with prepared server answers,
 * then compares the requests sent with the state the toggle ends in. The toggle changes on the
 * tap, but the server's answer has the last word. Guests and toggles without an id send no save
 * request.
 */
#include "components/save_toggle.h"

#include "support/blank_screen.h"

namespace rovido {
namespace {

SaveToggle& addToggle(TestApp& app, SaveKind kind, Id id = {"item-1"}) {
  SaveToggle& toggle = newSaveToggle(*app.app().topScreen(), app.app(), kind, id);
  toggle.setPosition({100, 100});
  return toggle;
}

Json flag(const char* key, bool value) { return Json::object({{key, value}}); }

TEST(SaveToggle, EachKindAsksAndSavesByItsOwnMethods) {
  // The stamp kind asks by stamp_id but saves by course_id, and the etc kind gets its new state
  // nested in interest_info, so neither can be derived from the other rows.
  const struct {
    SaveKind kind;
    std::string ask, askField, save, saveField;
    Json saved = flag("state", true);
  } cases[] = {
      {SaveKind::content, "isContentArchive", "content_id", "archiveContent", "content_id"},
      {SaveKind::course, "isInterestCourse", "course_id", "archiveCourse", "course_id"},
      {SaveKind::featured, "isInterestFeatured", "featured_id", "archiveFeatured", "featured_id"},
      {SaveKind::stamp, "isInterestStamp", "stamp_id", "archiveStamp", "course_id"},
      {SaveKind::etc, "isInterestEtc", "etc_id", "setEtcInterest", "etc_id",
       Json::object({{"interest_info", flag("state", true)}})},
  };
  TestApp app;
  app.launchAsMember();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.save);
    app.network().answer(each.ask, flag("is_interest", true));
    app.network().answer(each.save, each.saved);
    SaveToggle& toggle = addToggle(app, each.kind);
    toggle.refresh();
    app.rest();
    EXPECT_EQ(app.network().last(each.ask)[each.askField], "item-1");

    // The tap asks to remove the item, and the server says that it is still saved.
    app.press("btn_like_b.png");
    EXPECT_EQ(app.network().last(each.save)[each.saveField], "item-1");
    EXPECT_EQ(app.network().last(each.save)["state"], "N");
    EXPECT_TRUE(toggle.state());
    // Toggles all sit at the same point, and this one still shows btn_like_b.png, the picture the
    // next pass presses.
    toggle.remove();
  }
}

TEST(SaveToggle, FlipsAtOnceAndFlashesWhatTheServerMadeOfIt) {
  TestApp app;
  app.launchAsMember();
  SaveToggle& toggle = addToggle(app, SaveKind::course);
  // False has to come first: it returns the toggle to off, so the second pass finds btn_like_a.png
  // again.
  for (const bool isSaved : {false, true}) {
    app.network().answer("archiveCourse", flag("state", isSaved));
    // Holding the answer back lets the next check see the state set by the tap alone.
    app.network().hold("archiveCourse");
    app.press("btn_like_a.png");
    EXPECT_TRUE(toggle.state());
    app.network().release("archiveCourse");
    app.wait(200ms);
    EXPECT_EQ(toggle.state(), isSaved);
    EXPECT_TRUE(app.sees(isSaved ? "btn_course_archive_b.png" : "btn_course_archive_a.png"));
    app.rest();
  }

  // The last pass left the toggle on, and a refresh answered with false doesn't turn it off.
  app.network().answer("isInterestCourse", flag("is_interest", false));
  toggle.refresh();
  app.rest();
  EXPECT_TRUE(toggle.state());
}

TEST(SaveToggle, SendsNothingForAGuest) {
  TestApp app;
  launchOnBlankScreen(app);
  SaveToggle& toggle = addToggle(app, SaveKind::course);
  app.press("btn_like_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  EXPECT_FALSE(toggle.state());
  EXPECT_EQ(app.network().count("archiveCourse"), 0);
}

TEST(SaveToggle, SendsNothingWithoutAnId) {
  TestApp app;
  app.launchAsMember();
  SaveToggle& toggle = addToggle(app, SaveKind::course, {});
  app.press("btn_like_a.png");
  EXPECT_FALSE(toggle.state());
  EXPECT_EQ(app.network().count("archiveCourse"), 0);
}

}  // namespace
}  // namespace rovido
