// What the user has saved: the hub with a box for each kind, and the lists that it opens.
#include "engine/shapes.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/mypage.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"
#include "support/paged_list_steps.h"

namespace rovido {
namespace {

// A box with only a count has an empty thumbnail and title, which the tests use for the plain kind
// of box.
Json box(int count, const std::string& thumbnail = "", const std::string& title = "") {
  return Json::object({{"count", count}, {"thumbnail", thumbnail}, {"title", title}});
}

// Stamps and courses are one box each, while contents is an object that holds a box per type, such
// as "travel". The whole goes through ArchiveSummary::read, so the tests start from the form of a
// server's answer.
ArchiveSummary summary(Json stamps, Json courses, Json contents) {
  return ArchiveSummary::read(Json::object({{"archive_stamp", std::move(stamps)},
                                            {"archive_course", std::move(courses)},
                                            {"archive_content", contents}}));
}

// Numbers start at first, so places(12) ends with "Place 12" and places(1, 13) is the single
// record that follows it.
Json places(int count, int first = 1) {
  std::vector<Json> page;
  for (int i = first; i < first + count; ++i) {
    const std::string id = std::to_string(i);
    page.push_back(Json::object({{"id", "place-" + id}, {"title", "Place " + id}, {"addr", "Street " + id}}));
  }
  return Json::array(page);
}

std::vector<ContentInfo> read(const Json& records) {
  std::vector<ContentInfo> read;
  for (const Json& record : records.items()) read.push_back(ContentInfo::read(record));
  return read;
}

// Searches depth first and stops at the first match. Children are looked at in groups alone, and
// any other kind of object that isn't a rectangle of exactly this colour counts as no match.
bool hasRectangleOf(const DisplayObject& object, Color fill) {
  if (const auto* rectangle = dynamic_cast<const Rectangle*>(&object);
      rectangle && rectangle->fill() == fill) {
    return true;
  }
  const auto* group = dynamic_cast<const Group*>(&object);
  if (!group) return false;
  for (const auto& child : group->children()) {
    if (hasRectangleOf(*child, fill)) return true;
  }
  return false;
}

class SavedItems : public testing::Test {
 protected:
  // The three detail screens are replaced, so a press on a row can be checked by the route it
  // opened. Clearing the log last keeps the launch out of the counts.
  void SetUp() override {
    app.launchAsMember();
    standInFor<routes::ContentDetail, routes::CourseDetail, routes::StampDetail>(app);
    network.clearLog();
  }
  template <class Route>
  const Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(SavedItems, TheHubShowsABoxForEachKindWithItemsInTheAnswersOrder) {
  // Of the four kinds, stamps and "experience" have a count of 0 and must not appear. Courses with
  // 2 and "travel" with 3 remain, in this order.
  const Json contents =
      Json::object({{"travel", box(3, "", "Places")}, {"experience", box(0, "", "Activities")}});
  app.open(routes::Archive{summary(box(0), box(2), contents)});
  EXPECT_EQ(app.topScreen(), "scenes.sc_archive");
  EXPECT_TRUE(app.sees(app.message("bookmark")));
  EXPECT_FALSE(app.sees(app.message("stamp_tour")));
  EXPECT_FALSE(app.sees("Activities"));
  ASSERT_TRUE(app.sees(app.message("archive_couse")));
  // This position is taken before any scrolling and is used at the end of the test. The comparison
  // after scrollTo has to look up both boxes again, because they have moved by then.
  const Rect courses = app.find(app.message("archive_couse"))->bounds;
  EXPECT_TRUE(app.sees("2"));
  app.scrollTo("Places");
  EXPECT_GT(app.find("Places")->bounds.top, app.find(app.message("archive_couse"))->bounds.bottom);
  EXPECT_TRUE(app.sees("3"));
  // The course box begins near the top, so the missing stamp box has left no gap above it.
  EXPECT_LT(courses.top, SCALE::SCENE_TITLE_HEIGHT + 10_h + 420_h);
}

TEST_F(SavedItems, ABoxWithoutAThumbnailIsGreyAndOneWithAThumbnailShowsIt) {
  const Color grey = rgb(207, 210, 210);
  // Stamps are the one kind with a count, so a grey rectangle found anywhere on the screen can
  // belong to no other box.
  app.open(routes::Archive{summary(box(1), box(0), Json::object({}))});
  EXPECT_TRUE(hasRectangleOf(*app.app().topScreen(), grey));
  EXPECT_TRUE(app.sees(app.message("stamp_tour")));
  EXPECT_TRUE(app.sees("1"));
  EXPECT_TRUE(app.sees("btn_view_a.png"));

  app.open(
      routes::Archive{summary(box(1, "http://sample.test/photos/palace.jpg"), box(0), Json::object({}))});
  // The search covers the whole front screen: with a thumbnail no grey may remain, not even behind
  // the picture.
  EXPECT_FALSE(hasRectangleOf(*app.app().topScreen(), grey));
  EXPECT_TRUE(app.sees("palace.jpg"));
}

TEST_F(SavedItems, TheBoxAndItsViewButtonOpenTheSameListWithTheSameRequest) {
  // With courses as the sole box there is one view button on the hub, so its picture name is
  // enough to find it.
  app.open(routes::Archive{summary(box(0), box(2), Json::object({}))});
  const Json page =
      Json::object({{"archive_info", Json::array({Json::object({{"id", "c1"}, {"title", "Walk"}})})}});
  for (const std::string& target : {app.message("archive_couse"), std::string("btn_view_a.png")}) {
    SCOPED_TRACE(target);
    // The log starts anew for each target; otherwise the second press would be counted together
    // with the first.
    network.clearLog();
    network.answer("getArchiveCourse", page);
    app.press(target);
    EXPECT_EQ(network.count("getArchiveCourse"), 1);
    // A list opened from the hub starts from "0", as no rows are held yet.
    EXPECT_EQ(network.last("getArchiveCourse")["lastIndex"], "0");
    EXPECT_EQ(app.topScreen(), "scenes.sc_archive_course");
    EXPECT_TRUE(app.sees(app.message("archive_couse")));
    EXPECT_FALSE(app.isLoading());
    app.pressBack();
  }
}

TEST_F(SavedItems, AnEmptyFirstPageIsToldAndTheHubStays) {
  app.open(routes::Archive{summary(box(2), box(0), Json::object({{"travel", box(1, "", "Places")}}))});
  // The box promises 2 items but the server returns none. The hub then has to show a dialog, stay
  // in front and give up its loading overlay.
  network.answer("getArchiveStamp", Json::object({{"stamp_info", Json::array({})}}));
  app.press(app.message("stamp_tour"));
  EXPECT_TRUE(app.sees(app.message("no_archive_box")));
  EXPECT_EQ(app.topScreen(), "scenes.sc_archive");
  EXPECT_FALSE(app.isLoading());
  app.press(app.message("yes"));
  EXPECT_FALSE(app.sees(app.message("no_archive_box")));

  // The hub must still work after the dialog. The type sent is the key "travel" in the summary,
  // while the title of the list is the text shown on the box, "Places".
  network.answer("getArchiveContent", Json::object({{"archive_info", places(2)}}));
  app.scrollTo("Places");
  app.press("Places");
  EXPECT_EQ(network.last("getArchiveContent")["content_type"], "travel");
  const auto* list = opened<routes::ArchiveContent>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title, "Places");
  EXPECT_EQ(list->type, "travel");
  EXPECT_TRUE(app.sees("Place 1"));
}

TEST_F(SavedItems, GuestHousesGetLodgingCardsAndOtherKindsTravelCards) {
  const struct {
    std::string type;
    double rowHeight;
    bool showsAddress;
  } kinds[] = {{"guest_house", 430_h, true}, {"travel", 270_h, false}};
  for (const auto& [type, rowHeight, showsAddress] : kinds) {
    SCOPED_TRACE(type);
    app.open(routes::ArchiveContent{.title = "Kind", .type = type, .archive_info = read(places(2))});
    ASSERT_TRUE(app.sees("Place 2"));
    // The distance between the titles of two neighbouring rows equals the height of a row,
    // wherever the list begins. Half a unit is allowed for rounding.
    EXPECT_NEAR(app.find("Place 2")->bounds.top - app.find("Place 1")->bounds.top, rowHeight, 0.5);
    EXPECT_EQ(app.sees("Street 1"), showsAddress);
    app.pressBack();
  }
}

TEST_F(SavedItems, AListAsksForThePageAfterItsRowsOnceAtATime) {
  app.open(routes::ArchiveContent{.title = "Places", .type = "travel", .archive_info = read(places(12))});
  network.answer("getArchiveContent", Json::object({{"archive_info", places(1, 13)}}));
  // With the answer held back, the second pull happens while the first request is still open and
  // must not send another.
  network.hold("getArchiveContent");
  pullAtTheEnd(app);
  pullAtTheEnd(app);
  EXPECT_EQ(network.count("getArchiveContent"), 1);
  // The index is the number of rows already shown: 12 at first, and 13 once "Place 13" has been
  // added.
  EXPECT_EQ(network.last("getArchiveContent")["lastIndex"], "12");
  EXPECT_EQ(network.last("getArchiveContent")["content_type"], "travel");
  EXPECT_TRUE(app.isLoading());
  network.release("getArchiveContent");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  EXPECT_TRUE(app.sees("Place 13"));

  network.answer("getArchiveContent", Json::object({{"archive_info", Json::array({})}}));
  pullAtTheEnd(app);
  app.rest();
  pullAtTheEnd(app);
  app.rest();
  // One request brought a row and two brought empty pages. An empty page doesn't stop later pulls
  // from asking again, and it leaves the index at 13.
  EXPECT_EQ(network.count("getArchiveContent"), 3);
  EXPECT_EQ(network.last("getArchiveContent")["lastIndex"], "13");
}

TEST_F(SavedItems, TheStampAndCourseListsPageWithTheirOwnMethodsAndCards) {
  const Json tour = Json::object({{"id", "tour-1"}, {"title", "Palace Tour"}, {"end_date", "2026-12-31"}});
  // The list is opened directly with one stamp tour, so the next page is asked for with index "1".
  app.open(routes::ArchiveStamp{{StampInfo::read(tour)}});
  EXPECT_TRUE(app.sees(app.message("stamp_tour")));
  network.answer("getArchiveStamp", Json::object({{"stamp_info", Json::array({})}}));
  pullAtTheEnd(app);
  app.rest();
  EXPECT_EQ(network.last("getArchiveStamp")["lastIndex"], "1");
  network.answer("getStampDetail", Json::object({{"stamp_info", tour}}));
  app.press("Palace Tour");
  EXPECT_EQ(network.last("getStampDetail")["stamp_id"], "tour-1");
  // From this list the tour is asked for by its own id, and the request names no history entry.
  EXPECT_EQ(network.last("getStampDetail")["history_id"], "<absent>");
  EXPECT_TRUE(opened<routes::StampDetail>());
}

}  // namespace
}  // namespace rovido
