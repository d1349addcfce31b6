// The lists of a user's followers, of those a user follows and of those who liked a review, with the toggle
// that follows each listed user.
#include "routes/account.h"
#include "routes/mypage.h"
#include "routes/review.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;

// Compared with the end of a label, since a picture's label may carry its folder in front of the
// file name.
constexpr auto on = "btn_add_friend_b.png";
constexpr auto off = "btn_add_friend_a.png";

FollowUserInfo user(const std::string& id, const std::string& nickname, bool is_friends = false) {
  return {.user_id = {id}, .nickname = nickname, .is_friends = is_friends};
}

// As the following list has them: the user is in `friend_user_id`.
FollowUserInfo followed(const std::string& id, const std::string& nickname, bool is_friends = true) {
  return {.friend_user_id = {id}, .nickname = nickname, .is_friends = is_friends};
}

// Finds a toggle by its place, as the labels of the toggles are the same on all rows: first the
// nickname, then the toggle standing level with it. An empty result therefore means that the row
// is not on screen or has no toggle.
class UserList : public testing::Test, public TestApp {
 protected:
  UserList() { standInFor<routes::Login>(*this); }

  // The toggle on the row of that nickname, if the row has one.
  std::optional<harness::Seen> toggleOnRowOf(const std::string& nickname) const {
    const auto row = find(nickname);
    if (!row) return std::nullopt;
    for (const harness::Seen& thing : seen()) {
      const bool isToggle = thing.label.ends_with(on) || thing.label.ends_with(off);
      // Centres less than 20 apart in height count as the same row. The limit has to stay below
      // the distance between two rows, or a row without a toggle would be given its neighbour's.
      if (isToggle && std::abs(thing.bounds.center().y - row->bounds.center().y) < 20) return thing;
    }
    return std::nullopt;
  }
  std::optional<std::string> toggleOf(const std::string& nickname) const {
    const auto toggle = toggleOnRowOf(nickname);
    if (!toggle) return std::nullopt;
    return toggle->label.ends_with(on) ? on : off;
  }
  void pressToggleOf(const std::string& nickname) {
    // A row without a toggle makes value() throw, which fails the test here instead of tapping
    // somewhere else.
    tap(toggleOnRowOf(nickname).value().bounds.center());
    rest();
  }
};

TEST_F(UserList, EachListHasItsTitleAndTheViewersOwnRowHasNoToggle) {
  launchAsMember();
  open(routes::Follower{{user("mina", "Mina"), user("jun", "Jun", true), user("sora", "Sora")}});
  EXPECT_EQ(topScreen(), "scenes.sc_follower");
  EXPECT_TRUE(sees(message("followers")));
  // The member of these tests is "mina", so her row is the viewer's own. In the following list her
  // id comes in friend_user_id, and the toggle has to be left out there as well.
  EXPECT_EQ(toggleOf("Mina"), std::nullopt);
  EXPECT_EQ(toggleOf("Jun"), on);
  EXPECT_EQ(toggleOf("Sora"), off);

  open(routes::Following{{followed("mina", "Mina"), followed("jun", "Jun")}});
  EXPECT_TRUE(sees(message("following")));
  EXPECT_EQ(toggleOf("Mina"), std::nullopt);
  EXPECT_EQ(toggleOf("Jun"), on);

  open(routes::ReviewInterestList{{user("jun", "Jun")}});
  EXPECT_TRUE(sees(message("liked_users")));
  EXPECT_EQ(toggleOf("Jun"), off);
  // Drawing the lists sends nothing; the toggles come from the is_friends of each record.
  EXPECT_EQ(network().count("follow") + network().count("cancelFollow"), 0);
}

TEST_F(UserList, AGuestGetsTheGuestGateAndTheToggleStaysAsItWas) {
  launch();
  open(routes::Follower{{user("jun", "Jun", true), user("sora", "Sora")}});
  for (const char* nickname : {"Jun", "Sora"}) {
    SCOPED_TRACE(nickname);
    const auto before = toggleOf(nickname);
    // One row is on and the other off, so each picture stands on a single row and can be pressed
    // by its name.
    press(*before == on ? on : off);
    EXPECT_EQ(topScreen(), "scenes.sc_login");
    pressBack();
    EXPECT_EQ(toggleOf(nickname), before);
    // For a guest the login comes before the question too: the row that is on asks nothing about
    // stopping.
    EXPECT_FALSE(sees(message("yes")));
  }
  EXPECT_EQ(network().count("follow") + network().count("cancelFollow"), 0);
}

TEST_F(UserList, AFollowTurnsTheToggleOnOnlyWhenTheServerAgrees) {
  launchAsMember();
  open(routes::Following{{followed("sora", "Sora", false)}});
  network().answer("follow", Json::object({}));
  network().hold("follow");
  press(off);
  // The id sent was read from friend_user_id, the field that the following list fills.
  EXPECT_EQ(network().last("follow")["target_user_id"], "sora");
  // The toggle waits for the answer instead of turning at the press, so nothing has to be turned
  // back after a refusal.
  EXPECT_EQ(toggleOf("Sora"), off);
  EXPECT_TRUE(isLoading());

  network().release("follow");
  wait(200ms);
  EXPECT_TRUE(sees("common/btn_follow.png"));
  rest();
  EXPECT_FALSE(sees("common/btn_follow.png"));
  EXPECT_EQ(toggleOf("Sora"), on);
  EXPECT_FALSE(isLoading());
  // A follow also marks the member's own page for reloading, as its counters are now out of date.
  EXPECT_TRUE(app().RVN.mypage_is_reload);
}

TEST_F(UserList, ARefusedOrLostFollowIsToldAndChangesNothing) {
  launchAsMember();
  open(routes::Follower{{user("sora", "Sora")}});
  // The first case is an answer that says no and brings a text to show. The second is a failure
  // with status 500, where the dialog is expected but its words are left open.
  const struct {
    std::function<void()> serverSays;
    std::string told;
  } cases[] = {
      {[this] { network().refuse("follow", "Sora follows nobody's followers"); },
       "Sora follows nobody's followers"},
      {[this] { network().fail("follow", 500); }, ""},
  };
  for (const auto& [serverSays, told] : cases) {
    SCOPED_TRACE(told);
    serverSays();
    press(off);
    EXPECT_TRUE(sees(message("yes")));
    if (!told.empty()) {
      EXPECT_TRUE(sees(told));
    }
    EXPECT_EQ(alert(), "");  // the app's own dialog, not the one that ends the app
    EXPECT_FALSE(isLoading());
    EXPECT_FALSE(sees("common/btn_follow.png"));
    // The dialog has to be closed before the next round can press the toggle, which is still off
    // and so can be pressed again.
    press(message("yes"));
    EXPECT_EQ(toggleOf("Sora"), off);
  }
  EXPECT_FALSE(hasEnded());
}

TEST_F(UserList, StoppingToFollowAsksFirstWithThePictureAndTheNickname) {
  launchAsMember();
  open(routes::Follower{{user("jun", "Jun", true)}});
  const std::string question = app().translate.getMach("cancel_follow", {"Jun"});
  press(on);
  EXPECT_TRUE(sees(question));
  // The question has to stand as one whole text, with the nickname already filled in.
  EXPECT_THAT(texts(), Contains(question));
  press(message("no"));
  EXPECT_FALSE(sees(question));
  EXPECT_EQ(toggleOf("Jun"), on);
  EXPECT_EQ(network().count("cancelFollow"), 0);

  network().refuse("cancelFollow", "Not now");
  press(on);
  // Confirms the question. The yes after the refusal merely closes the server's message, and the
  // toggle remains on.
  press(message("yes"));
  EXPECT_EQ(network().last("cancelFollow")["target_user_id"], "jun");
  EXPECT_TRUE(sees("Not now"));
  press(message("yes"));
  EXPECT_EQ(toggleOf("Jun"), on);

  network().answer("cancelFollow", Json::object({}));
  press(on);
  press(message("yes"));
  // The refused request counts as well: one refused, one accepted, and none from the no.
  EXPECT_EQ(network().count("cancelFollow"), 2);
  EXPECT_EQ(toggleOf("Jun"), off);
  EXPECT_FALSE(sees(message("yes")));
  EXPECT_FALSE(isLoading());
}

TEST_F(UserList, ARowDrawnAgainShowsTheNewStateExceptInTheLikers) {
  launchAsMember();
  // Thirty rows are enough for the first to leave the screen when the list is scrolled to its end,
  // so coming back has to draw it again.
  std::vector<FollowUserInfo> many;
  for (int i = 1; i <= 30; ++i)
    many.push_back(user("user-" + std::to_string(i), "User " + std::to_string(i)));
  network().answer("follow", Json::object({}));
  // ASSERT returns from this lambda alone, so a failure in here marks the test as failed but does
  // not stop its later lines.
  const auto followTheFirstAndComeBack = [&] {
    pressToggleOf("User 1");
    ASSERT_EQ(toggleOf("User 1"), on);
    wheel({160, 300}, {0, -9000});
    rest();
    ASSERT_FALSE(sees("User 1"));
    wheel({160, 300}, {0, 9000});
    rest();
  };

  open(routes::Follower{many});
  followTheFirstAndComeBack();
  EXPECT_EQ(toggleOf("User 1"), on);

  open(routes::ReviewInterestList{many});
  followTheFirstAndComeBack();
  // The followers' list draws the row again from the changed state, while this one draws it from
  // the record it was opened with. The follow itself did reach the server, as the count of 2
  // shows.
  EXPECT_EQ(toggleOf("User 1"), off);
  EXPECT_EQ(network().count("follow"), 2);
}

TEST_F(UserList, APictureOpensThatUsersHome) {
  launchAsMember();
  open(routes::Follower{{user("u-9", "Nine")}});
  // The detail says is_friends true while the row's record says false. The home then shows the
  // toggle on, so it is built from this answer and not from the row.
  network().answer(
      "getUserDetail",
      Json::object(
          {{"user_info", Json::object({{"user_id", "u-9"}, {"nickname", "Nine"}, {"is_friends", true}})}}));
  press("common/img_profile.png");
  EXPECT_EQ(network().last("getUserDetail")["user_idd"], "u-9");
  const auto* home = ui().currentScene->getParam<routes::UserHome>();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->info.nickname, "Nine");
  EXPECT_TRUE(sees("user_home/btn_follwer_b.png"));
  EXPECT_EQ(network().last("getUserMypageInfo")["target_user_id"], "u-9");
}

TEST_F(UserList, AnAnswerAfterTheListHasGoneTouchesNothing) {
  launchAsMember();
  open(routes::Follower{{user("sora", "Sora")}});
  network().answer("follow", Json::object({}));
  network().hold("follow");
  press(off);
  // Takes the list away while its follow is still under way. The late answer must still give the
  // loading overlay back, though no row or picture is left to change.
  ui().currentScene->removeScene(*ui().currentScene->top());
  network().release("follow");
  rest();
  EXPECT_FALSE(isLoading());
  EXPECT_FALSE(sees("common/btn_follow.png"));
  EXPECT_FALSE(sees("Sora"));
}

}  // namespace
}  // namespace rovido
