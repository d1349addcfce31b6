// The notices, with their "NEW" badges, pictures and links, and the frequently asked questions.
#include "harness/headless_phone.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/settings.h"
#include "routes/stamp.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::Not;

// Pictures that nothing else shows, so that no cache has them.
const std::string palace = "http://sample.test/notice-palace.jpg";
const std::string gate = "http://sample.test/notice-gate.jpg";

// An empty content makes noticeJson send "Text of " and the id, so the tests can look for that
// text without setting it.
struct Notice {
  std::string id;
  bool is_read = false;
  std::vector<std::string> image;
  // Held as Json since the tests send a string, a number and false here. An empty string or false
  // means that the notice links nowhere.
  Json link = "";
  std::string link_type;
  std::string content = "";
};

// No title is a part of another.
std::string titleOf(const std::string& id) { return "Notice " + id + " is out"; }

// Builds one record with the keys that both the list and the detail read. The date is just the id
// put behind the month, so id "1" gives "2026-03-1", which the list shows as it stands.
Json noticeJson(const Notice& notice) {
  return Json::object({{"id", notice.id},
                       {"title", titleOf(notice.id)},
                       {"update_date", "2026-03-" + notice.id},
                       {"is_read", notice.is_read},
                       {"image", Json::arrayOf(notice.image)},
                       {"content", notice.content.empty() ? "Text of " + notice.id : notice.content},
                       {"link", notice.link},
                       {"link_type", notice.link_type}});
}

Json noticeList(const std::vector<Notice>& notices) {
  std::vector<Json> items;
  for (const Notice& notice : notices) items.push_back(noticeJson(notice));
  return Json::object({{"notice_info", Json::array(items)}});
}

// Enough notices to scroll, the odd ones read.
std::vector<Notice> manyNotices() {
  std::vector<Notice> notices;
  // Number 1 is left unread although it is odd, so the list starts with two unread rows, 1 and 2,
  // and then a read one, 3. The badge tests compare exactly these three.
  for (int i = 1; i <= 14; ++i) notices.push_back({.id = std::to_string(i), .is_read = i % 2 == 1 && i > 1});
  return notices;
}

// Each answer is derived from its question, so a test can tell whose detail page is open by its
// text.
Json faqList(const std::vector<std::string>& questions) {
  std::vector<Json> items;
  for (const std::string& question : questions) {
    items.push_back(Json::object({{"title", question}, {"content", "Answer to " + question}}));
  }
  return Json::object({{"faq_info", Json::array(items)}});
}

// A member on the my page's stack, where the settings open these screens.
class NoticeFaq : public testing::Test, public TestApp {
 protected:
  NoticeFaq() {
    standInFor<routes::ContentDetail, routes::StampDetail, routes::CourseDetail>(*this);
    launchAsMember();
    selectTab(5);
    network().answer("viewNotice", Json::object({}));
    network().answer("noticeRead", Json::object({}));
    for (const char* picture : {"notice-palace.jpg", "notice-gate.jpg"}) {
      // The pictures are 600 by 400, a shape unlike the detail's view, so a picture that kept its
      // proportions would be told from one that fills the view.
      network().replace(picture, phone().pictures.offscreen({600, 400}, 1)->takeJpeg(0.5));
    }
    network().clearLog();
  }

  void tapAndRest(const std::string& target) {
    tap(target);
    rest();
  }

  // Wheels by a whole screen height ten times; a positive y goes towards the top.
  void scrollToTop() {
    for (int turn = 0; turn < 10; ++turn) wheel(screen().center(), {0, screen().h});
    rest();
  }

  void openNotices(const std::vector<Notice>& notices) { open(routes::Notice::read(noticeList(notices))); }
  // The detail takes a single record under "notice_info", the key under which the list takes an
  // array.
  void openNotice(const Notice& notice) {
    open(routes::NoticeDetail::read(Json::object({{"notice_info", noticeJson(notice)}})));
  }
  void openQuestions(const std::vector<std::string>& questions) {
    open(routes::Faq::read(faqList(questions)));
  }

  // Whether the row of that title shows the badge.
  bool badgeOn(const std::string& title) const {
    const auto row = find(title);
    // Throws instead of returning false, because a row that is scrolled away would otherwise pass
    // as a row without a badge.
    if (!row) throw std::runtime_error(title + " is not in view");
    for (const harness::Seen& thing : seen()) {
      // The badges all have the same label, so a badge is matched to its row by height: their
      // centres must lie less than 5 apart.
      if (thing.label == "NEW" && std::abs(thing.bounds.center().y - row->bounds.center().y) < 5) return true;
    }
    return false;
  }
  std::string sentNoticeId() const { return network().last("noticeRead")["notice_id"]; }
  // Fails the test through value() when the target is not in view, so a missing thing is never
  // compared as an empty rectangle.
  Rect boundsOf(const std::string& target) const { return find(target).value().bounds; }
  // The room that the detail's view takes, below the title bar.
  static Rect detailView() { return Rect::at({10, 60}, {300, 497.5}); }
};

TEST_F(NoticeFaq, ATappedNoticeLosesItsBadgeForGoodAndOpensWithItsRecord) {
  openNotices(manyNotices());
  EXPECT_EQ(topScreen(), routes::Notice::path);
  EXPECT_TRUE(sees(message("notice")));
  EXPECT_TRUE(badgeOn(titleOf("1")));
  EXPECT_FALSE(badgeOn(titleOf("3")));
  EXPECT_TRUE(sees("2026-03-1"));

  // Measured while the badge is still there, to be compared after the return from the detail.
  const double unreadLeft = boundsOf(titleOf("1")).left;
  tapAndRest(titleOf("1"));
  EXPECT_EQ(topScreen(), routes::NoticeDetail::path);
  EXPECT_TRUE(sees("Text of 1"));
  EXPECT_EQ(sentNoticeId(), "1");

  pressBack();
  EXPECT_FALSE(badgeOn(titleOf("1")));
  EXPECT_LT(boundsOf(titleOf("1")).left, unreadLeft);  // slid into the badge's room
  EXPECT_TRUE(badgeOn(titleOf("2")));

  // Scrolls the first row out of view and back, to show that the lost badge is kept with the
  // notice and not just with the row on the screen.
  scrollTo(titleOf("14"));
  EXPECT_FALSE(sees(titleOf("1")));
  scrollToTop();
  EXPECT_FALSE(badgeOn(titleOf("1")));
  EXPECT_TRUE(badgeOn(titleOf("2")));
  // Drawn again, it stands as a notice that was read when the list came.
  EXPECT_DOUBLE_EQ(boundsOf(titleOf("1")).left, boundsOf(titleOf("3")).left);
}

TEST_F(NoticeFaq, AReadNoticeIsMarkedReadAgainAndTheListIsViewedOncePerOpening) {
  openNotices(manyNotices());
  EXPECT_EQ(network().count("viewNotice"), 1);

  // Notice 3 came as read, yet each opening of it sends noticeRead, so two taps make two requests.
  // Coming back from a detail does not count as viewing the list again.
  tapAndRest(titleOf("3"));
  EXPECT_EQ(sentNoticeId(), "3");
  pressBack();
  tapAndRest(titleOf("3"));
  EXPECT_EQ(network().count("noticeRead"), 2);
  pressBack();
  EXPECT_EQ(network().count("viewNotice"), 1);

  openNotices(manyNotices());
  EXPECT_EQ(network().count("viewNotice"), 2);
}

TEST_F(NoticeFaq, TheSettingsOpenTheNoticesAndTheQuestionsWithTheServersLists) {
  open(routes::Setting{});
  // This one answer serves both openings below.
  network().answer("getNoticeList", noticeList({{.id = "1"}, {.id = "2", .is_read = true}}));
  tapAndRest(message("notice"));
  EXPECT_EQ(topScreen(), routes::Notice::path);
  EXPECT_TRUE(badgeOn(titleOf("1")));
  EXPECT_FALSE(badgeOn(titleOf("2")));
  EXPECT_EQ(network().count("viewNotice"), 1);
  pressBack();

  // Reopened, the list has the server's marks again, and is viewed again.
  tapAndRest(message("notice"));
  EXPECT_TRUE(badgeOn(titleOf("1")));
  EXPECT_EQ(network().count("viewNotice"), 2);
  pressBack();

  network().answer("getFaqList", faqList({"How do I collect a stamp?"}));
  tapAndRest(message("faq"));
  EXPECT_EQ(topScreen(), routes::Faq::path);
  EXPECT_TRUE(sees("How do I collect a stamp?"));
}

TEST_F(NoticeFaq, EachPictureFillsTheViewAndShowsTheIconUntilItComes) {
  // Both pictures are held before the notice opens; otherwise they could arrive before the check
  // for the icon.
  network().hold("notice-palace.jpg");
  network().hold("notice-gate.jpg");
  openNotice({.id = "1", .image = {palace, gate}});
  EXPECT_TRUE(sees("none_img_100.png"));
  EXPECT_FALSE(sees(palace));
  network().release("notice-palace.jpg");
  network().release("notice-gate.jpg");
  rest();
  // The picture takes the whole view, 300 by 497.5. Fitted to the width with its proportions kept,
  // 600 by 400 would be only 200 high.
  const Rect picture = boundsOf(palace);
  EXPECT_NEAR(picture.top, detailView().top, 0.01);
  EXPECT_NEAR(picture.left, detailView().left, 0.01);
  EXPECT_NEAR(picture.width(), detailView().width(), 0.01);
  EXPECT_NEAR(picture.height(), detailView().height(), 0.01);
  EXPECT_FALSE(sees(gate));  // a whole view further down
  EXPECT_FALSE(sees("Text of 1"));
  scrollTo(gate);
  EXPECT_NEAR(boundsOf(gate).width(), detailView().width(), 0.01);
  scrollTo("Text of 1");
  EXPECT_TRUE(sees("Text of 1"));
}

TEST_F(NoticeFaq, ANoticeWithoutPicturesShowsItsTextAtTheTopWithinTheMargins) {
  openNotice({.id = "1", .content = "Closed on Monday"});
  EXPECT_EQ(network().count("notice-palace.jpg"), 0);
  EXPECT_FALSE(sees("none_img_100.png"));
  // The text starts 10 inside the view on both sides of the corner: left at 10 + 10 = 20, and top
  // at about 60 + 10 = 70.
  const Rect text = boundsOf("Closed on Monday");
  EXPECT_DOUBLE_EQ(text.left, detailView().left + 10);
  EXPECT_NEAR(text.top, detailView().top + 10, 3);
}

TEST_F(NoticeFaq, TheLinkButtonOpensWhatTheNoticeLinksTo) {
  const struct {
    Json link;
    std::string link_type;
    std::optional<std::string> opens;  // none: the button opens nothing
    std::string fetch;
  } cases[] = {
      {Json("haeundae"), "content", std::string(routes::ContentDetail::path), "getContentDetail"},
      {Json("seoul-stamps"), "stamp", std::string(routes::StampDetail::path), "getStampDetail"},
      {Json("royal-seoul"), "course", std::string(routes::CourseDetail::path), "getCourseDetail"},
      {Json(7), "notice", std::nullopt, ""},
  };
  for (const auto& [link, link_type, opens, fetch] : cases) {
    SCOPED_TRACE(link_type);
    openNotice({.id = "1", .link = link, .link_type = link_type});
    // Cleared after the notice has opened, so that only the requests caused by the button are
    // counted.
    network().clearLog();
    tapAndRest(message("notice_link_move"));
    EXPECT_EQ(topScreen(), opens.value_or(std::string(routes::NoticeDetail::path)));
    if (opens) {
      EXPECT_EQ(network().count(fetch), 1);
      pressBack();
    } else {
      // The number 7 with the type "notice" has a button but no target: the detail stays on top
      // and no request with "Detail" in its name goes out.
      EXPECT_THAT(network().methods(), Not(Contains(testing::HasSubstr("Detail"))));
    }
    // Closes the notice itself, after the linked screen where there was one, so that the next case
    // starts from the same stack.
    pressBack();
  }

  // Kept out of the table because a web link puts no screen on the stack here: the phone gets a
  // page whose address contains the id.
  openNotice({.id = "2", .link = Json("by-train"), .link_type = "weblink"});
  tapAndRest(message("notice_link_move"));
  EXPECT_THAT(phone().androidPage.value_or(""), testing::HasSubstr("/by-train/"));
}

TEST_F(NoticeFaq, ANoticeThatLinksNowhereHasNoButton) {
  for (const Json& link : {Json(""), Json(false)}) {
    openNotice({.id = "1", .link = link, .link_type = "content"});
    // Shows that the detail has been drawn, so the missing button is not just an empty screen.
    EXPECT_TRUE(sees("Text of 1"));
    EXPECT_FALSE(sees(message("notice_link_move")));
    pressBack();
  }
}

TEST_F(NoticeFaq, AnEmptyOrMissingListShowsTheTitleBarAlone) {
  for (const auto& [path, key, title] : {std::tuple{routes::Notice::path, "notice_info", "notice"},
                                         std::tuple{routes::Faq::path, "faq_info", "faq"}}) {
    for (const Json& params : {Json::object({}), Json::object({{key, Json::array({})}})}) {
      // Opens by path with the raw parameters, so that the screen's own reading meets both the
      // missing key and the empty array.
      openScreen(std::string(path), params);
      rest();
      EXPECT_EQ(topScreen(), path);
      EXPECT_TRUE(sees(message(title)));
      // The arrow stands for the rows: none in view means that no row was made.
      EXPECT_FALSE(sees("setting/btn_arrow_a.png"));
      pressBack();
    }
  }
}

TEST_F(NoticeFaq, AQuestionTooWideForOneLineAt16IsSetAt15AndWraps) {
  const std::string shortOne = "How do I collect a stamp?";
  const std::string longOne =
      "Why does the app not find my position when I am indoors, underground or in a long tunnel?";
  openQuestions({shortOne, longOne});
  // One line is the type size times 1.3: 16 * 1.3 = 20.8.
  EXPECT_NEAR(boundsOf(shortOne).height(), 16 * 1.3, 0.5);
  const double longHeight = boundsOf(longOne).height();
  // Two lines at 15 are 2 * 19.5 = 39, so anything above 38.5 has wrapped.
  EXPECT_GT(longHeight, 2 * 15 * 1.3 - 0.5);
  // The height must be a whole number of lines: 39 and 58.5 both leave 0. A height just below a
  // multiple would leave almost 19.5 and fail.
  EXPECT_NEAR(std::fmod(longHeight, 15 * 1.3), 0, 0.5);
  // Each card holds its question.
  EXPECT_GT(boundsOf(longOne).top, boundsOf(shortOne).bottom);

  tapAndRest(longOne);
  EXPECT_EQ(topScreen(), routes::FaqDetail::path);
  const Rect title = find(longOne).value().bounds;
  // Wrapped onto a second line of the title bar before it shrinks, so that it stays readable.
  EXPECT_GT(title.height(), 1.5 * 10 * 1.3);
  // The title bar ends at 50, so both lines have to fit above that.
  EXPECT_LT(title.bottom, 50);
  const Rect answer = boundsOf("Answer to Why");  // its first line
  EXPECT_DOUBLE_EQ(answer.left, detailView().left + 10);
  EXPECT_NEAR(answer.top, detailView().top + 10, 3);
}

TEST_F(NoticeFaq, TheListStaysWhereItWasScrolledWhenADetailCloses) {
  std::vector<std::string> questions;
  for (int i = 1; i <= 16; ++i) questions.push_back("Question " + std::to_string(i));
  openQuestions(questions);
  scrollTo("Question 12");
  const Rect before = boundsOf("Question 12");
  // "Question 1" could not serve here: a label is also found by a part of it, and "Question 12"
  // contains it.
  EXPECT_FALSE(sees("Question 2"));
  tapAndRest("Question 12");
  EXPECT_TRUE(sees("Answer to Question 12"));
  pressBack();
  EXPECT_EQ(topScreen(), routes::Faq::path);
  EXPECT_EQ(boundsOf("Question 12"), before);

  openNotices(manyNotices());
  scrollTo(titleOf("12"));
  const Rect notice = boundsOf(titleOf("12"));
  tapAndRest(titleOf("12"));
  pressBack();
  // Only the top is compared, unlike the whole rectangle above: notice 12 was unread, so its title
  // moves left when the badge goes.
  EXPECT_DOUBLE_EQ(boundsOf(titleOf("12")).top, notice.top);
}

}  // namespace
}  // namespace rovido
