/*
 * Runs the content detail screen and the screens it leads to on a headless phone, and checks what
 * is shown, which screen is on top and which requests went out. ContentDetailFlow holds the app
 * and its fake transport; its helpers open a record, press a row of it and come back, and read the
 * request log. Tests built straight on it launch the app themselves, as a guest or a member, while
 * ContentDetailSections first gives four methods empty answers and then launches. Both open
 * helpers clear the log, so counts and sent fields cover what happened since the latest of those
 * openings.
 */
#include "base/screen.h"
#include "components/open_item.h"
#include "harness/headless_phone.h"
#include "routes/content.h"
#include "routes/map.h"
#include "routes/mypage.h"
#include "routes/review.h"
#include "support/blank_screen.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

const std::string detailPath(routes::ContentDetail::path);

// Goes through JSON text and the reader, so a test can leave fields out or give them an odd type,
// such as a title_sub of false.
ContentInfo record(std::string_view json) { return ContentInfo::read(Json::decode(json)); }

class ContentDetailFlow : public testing::Test {
 protected:
  explicit ContentDetailFlow(const harness::PhoneSetup& setup = {}) : app(setup) {
    // Keeps the photo comic from opening over the detail by itself. The test about that popup sets
    // the flag back to true before it launches.
    app.app().stores.APP_SETTING.is_phototoon_popup = false;
  }

  // Opens by id alone, so the record comes from an answer of the sample server. The app must have
  // been launched.
  void openRichest() {
    network.clearLog();
    openContent(app.app(), Id{"moon-gate-house"});
    app.rest();
  }

  // Hands the screen a finished record, so a test decides each field itself. The course, when
  // given, is the one the detail was opened from.
  void open(std::string_view json, std::optional<CourseInfo> course = {}) {
    network.clearLog();
    app.open(routes::ContentDetail{.info = record(json), .course_info = std::move(course)});
  }

  // At the screen's left, which the floating buttons leave free.
  void scrollAndPress(const std::string& target) {
    // The scroll moves the row, so its height is looked up only afterwards. The row must exist,
    // since the result of find is dereferenced unchecked.
    app.scrollTo(target);
    app.tap(Point{60_w, app.find(target)->bounds.center().y});
    app.rest();
  }

  // Checks as well as moves: one back press must uncover the detail with no loading overlay left.
  // These are EXPECTs, so a failure is reported and the walk goes on.
  void goBackToTheDetail() {
    app.pressBack();
    EXPECT_EQ(app.topScreen(), detailPath);
    EXPECT_FALSE(app.isLoading());
  }

  // The height decides which strip or carousel receives the drag, so callers pass the y of
  // something inside it.
  void swipeLeft(double y) {
    app.drag({540_w, y}, {100_w, y});
    app.rest();
  }

  // The address in the web view.
  std::string page() const {
    for (const harness::Seen& thing : app.seen()) {
      if (thing.kind == harness::Seen::Kind::webView) return thing.label;
    }
    // With no web view on screen the empty string makes the callers' EndsWith checks fail.
    return {};
  }

  // One value for each logged call of the method, in the order of the log. Comparing the whole
  // list therefore checks the number of calls and their order too.
  std::vector<std::string> sent(const std::string& method, const std::string& field) const {
    std::vector<std::string> values;
    for (const harness::LoggedRequest& request : network.log()) {
      if (request.name == method) values.push_back(request[field]);
    }
    return values;
  }

  TestApp app;
  // Bound from app, so it has to stay declared after it: members are initialised in the order of
  // their declaration.
  harness::FakeTransport& network = app.network();
};

class ContentDetailAsAnyone : public ContentDetailFlow, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { GetParam() ? app.launchAsMember() : app.launch(); }
};

// Bool() yields false and true, so each TEST_P of this class runs once as Guest and once as
// Member.
INSTANTIATE_TEST_SUITE_P(, ContentDetailAsAnyone, testing::Bool(),
                         [](const auto& info) { return info.param ? "Member" : "Guest"; });

TEST_P(ContentDetailAsAnyone, WalksToEveryPageBehindTheRichestRecordAndBack) {
  openRichest();
  EXPECT_TRUE(app.sees("Moon Gate Guest House"));
  app.press("btn_local_a.png");
  EXPECT_EQ(app.topScreen(), routes::MapTravel::path);
  EXPECT_FALSE(app.isLoading());
  goBackToTheDetail();

  struct Step {
    std::string row;
    std::string screen;
    std::string shows;
  };
  const Step steps[] = {
      {"View the guide", "scenes.sc_webview", "/?content_id=moon"},
      {"1–4 guests", "scenes.sc_guesthouse_room_detail", "Bed, Locker, Own socket"},
      {"Good to know", "scenes.sc_info_detail", "Good to know"},
      {"Please note", "scenes.sc_info_detail", "Please note"},
      {"Refund policy", "scenes.sc_info_detail", "Refund policy"},
      {"Overview", "scenes.sc_travel_general_detail", "Five rooms"},
      {"A night in a hanok", "scenes.sc_webview", "/weblink/hanok-night"},
      {"How was it here?", "scenes.sc_content_review", "Likes"},
      {"Places nearby", "scenes.sc_content_nearby", "345m"},
  };
  // Each round ends on the detail again, which the next scroll relies on. The trace names the row
  // when a check inside the helpers fails.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.row);
    scrollAndPress(step.row);
    EXPECT_EQ(app.topScreen(), step.screen);
    EXPECT_TRUE(app.sees(step.shows)) << app.tree();
    goBackToTheDetail();
  }

  // Every return counts a view and asks for the saved state, and builds nothing again.
  EXPECT_EQ(network.count("hit"), std::size(steps) + 2);
  // Nine steps, the first opening and the return from the map make 9 + 2 = 11.
  EXPECT_EQ(network.count("isContentArchive"), std::size(steps) + 2);
  EXPECT_EQ(network.count("getReviewDetail"), 3);
  // Two calls in the whole walk, the first for 6 places and the second for 15. A third would mean
  // that a return had asked for the list again.
  EXPECT_THAT(sent("getNearContent", "count"), ElementsAre("6", "15"));

  scrollAndPress("Jongmyo Shrine");
  // The neighbour opens as a second detail on top of the first, with the same path, so the id in
  // its params is what tells them apart.
  EXPECT_EQ(app.ui().currentScene->getParam<routes::ContentDetail>()->info.id, Id{"jongmyo"});
  goBackToTheDetail();
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

TEST_P(ContentDetailAsAnyone, ShowsARecordThatHasNothingButAnId) {
  // Without this the places nearby would add texts of their own to the exact list checked below.
  network.answer("getNearContent", Json::object({}));
  open(R"({"id": "haeundae"})");
  EXPECT_TRUE(app.sees("img_default.png"));
  EXPECT_THAT(app.texts(), ElementsAre("-", "Suggest a correction", testing::_, testing::_, "© Rovido"));
  // A record without coordinates has to leave the field out of the request, not send a zero or an
  // empty text.
  EXPECT_EQ(network.last("getNearContent")["target_lat"], "<absent>");
  for (const char* button : {"btn_local_a.png", "btn_share_a.png", "Suggest a correction"}) {
    app.press(button);
    goBackToTheDetail();
  }

  const ContentInfo bare = record(R"({"id": "haeundae"})");
  // Generic because each route is a type of its own. It opens the screens directly, since a bare
  // record shows no rows that lead to them.
  const auto visit = [&](auto route) {
    app.open(route);
    EXPECT_EQ(app.topScreen(), route.path);
    goBackToTheDetail();
  };
  visit(routes::ContentNearby{bare});
  visit(routes::ContentReview{bare});
  visit(routes::TravelGeneralDetail{bare});
  visit(routes::GuesthouseRoomDetail{bare});
  EXPECT_EQ(app.alert(), "");
}

TEST_F(ContentDetailFlow, SendsAGuestToTheGateToSaveOrToReview) {
  app.launch();
  openRichest();
  for (const char* button : {"btn_like_a.png", "btn_review_a.png"}) {
    app.press(button);
    EXPECT_EQ(app.topScreen(), "scenes.sc_login");
    goBackToTheDetail();
  }
  EXPECT_TRUE(app.sees("btn_like_a.png"));
  EXPECT_EQ(network.count("archiveContent") + network.count("getTravelCheckInList"), 0);
}

TEST_F(ContentDetailFlow, ConfirmsASaveEvenAfterTheScreenHasGone) {
  app.launchAsMember();
  // The answer is forced to "not saved" so that the button starts as btn_like_a.png, whatever the
  // sample server holds.
  network.answer("isContentArchive", Json::object({{"is_interest", false}}));
  openRichest();
  // Lifted before the second opening, which must show the state the server really has after the
  // save.
  network.restore("isContentArchive");
  // Held back so that the screen is gone before the answer arrives; the confirmation must then
  // appear on the screen below.
  network.hold("archiveContent");
  app.press("btn_like_a.png");
  app.pressBack();
  network.release("archiveContent");
  app.wait(200ms);
  EXPECT_TRUE(app.sees("btn_course_archive_b.png"));

  openRichest();
  EXPECT_TRUE(app.sees("btn_like_b.png"));
}

TEST_F(ContentDetailFlow, TiesAReviewToTheFirstCheckInWithoutOne) {
  // Builds nothing, so the test sees just the params that the detail passes on, without the real
  // screen's own requests.
  class Wizard final : public SceneWith<routes::WriteReview> {
    using SceneWith::SceneWith;
    void create() override {}
  };
  app.launchAsMember();
  app.ui().routes.add<routes::WriteReview>([](SceneStack& stack, routes::WriteReview route) -> SceneObject& {
    return stack.newScene<Wizard>(route);
  });
  openRichest();
  // Returns the check-in id that the review was opened with. "no wizard" keeps a screen that never
  // opened apart from an empty id, which is a valid result when no check-in is left to review.
  const auto checkInOf = [&](const std::string& checkins) {
    network.answer("getTravelCheckInList", Json::decode(R"({"checkin_info": )" + checkins + "}"));
    app.press("btn_review_a.png");
    const auto* wizard = app.ui().currentScene->getParam<routes::WriteReview>();
    const std::string id = wizard ? wizard->activate_id.text : "no wizard";
    goBackToTheDetail();
    return id;
  };
  // Check-in 1 already has its review, and 2 comes before 3, so 2 is chosen.
  EXPECT_EQ(
      checkInOf(
          R"([{"id": 1, "is_review_write": true}, {"id": 2, "is_review_write": false}, {"id": 3, "is_review_write": false}])"),
      "2");
  EXPECT_EQ(checkInOf(R"([{"id": 1, "is_review_write": true}])"), "");

  // A failed list keeps the member on the detail, with neither an alert nor an overlay.
  network.fail("getTravelCheckInList");
  app.press("btn_review_a.png");
  EXPECT_EQ(app.topScreen(), detailPath);
  EXPECT_EQ(app.alert(), "");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(ContentDetailFlow, LeavesNoOverlayWhenTheMapIsRefusedOrItsOpeningIsCutShort) {
  app.launch();
  openRichest();
  // There is no rest after this tap, so the map is still opening and the overlay is up when the
  // scene is removed. The removal itself has to take the overlay down.
  app.tap("btn_local_a.png");
  EXPECT_TRUE(app.isLoading());
  app.ui().currentScene->removeScene(*app.app().topScreen());
  EXPECT_FALSE(app.isLoading());
  app.rest();

  app.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, desktop::Device::Consent::refused);
  app.press("btn_local_a.png");
  EXPECT_EQ(app.topScreen(), detailPath);
  EXPECT_FALSE(app.isLoading());
}

TEST_F(ContentDetailFlow, OpensThePhotoComicUnaskedOnlyAtItsFirstShow) {
  app.app().stores.APP_SETTING.is_phototoon_popup = true;
  app.launch();
  openRichest();
  EXPECT_TRUE(app.sees("1 / 3"));
  goBackToTheDetail();
  // Leaving for another page and returning shows the detail again, and this later show must not
  // bring the comic back. Its own button still does.
  app.press("btn_360.png");
  goBackToTheDetail();
  EXPECT_FALSE(app.sees("1 / 3"));
  app.press("btn_phototoon_a.png");
  EXPECT_TRUE(app.sees("1 / 3"));
}

// From here on, with records of the tests' own, which the sample server does not know.
class ContentDetailSections : public ContentDetailFlow {
 protected:
  using ContentDetailFlow::ContentDetailFlow;

  void SetUp() override {
    // Set before the launch, so that no request about an unknown id reaches the sample server. A
    // test that needs places nearby replaces that answer later.
    for (const char* method : {"hit", "isContentArchive", "getNearContent", "userReport"})
      network.answer(method, Json::object({}));
    app.launch();
  }
};

TEST_F(ContentDetailSections, PutsThe360PhotosFirstAndEncodesTheIdInAddresses) {
  open(R"({"id": "a&b=../c", "is_guide_image": true, "image_general": ["g1", "g2", "g3"],
           "image_360": [{"thumbnail": "v1"}, {"thumbnail": "v2"}]})");
  // In the id "a&b=../c" the & becomes %26, the = %3D, each dot %2E and the slash %2F, so none of
  // them can split the query or act as a path.
  const std::string id = "content_id=a%26b%3D%2E%2E%2Fc&lang=US";
  // The two 360 photos and three general ones make five. One swipe leads to the second, v2, which
  // is why the viewer's address has index=2.
  swipeLeft(100_h);
  EXPECT_TRUE(app.sees("2 / 5"));
  app.press("btn_360.png");
  EXPECT_THAT(page(), EndsWith("/content_viewer?index=2&" + id));
  goBackToTheDetail();

  // Two more swipes go from 2 to 4, which is the general photo g2, so the 360 button is gone and a
  // tap opens the photos at 4 / 5.
  swipeLeft(100_h);
  swipeLeft(100_h);
  EXPECT_FALSE(app.sees("btn_360.png"));
  app.tap(Point{screen().centerX, 200_h});
  app.rest();
  EXPECT_THAT(app.texts(), ElementsAre("4 / 5"));
  goBackToTheDetail();

  scrollAndPress("View the guide");
  EXPECT_THAT(page(), EndsWith("/?" + id));

  open(R"({"id": 1, "image_360": [{"thumbnail": "v1"}]})");
  EXPECT_FALSE(app.sees("btn_360.png"));
}

TEST_F(ContentDetailSections, ChoosesTheSubtitleAndShowsThreeChipsAtMost) {
  open(R"({"id": 1, "title": "T", "title_sub": "Sub", "isInStamp": true, "keyword": ["k1", "k2", "k3"]})",
       CourseInfo{.title = "Course"});
  // The course's title takes the subtitle's place before title_sub. "Stamp tour" counts as a chip,
  // so with k1 and k2 the three are used up and k3 is dropped.
  EXPECT_THAT(app.texts(), testing::IsSupersetOf({"T", "Course", "Stamp tour", "k1", "k2"}));
  EXPECT_FALSE(app.sees("k3") || app.sees("Sub"));
  open(R"({"id": 1, "title_sub": false, "addr": "Street"})");
  // There is no title, so the subtitle comes first; a title_sub of false counts as none and gives
  // way to the address.
  EXPECT_EQ(app.texts().front(), "Street");
}

TEST_F(ContentDetailSections, LeavesOutBlankTextsAndWhatBelongsToASale) {
  // Blank means spaces and line breaks too. The options, check list and facilities are filled in
  // but need is_sale, so the screen ends up like that of a record with nothing but an id.
  open(R"({"id": 1, "use_info": "  ", "tel": " ", "overview": "\n", "pimlo_comment": "\n\n", "is_sale": false,
           "sale_option": [{"name": "Option"}], "check_list": ["Check"], "option": ["wifi"],
           "category_main": "accommodation", "type": "guest_house", "sub_info": {"room_info": {}}})");
  EXPECT_THAT(app.texts(), ElementsAre("-", "Suggest a correction", testing::_, testing::_, "© Rovido"));
  EXPECT_EQ(network.count("getCodeInfo"), 0);
}

TEST_F(ContentDetailSections, SumsTheOptionsPricesInOneSizeAndOpensTheirPhotos) {
  // Each row shows the option's price plus its sub option's, given as text or number: 1000 + 0 is
  // ₩1,000 and 1000 + 99000 is ₩100,000.
  open(R"({"id": 1, "is_sale": true, "sale_option": [
      {"name": "Plain", "price": "1000", "state": true,
       "sub_option": [{"name": "Short", "price": 0, "state": true}, {"name": "Longer", "price": 99000}]},
      {"name": "Pictured", "price": 7, "image_option": ["a", "b"],
       "sub_option": [{"name": "A row with a name that is far too long", "price": 1}]}]})");
  app.scrollTo("far too long");
  const auto boundsOf = [&](const char* text) { return app.find(text).value().bounds; };
  EXPECT_NEAR(boundsOf("₩1,000").right, boundsOf("₩100,000").right, 0.01);
  EXPECT_NEAR(boundsOf("Short").left, boundsOf("Longer").left, 0.01);
  // The overlong name shrinks its own row, and the others follow it to the same size, below 13.
  EXPECT_NEAR(boundsOf("Short").height(), boundsOf("far too long").height(), 0.01);
  EXPECT_LT(boundsOf("Short").height(), Font{.size = 13}.lineHeight());
  EXPECT_FALSE(app.sees("mark_view.png"));
  EXPECT_TRUE(app.sees("mark_view_b.png"));

  app.press("Plain");
  EXPECT_FALSE(app.sees("1 / 2"));
  app.press("Pictured");
  EXPECT_TRUE(app.sees("1 / 2"));
}

TEST_F(ContentDetailSections, KeepsTheRowsOfALongListOfOptionsLegible) {
  ContentInfo info = record(R"({"id": 1, "is_sale": true})");
  // Thirty options with short names: the text must stay at size 14, because the length of the list
  // is no reason to shrink it.
  info.sale_option.assign(30, {.name = "Option", .sub_option = {{.name = "Weekday"}}});
  app.open(routes::ContentDetail{.info = info});
  app.scrollTo("Weekday");
  EXPECT_NEAR(app.find("Weekday")->bounds.height(), Font{.size = 14}.lineHeight(), 0.01);
}

TEST_F(ContentDetailFlow, ADragOnTheRoomStripScrollsAndOpensNothing) {
  app.launch();
  openRichest();
  app.scrollTo("1–4 guests");
  const Point start = app.find("1–4 guests")->bounds.center();
  // The drag starts on a room, which would open its page if tapped. At least half of the 100_h
  // dragged must arrive as scrolling.
  app.drag(start, start - Point{0, 100_h}, 2000ms);
  app.rest();
  const double y = app.find("1–4 guests")->bounds.center().y;
  EXPECT_LT(y, start.y - 50_h);

  const double roomLeft = app.find("Ondol")->bounds.left;
  // Uses the height measured after the scroll, since the strip has moved up by then.
  swipeLeft(y);
  EXPECT_LT(app.find("Ondol")->bounds.left, roomLeft);
  EXPECT_EQ(app.topScreen(), detailPath);
}

// The writer's picture takes taps of its own, but a sideways drag on it is the carousel's.
TEST_F(ContentDetailFlow, ADragFromAWritersPictureTurnsTheReviewsAndATapOpensTheWritersHome) {
  standInFor<routes::UserHome>(app);
  app.launch();
  openRichest();
  app.scrollTo("getUserImage/haruka");
  const Point picture = app.find("getUserImage/haruka")->bounds.center();
  // From haruka one drag left leads to mina, the next to alex, and one to the right back to mina,
  // whose home the tap below must open.
  const std::pair<double, std::string> drags[] = {{-100, "mina"}, {-100, "alex"}, {100, "mina"}};
  for (const auto& [way, writer] : drags) {
    app.drag(picture, picture + Point{way, 2});
    app.rest();
    EXPECT_TRUE(app.sees("getUserImage/" + writer)) << way;
  }
  EXPECT_EQ(network.count("getUserDetail"), 0);
  EXPECT_EQ(app.topScreen(), detailPath);

  app.tap(picture);
  app.rest();
  // An ASSERT, because the next line dereferences the params of this very screen.
  ASSERT_EQ(app.topScreen(), routes::UserHome::path);
  EXPECT_EQ(app.ui().currentScene->getParam<routes::UserHome>()->info.user_id, Id{"mina"});
}

TEST_F(ContentDetailSections, FillsEachFacilityWithItsOwnAnswerAndDropsLateOnes) {
  network.hold("getCodeInfo");
  open(R"({"id": 1, "is_sale": true, "option": ["wifi", "breakfast", "luggage"]})");
  app.scrollTo("Suggest a correction");
  // Three facilities make three held calls. Releasing the newest two answers luggage and then
  // breakfast, so wifi stays open, and the order on screen must follow the record, not the
  // arrival.
  for (int i = 0; i < 2; ++i) {
    network.releaseNewest("getCodeInfo");
    app.rest();
  }
  EXPECT_FALSE(app.sees("Wi-Fi"));
  EXPECT_LT(app.find("Breakfast").value().bounds.left, app.find("Bag storage").value().bounds.left);

  app.pressBack();
  // The wifi answer now arrives for a detail that has been left, and must change nothing.
  network.release("getCodeInfo");
  app.rest();
  EXPECT_FALSE(app.sees("Wi-Fi"));
}

TEST_F(ContentDetailSections, OffersTheReviewListFromSixReviewsOn) {
  open(R"({"id": 1, "count_review": 5})");
  EXPECT_TRUE(app.sees("How was it here?"));
  EXPECT_FALSE(app.sees("btn_more_arow_a.png"));
  open(R"({"id": 1, "count_review": 6})");
  EXPECT_TRUE(app.sees("btn_more_arow_a.png"));
}

TEST_F(ContentDetailSections, ShowsToursBeforeCoursesWithoutTheCourseThatOpenedIt) {
  network.answer("getCourseDetail", Json::decode(R"({"course_info": {"id": 1, "title": "A course",
      "image_thumbnail": "http://sample.test/photos/peak.jpg"}})"));
  network.answer("getStampDetail", Json::decode(R"({"stamp_info": {"id": 2, "title": "A tour"}})"));
  open(R"({"id": 1, "count_stamp": 1, "relation_stamp_ids": ["s1"],
           "count_relation_course": 5, "relation_course_ids": ["c1", "from", "c2", "c3", "c4"]})",
       CourseInfo{.id = {"from"}});
  // "from" is the course that opened the detail, so it is skipped without a request. Of the four
  // left, three are fetched at first and c4 only after the swipes.
  EXPECT_THAT(sent("getCourseDetail", "course_id"), ElementsAre("c1", "c2", "c3"));
  app.scrollTo("Suggest a correction");
  const double y = app.find("A tour").value().bounds.center().y;
  swipeLeft(y);
  EXPECT_TRUE(app.sees("A course"));
  swipeLeft(y);
  EXPECT_THAT(sent("getCourseDetail", "course_id"), ElementsAre("c1", "c2", "c3", "c4"));
  EXPECT_THAT(sent("getStampDetail", "stamp_id"), ElementsAre("s1"));

  // The sole related course is the one the detail came from, so the heading goes as well.
  open(R"({"id": 1, "count_relation_course": 1, "relation_course_ids": ["from"]})",
       CourseInfo{.id = {"from"}});
  EXPECT_FALSE(app.sees("Courses that stop here"));
}

TEST_F(ContentDetailSections, MeasuresNearbyPlacesFromTheContentAndOnlyBetweenKnownPositions) {
  network.answer("getNearContent", Json::decode(R"({"near_content": [
      {"id": 2, "title": "Placed", "mapy": 37.0045, "mapx": 127}, {"id": 3, "title": "Unplaced"}]})"));
  // Keeps only the texts that end in "m" and the "GPS Off" label, so an exact match also shows
  // that the unplaced entry has no distance.
  const auto distances = [&] {
    std::vector<std::string> texts = app.texts();
    std::erase_if(texts, [](const std::string& text) { return !text.ends_with("m") && text != "GPS Off"; });
    return texts;
  };
  app.setLocationOn(false);
  open(R"({"id": 1, "mapy": 37, "mapx": 127})");
  app.scrollTo("Unplaced");
  // The places lie 0.0045 degrees of latitude apart, at about 111 km a degree, which gives 500 m.
  // The phone's location is off here and on below, with the same result.
  EXPECT_THAT(distances(), ElementsAre("500m"));
  app.setLocationOn(true);
  app.wait(2000ms);
  app.press("Places nearby");
  EXPECT_THAT(distances(), ElementsAre("500m"));

  open(R"({"id": 1})");
  app.scrollTo("Unplaced");
  EXPECT_THAT(distances(), IsEmpty());
  app.press("Places nearby");
  EXPECT_TRUE(app.sees("Placed"));
  EXPECT_THAT(distances(), IsEmpty());
}

TEST_F(ContentDetailFlow, PagesTheListsBehindTheDetail) {
  app.launch();
  const ContentInfo info = record(R"({"id": "moon-gate-house", "mapy": 37.584, "mapx": 126.9865})");
  const auto pageOnce = [&](auto route, const std::string& method) {
    app.open(route);
    for (int pull = 0; pull < 2; ++pull) {
      app.wheel(screen().center(), {0, -9000});
      app.wait(300ms);
    }
    app.rest();
    // Two pulls may lead to one further page only: the first request starts at 0 and the second
    // further on. The log is not cleared between the two lists, which works because each is
    // checked by its own method.
    EXPECT_THAT(sent(method, "lastIndex"), ElementsAre("0", Not("0")));
    EXPECT_FALSE(app.isLoading());
  };
  pageOnce(routes::ContentNearby{info}, "getNearContent");
  pageOnce(routes::ContentReview{info}, "getContentReviewList");
}

TEST_F(ContentDetailSections, SendsOneReportWithTheChoiceAndTheText) {
  open(R"({"id": 7})");
  app.press("Suggest a correction");
  app.press("btn_radio_b.png");
  app.press("btn_radio_a.png");
  app.press("Write here");
  app.type("Gone since May");
  app.press("btn_write_a.png");

  // Held so that the second tap falls while the first report is unanswered; one request must come
  // of both. The thanks appear within 300 ms all the same, so they do not wait for the answer.
  network.hold("userReport");
  const Point send = app.find("Send").value().bounds.center();
  app.tap(send);
  app.tap(send);
  EXPECT_FALSE(app.sees("btn_report_submit.png"));
  app.wait(300ms);
  EXPECT_TRUE(app.sees("btn_report_submit.png"));
  EXPECT_THAT(sent("userReport", "report_type"), ElementsAre("closing"));
  EXPECT_EQ(network.last("userReport")["content"], "Gone since May");
  EXPECT_EQ(network.last("userReport")["content_id"], "7");

  app.rest();
  app.press("Suggest a correction");
  app.press("Send");
  // A report opened anew starts from its default choice and an empty text, with nothing kept from
  // the one before.
  EXPECT_EQ(network.last("userReport")["report_type"], "incorrect_info");
  EXPECT_EQ(network.last("userReport")["content"], "");
}

TEST_F(ContentDetailSections, ClosesTheReportUnsentAndGivesTheBackKeyBack) {
  open(R"({"id": 7})");
  // The back key, the close button and a tap in the corner of the screen, outside the report.
  const Action waysOut[] = {[&] { app.back(); }, [&] { app.tap("btn_close_a.png"); },
                            [&] {
                              app.tap(Point{5, 5});
                            }};
  for (const Action& close : waysOut) {
    app.press("Suggest a correction");
    ASSERT_TRUE(app.sees("Send"));
    close();
    app.wait(300ms);
    EXPECT_FALSE(app.sees("Send") || app.sees("btn_report_submit.png"));
  }
  EXPECT_EQ(network.count("userReport"), 0);
  // Had a closed report kept hold of the back key, this press would not leave the detail.
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");

  // Without an id there is nothing to report on, so the button opens no form.
  open("{}");
  app.press("Suggest a correction");
  EXPECT_FALSE(app.sees("Send"));
}

TEST_F(ContentDetailSections, ListsTheRoomsOnOfferInBothForms) {
  // Twin is not on offer and is left out. Double has an empty maximum, no options and an empty
  // first price, so each of those lines falls back to "-".
  app.open(routes::GuesthouseRoomDetail{record(R"({"sub_info": {"room_info": {
      "single": {"state": true, "num_of_people": {"min": 1, "max": 2}, "price": [30000], "option": ["bed", "etc"], "image_room": ["a", "b"]},
      "twin": {"state": false},
      "double": {"state": true, "num_of_people": {"min": 2, "max": ""}, "price": ["", 1]}}}})")});
  EXPECT_THAT(app.texts(),
              ElementsAre("Single", "1–2 guests", "Bed, ", "30000 won~", "Double", "-", "-", "-", "Rooms"));
  // Double has no photos, so pressing it leaves the list in place, while Single opens its two.
  app.press("Double");
  EXPECT_TRUE(app.sees("Rooms"));
  app.press("Single");
  EXPECT_THAT(app.texts(), ElementsAre("1 / 2"));
  app.pressBack();

  // The other form has flags in place of an option list. The names come in a fixed order, Locker
  // before Bed, although the record gives bed first.
  app.open(routes::EtcRoomDetail{TravelEtcInfo::read(Json::decode(R"({"room": {
      "twin": {"state": true, "min_people": 2, "max_people": 3, "bed": true, "locker": true, "etc": "Kettle"},
      "floor": {"state": true, "price": ["9"]}}})"))});
  EXPECT_THAT(app.texts(), ElementsAre("Twin", "2–3 guests", "Locker, Bed, Kettle", "-", "Ondol room", "-",
                                       "9 won~", "Rooms"));
}

TEST(ContentDetailInATestBuild, ChecksInAtTheContentsPosition) {
  for (const bool IS_TEST : {false, true}) {
    TestApp app({.IS_TEST = IS_TEST});
    app.launchAsMember();
    app.open(routes::ContentDetail{.info = record(R"({"id": "haeundae", "mapy": 35.5, "mapx": 129.5})")});
    // Asserted, because the tap below needs the button; a normal build has none, and its round
    // ends there.
    ASSERT_EQ(app.sees("CHECK-IN"), IS_TEST);
    if (!IS_TEST) continue;
    app.tap("CHECK-IN");
    EXPECT_EQ(app.network().last("tracking")["lat"], "35.5");
    EXPECT_EQ(app.network().last("tracking")["lon"], "129.5");
  }
}

}  // namespace
}  // namespace rovido
