// The review detail: its comments, likes, menus and photos, as a member and as a guest.
#include "routes/account.h"
#include "routes/content.h"
#include "routes/review.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::Not;

// The number runs through the id, the writer, the text and the date, so each can be traced back to
// its comment. The remainder keeps the day at two digits: 9 gives 09 and 11 gives 01.
CommentInfo comment(int number, std::string user = "someone", std::vector<std::string> tag = {}) {
  const std::string n = std::to_string(number);
  return {.id = {"c" + n},
          .user_id = {std::move(user)},
          .nickname = "Writer " + n,
          .comment = "Comment number " + n,
          .write_date = "2026-11-0" + std::to_string(number % 10),
          .tag = std::move(tag)};
}

// Both ends are included, and an end below the start gives an empty list: comments(1, 0) is how
// the case without comments gets its record.
std::vector<CommentInfo> comments(int from, int to, const std::string& user = "someone") {
  std::vector<CommentInfo> list;
  for (int i = from; i <= to; ++i) list.push_back(comment(i, user));
  return list;
}

// Puts the comments into the form of the server's answer, in the order of the list. A tag is sent
// as an object that holds only the nickname.
Json answerOf(const std::vector<CommentInfo>& list) {
  std::vector<Json> items;
  for (const CommentInfo& c : list) {
    std::vector<Json> tags;
    for (const std::string& nickname : c.tag) tags.push_back(Json::object({{"nickname", nickname}}));
    items.push_back(Json::object({{"id", c.id},
                                  {"user_id", c.user_id},
                                  {"nickname", c.nickname},
                                  {"comment", c.comment},
                                  {"write_date", c.write_date},
                                  {"tag", Json::array(tags)}}));
  }
  return Json::object({{"comment_info", Json::array(items)}});
}

// The wrapper that the writing requests are answered with. The edited comment travels inside
// "response", whereas a new comment's wrapper leaves it empty and the rows come from a request of
// their own.
Json saved(const Json& response = Json::object({})) {
  return Json::object(
      {{"error", false}, {"status", "ok"}, {"message", "save_complete"}, {"response", response}});
}

class ReviewDetailTest : public testing::Test {
 protected:
  void SetUp() override { start(true); }

  // Shared by the member and the guest fixtures. The review starts out as not liked, and the log
  // is emptied last so that the launch leaves no trace in the counts.
  void start(bool member) {
    member ? app.launchAsMember() : app.launch();
    standInFor<routes::ModifyReview, routes::ReviewInterestList, routes::ContentDetail>(app);
    network.answer("isInterestReview", Json::object({{"is_interest", false}}));
    network.clearLog();
  }

  // The count and the comments are given separately, because a record may count more comments than
  // it carries. The like count of 12 is what the like tests start from.
  ReviewInfo review(int count_comment, std::vector<CommentInfo> first = {}) const {
    return {.id = {"r1"},
            .user_id = {"writer"},
            .user_info = {.user_id = {"writer"}, .nickname = "Jisoo"},
            .travel_id = {"place-1"},
            .content_info = {.id = {"place-1"}, .title = "Gyeongbokgung"},
            .rating_score = 4,
            .contents = "A fine morning at the palace.",
            .reg_date = "2026-11-02",
            .count_interest = 12,
            .count_comment = count_comment,
            .comment_info = std::move(first)};
  }
  // Rows below the screen's end are found by scrolling the page to them.
  bool hasRow(const std::string& text) {
    // scrollTo() throws when it cannot find the text, and that is turned into false here. The page
    // stays scrolled afterwards, so check what stands at its top before calling this.
    try {
      app.scrollTo(text);
      return true;
    } catch (const harness::DriverError&) {
      return false;
    }
  }
  const Id& me() const { return app.app().USER_INFO.user_id; }
  // Empties the log once the screen is open, so the counts in the tests begin with the user's
  // first action.
  void open(ReviewInfo info) {
    app.open(routes::ReviewDetail{.info = std::move(info)});
    network.clearLog();
  }
  void openMenuOf(const std::string& nickname) {
    app.scrollTo(nickname);
    app.press(nickname);
  }
  template <class Route>
  const Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }
  // The field is found by its placeholder, or by the text that it starts with.
  void writeInEditor(const std::string& text, std::optional<std::string> field = {}) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    ASSERT_EQ(app.topScreen(), "scenes.sc_write_comment");
    app.tap(field.value_or(app.message("input_comment")));
    app.clear();
    app.type(text);
    app.press(app.message("submit_comment"));
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(ReviewDetailTest, TheFirstPageShowsUpToTenRowsAndTheMoreRowOnlyBeyondTen) {
  // The more row goes by the record's count, not by the rows that are drawn: 11 shows ten rows and
  // the more row, while a count of 5 with two comments shows just the two.
  const struct {
    int count;
    int rows;
    bool more;
  } cases[] = {{0, 0, false}, {10, 10, false}, {11, 10, true}, {5, 2, false}};
  for (const auto& [count, rows, more] : cases) {
    SCOPED_TRACE(count);
    // The last case's record holds fewer comments than it counts.
    open(review(count, comments(1, count == 5 ? 2 : std::min(count, 11))));
    EXPECT_EQ(app.sees("review_detail/icon_none_comment.png"), count == 0);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(hasRow("Writer " + std::to_string(i)), i <= rows) << i;
    EXPECT_EQ(hasRow(app.message("more")), more);
    app.ui().currentScene->backScene();
    app.rest();
  }
}

TEST_F(ReviewDetailTest, MoreLoadsThePageAfterTheBottomRowAndGoesOnceEveryCommentIsThere) {
  // Two of the twelve comments are still to come. The more row therefore survives the empty page
  // and goes only when comments 11 and 12 bring the rows up to the count.
  open(review(12, comments(1, 10)));
  network.answer("getComment", answerOf({}));
  app.scrollTo(app.message("more"));
  app.press(app.message("more"));
  EXPECT_EQ(network.last("getComment")["last_comment_id"], "c10");
  EXPECT_EQ(network.last("getComment")["review_id"], "r1");
  EXPECT_TRUE(app.sees(app.message("more")));  // an empty page changes nothing

  network.answer("getComment", answerOf(comments(11, 12)));
  app.press(app.message("more"));
  EXPECT_EQ(network.count("getComment"), 2u);
  // The empty page before it left the bottom row as it was, so the second request asks from the
  // same comment again.
  EXPECT_EQ(network.last("getComment")["last_comment_id"], "c10");
  EXPECT_FALSE(app.isLoading());
  EXPECT_FALSE(app.sees(app.message("more")));
  app.scrollTo("Writer 12");
  EXPECT_GT(app.find("Writer 12")->bounds.top, app.find("Writer 11")->bounds.top);
}

TEST_F(ReviewDetailTest, APlainCommentIsSentAsTypedAndTheNewOnesLandOnTop) {
  open(review(0));
  network.replace("writeReviewComment", saved().encode());
  network.answer("getNewComment", answerOf({comment(2), comment(3)}));
  app.press("review_detail/btn_write_a.png");
  EXPECT_TRUE(app.sees(app.message("comment")));
  // The text is sent without trimming: the double space and the two at the end stay, and only the
  // line break changes, from \n to \r\n.
  writeInEditor("First line\nand  more  ");

  const auto sent = network.last("writeReviewComment");
  EXPECT_EQ(sent["review_id"], "r1");
  EXPECT_EQ(sent["tour_id"], "place-1");
  EXPECT_EQ(sent["write_comment"], "First line\r\nand  more  ");
  // There is no top row to start from while the list is empty, so the id is sent empty. With rows
  // present it is the id of the topmost one.
  EXPECT_EQ(network.last("getNewComment")["first_comment_id"], "");
  EXPECT_EQ(app.topScreen(), "scenes.sc_review_detail");
  EXPECT_FALSE(app.sees("review_detail/icon_none_comment.png"));
  ASSERT_TRUE(app.sees("Writer 3"));
  EXPECT_LT(app.find("Writer 3")->bounds.top, app.find("Writer 2")->bounds.top);  // the answer's last first
}

TEST_F(ReviewDetailTest, ATagCommentTagsTheRowsWriterAndAsksForWhatCameAfterTheTopRow) {
  open(review(2, {comment(1), comment(2, "other", {"Jisoo"})}));
  // A tag is drawn as the nickname in front of the comment's text, in the same line.
  EXPECT_TRUE(app.sees("Jisoo Comment number 2"));
  openMenuOf("Writer 2");
  // Another writer's comment can be tagged or reported but not modified. A member's own comment
  // offers modifying and no report.
  EXPECT_FALSE(app.sees(app.message("modify")));
  app.press(app.message("tag_comment"));
  EXPECT_TRUE(app.sees(app.message("tag_comment")));  // the editor's title

  network.replace("writeReviewTagComment", saved().encode());
  network.answer("getNewComment", answerOf({comment(3)}));
  // Three spaces count as a comment and are sent as they are; the editor does not turn blank text
  // away.
  writeInEditor("   ");
  const auto sent = network.last("writeReviewTagComment");
  EXPECT_EQ(sent["tag_user_id"], "other");
  EXPECT_EQ(sent["tag_user_nickname"], "Writer 2");
  EXPECT_EQ(sent["write_comment"], "   ");
  // The tagged row is the second, yet the new comments are asked for from the first, as new rows
  // land on top of the list.
  EXPECT_EQ(network.last("getNewComment")["first_comment_id"], "c1");
  EXPECT_LT(app.find("Writer 3")->bounds.top, app.find("Writer 1")->bounds.top);
}

TEST_F(ReviewDetailTest, AnEditedCommentKeepsItsPlaceAndTheIdThatThePagesGoBy) {
  // The count of 11 is there to bring up the more row. Its request at the end of the test then
  // shows which id the bottom row has after the edit.
  open(review(11, {comment(1), comment(2, me().text, {"Writer 1"})}));
  app.scrollTo("Writer 2");
  const double place = app.find("Writer 2")->bounds.top;
  openMenuOf("Writer 2");
  EXPECT_FALSE(app.sees(app.message("report_bad_review")));
  app.press(app.message("modify"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_write_comment");
  EXPECT_TRUE(app.sees("Comment number 2"));  // without its tag

  // The answer names neither the user nor the nickname. The row still has to show "Writer 2"
  // afterwards, so these come from the comment that it replaces.
  const Json edited = Json::object({{"comment_info", Json::object({{"id", "c2"},
                                                                   {"comment", "Rewritten"},
                                                                   {"write_date", "2026-11-09"},
                                                                   {"tag", Json::array({})}})}});
  network.replace("writeReviewModifyComment", saved(edited).encode());
  // The answer is held so that the 700 ms below run from its release and not from some moment
  // while the editor was closing.
  network.hold("writeReviewModifyComment");
  writeInEditor("Rewritten", "Comment number 2");
  EXPECT_EQ(network.last("writeReviewModifyComment")["comment_id"], "c2");
  // The new row comes in from the left, 600 ms after the answer, while the old one, on its way out, no longer
  // opens its menu.
  network.release("writeReviewModifyComment");
  app.wait(700ms);
  // Notes where the new row is 100 ms into its motion. Further down this is compared with its
  // resting place, which has to lie more than 50 units to the right.
  const auto arriving = app.find("Rewritten");
  ASSERT_TRUE(arriving);
  // The old row is still drawn and can be hit, so this tap would bring up the menu if the row went
  // on listening on its way out.
  app.tap(app.find("Comment number 2")->bounds.center());
  app.wait(50ms);
  EXPECT_FALSE(app.sees(app.message("modify")));
  app.wait(1300ms);
  app.rest();
  ASSERT_TRUE(app.sees("Rewritten"));
  EXPECT_LT(arriving->bounds.left, app.find("Rewritten")->bounds.left - 50);
  EXPECT_FALSE(app.sees("Comment number 2"));
  // The place was measured before the edit. A row that had been removed and added again at the top
  // or the bottom would stand elsewhere.
  EXPECT_NEAR(app.find("Writer 2")->bounds.top, place, 0.5);
  EXPECT_TRUE(app.sees("2026-11-09"));

  network.answer("getComment", answerOf({}));
  app.scrollTo(app.message("more"));
  app.press(app.message("more"));
  EXPECT_EQ(network.last("getComment")["last_comment_id"], "c2");
}

TEST_F(ReviewDetailTest, ADeletedCommentSaysSoAndItsMenuNoLongerOpens) {
  open(review(1, {comment(1, me().text)}));
  openMenuOf("Writer 1");
  network.answer("deleteReviewComment", Json::object({}));
  app.press(app.message("delete"));
  EXPECT_EQ(network.last("deleteReviewComment")["comment_id"], "c1");
  app.wait(1200ms);
  EXPECT_TRUE(app.sees(app.message("delete_comment")));
  EXPECT_FALSE(app.sees("Comment number 1"));
  // The row itself stays, with its date; only the text gives way to the notice of the deletion.
  EXPECT_TRUE(app.sees("2026-11-01"));
  app.tap(app.find(app.message("delete_comment"))->bounds.center());
  app.rest();
  EXPECT_FALSE(app.sees(app.message("modify")));
}

TEST_F(ReviewDetailTest, AReportSaysItWasReceivedOrWhatWentWrong) {
  open(review(1, {comment(1)}));
  // The review belongs to someone else, so its menu offers a report and no deletion. Answering no
  // closes the question without sending anything.
  app.press("common/btn_more_a.png");
  EXPECT_FALSE(app.sees(app.message("delete")));
  EXPECT_TRUE(app.sees(app.message("real_review_report")));
  app.press(app.message("no"));
  EXPECT_EQ(network.count("reviewReport"), 0u);

  // The three outcomes are success, a refusal told in the server's own words, and a failed request
  // told as a network error. None of them may leave the loading overlay behind.
  const struct {
    std::function<void()> serverSays;
    std::string told;
  } cases[] = {
      {[this] { network.answer("reviewReport", Json::object({})); }, app.message("review_report_complete")},
      {[this] { network.refuse("reviewReport", "Already reported"); }, "Already reported"},
      {[this] { network.fail("reviewReport", 500); }, app.message("net_error")},
  };
  for (const auto& [serverSays, told] : cases) {
    SCOPED_TRACE(told);
    serverSays();
    app.press("common/btn_more_a.png");
    app.press(app.message("yes"));
    EXPECT_EQ(network.last("reviewReport")["review_id"], "r1");
    EXPECT_TRUE(app.sees(told));
    EXPECT_FALSE(app.isLoading());
    app.press(app.message("yes"));
  }
  // A comment's report entry reports the review, at once.
  network.answer("reviewReport", Json::object({}));
  openMenuOf("Writer 1");
  app.press(app.message("report_bad_review"));
  // Three reports come from the loop and the fourth from the comment's menu, which sends at once
  // without asking the user to confirm.
  EXPECT_EQ(network.count("reviewReport"), 4u);
  EXPECT_EQ(network.last("reviewReport")["review_id"], "r1");
  EXPECT_FALSE(app.hasEnded());
}

TEST_F(ReviewDetailTest, TheOwnReviewIsDeletedOrKeptWithTheServersWords) {
  ReviewInfo own = review(0);
  // The writer's id decides which menu appears: with the user's own id it offers to delete or
  // modify the review instead of reporting it.
  own.user_id = me();
  standInFor<BlankRoute>(app);
  // A blank screen beneath the detail gives the deletion a known place to return to. After the
  // refusal the detail has to stay on top.
  app.open(BlankRoute{});
  open(own);
  app.press("common/btn_more_a.png");
  EXPECT_FALSE(app.sees(app.message("real_review_report")));
  network.refuse("deleteReview", "Cannot delete");
  app.press(app.message("delete"));
  EXPECT_TRUE(app.sees("Cannot delete"));
  app.press(app.message("yes"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_review_detail");

  network.answer("deleteReview", Json::object({}));
  app.press("common/btn_more_a.png");
  app.press(app.message("delete"));
  EXPECT_EQ(network.last("deleteReview")["review_id"], "r1");
  EXPECT_EQ(app.topScreen(), "blank");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(ReviewDetailTest, ModifyOpensTheWizardOnlyOverThisScreenAndItsCallBackRemovesIt) {
  ReviewInfo own = review(0);
  own.user_id = me();
  open(own);
  const size_t depth = app.ui().currentScene->size();

  network.answer("getContentDetail",
                 Json::object({{"content_info", Json::object({{"id", "place-1"}, {"title", "Fresh"}})}}));
  // Modifying first fetches the place afresh. Holding that answer leaves time to open another
  // screen before it arrives, and since no loading overlay blocks the page, the link can be
  // pressed.
  network.hold("getContentDetail");
  app.press("common/btn_more_a.png");
  app.press(app.message("modify"));
  EXPECT_EQ(network.last("getContentDetail")["content_id"], "place-1");
  EXPECT_FALSE(app.isLoading());
  app.press("Gyeongbokgung");  // the content link, while the answer is on its way
  ASSERT_TRUE(opened<routes::ContentDetail>());
  network.release("getContentDetail");
  app.rest();
  EXPECT_TRUE(opened<routes::ContentDetail>());
  // Only the content detail was added. The late answer did not put the wizard over a screen that
  // the user had opened in the meantime.
  EXPECT_EQ(app.ui().currentScene->size(), depth + 1);

  app.ui().currentScene->backScene();
  app.rest();
  app.press("common/btn_more_a.png");
  app.press(app.message("modify"));
  const auto* wizard = opened<routes::ModifyReview>();
  ASSERT_TRUE(wizard);
  EXPECT_EQ(wizard->review_info.id.text, "r1");
  // The title comes from the fetched answer. The review's own record still says "Gyeongbokgung".
  EXPECT_EQ(wizard->travel_info.title, "Fresh");
  // The wizard calls it once the edited review's own detail is open.
  wizard->callBack();
  app.rest();
  // The wizard had added one screen and its callback removed the detail beneath it, so the depth
  // is what it was with the detail alone, now with the wizard on top.
  EXPECT_EQ(app.ui().currentScene->size(), depth);
  EXPECT_EQ(app.topScreen(), "scenes.sc_modify_review");
}

TEST_F(ReviewDetailTest, TheLikeBoxSendsTheNewStateAndShowsTheAnswer) {
  network.answer("isInterestReview", Json::object({{"is_interest", true}}));
  open(review(0));
  EXPECT_TRUE(app.sees("review_detail/btn_interest_b.png"));
  EXPECT_TRUE(app.sees(app.app().translate.getMachOne("like_count", "12")));

  network.answer("setReviewInterest",
                 Json::object({{"interest_info", Json::object({{"state", false}, {"count", 11}})}}));
  app.press("review_detail/btn_interest_b.png");
  // The box sends the state that it is to change to, not the one that it shows: a liked review
  // sends N. The count of 11 is then taken from the answer.
  EXPECT_EQ(network.last("setReviewInterest")["state"], "N");
  EXPECT_EQ(network.last("setReviewInterest")["review_id"], "r1");
  EXPECT_FALSE(app.isLoading());
  EXPECT_TRUE(app.sees("review_detail/btn_interest_a.png"));
  EXPECT_TRUE(app.sees(app.app().translate.getMachOne("like_count", "11")));

  network.answer("setReviewInterest",
                 Json::object({{"interest_info", Json::object({{"state", true}, {"count", 12}})}}));
  app.tap("review_detail/btn_interest_a.png");
  // Looks while the large picture that follows a like is still showing, which is why this step
  // uses tap() and a short wait.
  app.wait(100ms);
  EXPECT_EQ(network.last("setReviewInterest")["state"], "Y");
  EXPECT_TRUE(app.sees("common/btn_review_interest_b.png"));
  app.rest();

  // An answer that comes after the screen has gone touches nothing.
  network.hold("setReviewInterest");
  app.press("review_detail/btn_interest_b.png");
  // The screen is closed between the request and its answer. When the answer then comes, neither
  // version of the large picture may appear, and the app has to go on running.
  app.ui().currentScene->backScene();
  app.rest();
  network.release("setReviewInterest");
  app.wait(100ms);
  EXPECT_FALSE(app.sees("common/btn_review_interest_a.png"));
  EXPECT_FALSE(app.sees("common/btn_review_interest_b.png"));
  app.rest();
  EXPECT_FALSE(app.hasEnded());
}

TEST_F(ReviewDetailTest, TheLikersOpenInTheirListOrTheUserHearsThatThereAreNone) {
  network.answer("getReviewInterestList", Json::object({{"interest_info", Json::array({})}}));
  open(review(0));
  app.press(app.app().translate.getMachOne("like_count", "12"));
  // The empty id asks for the list from its beginning. As nobody is in it, the user gets a message
  // and no list opens.
  EXPECT_EQ(network.last("getReviewInterestList")["last_interest_id"], "");
  EXPECT_TRUE(app.sees(app.message("zero_like")));
  app.press(app.message("yes"));

  network.answer("getReviewInterestList",
                 Json::object({{"interest_info",
                                Json::array({Json::object({{"user_id", "u9"}, {"nickname", "Bo"}})})}}));
  // The arrow button leads to the same request as the like count pressed above. This time there is
  // a liker, and the answer is handed to the list so that it opens already filled.
  app.press("review_detail/btn_go_a.png");
  const auto* likers = opened<routes::ReviewInterestList>();
  ASSERT_TRUE(likers);
  ASSERT_EQ(likers->interest_info.size(), 1u);
  EXPECT_EQ(likers->interest_info[0].nickname, "Bo");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(ReviewDetailTest, TheWritersNicknameIsMarkedRealOnlyForAVisit) {
  // An empty id and the word "false" both mean that there was no visit. The other two ids, a text
  // and a number written as text, mark the nickname as real.
  const struct {
    Id activate_id;
    bool real;
  } cases[] = {{{"false"}, false}, {{""}, false}, {{"visit-3"}, true}, {{"7", true}, true}};
  for (const auto& [activate_id, real] : cases) {
    SCOPED_TRACE(activate_id.text);
    ReviewInfo info = review(0);
    info.activate_id = activate_id;
    open(info);
    EXPECT_EQ(app.sees("REAL"), real);
    EXPECT_TRUE(app.sees("Jisoo"));
    EXPECT_TRUE(app.sees("review_detail/img_score_4.png"));
    app.ui().currentScene->backScene();
    app.rest();
  }
}

TEST_F(ReviewDetailTest, PhotosShowWithTheirIndexAndOpenInTheViewer) {
  open(review(0));
  EXPECT_TRUE(app.sees("common/img_default.png"));
  // Without photos the default picture stands in and there is no index, so no text of the form "1
  // / 6" may be found.
  EXPECT_THAT(app.texts(), Not(Contains(testing::HasSubstr(" / "))));
  app.ui().currentScene->backScene();
  app.rest();

  ReviewInfo info = review(0);
  // Six copies of one picture are enough, since only their number matters for the index.
  info.image_review = std::vector<std::string>(6, "http://sample.test/photos/palace.jpg");
  open(info);
  EXPECT_TRUE(app.sees("1 / 6"));
  app.tap(Point{320, 200});
  app.rest();
  EXPECT_TRUE(app.sees("1 / 6"));
  // The viewer opens over the review without becoming a screen of its own, so the detail is still
  // reported as the top one.
  EXPECT_EQ(app.topScreen(), "scenes.sc_review_detail");
}

// Runs on the same helpers as the member tests and changes only the launch, which signs nobody in.
class GuestReviewDetailTest : public ReviewDetailTest {
 protected:
  void SetUp() override { start(false); }
};

TEST_F(GuestReviewDetailTest, AGuestMeetsTheGateForWhatMembersDoAndMayStillReport) {
  open(review(1, {comment(1)}));
  app.press("review_detail/btn_interest_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  app.ui().currentScene->backScene();
  app.rest();
  // Back from the login the like box is as it was and no request has gone out, so the gate comes
  // before both the change of state and the sending.
  EXPECT_TRUE(app.sees("review_detail/btn_interest_a.png"));
  EXPECT_FALSE(app.sees("review_detail/btn_interest_b.png"));
  EXPECT_EQ(network.count("setReviewInterest"), 0u);

  app.press("review_detail/btn_write_a.png");
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  app.ui().currentScene->backScene();
  app.rest();

  openMenuOf("Writer 1");
  app.press(app.message("tag_comment"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  app.ui().currentScene->backScene();
  app.rest();

  // Reporting needs no membership, and neither does the link to the place. Both have to work
  // without the login screen coming up.
  network.answer("reviewReport", Json::object({}));
  openMenuOf("Writer 1");
  app.press(app.message("report_bad_review"));
  EXPECT_TRUE(app.sees(app.message("review_report_complete")));
  app.press(app.message("yes"));
  app.press("Gyeongbokgung");
  EXPECT_TRUE(opened<routes::ContentDetail>());
}

}  // namespace
}  // namespace rovido
