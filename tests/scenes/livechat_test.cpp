// The live-chat room, against a relay that records every byte: the channel's earlier messages and those it
// delivers, under date rows, and the writer that sends.
#include "scenes/chat/livechat.h"

#include "harness/headless_phone.h"
#include "routes/pages.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using harness::RecordingRelay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The month and day are cut from fixed positions, so the date must be written as "2026-12-29":
// characters 5 and 6 give month "12", characters 8 and 9 give day "29". A month such as "03"
// becomes "3". The date is copied into reg_date and not moved, because the initializers after it
// still read it.
ChatMessage said(std::string from, std::string text, std::string date, std::string time = "10:00") {
  return {.sent_user_id = std::move(from),
          .message = std::move(text),
          .reg_date = date,
          .reg_month = date.substr(5, 2) == "12" ? "12" : date.substr(6, 1),
          .reg_day = date.substr(8, 2),
          .reg_time = std::move(time)};
}

// As the relay writes a record.
std::string relayed(const ChatMessage& message) {
  // The channel is the one that openRoom() uses by default, so these records belong to the room
  // under test.
  return harness::RecordingRelay::relayed(message, "moon-gate");
}

class LivechatTest : public testing::Test, public TestApp {
 protected:
  // Listening starts here because the room connects during openRoom(), before a test could set up
  // the relay itself.
  void SetUp() override {
    launchAsMember();
    me = app().USER_INFO.user_id.text;
    phone().sockets.listen(app().settings.chatRelayHost, app().settings.chatRelayPort, relay);
  }

  // An empty Id as the channel gives a room that has nothing to connect to; its earlier messages
  // are still handed over.
  void openRoom(std::vector<ChatMessage> previous = {}, Id channel = {"moon-gate", false}) {
    open(routes::Livechat{
        .content_id = {"501", true},
        .live_chat_info = {.channel_info = {channel}, .previous_chat = std::move(previous)}});
  }

  // The first button only opens the writer. The rest() after it lets the field take the focus,
  // which type() needs; the icon button then submits the text.
  void write(const std::string& text) {
    press("livechat/btn_submit_a.png");
    rest();
    type(text);
    press("livechat/btn_submit_icon.png");
    rest();
  }

  // The visible texts from the top down.
  std::vector<std::string> shown() {
    std::vector<std::string> found;
    for (const std::string& text : texts()) {
      if (text != "Live Chat") found.push_back(text);
    }
    return found;
  }

  RecordingRelay relay;
  std::string me;
};

// The order matters: subscribe, then the data record that names the content, then resume. The
// record's message is itself JSON held in a string, hence the escaped quotes, and the content id
// appears in it as the bare number 501.
TEST_F(LivechatTest, ConnectsAnnouncesTheContentAndResumesOnTheFirstShow) {
  openRoom();
  EXPECT_TRUE(sees("Live Chat"));
  EXPECT_THAT(phone().sockets.attempts(), ElementsAre("sample.test:1337"));
  EXPECT_EQ(relay.received(),
            "__SUBSCRIBE__moon-gate__ENDSUBSCRIBE__"
            R"(__JSON__START__{"channel\u005fid":"moon-gate","message":"{\"content\u005fid\":501}",)"
            R"("sent\u005fuser\u005fid":")" +
                me +
                R"(","type":"data"}__JSON__END__)"
                "__RESUME____ENDRESUME__");
  EXPECT_FALSE(sees("menu/btn_home_b.png"));  // the tab bar is down
}

TEST_F(LivechatTest, DrawsTheEarlierMessagesLastFirstWithADateRowWheneverTheDateChanges) {
  // Newest first, as the relay keeps them; the dates do not run backwards, yet each day gets its row.
  openRoom({said("52", "See you at the gate", "2026-12-29", "18:05"), said(me, "On my way", "2026-12-29"),
            said("52", "Still open tonight?", "2026-12-28", "21:40")});
  // Each bubble's text, its time, and another's name line.
  const std::string name = message("alert_title");
  // The list is walked from its end: 12.28 opens with "Still open tonight?", the change to 12.29
  // adds a second date row, and the last message shares that day and adds none. The user's own "On
  // my way" is followed by its time but by no name.
  EXPECT_THAT(shown(), ElementsAre("12.28", "Still open tonight?", "21:40", name, "12.29", "On my way",
                                   "10:00", "See you at the gate", "18:05", name));
}

// The user's own bubble, tail included, ends 20 units from the right edge with its time on its left;
// another's picture starts 20 units from the left, its bubble 16 beyond it, the time on its right.
TEST_F(LivechatTest, OwnBubblesStandAtTheRightAndOthersAtTheLeft) {
  openRoom({said(me, "Mine", "2026-12-29", "10:01"), said("52", "Theirs", "2026-12-29", "10:02")});
  const double edge = 20_w;
  const Rect mine = find("Mine")->bounds;
  const Rect myTime = find("10:01")->bounds;
  const Rect theirs = find("Theirs")->bounds;
  const Rect theirTime = find("10:02")->bounds;
  const Rect picture = find("common/icon_loading.png")->bounds;
  // Both bubbles have a tail, so the one that reaches furthest right is taken as the user's own.
  double tailRight = 0;
  for (const harness::Seen& thing : seen()) {
    if (thing.label.ends_with("img_baloon_tail.png")) tailRight = std::max(tailRight, thing.bounds.right);
  }
  EXPECT_NEAR(tailRight, screen().w - edge, 0.5);
  EXPECT_LT(myTime.right, mine.left);
  EXPECT_NEAR(picture.left, edge, 0.5);
  // These bounds are those of the text, which lies inside its bubble, so it must start beyond the
  // bubble's own 16-unit gap and not exactly at it.
  EXPECT_GT(theirs.left, picture.right + 16_w);
  EXPECT_GT(theirTime.left, theirs.right);
}

TEST_F(LivechatTest, TheFirstRecordThatArrivesInAnEmptyRoomGetsTheFirstDateRow) {
  openRoom();
  EXPECT_THAT(shown(), ElementsAre());
  // Two records arrive in one send with a line break between them, which must neither join them
  // nor show as a row. The second has the same date as the first and therefore gets no date row.
  relay.send(relayed(said("52", "Hello", "2026-12-29", "09:12")) + "\r\n" +
             relayed(said(me, "Hi!", "2026-12-29")));
  rest();
  EXPECT_THAT(shown(), ElementsAre("12.29", "Hello", "09:12", message("alert_title"), "Hi!", "10:00"));
}

TEST_F(LivechatTest, SendsWhatIsWrittenAndDrawsItOnlyWhenTheRelayBringsItBack) {
  openRoom();
  relay.pipe().toPeer.clear();
  // The two blanks on either side are missing from the message expected below: the text is trimmed
  // before it is sent.
  write("  Is the roof terrace open?  ");
  EXPECT_THAT(relay.received(),
              HasSubstr(R"("message":"Is the roof terrace open?","sent\u005fuser\u005fid":")" + me +
                        R"(","type":"message"})"));
  EXPECT_FALSE(sees("Is the roof terrace open?"));
  EXPECT_EQ(phone().widgets.focused(), nullptr);

  // Only this record puts the text on the screen, with the relay's time of 10:31. Drawing it on
  // sending as well would show it twice.
  relay.send(relayed(said(me, "Is the roof terrace open?", "2026-12-29", "10:31")));
  rest();
  EXPECT_THAT(shown(), ElementsAre("12.29", "Is the roof terrace open?", "10:31"));
}

TEST_F(LivechatTest, ABlankTextIsNotSentAndTheDimDiscardsWhatWasTyped) {
  openRoom();
  // Comparing the byte count catches a frame of any kind, not just a message. Three blanks trim
  // down to nothing, so the count must stay the same.
  const size_t before = relay.received().size();
  write("   ");
  EXPECT_EQ(relay.received().size(), before);

  press("livechat/btn_submit_a.png");
  rest();
  type("half a thought");
  tap(Point{160, 400});  // the dim below the panel
  rest();
  EXPECT_EQ(relay.received().size(), before);
  // Opening the writer again shows that the dim dropped the draft: the field has the focus but
  // holds no text.
  press("livechat/btn_submit_a.png");
  rest();
  ASSERT_NE(phone().widgets.focused(), nullptr);
  EXPECT_EQ(phone().widgets.focused()->text, "");
}

// The connection outlives a hide. Coming back must add a resume and nothing else: a second
// subscribe would break the expected ending, a new connection the count, and a second drawing of
// the earlier messages the comparison with the rows taken before.
TEST_F(LivechatTest, AHideSuspendsAndTheNextShowOnlyResumes) {
  openRoom({said("52", "Hello", "2026-12-29")});
  const auto drawn = shown();
  open(routes::InfoDetail{.title = "Hours", .detail = "9 to 6"});
  EXPECT_TRUE(relay.received().ends_with("__RESUME____ENDRESUME____SUSPEND____ENDSUSPEND__"));
  pressBack();
  rest();
  EXPECT_TRUE(relay.received().ends_with("__SUSPEND____ENDSUSPEND____RESUME____ENDRESUME__"));
  EXPECT_EQ(relay.connections(), 1u);
  EXPECT_EQ(shown(), drawn);
}

TEST_F(LivechatTest, TheBackKeyLeavesTheRoomEvenWithTheWriterOpenAndTheConnectionEnds) {
  // The count is taken before the room opens, because the app has listeners of its own. Coming
  // back to the same number shows that the room removed those it had added.
  const size_t baselineListeners = app().runtime.listenerCount();
  openRoom();
  press("livechat/btn_submit_a.png");
  rest();
  // A single back key has to close the room itself, not just the writer that is open over it.
  pressBack();
  rest();
  EXPECT_FALSE(sees("Live Chat"));
  EXPECT_EQ(phone().sockets.openConnections(), 0u);
  EXPECT_EQ(app().runtime.listenerCount(), 0u + baselineListeners);
}

// The earlier messages come with the route and need no relay. Writing in such a room must not open
// a connection late either.
TEST_F(LivechatTest, WithoutAChannelNothingConnectsButTheEarlierMessagesShow) {
  openRoom({said("52", "Hello", "2026-12-29")}, Id{});
  EXPECT_TRUE(phone().sockets.attempts().empty());
  EXPECT_TRUE(sees("Hello"));
  write("Anyone?");
  EXPECT_EQ(relay.connections(), 0u);
}

// The first message stays in view while it fits. Twelve more make thirteen, which is more than the
// table holds, so the list follows the newest and the first leaves the screen.
TEST_F(LivechatTest, ScrollsToTheNewestOnlyOnceTheRowsOutgrowTheTable) {
  openRoom();
  relay.send(relayed(said("52", "First of many", "2026-12-29")));
  rest();
  EXPECT_TRUE(sees("First of many"));
  std::string stream;
  for (int n = 1; n <= 12; ++n) stream += relayed(said("52", "Line " + std::to_string(n), "2026-12-29"));
  relay.send(stream);
  rest();
  EXPECT_TRUE(sees("Line 12"));
  EXPECT_FALSE(sees("First of many"));
}

}  // namespace
}  // namespace rovido
