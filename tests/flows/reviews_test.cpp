// Reviews and the people who write them, on the sample server: reading a review with its comments and likes,
// commenting in each way, reporting, writing one with six photos through a failed upload, editing and
// deleting it, following from each list, another user's home and the profile picture. As a guest and as a
// member.
#include "desktop/options.h"
#include "harness/headless_phone.h"
#include "managers/scene_link.h"
#include "support/test_app.h"
#include "support/traveller.h"

namespace rovido {
namespace {

std::string photo(int number) {
  return desktop::resourceDir().toStdString() + "/photos/avatar_" + std::to_string(number) + ".jpg";
}

// `review-1` is sora's, liked by mina, with twelve comments; alex wrote the newest, mina the next.
constexpr auto alexsComment = "The stamp booklet from the";  // its first line
constexpr auto minasComment = "Saved for our trip in May.";

class Reviews : public testing::TestWithParam<Traveller> {
 protected:
  Reviews() : app({.phone = GetParam().phone}) {}

  void SetUp() override {
    app.app().stores.APP_SETTING.is_phototoon_popup = false;
    member() ? app.launchAsMember() : app.launch();
  }

  bool member() const { return GetParam().isMember; }

  // By the screens' own back buttons: an iPhone has no back key.
  void goBack() {
    app.ui().currentScene->backScene();
    app.rest();
  }

  void openReview(const std::string& id) {
    app.app().SL.moveScene(ElementType::review, {id});
    app.rest();
    ASSERT_EQ(app.topScreen(), "scenes.sc_review_detail");
  }

  // A member action of a guest opens the guest gate and sends nothing.
  void expectGate(const std::string& method) {
    EXPECT_EQ(app.topScreen(), "scenes.sc_login");
    EXPECT_EQ(network.count(method), 0U);
    goBack();
  }

  void toTop() {
    app.wheel({160, 300}, {0, 20000});
    app.rest();
  }

  void pressOnScreen(const std::string& target) {
    app.scrollTo(target);
    app.press(target);
  }

  void writeComment(const std::string& text) {
    app.tap(app.message("input_comment"));
    app.type(text);
    app.press(app.message("submit_comment"));
  }

  std::string likes(int count) const {
    return app.app().translate.getMachOne("like_count", std::to_string(count));
  }
  bool likeBoxIsOn() const { return app.sees("review_detail/btn_interest_b.png"); }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_P(Reviews, AReviewIsReadLikedCommentedOnAndReported) {
  openReview("review-1");
  EXPECT_TRUE(app.sees("REAL"));
  EXPECT_TRUE(app.sees(likes(4)));
  EXPECT_EQ(likeBoxIsOn(), member()) << "mina likes it, a guest likes nothing";

  // Ten comments come with the review, the other two on request.
  pressOnScreen(app.message("more"));
  EXPECT_EQ(network.last("getComment")["last_comment_id"], "comment-3");
  EXPECT_FALSE(app.sees(app.message("more")));
  app.scrollTo("다음 주에 가는데 참고할게요!");

  toTop();
  network.clearLog();
  if (!member()) {
    app.press("review_detail/btn_interest_a.png");
    expectGate("setReviewInterest");
    EXPECT_FALSE(likeBoxIsOn());
    app.press("review_detail/btn_write_a.png");
    expectGate("writeReviewComment");
  } else {
    app.press("review_detail/btn_interest_b.png");
    EXPECT_EQ(network.last("setReviewInterest")["state"], "N");
    EXPECT_FALSE(likeBoxIsOn());
    EXPECT_TRUE(app.sees(likes(3)));

    app.press("review_detail/btn_write_a.png");
    writeComment("Lovely lanes,\nsteep stairs");
    EXPECT_EQ(network.last("writeReviewComment")["write_comment"], "Lovely lanes,\r\nsteep stairs");
    EXPECT_EQ(network.last("getNewComment")["first_comment_id"], "comment-12");
    EXPECT_TRUE(app.sees("steep stairs"));
  }

  // Alex's comment: a member tags him; anyone reports the review from it.
  pressOnScreen(alexsComment);
  app.press(app.message("tag_comment"));
  if (!member()) {
    expectGate("writeReviewTagComment");
  } else {
    writeComment("Where is the centre?");
    EXPECT_EQ(network.last("writeReviewTagComment")["tag_user_id"], "alex");
    EXPECT_TRUE(app.sees("Where is the centre?"));
  }
  pressOnScreen(alexsComment);
  app.press(app.message("report_bad_review"));
  EXPECT_TRUE(app.sees(app.message("review_report_complete")));
  EXPECT_EQ(network.last("reviewReport")["review_id"], "review-1");
  app.press(app.message("yes"));

  // The review's own menu: another's review can only be reported.
  toTop();
  app.press("common/btn_more_a.png");
  EXPECT_TRUE(app.sees(app.message("real_review_report")));
  app.press(app.message("no"));
  if (!member()) return;

  // Mina's own comment: rewritten, then deleted.
  pressOnScreen(minasComment);
  app.press(app.message("modify"));
  app.tap(minasComment);
  app.clear();
  app.type("Booked for May!");
  app.press(app.message("submit_comment"));
  EXPECT_EQ(network.last("writeReviewModifyComment")["comment_id"], "comment-11");
  app.scrollTo("Booked for May!");
  app.press("Booked for May!");
  app.press(app.message("delete"));
  app.wait(1500ms);
  app.rest();
  EXPECT_EQ(network.last("deleteReviewComment")["comment_id"], "comment-11");
  EXPECT_TRUE(app.sees(app.message("delete_comment")));
  EXPECT_FALSE(app.sees("Booked for May!"));

  // The server kept all of it: a fresh detail shows the new comments and the like gone.
  goBack();
  openReview("review-1");
  EXPECT_FALSE(likeBoxIsOn());
  EXPECT_TRUE(app.sees("Where is the centre?"));
  EXPECT_TRUE(app.app().RVN.mypage_is_reload);
}

// From the likers, the writer's home, and that home's lists: a guest is sent to the gate, a member follows.
TEST_P(Reviews, PeopleAreFollowedFromEachList) {
  openReview("review-1");
  app.press(likes(4));
  ASSERT_EQ(app.topScreen(), "scenes.sc_review_interest_list");
  EXPECT_TRUE(app.sees("はるか"));
  // Mina follows jun and alex but not haruka, and her own row has no toggle.
  const auto toggleOf = [this](const std::string& nickname) -> std::optional<std::string> {
    const auto row = app.find(nickname);
    for (const harness::Seen& thing : app.seen()) {
      const bool isToggle = thing.label.find("btn_add_friend_") != std::string::npos;
      if (row && isToggle && std::abs(thing.bounds.center().y - row->bounds.center().y) < 20)
        return thing.label;
    }
    return std::nullopt;
  };
  const std::string off = "images/GLOBAL/common/btn_add_friend_a.png";
  const std::string on = "images/GLOBAL/common/btn_add_friend_b.png";
  EXPECT_EQ(toggleOf("はるか"), off);
  EXPECT_EQ(toggleOf("준이"), member() ? on : off);
  EXPECT_EQ(toggleOf("Mina"), member() ? std::nullopt : std::optional(off));

  network.clearLog();
  app.tap(app.find("はるか")->bounds.center() + Point{230, 0});
  app.rest();
  if (!member()) {
    expectGate("follow");
  } else {
    EXPECT_EQ(network.last("follow")["target_user_id"], "haruka");
    EXPECT_EQ(toggleOf("はるか"), on);
  }
  goBack();

  // The writer's home, through her picture, and her followers from there.
  app.scrollTo("getUserImage/sora");
  app.press("getUserImage/sora");
  ASSERT_EQ(app.topScreen(), "scenes.sc_user_home");
  EXPECT_EQ(network.last("getUserDetail")["user_idd"], "sora");
  EXPECT_TRUE(app.sees("소라"));
  const std::string followingSora = app.app().ui.IMG_DIR + "user_home/btn_follwer_b.png";
  const std::string notFollowingSora = app.app().ui.IMG_DIR + "user_home/btn_follwer_a.png";
  EXPECT_TRUE(app.sees(member() ? followingSora : notFollowingSora));
  app.press(app.message("followers"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_follower");
  EXPECT_EQ(toggleOf("준이"), member() ? on : off);
  network.clearLog();
  app.tap(app.find("준이")->bounds.center() + Point{230, 0});
  app.rest();
  if (!member()) {
    expectGate("cancelFollow");
  } else {
    app.press(app.message("yes"));
    EXPECT_EQ(network.last("cancelFollow")["target_user_id"], "jun");
    EXPECT_EQ(toggleOf("준이"), off);
  }
  goBack();

  // Unfollowing asks first; no keeps the follow.
  network.clearLog();
  app.press(member() ? followingSora : notFollowingSora);
  if (!member()) return expectGate("follow");
  app.press(app.message("no"));
  EXPECT_EQ(network.count("cancelFollow"), 0U);
  app.press(followingSora);
  app.press(app.message("yes"));
  EXPECT_EQ(network.last("cancelFollow")["target_user_id"], "sora");
  EXPECT_TRUE(app.sees(notFollowingSora));

  // The my page's own lists: haruka is followed now, sora and jun no longer.
  while (app.ui().currentScene->size() > 1) goBack();
  app.selectTab(5);
  app.press(app.message("following"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_following");
  EXPECT_TRUE(app.sees("はるか"));
  EXPECT_FALSE(app.sees("소라"));
  EXPECT_FALSE(app.sees("준이"));
  EXPECT_EQ(toggleOf("はるか"), on);
  app.tap(app.find("はるか")->bounds.center() + Point{230, 0});
  app.rest();
  app.press(app.message("yes"));
  EXPECT_EQ(network.last("cancelFollow")["target_user_id"], "haruka");
  EXPECT_EQ(toggleOf("はるか"), off);
}

// Mina's visit to Changdeokgung awaits its review: six photos, a failed upload sent again, an edit, a delete.
// A guest has no check-ins and no picture.
class MemberReviews : public Reviews {};

TEST_P(MemberReviews, AReviewIsWrittenWithSixPhotosEditedAndDeleted) {
  app.selectTab(5);
  app.press(app.message("checkin"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_checkin");
  const double row = app.find("Changdeokgung Palace")->bounds.center().y;
  for (const harness::Seen& thing : app.seen()) {
    if (thing.label.ends_with("btn_write_review_a.png") && std::abs(thing.bounds.center().y - row) < 20) {
      app.tap(thing.bounds.center());
    }
  }
  app.rest();
  ASSERT_EQ(app.topScreen(), "scenes.sc_write_review");
  EXPECT_EQ(network.last("isReviewWrite")["activate_id"], "checkin-1");

  app.press(app.message("next_step"));
  for (int i = 1; i <= 6; ++i) {
    app.press("btn_photo_add_a.png");
    app.press(app.message("take_album"));
    app.phone().answerPhoto(photo(i));
    app.rest();
  }
  app.press(app.message("next_step"));
  app.press(app.message("please_input_review"));
  app.type("Secret garden tour at ten.");
  app.press("btn_write_a.png");

  // The first upload fails; everything stays for the second.
  network.failNext("uploadReview", 500);
  app.press(app.message("submit"));
  EXPECT_EQ(app.alert(), app.message("net_error"));
  app.press(app.message("yes"));
  EXPECT_TRUE(app.sees("Secret garden tour at ten."));
  app.press(app.message("submit"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_review_detail");
  EXPECT_EQ(network.count("uploadReview"), 2U);
  EXPECT_EQ(network.last("uploadReview").request.body.find("review_upload_7"), std::string::npos);
  EXPECT_NE(network.last("uploadReview").request.body.find("review_upload_6"), std::string::npos);
  app.wait(1000ms);
  app.rest();
  EXPECT_TRUE(app.sees("1 / 6"));
  EXPECT_TRUE(app.sees("REAL"));
  EXPECT_TRUE(app.app().RVN.mypage_is_reload);

  // The edit keeps the photos and takes a new text; its detail replaces the old one.
  app.press("common/btn_more_a.png");
  app.press(app.message("modify"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_modify_review");
  app.press(app.message("next_step"));
  app.press(app.message("next_step"));
  app.press("Secret garden tour at ten.");
  app.clear();
  app.type("Book the garden tour early.");
  app.press("btn_write_a.png");
  app.press(app.message("submit"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_review_detail");
  EXPECT_EQ(network.last("modifyReview").request.body.find("review_upload_"), std::string::npos);
  app.wait(1000ms);
  app.rest();
  EXPECT_TRUE(app.sees("1 / 6"));
  EXPECT_TRUE(app.sees("Book the garden tour early."));

  // Deleting it steps back past both wizards and the old detail, to the check-ins.
  app.press("common/btn_more_a.png");
  app.press(app.message("delete"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_checkin");
}

TEST_P(MemberReviews, TheMemberChangesTheProfilePicture) {
  app.selectTab(5);
  network.clearLog();
  app.phone().answerPhoto(photo(3));
  app.tap(app.find("getUserImage/mina")->bounds.center());
  app.rest();
  app.press(app.message("take_album"));
  EXPECT_EQ(network.count("uploadUserProfile"), 1U);
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(network.count("getUserImage"), 1U) << "the new picture, fetched once";
  EXPECT_EQ(network.last("uploadUserProfile").request.headers.back().first, "Authorization");
  const auto uploaded = app.app().RVN.userImageAddress({"mina"});

  app.tap(app.find(uploaded)->bounds.center());
  app.rest();
  app.press(app.message("delete_pic"));
  EXPECT_EQ(network.count("removeProfile"), 1U);
  EXPECT_EQ(network.count("getUserImage"), 2U);
  EXPECT_TRUE(app.sees("common/img_profile.png")) << "the default picture, since the server has none now";
}

INSTANTIATE_TEST_SUITE_P(Travellers, Reviews,
                         testing::Values(Traveller{Os::android, false}, Traveller{Os::android, true},
                                         Traveller{Os::iphone, true}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(Travellers, MemberReviews,
                         testing::Values(Traveller{Os::android, true}, Traveller{Os::iphone, true}), nameOf);

}  // namespace
}  // namespace rovido
