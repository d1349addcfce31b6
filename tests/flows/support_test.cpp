// A member's road through the service's own screens on the sample server: a notice and its link, a message
// to support, and each kind of notification, from the list and from a push.
#include "harness/headless_phone.h"
#include "routes/settings.h"
#include "support/test_app.h"
#include "ui/style.h"

namespace rovido {
namespace {

// The fixture is itself a TestApp, so the tests call press, sees and the rest without a prefix.
// SetUp leaves each test on the my page, where both the settings and the notification buttons are.
class Support : public testing::Test, public TestApp {
 protected:
  void SetUp() override {
    launchAsMember();
    selectTab(5);
  }
  // Expects the my page on top, since it starts from the settings button there. The row is
  // scrolled to first, as the menu may be longer than the screen.
  void openFromSettings(std::string_view key) {
    press("btn_setting_a.png");
    scrollTo(message(key));
    press(message(key));
  }
  // Stops at the named screen or at the first screen of the stack, so a name that is not on the
  // stack ends the loop instead of running it forever. The rest in each round lets the change
  // finish before the top is read again.
  void backTo(std::string_view screen) {
    while (topScreen() != screen && ui().currentScene->size() > 1) {
      ui().currentScene->backScene();
      rest();
    }
  }
};

TEST_F(Support, ANoticeLeadsToWhatItLinksTo) {
  openFromSettings("notice");
  ASSERT_EQ(topScreen(), "scenes.sc_notice");
  EXPECT_EQ(network().count("viewNotice"), 1);
  press("A course to try: A Day in Royal Seoul");
  ASSERT_EQ(topScreen(), "scenes.sc_notice_detail");
  EXPECT_EQ(network().last("noticeRead")["notice_id"], "notice-2");
  scrollTo(message("notice_link_move"));
  press(message("notice_link_move"));
  EXPECT_EQ(topScreen(), "scenes.sc_course_detail");
  // The course opens on the my page's own stack, so going back leads to the notice and then to the
  // list.
  EXPECT_EQ(ui().currentScene, &ui().mc_mypage);
  EXPECT_TRUE(sees("A Day in Royal Seoul"));

  backTo("scenes.sc_notice");
  scrollTo("Meet Rovido's sample server");
  press("Meet Rovido's sample server");
  // A notice without a link shows no button for one.
  EXPECT_FALSE(sees(message("notice_link_move")));
}

TEST_F(Support, AMessageToSupportIsSentAsTypedAndThankedForOverTheMenu) {
  openFromSettings("contact_us");
  ASSERT_EQ(topScreen(), "scenes.sc_contact");
  tap(message("inquiry"));
  type("Lost bag ");
  // The field for the text is tapped by place: halfway across, and 40 + 60 + 40 + 90 = 230 units
  // of _h below the title bar. A change in the heights above it moves this point.
  tap(Point{screen().centerX, SCALE::SCENE_TITLE_HEIGHT + 40_h + 60_h + 40_h + 90_h});
  rest();
  // The spaces at both ends, the ampersand and the line break are there for the checks on what is
  // sent.
  type("  A blue bag & a hat\nleft on the 9:10 bus  ");
  press("btn_write_a.png");
  tap(message("answer_email"));
  type("mina@example.com");
  press(message("submit"));

  EXPECT_EQ(alert(), message("complete_contact_up"));
  EXPECT_EQ(topScreen(), "scenes.sc_setting");
  const auto sent = network().last("submitContact");
  // The title keeps its trailing space, while the text loses the spaces at both ends and its "\n"
  // is sent as "\r\n".
  EXPECT_EQ(sent["title"], "Lost bag ");
  EXPECT_EQ(sent["content"], "A blue bag & a hat\r\nleft on the 9:10 bus");
  EXPECT_EQ(sent["email"], "mina@example.com");
  press(message("yes"));
  EXPECT_EQ(alert(), "");
}

// A notification by the first line of its text, and the screen that it opens.
struct Lead {
  // Just the first drawn line, so a longer notification is found by the words before its wrap.
  std::string text;
  std::string screen;
};

TEST_F(Support, EachNotificationOpensItsItemAndIsMarkedRead) {
  press("btn_alram_a.png");
  ASSERT_EQ(topScreen(), "scenes.sc_alram");
  EXPECT_EQ(network().count("viewAlram"), 1);
  // Mina's, newest first; the first is the service's and leads nowhere, the last comes on the second page.
  const Lead leads[] = {
      {"Welcome to Rovido's sample server.", "scenes.sc_alram"},
      {"はるか started following you.", "scenes.sc_user_home"},
      {"Alex commented on your review.", "scenes.sc_review_detail"},
      {"준이 likes your review.", "scenes.sc_review_detail"},
      {"Rovido has news of your order. Tap to", "scenes.sc_order_sheet"},
      {"The Moon Gate Guest House takes", "scenes.sc_content_detail"},
  };
  for (const Lead& lead : leads) {
    SCOPED_TRACE(lead.text);
    // Dragging past the end of the list asks for the next page, which holds the last of these
    // items.
    if (!sees(lead.text)) drag({160, 450}, {160, 100});  // past the end, for the next page
    rest();
    scrollTo(lead.text);
    // Cleared for each item, so one readAlram belongs to this press, and a getAlramList after it
    // could come from nothing but the return.
    network().clearLog();
    press(lead.text);
    EXPECT_EQ(network().count("readAlram"), 1);
    EXPECT_EQ(topScreen(), lead.screen);
    EXPECT_EQ(alert(), "");
    backTo("scenes.sc_alram");
    EXPECT_EQ(network().count("getAlramList"), 0) << "a return reloads nothing";
  }
  network().clearLog();
  scrollTo("Travelling by train: a new article to read.");
  press("Travelling by train: a new article to read.");
  // A web link opens outside the app's own screens. The exact list shows that the item is marked
  // read first and its link fetched second.
  EXPECT_EQ(network().methods(), (std::vector<std::string>{"readAlram", "getWebLinkDetail"}));
  // Fatal, because the next line reads through the page and needs one to be there.
  ASSERT_TRUE(phone().androidPage);
  EXPECT_THAT(*phone().androidPage, testing::HasSubstr("by-train"));
}

TEST_F(Support, APushOpensTheListOrItsItem) {
  const struct {
    const char* data;
    const char* screen;
  } pushes[] = {
      {R"({"alram_type": "system"})", "scenes.sc_alram"},
      {R"({"alram_type": "admin", "element_type": "review", "element_id": "review-2",
           "stacked_notifications": [{"id": "1"}, {"id": "2"}]})",
       "scenes.sc_alram"},
      {R"({"alram_type": "admin", "element_type": "user_home", "element_id": "haruka"})",
       "scenes.sc_user_home"},
      {R"({"alram_type": "admin", "element_type": "order_sheet", "element_id": "sale00000002"})",
       "scenes.sc_order_sheet"},
      {R"({"alram_type": "chat"})", "scenes.sc_mypage"},
  };
  // The second push names a review but carries two stacked notifications, so it opens the list;
  // the ones naming a single item open that item. The chat kind leaves the my page on top.
  for (const auto& sent : pushes) {
    SCOPED_TRACE(sent.data);
    suspend();
    push(Json::decode(sent.data));
    resume();
    rest();
    EXPECT_EQ(topScreen(), sent.screen);
    // Back to the my page, so that the next push starts from the same place and its screen cannot
    // be left over from this one.
    backTo("scenes.sc_mypage");
  }
}

}  // namespace
}  // namespace rovido
