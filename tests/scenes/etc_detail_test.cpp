// A guest-house listing: its page, its buttons and boxes, the places near it, its live chat, and its option
// and price pages.
#include <cmath>

#include <QImage>

#include "engine/scroll_view.h"
#include "harness/headless_phone.h"
#include "routes/content.h"
#include "routes/lodging.h"
#include "routes/map.h"
#include "routes/pages.h"
#include "support/test_app.h"
#include "ui/style.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A listing with every part, at the foot of Bukchon.
constexpr const char* richListing = R"({
  "id": "moon-gate-house", "title": "Moon Gate Guest House", "addr": "12 Bukchon-ro",
  "keyword": ["hanok", "courtyard", "tea"], "booking_tel": "+82 (0)2-745-1234",
  "mapy": 37.58, "mapx": 126.98, "time_checkin": "15:00", "time_checkout": "11:00",
  "word_welcome": "Tea every evening.", "price_url": "https://rooms.example/moon-gate",
  "room": {"dormitory": {"state": true, "min_people": 1, "max_people": 6, "price": [25000]},
           "twin": {"state": false, "price": [1]},
           "double": {"state": true, "price": ["89000"]}},
  "image": {"etc": ["http://sample.test/photos/hanok_lane.jpg", "http://sample.test/photos/hanok_roofs.jpg",
                    "http://sample.test/photos/palace_garden.jpg"]},
  "options": {"wifi": {"state": true}, "breakfast": {"state": true, "notes": "From 8"},
              "parking": {"state": false}, "sauna": {"state": true, "notes": "Down the lane"}}})";

// Nothing but an id and a title, to show what the page does for each missing part.
constexpr const char* bareListing = R"({"id": "bare", "title": "Bare House"})";

// Each change replaces a whole member: the old one is erased first, so that no key stands twice,
// and the new one goes to the end. Nothing is merged, so a change to "room" drops all the rooms of
// the base listing.
Json listingWith(const char* base, const Json::Members& changes) {
  Json::Members members = Json::decode(base).members();
  for (const auto& change : changes) {
    std::erase_if(members, [&change](const auto& member) { return member.first == change.first; });
    members.push_back(change);
  }
  return Json::object(members);
}

// A place `distance` kilometres from the listing, as the server measured it. Its position lies farther, so
// that a label measured by the app would show another number.
Json place(int number, double distance) {
  // At 111.12 km to a degree of latitude, a place given as 1 km away is put 51 / 111.12 = 0.46 of
  // a degree to the north, which is 51 km.
  return Json::object({{"id", "place-" + std::to_string(number)},
                       {"title", "Place " + std::to_string(number)},
                       {"addr", "Lane " + std::to_string(number)},
                       {"distance", distance},
                       {"mapy", 37.58 + (distance + 50) / 111.12},
                       {"mapx", 126.98}});
}

// The places are numbered from 1 and all 1 km away. A count of 0 gives an empty list, which is an
// answer too and not a failure.
Json places(int count) {
  std::vector<Json> list;
  for (int number = 1; number <= count; ++number) list.push_back(place(number, 1));
  return Json::object({{"nearby_info", Json::array(list)}});
}

// The fixture does not launch the app: each test does so itself, as a guest or as a member. The
// setup is passed through the constructor because the phone is built with the fixture, before
// SetUp() runs.
class EtcDetailTest : public testing::Test {
 protected:
  explicit EtcDetailTest(harness::PhoneSetup setup = {}) : app(setup) {}

  void SetUp() override {
    // The page asks for both when it opens, so a test that wants other answers must set them
    // before it calls open().
    network.answer("isInterestEtc", Json::object({{"is_interest", false}}));
    network.answer("getNearbyTravel", places(0));
  }

  // The listing travels with the route, already read, as the page shows its parts from there.
  void open(const Json& listing) {
    app.open(routes::EtcDetail{.id = listing["id"].id(), .travel_etc_info = TravelEtcInfo::read(listing)});
  }
  void open(const char* listing = richListing) { open(Json::decode(listing)); }

  void scrollAndTap(const std::string& target) {
    app.scrollTo(target);
    app.tap(target);
    app.rest();
  }

  // Every text of the page from its top to its foot, in the order in which they are read, each once. The
  // live-chat bar stands still over the page and is left out.
  ScrollView* listingPage() const {
    // The page is the first scroll view directly under the top screen. With another screen on top
    // the result may be null, so tests that use it unchecked must have the listing in front.
    for (const auto& child : app.app().topScreen()->children()) {
      if (auto* page = dynamic_cast<ScrollView*>(child.get())) return page;
    }
    return nullptr;
  }

  // Scrolls down in steps of 200 and gathers what is in view at each stop, then sorts it by its
  // place on the page. It leaves the page at its start.
  std::vector<std::string> pageTexts() {
    ScrollView* page = listingPage();
    if (!page) return {};
    struct Placed {
      double top;
      double left;
      std::string label;
    };
    std::vector<Placed> placed;
    // Positions run from 0 down to a negative end, and the last step is held at that end. With an
    // end at -500 the stops are 0, -200, -400 and -500.
    for (double position = 0;; position -= 200) {
      page->scrollToPosition(std::max(position, page->endPosition()));
      app.rest();
      for (const harness::Seen& seen : app.seen()) {
        if (seen.kind != harness::Seen::Kind::text || seen.label == "LIVE Chat") continue;
        // Taking off the scroll position turns a place on the screen into one on the page: a text
        // seen at 300 with the page at -200 stands at 500, whichever stop it is seen from.
        const double top = seen.bounds.top - page->getContentPosition();
        // Equal texts farther apart than this are kept as two, which is how the address and "1km"
        // can each appear twice in the result.
        const bool known = std::ranges::any_of(placed, [&](const Placed& other) {
          // A text that stands half in view counts once, by its part in view.
          return other.label == seen.label && std::abs(other.top - top) < seen.bounds.height() + 20 &&
                 std::abs(other.left - seen.bounds.left) < 1;
        });
        if (!known) placed.push_back({top, seen.bounds.left, seen.label});
      }
      if (position <= page->endPosition()) break;
    }
    page->scrollToStart();
    // Tops are compared rounded, so texts of one line that differ by a fraction, say 100.2 and
    // 100.4, are read from left to right.
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
      return std::round(a.top) != std::round(b.top) ? a.top < b.top : a.left < b.left;
    });
    std::vector<std::string> labels;
    for (const Placed& one : placed) labels.push_back(one.label);
    return labels;
  }

  // The colour of the screen at a point, as "#rrggbb".
  std::string colourAt(Point point) {
    const QImage image = app.paint();
    // The picture may have more pixels than the screen has units, so the point is scaled before it
    // is looked up.
    const double pixelsPerUnit = image.width() / screen().w;
    return image.pixelColor(QPoint(qRound(point.x * pixelsPerUnit), qRound(point.y * pixelsPerUnit)))
        .name()
        .toStdString();
  }
  // Gives the same "#rrggbb" form as colourAt(), so that the two can be compared as strings.
  static std::string nameOf(Color colour) {
    return QColor::fromRgbF(static_cast<float>(colour.red), static_cast<float>(colour.green),
                            static_cast<float>(colour.blue))
        .name()
        .toStdString();
  }

  // A missing target fails the test but does not stop it; the empty rectangle keeps the lines that
  // follow from reading through nothing.
  Rect boundsOf(const std::string& target) const {
    const auto found = app.find(target);
    EXPECT_TRUE(found) << target;
    return found ? found->bounds : Rect{};
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(EtcDetailTest, ShowsTheListingsPartsInOrder) {
  app.launch();
  network.answer("getNearbyTravel", places(2));
  open();
  EXPECT_THAT(
      pageTexts(),
      ElementsAre("1 / 3", "Moon Gate Guest House", "12 Bukchon-ro", "hanok", "courtyard", "tea",
                  "Essentials", "12 Bukchon-ro", "+82 (0)2-745-1234", "Check-in", "15:00", "Check-out",
                  "11:00", "About the house", "Tea every evening.", "Rooms", "Dormitory", "Double",
                  "1–6 guests", "-", "25000 won~", "89000 won~", "Prices", "Services and rules", "Breakfast",
                  "Wi-Fi", "Places nearby", "Place 1", "1km", "Lane 1", "Place 2", "1km", "Lane 2"));
  const auto& sent = network.last("getNearbyTravel");
  // The server is asked with the listing's own position, latitude from mapy and longitude from
  // mapx, and not with the phone's.
  EXPECT_EQ(sent["t_lat"], "37.58");
  EXPECT_EQ(sent["t_lon"], "126.98");
  EXPECT_EQ(sent["count"], "5");
}

TEST_F(EtcDetailTest, LeavesOutWhatTheListingLacks) {
  app.launch();
  open(bareListing);
  EXPECT_TRUE(app.sees("common/img_default.png"));
  EXPECT_TRUE(app.sees("travel_detail/btn_call_c.png"));
  // The address and the welcome fall back to a dash and the box titles stay, while the essentials
  // vanish with all they would hold.
  EXPECT_THAT(pageTexts(), ElementsAre("Bare House", "-", "About the house", "-", "Rooms", "Prices",
                                       "Services and rules"));

  // A listing with a check-in time but no check-out time has no time row.
  app.pressBack();
  open(listingWith(bareListing, {{"time_checkin", "15:00"}}));
  EXPECT_FALSE(app.sees("Check-in"));
  EXPECT_FALSE(app.sees("Essentials"));
}

TEST_F(EtcDetailTest, PutsTheCheckOutChipUnderTheCheckInChipWhenTheyDoNotFitOnOneLine) {
  app.launch();
  for (const bool longTimes : {false, true}) {
    // Both chips get the same time, so their width alone decides between one line and two.
    const std::string time = longTimes ? "from three in the afternoon" : "15:00";
    open(listingWith(bareListing, {{"time_checkin", time}, {"time_checkout", time}}));
    const Rect in = boundsOf("Check-in");
    const Rect out = boundsOf("Check-out");
    if (longTimes) {
      EXPECT_NEAR(out.left, in.left, 1);
      EXPECT_GT(out.top, in.bottom);
    } else {
      EXPECT_NEAR(out.center().y, in.center().y, 1);
      EXPECT_GT(out.left, in.right);
    }
    app.pressBack();
  }
}

TEST_F(EtcDetailTest, CallsTheBookingNumberWithItsDigitsOnly) {
  app.launch();
  open();
  app.press("travel_detail/btn_call_a.png");
  // The plus sign stays in front, and spaces, brackets and hyphens go. The zero in brackets is a
  // digit like the others and is kept: 82, 0, 2, 745, 1234.
  EXPECT_TRUE(app.sees("+82027451234"));
  app.tap(app.message("call_booking_tel"));
  app.rest();
  EXPECT_THAT(app.phone().openedUrls, ElementsAre("tel:+82027451234"));
  EXPECT_FALSE(app.sees("+82027451234"));
}

TEST_F(EtcDetailTest, GivesAShortNumberADialogAsWideAsTheAppsOtherQuestions) {
  app.launch();
  open(listingWith(richListing, {{"booking_tel", "1330"}}));
  app.press("travel_detail/btn_call_a.png");
  ASSERT_TRUE(app.sees("1330"));
  // Each button takes half the box.
  const Rect cancel = boundsOf(app.message("cancel"));
  const Rect call = boundsOf(app.message("call_booking_tel"));
  // Centres of two halves lie half a box apart, so 240h means a box 480h wide, though the number
  // in it has just four digits.
  EXPECT_NEAR(call.center().x - cancel.center().x, 240_h, 1);
  EXPECT_NEAR(cancel.center().y, call.center().y, 1);
  EXPECT_NEAR(cancel.height(), call.height(), 1);  // on one line
}

TEST_F(EtcDetailTest, TakesANumberWithoutADigitForNoNumber) {
  app.launch();
  // A lone plus sign would survive the stripping, so it is not enough that something is left:
  // there must be a digit.
  for (const char* number : {"ask at the desk", "+", "-"}) {
    SCOPED_TRACE(number);
    open(listingWith(richListing, {{"booking_tel", number}}));
    EXPECT_FALSE(app.sees("travel_detail/btn_call_a.png"));
    app.tap("travel_detail/btn_call_c.png");
    app.rest();
    EXPECT_FALSE(app.sees(app.message("call_booking_tel")));
    EXPECT_THAT(app.phone().openedUrls, testing::IsEmpty());
    app.pressBack();
  }
}

TEST_F(EtcDetailTest, OpensTheMapUnderTheOverlayThatTheMapTakesDown) {
  app.launch();
  open();
  app.tap("travel_detail/btn_local_a.png");
  // Checked before any rest, while the map is still opening. The map is the real one in this test,
  // so it can take the overlay down itself.
  EXPECT_TRUE(app.isLoading());
  app.rest();
  EXPECT_EQ(app.topScreen(), "scenes.sc_map_travel");
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.ui().currentScene->getParam<routes::MapTravel>()->id, Id{"moon-gate-house"});
}

TEST_F(EtcDetailTest, SendsAGuestWhoSavesToTheGateAndLeavesTheBoxOff) {
  app.launch();
  open();
  app.press("course_detail/btn_like_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  app.pressBack();
  EXPECT_TRUE(app.sees("course_detail/btn_like_a.png"));
  // The guest is turned away before a request is made, so there is no answer that could tick the
  // box later.
  EXPECT_EQ(network.count("setEtcInterest"), 0);
}

TEST_F(EtcDetailTest, SavesAndUnsavesAsTheServerAnswersAndAsksAgainOnEveryShow) {
  app.launchAsMember();
  network.clearLog();
  open();
  EXPECT_EQ(network.last("isInterestEtc")["etc_id"], "moon-gate-house");

  // The answer is held while the box is pressed and released afterwards, so the 200ms run from the
  // answer and the picture that tells of it is still up when the test looks. The state given is
  // the server's and need not be what was asked for.
  const auto saveAnswering = [this](bool state, const char* box) {
    network.answer("setEtcInterest", Json::object({{"interest_info", Json::object({{"state", state}})}}));
    network.hold("setEtcInterest");
    app.press(box);
    network.release("setEtcInterest");
    app.wait(200ms);
  };
  saveAnswering(true, "course_detail/btn_like_a.png");
  EXPECT_EQ(network.last("setEtcInterest")["state"], "Y");
  EXPECT_TRUE(app.sees("common/btn_course_archive_b.png"));
  EXPECT_TRUE(app.sees("course_detail/btn_like_b.png"));
  app.wait(1000ms);

  // The server may refuse to save: its word is the last.
  saveAnswering(false, "course_detail/btn_like_b.png");
  // The request asks for the opposite of what the box showed: Y when it was off, N now that it was
  // on.
  EXPECT_EQ(network.last("setEtcInterest")["state"], "N");
  EXPECT_TRUE(app.sees("common/btn_course_archive_a.png"));
  app.wait(1000ms);
  EXPECT_TRUE(app.sees("course_detail/btn_like_a.png"));

  // Coming back asks again; a saved answer ticks the box, an unsaved one leaves it as it is.
  network.answer("isInterestEtc", Json::object({{"is_interest", true}}));
  scrollAndTap("Breakfast");
  app.pressBack();
  // One request came with the opening and one with this return; the next return makes it three.
  EXPECT_EQ(network.count("isInterestEtc"), 2);
  network.answer("isInterestEtc", Json::object({{"is_interest", false}}));
  scrollAndTap("Breakfast");
  app.pressBack();
  EXPECT_EQ(network.count("isInterestEtc"), 3);
  // The way to "Breakfast" has scrolled the box out of reach, so the page goes back to its start
  // before the box is looked for.
  listingPage()->scrollToStart();
  app.rest();
  EXPECT_TRUE(app.sees("course_detail/btn_like_b.png"));
}

TEST_F(EtcDetailTest, OpensTheRoomsTheOptionsAndThePricePageFromTheirBoxes) {
  app.launch();
  open();
  scrollAndTap("Dormitory");
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_room_detail");
  EXPECT_TRUE(app.sees("25000 won~"));
  app.pressBack();

  scrollAndTap("Services and rules");
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_option_detail");
  app.pressBack();
  // An option in the strip leads to the same page as the title of its box.
  scrollAndTap("Wi-Fi");
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_option_detail");
  app.pressBack();

  scrollAndTap("Prices");
  ASSERT_EQ(app.topScreen(), "scenes.sc_webview");
  EXPECT_EQ(app.ui().currentScene->getParam<routes::Webview>()->url, "https://rooms.example/moon-gate");
  EXPECT_EQ(app.ui().currentScene->getParam<routes::Webview>()->title, "Moon Gate Guest House");
  app.pressBack();

  // The web page was closed above; this leaves the listing itself, so that the changed one opens
  // afresh. Its empty address makes the press on "Prices" do nothing.
  app.pressBack();
  open(listingWith(richListing, {{"price_url", ""}}));
  scrollAndTap("Prices");
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_detail");
}

TEST_F(EtcDetailTest, OpensTheRoomsOnlyWhenThePageStayedPutUnderTheFinger) {
  app.launch();
  open();
  app.scrollTo("Dormitory");

  // A drag that goes as far down as sideways in its first move is the page's.
  const Rect before = boundsOf("Dormitory");
  const Point start = before.center();
  app.touch(TouchPhase::began, start);
  app.touch(TouchPhase::moved, start + Point{-6, 6});
  app.touch(TouchPhase::moved, start + Point{-30, 30});
  app.wait(500ms);  // held still, so that nothing flies on
  app.touch(TouchPhase::ended, start + Point{-30, 30});
  app.rest();
  const Rect after = boundsOf("Dormitory");
  EXPECT_NEAR(after.left, before.left, 1);
  // The page follows the finger's 30 units down, less what the start of the drag may use up, hence
  // 20 as the bound. The strip gets none of the 30 sideways.
  EXPECT_GT(after.top, before.top + 20);
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_detail");

  // The finger does not move in either case. With pageRunsOn the page is shifted by 10 between
  // touch and lift, as if it were still flying, and the lift must then open nothing.
  const auto press = [this](bool pageRunsOn) {
    const Point room = boundsOf("Dormitory").center();
    app.touch(TouchPhase::began, room);
    ScrollView& page = *listingPage();
    if (pageRunsOn) page.scrollToPosition(page.getContentPosition() - 10);
    app.touch(TouchPhase::ended, room);
    app.rest();
  };
  press(true);
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_detail");
  press(false);
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_room_detail");
}

// A touch on a box beside its strip: down the page it scrolls the page, across it opens nothing, and a lift
// before either opens the box's target.
TEST_F(EtcDetailTest, OpensABoxFromItsOwnGroundOnlyOnATouchThatIsNoDrag) {
  app.launch();
  open();
  struct Box {
    const char* title;
    const char* target;
  };
  for (const Box box : {Box{"Rooms", "scenes.sc_etc_room_detail"},
                        Box{"Services and rules", "scenes.sc_etc_option_detail"}}) {
    SCOPED_TRACE(box.title);
    app.scrollTo(box.title);
    // Between the title and the strip, in the middle of the box.
    const auto ground = [&] { return Point{screen().w / 2, boundsOf(box.title).bottom + 10_h}; };
    // The first move is given apart from the end because the direction is decided by it; the end
    // is a point on the screen and not a step.
    const auto drag = [this](Point start, Point step, Point end) {
      app.touch(TouchPhase::began, start);
      app.touch(TouchPhase::moved, start + step);
      app.touch(TouchPhase::moved, end);
      app.wait(500ms);  // held still, so that nothing flies on
      app.touch(TouchPhase::ended, end);
      app.rest();
    };

    const Point start = ground();
    const double titleTop = boundsOf(box.title).top;
    // Purely sideways: the page keeps its place, and the lift opens nothing although the finger is
    // still on the box.
    drag(start, {-6, 0}, start + Point{-60, 0});
    EXPECT_EQ(app.topScreen(), "scenes.sc_etc_detail");
    EXPECT_NEAR(boundsOf(box.title).top, titleTop, 1);

    // As far down as sideways in the first move, which gives the drag to the page, just as on a
    // room card.
    drag(start, {-6, 6}, start + Point{-30, 40});
    EXPECT_EQ(app.topScreen(), "scenes.sc_etc_detail");
    EXPECT_GT(boundsOf(box.title).top, titleTop + 20);

    const Point tap = ground();
    // A finger trembles by a few units; moves of 3 and 4 are too small for a drag and still count
    // as a tap.
    drag(tap, {3, -3}, tap + Point{4, 4});
    EXPECT_EQ(app.topScreen(), box.target);
    app.pressBack();
  }
}

// A sideways drag that starts beside the strip moves the strip, as one on the strip does.
TEST_F(EtcDetailTest, HandsASidewaysDragOnTheBoxToItsStrip) {
  app.launch();
  // The whole "room" member is replaced. Four rooms that are on make the strip long enough to be
  // moved.
  open(listingWith(richListing, {{"room", Json::object({{"single", Json::object({{"state", true}})},
                                                        {"dormitory", Json::object({{"state", true}})},
                                                        {"twin", Json::object({{"state", true}})},
                                                        {"double", Json::object({{"state", true}})}})}}));
  app.scrollTo("Prices");
  const double left = boundsOf("Twin").left;
  const Point start{screen().w / 2, boundsOf("Rooms").bottom + 10_h};
  app.touch(TouchPhase::began, start);
  app.touch(TouchPhase::moved, start + Point{-10, 0});
  app.touch(TouchPhase::moved, start + Point{-110, 0});
  app.wait(500ms);
  app.touch(TouchPhase::ended, start + Point{-110, 0});
  app.rest();
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_detail");
  // The finger goes 110 to the left, so the strip must follow by well over 50 even if the start of
  // the drag is lost.
  EXPECT_LT(boundsOf("Twin").left, left - 50);
}

TEST_F(EtcDetailTest, MakesTheRoomCardsAsHighAsTheListingAsks) {
  app.launch();
  const std::string photo = "http://sample.test/photos/hanok_roofs.jpg";
  open(listingWith(richListing, {{"image", Json::object({{"dormitory", Json::array({photo})}})}}));
  app.scrollTo("Dormitory");
  const auto picture = app.find(photo);
  ASSERT_TRUE(picture);
  // The photo fills the card's upper half within its frame; the price stands 10h above the frame's foot.
  const Rect price = boundsOf("25000 won~");
  // The frame takes 1 at the top and 1 at the foot of the 300h card. The photo starts under the
  // upper line and the price ends 10h over the lower one, which leaves 300h - 2 - 10h between
  // them.
  EXPECT_NEAR(price.bottom - picture->bounds.top, 300_h - 2 - 10_h, 0.5);
  // Half of the card is 150h, less the frame's upper line.
  EXPECT_NEAR(picture->bounds.height(), 150_h - 1, 0.5);
}

TEST_F(EtcDetailTest, ListsFiveNearbyPlacesAtMostWithTheirDistancesInWholeKilometres) {
  app.launch();
  network.answer("getNearbyTravel", places(7));
  open();
  app.scrollTo("LIVE Chat");
  app.scrollTo("Place 5");
  EXPECT_TRUE(app.sees("Place 5"));
  // The server sent seven although five were asked for, so the page has to cut the list itself.
  EXPECT_FALSE(app.sees("Place 6"));
  app.pressBack();

  network.answer(
      "getNearbyTravel",
      Json::object({{"nearby_info", Json::array({place(1, 3.4), place(2, 0.3), place(3, 12.6)})}}));
  open();
  app.scrollTo("Place 3");
  EXPECT_THAT(app.texts(), Contains("3km"));
  // Distances are rounded to the nearest kilometre: 3.4 gives 3 and 12.6 gives 13. For 0.3 the
  // result is zero, which is written in metres.
  EXPECT_THAT(app.texts(), Contains("0m"));
  EXPECT_THAT(app.texts(), Contains("13km"));

  network.clearLog();
  scrollAndTap("Place 2");
  ASSERT_EQ(app.topScreen(), "scenes.sc_content_detail");
  EXPECT_EQ(app.ui().currentScene->getParam<routes::ContentDetail>()->info.title, "Place 2");
  // The place goes to its page with what the list already knew, so no request for its details is
  // made. The log was cleared just before the tap.
  EXPECT_EQ(network.count("getContentDetail"), 0);
}

TEST_F(EtcDetailTest, LetsThePageShowThroughTheNearbyHeader) {
  app.launch();
  network.answer("getNearbyTravel", places(1));
  open();
  app.scrollTo("Place 1");
  const Rect title = boundsOf("Places nearby");
  EXPECT_NEAR(title.center().x, screen().centerX, 1);
  // Both points stand level with the title, 20h in from either edge. A header with a ground of its
  // own would show another colour there.
  EXPECT_EQ(colourAt({20_h, title.center().y}), nameOf(COLOR::BACKGROUND));
  EXPECT_EQ(colourAt({screen().w - 20_h, title.center().y}), nameOf(COLOR::BACKGROUND));
}

TEST_F(EtcDetailTest, DropsTheNearbyPlacesThatComeAfterTheScreenHasGone) {
  app.launch();
  // The answer is kept back until the listing has been left, so it comes for a screen that no
  // longer exists. It must neither bring the screen back nor raise an alert.
  network.hold("getNearbyTravel");
  open();
  app.pressBack();
  network.release("getNearbyTravel");
  app.rest();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
  EXPECT_EQ(app.alert(), "");
}

TEST_F(EtcDetailTest, AsksForTheLiveChannelUnderTheOverlayAndOpensTheChatOnAndroid) {
  app.launch();
  open();
  network.answer("getLiveChannel", Json::object({{"channel_url", "https://chat.example/moon"}}));
  network.hold("getLiveChannel");
  app.tap("LIVE Chat");
  EXPECT_TRUE(app.isLoading());
  EXPECT_EQ(network.last("getLiveChannel")["etc_id"], "moon-gate-house");

  // The chat shows itself here just by a line on stderr. Each capture has to be read before the
  // next one starts, since GoogleTest allows one at a time.
  testing::internal::CaptureStderr();
  network.release("getLiveChannel");
  app.rest();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("live chat to open for Moon Gate Guest House"));
  EXPECT_FALSE(app.isLoading());

  // An answer without an address is a refusal.
  network.answer("getLiveChannel", Json::object({{"channel_url", ""}}));
  testing::internal::CaptureStderr();
  app.tap("LIVE Chat");
  app.rest();
  // Without an address there is no chat to open, but the overlay must still be lowered, or the
  // page would stay blocked.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("live chat")));
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.alert(), "");

  network.refuse("getLiveChannel", "No chat today");
  testing::internal::CaptureStderr();
  app.tap("LIVE Chat");
  app.rest();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("live chat")));
  EXPECT_FALSE(app.isLoading());
  // A refusal is passed over in silence too: no alert, and the listing stays on top.
  EXPECT_EQ(app.alert(), "");
  EXPECT_EQ(app.topScreen(), "scenes.sc_etc_detail");
}

// A white bar 130h high that ends 4h above the screen's foot, under a thin shadow, the button 10h into it.
TEST_F(EtcDetailTest, StandsTheLiveChatBarJustAboveTheScreensFoot) {
  app.launch();
  open();
  ScrollView& page = *listingPage();
  page.scrollToPosition(page.endPosition());  // the page's own foot is bare ground
  app.rest();
  // The bar's top is 134h above the foot of the screen: its own 130h and the gap of 4h under it.
  const double barTop = screen().h - 4_h - 130_h;
  const auto shadow = app.find("menu/img_shadow.png");
  ASSERT_TRUE(shadow);
  EXPECT_NEAR(shadow->bounds.bottom, barTop, 1);
  EXPECT_NEAR(shadow->bounds.width(), screen().w, 1);
  EXPECT_FALSE(app.sees("travel_detail/img_shadow.png"));
  // The button starts 10h into the bar and is 100h high, so its middle lies 60h below the bar's
  // top.
  EXPECT_NEAR(boundsOf("LIVE Chat").center().y, barTop + 10_h + 50_h, 1);

  // Close to the left edge, where the button does not cover the bar.
  const double x = 10_w;
  EXPECT_EQ(colourAt({x, barTop + 2}), "#ffffff");
  // The bar ends 4h above the foot, so 6h above is still on it, and 2h above, on the next line, is
  // in the gap, where the page's ground shows.
  EXPECT_EQ(colourAt({x, screen().h - 6_h}), "#ffffff");
  EXPECT_EQ(colourAt({x, screen().h - 2_h}), nameOf(COLOR::BACKGROUND));
}

// The same listing and helpers on the other phone. The tests of the base fixture are not run again
// for it; those that should hold here need a test of their own.
class EtcDetailOnAnIphone : public EtcDetailTest {
 protected:
  EtcDetailOnAnIphone() : EtcDetailTest({.phone = Os::iphone}) {}
};

TEST_F(EtcDetailOnAnIphone, LowersTheOverlayAndOpensNoChat) {
  app.launch();
  open();
  network.answer("getLiveChannel", Json::object({{"channel_url", "https://chat.example/moon"}}));
  testing::internal::CaptureStderr();
  app.tap("LIVE Chat");
  app.rest();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("live chat")));
  // The channel is asked for as on Android and a good address comes back; the difference lies in
  // what is done with it.
  EXPECT_EQ(network.count("getLiveChannel"), 1);
  EXPECT_FALSE(app.isLoading());
}

TEST_F(EtcDetailTest, ListsTheOptionsThatAreOnWithTheirNotes) {
  app.launch();
  const std::string longNote =
      "A free walk through the lanes of Bukchon on Saturday mornings, led by the owner, who has lived here "
      "all "
      "her life and knows every gate, every roof and every cat along the way.";
  const Json listing = listingWith(
      richListing,
      {{"options", Json::object({{"wifi", Json::object({{"state", true}})},
                                 {"breakfast", Json::object({{"state", true}, {"notes", "From 8"}})},
                                 {"parking", Json::object({{"state", false}})},
                                 {"sauna", Json::object({{"state", true}, {"notes", "Down the lane"}})},
                                 {"tour", Json::object({{"state", true}, {"notes", longNote}})}})}});
  app.open(routes::EtcOptionDetail{.data = TravelEtcInfo::read(listing)});
  // The options come in the app's order and not in the listing's, and parking, which is off, is
  // left out. The sauna has no name here, so its note stands alone. The page's title comes last
  // because texts() is not sorted by position, unlike pageTexts().
  EXPECT_THAT(app.texts(), ElementsAre("Breakfast", "From 8", "Wi-Fi", "Tour", longNote, "Down the lane",
                                       "Services and rules"));

  // The icon stands in the row's middle: a row whose texts are no taller than the icon is 220h high, one
  // whose texts are taller is as high as they are, and 35h more above and below.
  const Rect breakfast = boundsOf("etc_detail/btn_breakfast_a.png");
  const double firstRowTop = SCALE::SCENE_TITLE_HEIGHT + 2;
  // The breakfast row has its lowest height of 220h, so its middle is 110h below its top.
  EXPECT_NEAR(breakfast.center().y, firstRowTop + 110_h, 1);
  const Rect tour = boundsOf("etc_detail/btn_tour_a.png");
  const Rect tourName = boundsOf("Tour");
  const Rect tourNote = boundsOf(longNote);
  const double tourRowHeight = tourNote.bottom - tourName.top + 70_h;
  // Makes sure the note is long enough to stretch the row; with a shorter one the sums below would
  // not test the second rule.
  EXPECT_GT(tourNote.bottom - tourName.top, tour.height());
  const Rect wifi = boundsOf("etc_detail/btn_wifi_a.png");
  // From one middle to the next: half the Wi-Fi row, 110h, then the 2 between the rows, then half
  // the tour row. This holds while tour follows straight after Wi-Fi.
  EXPECT_NEAR(tour.center().y - wifi.center().y, 110_h + 2 + tourRowHeight / 2, 1);
  // The row's top is worked out from the icon's middle, so this also shows that the spare 70h is
  // shared evenly above and below the texts.
  EXPECT_NEAR(tourName.top - (tour.center().y - tourRowHeight / 2), 35_h, 1);
}

TEST_F(EtcDetailTest, ShowsTheListingsNameUnderThePriceTitle) {
  app.launch();
  app.open(routes::EtcPriceDetail{.data = TravelEtcInfo::read(Json::decode(richListing))});
  // The match is exact: of the whole rich listing, this page writes the name and nothing else
  // under its title.
  EXPECT_THAT(app.texts(), ElementsAre("Moon Gate Guest House", "Prices"));
  EXPECT_NEAR(boundsOf("Moon Gate Guest House").left, 40_h, 1);
}

}  // namespace
}  // namespace rovido
