// Another user's home: its counters, reviews and follow toggle.
#include "routes/account.h"
#include "routes/mypage.h"
#include "routes/review.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr auto load = "getUserMypageInfo";
constexpr auto on = "user_home/btn_follwer_b.png";
constexpr auto off = "user_home/btn_follwer_a.png";

const UserProfileInfo jun{.user_id = {"jun"}, .nickname = "Jun"};

// The counter and the number of cards are set apart, so a test can make them disagree, as with a
// count of 0 and three cards. The full stop in each title ends its number: "Place 1." cannot be
// found inside "Place 10.".
Json pageWith(int count_review, int cards) {
  std::vector<Json> reviews;
  for (int i = 1; i <= cards; ++i) {
    reviews.push_back(
        Json::object({{"id", i},
                      {"user_id", "jun"},
                      {"content_info", Json::object({{"title", "Place " + std::to_string(i) + "."}})}}));
  }
  return Json::object({{"mypage_info", Json::object({{"count_activate", 3},
                                                     {"count_follower", 4},
                                                     {"count_following", 5},
                                                     {"count_review", count_review},
                                                     {"review_info", Json::array(reviews)}})}});
}

class UserHome : public testing::Test, public TestApp {
 protected:
  UserHome() { standInFor<routes::Login, routes::Checkin, routes::Review, routes::ReviewDetail>(*this); }

  void openHome(const UserProfileInfo& info = jun) { open(routes::UserHome{info}); }
  // One stroke far longer than the page reaches its end whatever the number of cards, and the rest
  // lets the scrolling settle before anything is looked up.
  void scrollToTheEnd() {
    wheel({160, 300}, {0, -9000});
    rest();
  }
};

TEST_F(UserHome, ShowsTheUserAndZerosUntilThePageDataComes) {
  launchAsMember();
  network().answer(load, pageWith(2, 2));
  // Holding the answer freezes the state between opening and loading. The home has to show itself
  // in that time, with zeros and the empty mark, and without the loading overlay.
  network().hold(load);
  openHome();
  EXPECT_EQ(topScreen(), "scenes.sc_user_home");
  EXPECT_TRUE(sees("Jun"));
  EXPECT_THAT(texts(), Contains("0").Times(3));
  EXPECT_TRUE(sees(message("noReview")));
  EXPECT_TRUE(sees(off));
  EXPECT_FALSE(isLoading());

  network().release(load);
  rest();
  EXPECT_EQ(network().last(load)["target_user_id"], "jun");
  EXPECT_THAT(texts(), IsSupersetOf({"3", "4", "5", "Place 1."}));
  EXPECT_THAT(texts(), Contains("Jun").Times(2));  // the header and the card's writer
  EXPECT_FALSE(sees(message("noReview")));
}

TEST_F(UserHome, ANicknameThatIsMissingShowsAsADash) {
  launchAsMember();
  openHome({.user_id = {"jun"}});
  EXPECT_TRUE(sees("-"));
}

// The counter decides, not the cards that came. With a count of 0 the three cards stay hidden
// behind the empty mark; a count of 10 shows ten cards and no link; a count of 11 shows ten, drops
// the eleventh and adds the link.
TEST_F(UserHome, ShowsTenReviewsAtMostAndOnlyTheArrowOpensTheRest) {
  launchAsMember();
  const struct {
    int count_review, cards;
    bool mark, more;
  } cases[] = {{0, 3, true, false}, {10, 10, false, false}, {11, 11, false, true}};
  for (const auto& [count_review, cards, mark, more] : cases) {
    SCOPED_TRACE(count_review);
    network().answer(load, pageWith(count_review, cards));
    openHome();
    scrollToTheEnd();
    EXPECT_EQ(sees(message("noReview")), mark);
    // At the end of a long page the first card may have scrolled out of sight, so either end of
    // the list counts as proof that cards are shown.
    EXPECT_EQ(sees("Place 1.") || sees("Place 10."), count_review > 0);
    EXPECT_EQ(sees("Place 10."), count_review >= 10);
    EXPECT_FALSE(sees("Place 11."));
    EXPECT_EQ(sees(message("more")), more);
  }
  // A press on the label leaves the home on top. The arrow beside it opens the reviews, for the
  // user whose home this is.
  press(message("more"));
  EXPECT_EQ(topScreen(), "scenes.sc_user_home");
  press("btn_more_arow_a.png");
  const auto* reviews = ui().currentScene->getParam<routes::Review>();
  ASSERT_TRUE(reviews);
  EXPECT_EQ(reviews->user_id.text, "jun");
}

TEST_F(UserHome, EmptyFollowListsOpenAndNoCheckInsAreSaid) {
  launchAsMember();
  openHome();
  // An empty list is still a good answer, so the list screen opens with its title and no rows.
  network().answer("getFollowerList", Json::object({{"follower_info", Json::array({})}}));
  press(message("followers"));
  EXPECT_EQ(network().last("getFollowerList")["target_user_id"], "jun");
  EXPECT_EQ(topScreen(), "scenes.sc_follower");
  EXPECT_TRUE(sees(message("followers")));
  EXPECT_FALSE(sees("btn_add_friend_a.png"));
  EXPECT_FALSE(sees("common/img_profile.png"));
  EXPECT_FALSE(isLoading());
  pressBack();

  press(message("following"));
  EXPECT_EQ(network().last("getFollowingList")["target_user_id"], "jun");
  EXPECT_EQ(topScreen(), "scenes.sc_following");
  pressBack();

  // This answer has no list at all and is taken as no check-ins: a dialog says so over the home,
  // and no screen opens. The dialog is closed before the next press.
  network().answer("getCheckInList", Json::object({}));
  press(message("checkin"));
  EXPECT_EQ(network().last("getCheckInList")["target_user_id"], "jun");
  EXPECT_TRUE(sees(message("zero_checkin")));
  EXPECT_EQ(topScreen(), "scenes.sc_user_home");
  press(message("yes"));

  // A failed request for the list is passed over in silence: the home stays, the overlay is given
  // back and no alert appears.
  network().fail("getFollowerList");
  press(message("followers"));
  EXPECT_EQ(topScreen(), "scenes.sc_user_home");
  EXPECT_FALSE(isLoading());
  EXPECT_EQ(alert(), "");
}

TEST_F(UserHome, LoadsOnceHoweverOftenItShows) {
  launchAsMember();
  network().answer(load, pageWith(1, 1));
  openHome();
  network().answer("getFollowerList",
                   Json::object({{"follower_info", Json::array({Json::object({{"user_id", "sora"}})})}}));
  // Coming back from a list shows the home again each time. Three returns leave the count at 1 and
  // the card in place, so showing again neither reloads nor empties the page.
  for (int i = 0; i < 3; ++i) {
    press(message("followers"));
    pressBack();
  }
  EXPECT_EQ(network().count(load), 1);
  EXPECT_TRUE(sees("Place 1."));
}

TEST_F(UserHome, AnAnswerAfterTheHomeHasGoneIsDropped) {
  launchAsMember();
  network().answer(load, pageWith(1, 1));
  // The answer is released after the back key has removed the home, so its callback runs with no
  // screen left to fill.
  network().hold(load);
  openHome();
  pressBack();
  network().release(load);
  rest();
  EXPECT_FALSE(sees("Place 1."));
  EXPECT_FALSE(hasEnded());
  EXPECT_EQ(alert(), "");
}

TEST_F(UserHome, TheToggleIsOnOnlyForATrueThatIsABoolean) {
  launchAsMember();
  const struct {
    // A missing value, a false and the text "true" all leave the toggle off. Reading the field
    // loosely would turn the third case on.
    Json is_friends;
    bool isOn;
  } cases[] = {{Json(), false}, {Json(false), false}, {Json("true"), false}, {Json(true), true}};
  for (const auto& [is_friends, isOn] : cases) {
    SCOPED_TRACE(is_friends.encode());
    const Json info = Json::object({{"user_id", "jun"}, {"nickname", "Jun"}, {"is_friends", is_friends}});
    // Opened by path with raw JSON instead of a typed route, so that is_friends goes through the
    // app's own reading of the parameters.
    openScreen("scenes.sc_user_home", Json::object({{"info", info}}));
    rest();
    EXPECT_EQ(sees(on), isOn);
    EXPECT_EQ(sees(off), !isOn);
  }
}

TEST_F(UserHome, FollowsAndStopsWithTheServersYesAndKeepsTheRecordAsItCame) {
  launchAsMember();
  // The home shows its toggle to its owner too, unlike the user lists, which leave it out on the
  // viewer's own row.
  openHome({.user_id = {"mina"}, .nickname = "Mina"});  // one's own home, through an item link
  network().answer("follow", Json::object({}));
  network().hold("follow");
  press(off);
  EXPECT_EQ(network().last("follow")["target_user_id"], "mina");
  EXPECT_TRUE(sees(off));
  network().release("follow");
  // Long enough for the follow picture to appear and short enough to catch it; a full rest at this
  // point would run past it.
  wait(200ms);
  EXPECT_TRUE(sees("common/btn_follow.png"));
  rest();
  EXPECT_TRUE(sees(on));
  // The toggle's state is kept apart from the route's record, which still says false after the
  // follow has gone through.
  EXPECT_FALSE(ui().currentScene->getParam<routes::UserHome>()->info.is_friends);

  press(on);
  EXPECT_TRUE(sees(app().translate.getMach("cancel_follow", {"Mina"})));
  press(message("no"));
  EXPECT_EQ(network().count("cancelFollow"), 0);
  EXPECT_TRUE(sees(on));

  network().refuse("cancelFollow", "Try again later");
  press(on);
  // This yes answers the question and sends the request. The next one closes the dialog with the
  // server's refusal, and the toggle stays on because nothing was cancelled.
  press(message("yes"));
  EXPECT_TRUE(sees("Try again later"));
  press(message("yes"));
  EXPECT_TRUE(sees(on));

  network().answer("cancelFollow", Json::object({}));
  press(on);
  press(message("yes"));
  EXPECT_EQ(network().last("cancelFollow")["target_user_id"], "mina");
  EXPECT_TRUE(sees(off));
  EXPECT_FALSE(isLoading());
}

TEST_F(UserHome, AGuestMayOpenTheListsButNotFollow) {
  launch();
  openHome();
  // The login screen comes before any request, so a guest's press sends no follow and the toggle
  // is unchanged on return.
  press(off);
  EXPECT_EQ(topScreen(), "scenes.sc_login");
  pressBack();
  EXPECT_TRUE(sees(off));
  EXPECT_EQ(network().count("follow"), 0);

  network().answer("getFollowingList", Json::object({{"following_info", Json::array({})}}));
  press(message("following"));
  EXPECT_EQ(topScreen(), "scenes.sc_following");
}

}  // namespace
}  // namespace rovido
