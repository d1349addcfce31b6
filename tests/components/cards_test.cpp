/*
 * Builds each kind of card on one page and checks what a user would see of it, what it asks the
 * server for, and which screen a tap opens. Cards are made straight from info structs, shown alone
 * by `show`, then read through the test app's texts, pictures and request log. Tests about loading
 * hold chosen requests and release them later, so that replies arrive late, in reverse order, or
 * after the screens have gone. A new card must be the last child of `page` when it is shown, and
 * `app.rest()` must pass before anything is read.
 */
#include "components/cards/card_parts.h"
#include "components/cards/content_cards.h"
#include "components/cards/picture_cards.h"
#include "components/cards/preview.h"
#include "components/cards/review_card.h"
#include "components/cards/stamp_card.h"
#include "components/cards/title_box.h"
#include "managers/location_manager.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/review.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"
#include "ui/list_view.h"

namespace rovido::PRV {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;
using Texts = std::vector<std::string>;

// Doubles as an ordinary picture address and as the fallback that `pictureOf` returns when a
// content has no picture at all.
const std::string photo = "http://sample.test/operation/default/img_search_travel_none.png";

// Cards are built into `page`, which stands in the middle of a list that can scroll.
class CardsTest : public testing::Test {
 protected:
  CardsTest() {
    // The detail screens are stood in for before any card is tapped, so the tests can look at
    // which screen opened and not at its contents.
    standInFor<routes::ContentDetail, routes::CourseDetail, routes::FeaturedDetail, routes::StampDetail,
               routes::ReviewDetail>(app);
    // Three screen heights of scroll length give a vertical drag on a card somewhere to go.
    list.setScrollLength(3 * screen().h);
    page.setPosition(screen().center());
  }

  // Leaves this card alone on the page, at rest.
  Group& show(Group& card) {
    while (page.children().size() > 1) page.children().front()->remove();
    card.setCenter({});
    app.rest();
    return card;
  }
  // Reads the whole screen, not the card's subtree. It works because `show` has just removed every
  // other card from the page.
  Texts textsOf(Group& card) {
    show(card);
    return app.texts();
  }

  void tapCard() {
    app.tap(screen().center());
    app.rest();
  }
  void swipe(Point by) {
    app.drag(screen().center(), screen().center() + by);
    app.rest();
  }

  // Gives one value per logged request of this method, in the order sent, so a repeated request
  // shows up as a repeated value. A request without the field yields "<absent>".
  Texts asked(const std::string& method, const std::string& field) {
    Texts values;
    for (const auto& request : app.network().log()) {
      if (request.name == method) values.push_back(request[field]);
    }
    return values;
  }

  // These four members initialize in the order declared, each from the ones before it: the app,
  // its services, the list on a launched screen, then the page inside the list. Reordering them
  // would read references that are not yet bound.
  TestApp app;
  Services& services = app.app();
  ListView& list = getScrollView(launchOnBlankScreen(app), {.frame = Rect::at({}, screen().size())});
  Group& page = list.content().add();
};

TEST_F(CardsTest, AContentShowsItsBestPicture) {
  // Every picture field is filled, then emptied one by one, to walk the whole order of preference:
  // main thumbnail, thumbnail, first general picture, no-image picture.
  ContentInfo content{
      .image_main_thumbnail = "main", .image_thumbnail = "thumb", .image_general = {"first", "second"}};
  EXPECT_EQ(pictureOf(services, content), "main");
  EXPECT_EQ(thumbnailOf(content), "thumb");
  // A single space counts as no picture, just as a missing one does.
  content.image_main_thumbnail = " ";
  EXPECT_EQ(pictureOf(services, content), "thumb");
  content.image_thumbnail = " ";
  EXPECT_EQ(pictureOf(services, content), "first");
  content.image_general.clear();
  EXPECT_EQ(pictureOf(services, content), photo);
  EXPECT_EQ(thumbnailOf(content), "");
}

TEST_F(CardsTest, ATravelCardShowsDatesChipsAndDistance) {
  using enum DDay::Progress;
  const std::string tour = app.message("keyword_stamp_tour");
  // The chips depend on the stage of the event: before it starts the days left show as "D-3",
  // while it runs nothing shows, and afterwards "End". With the tour chip and three keywords the
  // third keyword "z" is left out.
  const std::pair<ContentInfo, Texts> cases[] = {
      {{.title = "A", .d_day = DDay{before, 3}}, {"A", "D-3"}},
      {{.title = "A", .d_day = DDay{ing, 3}}, {"A"}},
      {{.title = "A", .d_day = DDay{ended}}, {"A", "End"}},
      {{.title = "A", .isInStamp = true}, {"A", tour}},
      {{.title = "A", .keyword = {"x", "y", "z"}, .isInStamp = true}, {"A", tour, "x", "y"}},
      {{.title = "A", .position = services.location.position()}, {"A", "0m"}},
  };
  for (const auto& [content, texts] : cases)
    EXPECT_THAT(textsOf(newTravel(page, services, content)), UnorderedElementsAreArray(texts));

  // A given target replaces the user's own position as the point measured from. From latitude 35
  // to 36 on the same meridian is one degree, about 111 km.
  EXPECT_THAT(textsOf(newTravel(page, services, {.title = "A", .position = Position{36, 127}},
                                {.target = Position{35, 127}})),
              ElementsAre("111km", "A"));
}

TEST_F(CardsTest, APreviewAsksWhetherItsContentIsInAStampTour) {
  app.network().answer("isContentInStamp", Json::object({{"isInStamp", true}}));
  // The stamp tour chip comes from the server's answer here, since the content itself does not say
  // it is in a tour. The chip stands before the keyword.
  EXPECT_THAT(
      textsOf(newMainPreview(page, services, ContentInfo{.id = {"7"}, .title = "A", .keyword = {"x"}})),
      ElementsAre("A", app.message("keyword_stamp_tour"), "x"));
  EXPECT_THAT(textsOf(newMainPreview(page, services, ContentInfo{.id = {"8"}, .title = "A"})),
              ElementsAre("A"));
  // Each preview asks once with its own content id, including the second, which ends up showing
  // only its title.
  EXPECT_THAT(asked("isContentInStamp", "content_id"), ElementsAre("7", "8"));
}

TEST_F(CardsTest, LodgingsAndContentsOnSaleShowTheirPrice) {
  ContentInfo content{
      .title = "A", .title_sub = "sub", .addr = "addr", .is_sale = true, .origin_price = 1500};
  // The same content gives a different last line by card: the preview shows `title_sub`, the
  // lodging card shows `addr`. The price gets a thousands separator, 1500 becoming "₩1,500".
  EXPECT_THAT(textsOf(newMainPreview(page, services, content)), ElementsAre("₩1,500", "A", "sub"));
  EXPECT_THAT(textsOf(newAccomodation(page, services, content)), ElementsAre("₩1,500", "A", "addr"));
  // Assigning a whole new struct also clears the title, the subtitle and the sale flag. The
  // lodging category alone is then enough to bring up the price line, here zero, and to show the
  // address in the preview.
  content = {.category_main = ContentInfo::Category::accommodation, .addr = "addr"};
  EXPECT_THAT(textsOf(newMainPreview(page, services, content)), ElementsAre("₩0", "점검중", "addr"));
}

TEST_F(CardsTest, AReviewTiedToACheckInIsReal) {
  ReviewInfo review{
      .content_info = {.title = "A"}, .rating_score = 4, .count_interest = 2, .count_comment = 3};
  review.user_info.nickname = "Jun";
  // The rating is printed with one decimal, so 4 reads "4.0".
  EXPECT_THAT(textsOf(newReview(page, services, review)),
              ElementsAre("4.0", "A", "Jun", "Likes 2", "Comments 3"));
  // An activation id is what earns the "REAL" mark; the picture comes from the reviewed content,
  // not from the review.
  review.activate_id = {"1"};
  review.content_info.image_general = {photo};
  show(newReview(page, services, review));
  EXPECT_TRUE(app.sees("REAL"));
  EXPECT_TRUE(app.sees(photo));
}

TEST_F(CardsTest, AStampCardShowsProgressUntilTheTourIsComplete) {
  // Three stops with two check-ins, which should read "2/3" once the count is shown at all.
  StampInfo tour{.title = "A",
                 .title_sub = "sub",
                 .end_date = "12.31",
                 .child_travels = {{}, {}, {}},
                 .count_checkin = 2};
  // The check-ins are already set, yet no count appears, because the user's progress is not marked
  // as under way.
  EXPECT_THAT(textsOf(forms::stamp(page, services, tour)), ElementsAre("A", "sub", "~12.31"));
  tour.user_progress = StampInfo::Progress::in_progress;
  EXPECT_THAT(textsOf(forms::stamp(page, services, tour)), ElementsAre("A", "sub", "2/3", "~12.31"));
  EXPECT_FALSE(app.sees("stamp_course_b.png"));
  // Completion outranks progress: `user_progress` still says in progress, but the count gives way
  // to the completed picture.
  tour.is_complete = true;
  EXPECT_THAT(textsOf(forms::stamp(page, services, tour)), ElementsAre("A", "sub", "~12.31"));
  EXPECT_TRUE(app.sees("stamp_course_b.png"));
}

// Without a picture of its own the course stands on its first photo, else on the server's no-image picture.
TEST_F(CardsTest, ACoursesTitlesWaitForItsPicture) {
  CourseInfo course{
      .title = "A", .title_sub = "sub", .keyword = {"x"}, .d_day = DDay{DDay::Progress::before, 12}};
  const std::string shade = "http://sample.test/photos/palace_shade.jpg";
  // Three cases in turn: the course's own thumbnail wins over its photos, a blank one falls back
  // to the first photo, and with neither the no-image picture is shown.
  for (const auto& [thumbnail, photos, shows] :
       {std::tuple{photo, Texts{shade}, photo}, std::tuple{std::string(" "), Texts{shade}, shade},
        std::tuple{std::string(), Texts{}, photo}}) {
    course.image_thumbnail = thumbnail;
    course.image_general = photos;
    EXPECT_THAT(textsOf(newCourse(page, services, course)), ElementsAre("A", "sub", "x"));
    EXPECT_TRUE(app.sees(shows)) << thumbnail;
  }
  // A festival shows its days left where a general course shows its keywords. The same data gives
  // "x" before this line and "D-12" after it.
  course.type = CourseInfo::Type::festival;
  Card& festival = newCourse(page, services, course);
  EXPECT_THAT(textsOf(festival), ElementsAre("A", "sub", "D-12"));

  int taps = 0;
  // The button on the card runs the card's own action, and one press must run it once, not once
  // for the button and again for the card.
  setAction(festival, [&] { ++taps; });
  app.press("btn_view_a.png");
  EXPECT_EQ(taps, 1);

  // This picture cannot be loaded, so the titles that wait for it stay away, while the "D-12" chip
  // does not wait and is shown.
  course.image_thumbnail = "http://sample.test/photos/lost.jpg";
  EXPECT_THAT(textsOf(newCourse(page, services, course)), ElementsAre("D-12"));
}

TEST_F(CardsTest, ALongTextNeverChangesACardsSize) {
  // Six hundred wide letters overflow a card 200 wide many times over, so a card that grew with
  // its text would fail.
  const std::string title(600, 'W');
  const CardOptions options{.width = 200, .height = 100};
  for (const Group* card : std::initializer_list<Group*>{
           &newTravel(page, services, {.title = title}, options),
           &newCourse(page, services, {.title = title}, options),
           &newStamp(page, services, {.title = title}, options),
           &newReview(page, services, {.content_info = {.title = title}}, options)}) {
    // A card is centred on its own position, so 200 by 100 reaches from -100 to 100 across and
    // from -50 to 50 down.
    EXPECT_EQ(card->bounds(), (Rect{-100, -50, 100, 50}));
  }
}

TEST_F(CardsTest, ATapFetchesTheItemAndOpensItsScreen) {
  const struct {
    // Builders are kept rather than cards, because `show` removes all earlier children of the
    // page; cards built up front would be gone before their turn.
    std::function<Group&()> build;
    std::string screen;
  } cases[] = {
      {[&]() -> Group& { return newTravel(page, services, {.id = {"haeundae"}}); }, "content"},
      {[&]() -> Group& { return newGoods(page, services, {.id = {"pottery-class"}}); }, "content"},
      {[&]() -> Group& { return newCourse(page, services, {.id = {"royal-seoul"}}); }, "course"},
      {[&]() -> Group& { return newStamp(page, services, {.id = {"seoul-stamps"}}); }, "stamp"},
      {[&]() -> Group& { return newReview(page, services, {.id = {"review-1"}}); }, "review"},
      {[&]() -> Group& {
         return newFeatured(page, services, {.id = {"seoul-palaces"}, .image_thumbnail = photo});
       },
       "featured"},
  };
  for (const auto& [build, name] : cases) {
    show(build());
    tapCard();
    // The short name fills in the screen's name, "course" giving "scenes.sc_course_detail". An
    // assertion stops the test here, since the back press below would otherwise leave the wrong
    // screen.
    ASSERT_EQ(app.topScreen(), "scenes.sc_" + name + "_detail");
    EXPECT_FALSE(app.isLoading());
    app.pressBack();
  }
  // A plain stamp card names no run, so its single request carries no `history_id` at all.
  EXPECT_THAT(asked("getStampDetail", "history_id"), ElementsAre("<absent>"));
}

TEST_F(CardsTest, ARunsCardNamesTheTourAndTheRunAndOpensNothingAfterARestart) {
  // The first braces fill the base stamp info with the run's own id, the second hold the id of the
  // tour it belongs to. The request has to send both, each under its own name.
  StampHistoryInfo run{{.id = {"run-1"}}, {"seoul-stamps"}};
  app.network().answer("getStampDetail", Json::object({}));
  // Holding the reply keeps the card waiting, so that the screens can be removed in the middle of
  // the fetch.
  app.network().hold("getStampDetail");
  show(forms::stamp(page, services, run));
  tapCard();
  EXPECT_TRUE(app.isLoading());
  EXPECT_THAT(asked("getStampDetail", "stamp_id"), ElementsAre("seoul-stamps"));
  EXPECT_THAT(asked("getStampDetail", "history_id"), ElementsAre("run-1"));

  // All screens go while the request is still out. The late reply must then open nothing on the
  // empty stack, but it still has to take down the loading overlay.
  app.ui().mc_home.allRemoveScene();
  app.network().release("getStampDetail");
  app.rest();
  EXPECT_EQ(app.ui().mc_home.size(), 0);
  EXPECT_FALSE(app.isLoading());
}

TEST_F(CardsTest, ALinkCountsOneViewAndOpensItsPage) {
  show(newLink(page, services, {.id = {"by-train"}, .title = "By train", .url = "http://sample.test/page"}));
  tapCard();
  EXPECT_EQ(app.topScreen(), "scenes.sc_webview");
  EXPECT_TRUE(app.sees("By train"));
  // Exactly one hit is logged for the tap, under the link's id.
  EXPECT_THAT(asked("hit", "target_id"), ElementsAre("by-train"));
}

TEST_F(CardsTest, AnOpenFeaturedCardScrollsBothWaysAndOpensContentsThatHaveCome) {
  // The contents are held back so that the card is opened before they have come, and has to fill
  // itself in afterwards.
  app.network().hold("getContentDetail");
  show(newFeatured(
      page, services,
      {.title = "A", .child_content = {{"haeundae"}, {"bukchon"}, {"jongmyo"}, {"gyeongbokgung"}}}));
  const Point firstCard{160_h, screen().centerY + 100_h};
  app.tap(firstCard);
  app.network().release("getContentDetail");
  app.rest();
  // One detail request went out for each of the four children, and opening the card added none.
  EXPECT_EQ(app.network().count("getContentDetail"), 4);

  // A slow vertical drag that starts on an inner card must reach the outer list, whose content
  // position turns negative as it moves up.
  app.drag(firstCard, firstCard - Point{0, 20}, 2000ms);
  app.rest();
  EXPECT_LT(list.getContentPosition(), 0);
  EXPECT_FALSE(app.sees("Gyeongbokgung"));
  // A horizontal drag, from 200 right of the point to 50 left of it, moves the row of contents
  // instead and brings the fourth one into view.
  app.drag(firstCard + Point{200, 0}, firstCard - Point{50, 0});
  app.rest();
  app.press("Gyeongbokgung");
  ASSERT_EQ(app.topScreen(), "scenes.sc_content_detail");
  EXPECT_EQ(app.ui().mc_home.getParam<routes::ContentDetail>()->info.id.text, "gyeongbokgung");
}

TEST_F(CardsTest, AReviewSectionFetchesEachReviewOnceTwoSlidesAhead) {
  Texts ids{"review-1", "review-2", "review-3"};
  show(newMainPreview(page, services,
                      BundleInfo{.child = {{ids[0]}, {ids[1]}, {ids[2]}, {"review-4"}, {"review-5"}}}));
  // On the first slide the section has asked for that review and the two after it, and for none of
  // the remaining two.
  EXPECT_THAT(asked("getReviewDetail", "review_id"), ElementsAreArray(ids));
  // Going forward brings the fourth review within two slides and asks for it. Going back and
  // forward again must add nothing, and the exact match on the log would catch a repeat.
  swipe({-100, 0});
  swipe({100, 0});
  swipe({-100, 0});
  ids.push_back("review-4");
  EXPECT_THAT(asked("getReviewDetail", "review_id"), ElementsAreArray(ids));
}

TEST_F(CardsTest, AReviewThatIsGoneLeavesSomeoneElsesLoadingOverlayUp) {
  // Stands for another part of the app that is still loading. It lasts until the end of the test,
  // so the section may only release an overlay hold of its own.
  const Hold hold = services.LoadingLayer.hold();
  // The server no longer has this review; the section takes that quietly, without an alert.
  show(newMainPreview(page, services, BundleInfo{.child = {{"deleted"}}}));
  EXPECT_EQ(app.network().count("getReviewDetail"), 1);
  EXPECT_TRUE(app.isLoading());
  EXPECT_EQ(app.alert(), "");
}

TEST_F(CardsTest, AContentSectionKeepsItsOrderAndFollowsTheUser) {
  app.network().hold("getContentDetail");
  const Group& section = show(newMainPreview(
      page, services, BundleInfo{BundleInfo::Type::content, "Title", {{"haeundae"}, {"bukchon"}}}));
  // Taken while both contents are still on their way, to compare with the size once they have
  // filled in.
  const Rect bounds = section.bounds();
  // The reply to the later request is let through first, so "bukchon" arrives before "haeundae".
  // The section must keep the order of its children, not the order of arrival.
  app.network().releaseNewest("getContentDetail");
  app.rest();
  app.network().release("getContentDetail");
  app.rest();
  EXPECT_LT(app.find("Haeundae").value().bounds.top, app.find("Bukchon").value().bounds.top);
  EXPECT_EQ(section.bounds(), bounds);
  // Contents in a section do not ask about stamp tours, unlike a preview built from a single
  // content.
  EXPECT_EQ(app.network().count("isContentInStamp"), 0);

  // The distances follow the location setting while the cards are on show; three seconds are
  // allowed for the change to reach them.
  app.setLocationOn(false);
  app.wait(3000ms);
  EXPECT_TRUE(app.sees("GPS Off"));
}

TEST_F(CardsTest, ATitleBoxRunsItsMoreActionFromTheWholeBand) {
  int taps = 0;
  // The title and the arrow are pressed once each, and both must run the same action exactly once.
  newTitleBox(page, "Title").addMoreButton([&] { ++taps; });
  app.press("Title");
  app.press("btn_more_arow_a.png");
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace rovido::PRV
