// The comment editor, opened by itself: what it sends, and when it reports back.
#include "routes/review.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using Type = routes::WriteComment::Type;

class WriteCommentTest : public testing::Test {
 protected:
  void SetUp() override {
    app.launchAsMember();
    standInFor<BlankRoute>(app);
    app.open(BlankRoute{});
    network.clearLog();
  }

  // Gives every mode the same full record, so differences in what is sent come from the type
  // alone. The callback collects its reports in a member of the fixture, where the test can count
  // them.
  void open(Type type) {
    routes::WriteComment route{
        .type = type,
        .review_info = {.id = {"r1"}, .content_info = {.id = {"place-1"}}},
        .comment_info =
            CommentInfo{
                .id = {"c7"}, .user_id = {"u7"}, .nickname = "Hana", .comment = "Old text", .tag = {"Bo"}},
        .callBack = {app, [this](const CommentSave& save) { reports.push_back(save); }}};
    app.open(std::move(route));
  }
  void submit(const std::string& text) {
    app.tap(app.message("input_comment"));
    app.clear();
    if (!text.empty()) app.type(text);
    app.press(app.message("submit_comment"));
  }

  // Must come before network, which is initialised from it.
  TestApp app;
  harness::FakeTransport& network = app.network();
  std::vector<CommentSave> reports;
};

TEST_F(WriteCommentTest, EachModeHasItsTitleAndSendsItsCallOnceAsItCloses) {
  const struct {
    Type type;
    const char* title;
    const char* method;
  } cases[] = {{Type::general, "comment", "writeReviewComment"},
               {Type::tag, "tag_comment", "writeReviewTagComment"},
               {Type::modify, "modify", "writeReviewModifyComment"}};
  for (const auto& [type, title, method] : cases) {
    SCOPED_TRACE(method);
    // Replaces the whole body, because the editor looks for "save_complete" in the outer message
    // and not in the data that answer() fills.
    network.replace(
        method, Json::object({{"error", false}, {"status", "ok"}, {"message", "save_complete"}}).encode());
    open(type);
    EXPECT_EQ(app.topScreen(), "scenes.sc_write_comment");
    EXPECT_TRUE(app.sees(app.message(title)));
    EXPECT_EQ(app.sees("Old text"), type == Type::modify);

    network.hold(method);
    // The field is found by what it shows: the old text when modifying, the hint otherwise. It is
    // then cleared, so an empty comment is sent in all three modes.
    app.tap(type == Type::modify ? "Old text" : app.message("input_comment"));
    app.clear();
    app.tap(app.message("submit_comment"));
    // No rest between the two taps, so the second comes before the editor has closed. It must not
    // send the comment again.
    app.tap(app.message("submit_comment"));
    EXPECT_EQ(network.count(method), 1u);
    const auto sent = network.last(method);
    EXPECT_EQ(sent["review_id"], "r1");
    EXPECT_EQ(sent["tour_id"], "place-1");
    EXPECT_EQ(sent["write_comment"], "");
    // Fields of another mode have to be left out altogether, not sent empty; the fake gives
    // "<absent>" for a field that is not in the request.
    EXPECT_EQ(sent["tag_user_id"], type == Type::tag ? "u7" : "<absent>");
    EXPECT_EQ(sent["tag_user_nickname"], type == Type::tag ? "Hana" : "<absent>");
    EXPECT_EQ(sent["comment_id"], type == Type::modify ? "c7" : "<absent>");
    app.rest();
    EXPECT_EQ(app.topScreen(), "blank");
    EXPECT_TRUE(reports.empty());  // the answer is still on its way when the editor has gone

    network.release(method);
    app.rest();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].saved);
    // Reports and log are both emptied, or the counts of 1 would fail in the next mode.
    reports.clear();
    network.clearLog();
  }
}

TEST_F(WriteCommentTest, OnlyASavedCommentIsReportedAndClosingSendsNothing) {
  network.answer("writeReviewComment", Json::object({}));  // "ok", but without "save_complete"
  open(Type::general);
  submit("Hello");
  EXPECT_EQ(network.count("writeReviewComment"), 1u);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(app.alert(), "");

  open(Type::general);
  app.press("common/btn_close_a.png");
  EXPECT_EQ(app.topScreen(), "blank");
  open(Type::modify);
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "blank");
  // Still the one call from the submit above, so neither the close button nor the back key has
  // sent anything.
  EXPECT_EQ(network.count("writeReviewComment"), 1u);
  EXPECT_EQ(network.count("writeReviewModifyComment"), 0u);
  EXPECT_TRUE(reports.empty());
}

TEST_F(WriteCommentTest, TheFieldShowsOnlyOnceTheEditorHasShown) {
  app.app().go(routes::WriteComment{.review_info = {.id = {"r1"}}, .callBack = {}});
  // A single frame starts the opening without finishing it, so the field must not be there yet.
  // After the rest the editor has fully shown and the field appears.
  app.frame();
  EXPECT_FALSE(app.sees(app.message("input_comment")));
  app.rest();
  EXPECT_TRUE(app.sees(app.message("input_comment")));
}

}  // namespace
}  // namespace rovido
