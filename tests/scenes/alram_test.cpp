// The notification list: its rows, page by page, each marked read and opening its item when tapped.
#include "scenes/settings/alram.h"

#include "engine/text.h"
#include "harness/headless_phone.h"
#include "routes/mypage.h"
#include "routes/settings.h"
#include "store/translate_manager.h"
#include "support/paged_list_steps.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// One notification as the server would send it. The defaults describe an unread message from the
// admin with no target, so a test names just the fields it is about.
struct Row {
  std::string id;
  std::string message;
  std::string from = "admin";
  // Kept as Json, not bool, so that a row can carry a value of the wrong type, such as the text
  // "Y".
  Json is_read = false;
  std::optional<std::pair<std::string, std::string>> data = {};  // its kind and id
  Json message_key = Json();
  std::string date = "2026-05-14 10:30";
};

Json rowJson(const Row& row) {
  Json::Members members = {{"id", row.id},
                           {"is_read", row.is_read},
                           {"from_user_id", row.from},
                           {"from_user_nickname", "Jun"},
                           {"message", row.message},
                           {"message_key", row.message_key},
                           {"send_date", row.date}};
  // Without a target the member "data" is left out altogether, not sent as an empty object.
  if (row.data) {
    members.push_back({"data", Json::object({{"element_type", row.data->first}, {"id", row.data->second}})});
  }
  return Json::object(members);
}

// Wraps the rows as an answer to getAlramList. With no rows it still holds "alram_info", as an
// empty array, which is how the tests say that nothing follows.
Json page(const std::vector<Row>& rows) {
  std::vector<Json> items;
  for (const Row& row : rows) items.push_back(rowJson(row));
  return Json::object({{"alram_info", Json::array(items)}});
}

TEST(AlramText, TheKeysTextWithTheSendersNicknameElseTheMessageElseADash) {
  // The pack has this text under "US" alone, and a manager made with "en" is expected to find it
  // there. {val1} is where the nickname goes, so "Jun" gives "Jun liked your review".
  const LanguagePack pack{.message = Json::decode(R"({"liked": {"US": "{val1} liked your review"}})")};
  const UserInfo user;
  const TranslateManager translate(pack, user, "en");
  // "no_message_key" and an empty key count as no key, so the message is shown. A real key that
  // the pack lacks gives the dash even though a message is there: the message does not stand in
  // for a missing translation.
  const struct {
    std::optional<std::string> key;
    std::string message, shown;
  } cases[] = {{"liked", "spare", "Jun liked your review"},
               {"no_message_key", "Plain words", "Plain words"},
               {"", "Plain words", "Plain words"},
               {{}, "Plain words", "Plain words"},
               {{}, "", "-"},
               {"not_in_the_pack", "Plain words", "-"}};
  for (const auto& c : cases) {
    const AlramInfo alram{.from_user_nickname = "Jun", .message = c.message, .message_key = c.key};
    EXPECT_EQ(scenes::alramText(translate, alram), c.shown) << c.key.value_or("<none>");
  }
  // A key that is no text is none.
  const AlramInfo numbered = AlramInfo::read(Json::decode(R"({"message_key": 5, "message": "Plain words"})"));
  // The number 5 must neither be looked up as a key nor fail the reading. A key taken from it
  // would give the dash, as for one not in the pack.
  EXPECT_EQ(scenes::alramText(translate, numbered), "Plain words");
}

class AlramTest : public testing::Test {
 protected:
  void SetUp() override {
    app.launchAsMember();
    network.answer("readAlram", Json::object({}));
    network.answer("viewAlram", Json::object({}));
    // Drops the requests of the launch, so that the counts and indexes in the tests start from the
    // opening of the list.
    network.clearLog();
  }

  // The answer has to be in place before the screen opens, because opening sends the first
  // request. It stays in force for later requests until a test sets another.
  void openWith(const std::vector<Row>& rows) {
    network.answer("getAlramList", page(rows));
    app.open(routes::Alram{});
  }
  // The start positions asked for since the log was last cleared, oldest first. They are compared
  // as text, so the first page is "0".
  std::vector<std::string> lastIndexes() const {
    std::vector<std::string> sent;
    for (const auto& request : network.log()) {
      if (request.name == "getAlramList") sent.push_back(request["lastIndex"]);
    }
    return sent;
  }
  Rect boundsOf(const std::string& text) const {
    const auto seen = app.find(text);
    // A missing text fails the test without stopping it, since an ASSERT cannot be used in a
    // function that returns a value. The empty Rect lets the caller go on.
    EXPECT_TRUE(seen) << text;
    return seen ? seen->bounds : Rect{};
  }
  // How opaque a text of the list is drawn, its rows included.
  double opacityOf(const std::string& label) const {
    const Text* text = findText(*app.app().topScreen(), label);
    if (!text) {
      ADD_FAILURE() << "no text " << label;
      // Zero matches neither of the opacities the tests expect, 0.5 for a read row and 1 for an
      // unread one.
      return 0;
    }
    double alpha = text->alpha();
    // A row may be dimmed through any group around its text, so the alphas multiply up to the
    // root: a text at 1 in a group at 0.5 gives 0.5.
    for (const Group* group = text->parent(); group; group = group->parent()) alpha *= group->alpha();
    return alpha;
  }
  // Searches the tree depth first and returns the first text with exactly this label, or null.
  // "Row 1" therefore does not match "Row 10". It looks at what has been built, which lets a test
  // tell that a row out of view does not exist.
  static const Text* findText(const Group& group, const std::string& label) {
    for (const auto& child : group.children()) {
      if (const auto* text = dynamic_cast<const Text*>(child.get()); text && text->text() == label)
        return text;
      if (const Group* inner = child->asGroup()) {
        if (const Text* found = findText(*inner, label)) return found;
      }
    }
    return nullptr;
  }
  std::string ownId() const { return app.app().USER_INFO.user_id.text; }

  // Must stay above network, which is bound to this object's transport; members are initialised in
  // the order they are declared.
  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(AlramTest, TheBellOpensTheFirstPageUnderTheOverlayThenReportsItViewed) {
  network.answer("getAlramList", page({{"1", "Welcome to Rovido"}}));
  // Holds the answer back, so that the overlay and the requests can be checked while the list is
  // still loading.
  network.hold("getAlramList");
  app.selectTab(5);
  app.tap("mypage/btn_alram_a.png");
  app.wait(1s);
  EXPECT_EQ(app.topScreen(), routes::Alram::path);
  EXPECT_TRUE(app.isLoading());
  EXPECT_THAT(lastIndexes(), ElementsAre("0"));
  // Already sent while the page is held: the report does not wait for the rows.
  EXPECT_EQ(network.count("viewAlram"), 1u);
  network.release("getAlramList");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  EXPECT_TRUE(app.sees(app.message("activity")));
  EXPECT_TRUE(app.sees("Welcome to Rovido"));
  EXPECT_TRUE(app.sees("2026-05-14 10:30"));
  EXPECT_TRUE(app.sees("common/icon_alram.png"));
}

TEST_F(AlramTest, APushMessageOpensTheList) {
  network.answer("getAlramList", page({{"1", "Your booking is confirmed"}}));
  app.push(Json::object({{"alram_type", "system"}, {"stacked_notifications", Json::array({1, 2})}}));
  app.rest();
  EXPECT_EQ(app.topScreen(), routes::Alram::path);
  EXPECT_TRUE(app.sees("Your booking is confirmed"));
  EXPECT_THAT(lastIndexes(), ElementsAre("0"));
}

TEST_F(AlramTest, RowsStandAGapApartAndGrowAroundTheirTexts) {
  const std::string longText =
      "Jun commented on your review of Gyeongbokgung Palace: the autumn leaves were at their best this week, "
      "and the guards changed at ten";
  openWith({{"1", "Short"}, {"2", longText, "jun"}, {"3", "Last"}});
  EXPECT_TRUE(app.sees("common/icon_alram.png"));
  EXPECT_TRUE(app.sees("getUserImage/jun"));
  // Collects the pictures of both kinds, the icon for admin rows and the user image for Jun's, in
  // the order they are seen. The checks below take them as rows 1 to 3.
  const auto icons = [&] {
    std::vector<Rect> found;
    for (const auto& seen : app.seen()) {
      if (seen.label.ends_with("icon_alram.png") || (seen.label.find("getUserImage/") != std::string::npos)) {
        found.push_back(seen.bounds);
      }
    }
    return found;
  }();
  ASSERT_EQ(icons.size(), 3u);
  std::vector<Rect> dateBounds;
  for (const auto& seen : app.seen()) {
    if (seen.label == "2026-05-14 10:30") dateBounds.push_back(seen.bounds);
  }
  ASSERT_EQ(dateBounds.size(), 3u);

  // One line: the text and the date around the card's middle, which lies 37 below the icon's top.
  const Rect shortText = boundsOf("Short");
  // The card is 114 high and the icon begins 20 below its top, so the middle is 57 down the card,
  // or 37 below the icon's top.
  EXPECT_NEAR((shortText.top + dateBounds[0].bottom) / 2, icons[0].top + 37_h, 0.6);
  EXPECT_NEAR(dateBounds[0].top - shortText.bottom, 2_h, 0.6);
  EXPECT_NEAR(icons[1].top - icons[0].top, 114_h + 10_h, 0.6);
  EXPECT_NEAR(icons[0].left - (screen().w - 600_w) / 2, 20_w, 0.5);

  // Several lines: the second begins at the middle, and the card ends 20 under the date.
  const auto texts = app.texts();
  const auto first = std::find(texts.begin(), texts.end(), "Jun commented on your review of");
  ASSERT_NE(first, texts.end());
  // The next check reads the line after the first, so a text that did not wrap has to stop the
  // test here.
  ASSERT_NE(first + 1, texts.end());
  EXPECT_NEAR(boundsOf(*(first + 1)).top, icons[1].top + 37_h, 0.6);
  EXPECT_GT(dateBounds[1].bottom, icons[1].bottom);
  // Goes up from the third icon: 20 to the top of its card, 10 of gap, then 20 of space under the
  // second card's date.
  EXPECT_NEAR(icons[2].top - 20_h - 10_h - 20_h, dateBounds[1].bottom, 0.6);
  EXPECT_LE(boundsOf(*first).right, (screen().w + 600_w) / 2 - 20_w + 0.5);
}

// The text "Y" must not pass for true: its row stays at full opacity like an unread one.
TEST_F(AlramTest, OnlyABooleanTrueDrawsARowAsRead) {
  openWith({{"1", "Read", "admin", true}, {"2", "Text Y", "admin", "Y"}, {"3", "Unread", "admin", false}});
  EXPECT_DOUBLE_EQ(opacityOf("Read"), 0.5);
  EXPECT_DOUBLE_EQ(opacityOf("Text Y"), 1);
  EXPECT_DOUBLE_EQ(opacityOf("Unread"), 1);
}

TEST_F(AlramTest, ATapMarksTheRowReadAndOpensItsItem) {
  const struct {
    std::pair<std::string, std::string> data;
    std::string_view opens;
  } cases[] = {{{"content", "haeundae"}, "scenes.sc_content_detail"},
               {{"review", "review-1"}, "scenes.sc_review_detail"},
               {{"user_home", "jun"}, "scenes.sc_user_home"},
               {{"weblink", "by-train"}, routes::Alram::path},
               {{"bundle", "1"}, routes::Alram::path}};
  std::vector<Row> rows;
  for (const auto& c : cases)
    rows.push_back({"n-" + c.data.second, "To " + c.data.second, "admin", false, c.data});
  openWith(rows);
  for (const auto& c : cases) {
    const std::string text = "To " + c.data.second;
    network.clearLog();
    app.press(text);
    EXPECT_EQ(network.last("readAlram")["alram_id"], "n-" + c.data.second);
    EXPECT_EQ(app.topScreen(), c.opens) << text;
    // The link opens as a page of the phone, so the list remains the top screen. One back press
    // closes that page.
    if (c.data.first == "weblink") {
      EXPECT_THAT(app.phone().androidPage.value_or(""), testing::HasSubstr("/by-train/"));
      app.pressBack();
    }
    // Goes back just when a screen was opened over the list. For "bundle" nothing was, and a back
    // press would leave the list itself.
    if (app.topScreen() != routes::Alram::path) app.pressBack();
    EXPECT_EQ(app.topScreen(), routes::Alram::path);
    EXPECT_DOUBLE_EQ(opacityOf(text), 0.5) << "and stays so";
  }
  EXPECT_EQ(network.count("getAlramList"), 0u) << "coming back loads nothing";
  EXPECT_EQ(network.count("viewAlram"), 0u);
}

TEST_F(AlramTest, ARowWithoutATargetIsMarkedReadAndOpensNothing) {
  openWith({{"lost", "Nowhere to go", "admin", false}, {"read", "Read before", "admin", true}});
  // Checked before the tap, so that the 0.5 at the end is known to come from it.
  EXPECT_DOUBLE_EQ(opacityOf("Nowhere to go"), 1);
  network.clearLog();
  app.press("Read before");
  EXPECT_EQ(network.last("readAlram")["alram_id"], "read") << "also for a row read before";
  app.press("Nowhere to go");
  EXPECT_EQ(network.last("readAlram")["alram_id"], "lost");
  EXPECT_EQ(app.topScreen(), routes::Alram::path);
  EXPECT_FALSE(app.isLoading());
  EXPECT_THAT(app.alert(), IsEmpty());
  EXPECT_DOUBLE_EQ(opacityOf("Nowhere to go"), 0.5);
}

TEST_F(AlramTest, AnotherUsersPictureOpensTheirHomeAndOnesOwnActsAsTheRow) {
  openWith({{"1", "From Jun", "jun", false, std::pair<std::string, std::string>{"content", "haeundae"}},
            {"2", "From me", ownId(), false, std::pair<std::string, std::string>{"content", "haeundae"}}});
  // Both rows come from users, not the admin, so each has a user image. The bounds are taken once
  // and serve for the second tap too, as the list returns to the same place.
  std::vector<Rect> pictures;
  for (const auto& seen : app.seen()) {
    if ((seen.label.find("getUserImage/") != std::string::npos)) pictures.push_back(seen.bounds);
  }
  ASSERT_EQ(pictures.size(), 2u);
  app.tap(pictures[0].center());
  app.rest();
  EXPECT_EQ(network.last("getUserDetail")["user_idd"], "jun");
  EXPECT_EQ(app.topScreen(), "scenes.sc_user_home");
  EXPECT_EQ(network.count("readAlram"), 0u);
  app.pressBack();

  // Clears away the getUserDetail request of Jun's home, so that the count below speaks for the
  // second tap alone.
  network.clearLog();
  app.tap(pictures[1].center());
  app.rest();
  EXPECT_EQ(network.last("readAlram")["alram_id"], "2");
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
  EXPECT_EQ(network.count("getUserDetail"), 0u);
}

// Only the rows in view exist; one that comes back into view is built again as it was left.
TEST_F(AlramTest, ARowThatScrollsAwayComesBackDimmedAndStillTaps) {
  const std::string longText =
      "Jun commented on your review of Gyeongbokgung Palace: the autumn leaves were at their best this week, "
      "and the guards changed at ten";
  std::vector<Row> rows;
  // Each seventh row is long, from 7 to 56, so the list mixes two heights. The kind "bundle" opens
  // no screen, which keeps the list in front after a press.
  for (int i = 1; i <= 60; ++i) {
    rows.push_back({std::to_string(i),
                    i % 7 == 0 ? longText + " " + std::to_string(i) : "Row " + std::to_string(i), "admin",
                    false, std::pair<std::string, std::string>{"bundle", "1"}});
  }
  openWith(rows);
  EXPECT_FALSE(findText(*app.app().topScreen(), "Row 60")) << "not built out of view";
  const std::string firstLine = "Jun commented on your review of";
  // From the top of long row 7's text to that of row 8's: not the card's height itself, but a
  // distance that rows 56 and 57 must repeat near the end.
  const double longRowHeight = boundsOf("Row 8").top - boundsOf(firstLine).top;
  app.press("Row 1");
  EXPECT_EQ(network.last("readAlram")["alram_id"], "1");

  // With the earlier answer still in force, the pull would add the same 60 rows again and Row 60
  // would no longer be the last.
  network.answer("getAlramList", page({}));
  pullAtTheEnd(app);
  app.rest();
  EXPECT_TRUE(app.sees("Row 60"));
  EXPECT_FALSE(findText(*app.app().topScreen(), "Row 1")) << "gone with its place";
  // Each row was as high as its card, though the list had to know it before building the card.
  EXPECT_NEAR(boundsOf("Row 57").top - boundsOf(firstLine).top, longRowHeight, 0.6);
  EXPECT_NEAR(boundsOf("Row 60").top - boundsOf("Row 59").top, 114_h + 10_h, 0.6);

  // Much further than the list is long, so it comes to rest at the first row.
  app.wheel({160, 300}, {0, 50000});
  app.rest();
  // The text that was dimmed is gone, so 0.5 here shows that the read mark is kept apart from the
  // row's drawing.
  EXPECT_DOUBLE_EQ(opacityOf("Row 1"), 0.5);
  EXPECT_DOUBLE_EQ(opacityOf("Row 2"), 1);
  network.clearLog();
  app.press("Row 2");
  EXPECT_EQ(network.last("readAlram")["alram_id"], "2");
  EXPECT_DOUBLE_EQ(opacityOf("Row 2"), 0.5);
}

TEST_F(AlramTest, EachPullAsksFromTheRowsShownAndAnEmptyPageEndsNothing) {
  std::vector<Row> first;
  for (int i = 1; i <= 8; ++i) first.push_back({std::to_string(i), "Row " + std::to_string(i)});
  openWith(first);
  network.answer("getAlramList", page({{"9", "Row 9"}, {"10", "Row 10"}}));
  pullAtTheEnd(app);
  app.rest();
  network.answer("getAlramList", page({}));
  pullAtTheEnd(app);
  app.rest();
  pullAtTheEnd(app);
  app.rest();
  // The opening, then three pulls: 8 rows are shown at the first, 10 at the second, and still 10
  // at the third because the empty page added none.
  EXPECT_THAT(lastIndexes(), ElementsAre("0", "8", "10", "10"));
  EXPECT_TRUE(app.sees("Row 10"));
  EXPECT_EQ(network.count("viewAlram"), 1u) << "once for the screen";
  EXPECT_FALSE(app.isLoading());

  network.hold("getAlramList");
  pullAtTheEnd(app);
  EXPECT_TRUE(app.isLoading());
  // A pull while a page is on its way sends nothing: the held request adds one more "10", and this
  // pull adds no other.
  pullAtTheEnd(app);
  EXPECT_THAT(lastIndexes(), ElementsAre("0", "8", "10", "10", "10"));
  network.release("getAlramList");
  app.rest();
}

TEST_F(AlramTest, APageThatComesDuringAFlingLetsItGlideOn) {
  std::vector<Row> first, second;
  for (int i = 1; i <= 20; ++i) first.push_back({std::to_string(i), "Row " + std::to_string(i)});
  for (int i = 21; i <= 40; ++i) second.push_back({std::to_string(i), "Row " + std::to_string(i)});
  openWith(first);
  network.answer("getAlramList", page(second));
  app.drag({160, 450}, {160, 150}, 60ms);
  // Steps frame by frame just until the second request is out, since resting would let the glide
  // end first. The limit of 100 keeps a list that never asks from looping forever.
  for (int frame = 0; frame < 100 && network.count("getAlramList") < 2; ++frame) app.frame();
  // Set after the second request has gone, which brings rows 21 to 40. A third would get an empty
  // page, not the same rows again.
  network.answer("getAlramList", page({}));
  app.rest();
  EXPECT_THAT(lastIndexes(), ElementsAre("0", "20"));
  // Had the new page stopped the movement at the old end, Row 20 would still be in view.
  EXPECT_FALSE(app.sees("Row 20")) << "the list glided on into the rows that came";
}

TEST_F(AlramTest, EveryOpeningBeginsAgainAndReportsItViewed) {
  openWith({{"1", "Only one"}});
  app.pressBack();
  app.open(routes::Alram{});
  // The second opening asks from "0" again, not from "1", the number of rows shown before.
  EXPECT_THAT(lastIndexes(), ElementsAre("0", "0"));
  EXPECT_EQ(network.count("viewAlram"), 2u);
  EXPECT_TRUE(app.sees("Only one"));
}

}  // namespace
}  // namespace rovido
