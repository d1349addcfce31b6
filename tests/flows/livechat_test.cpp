// Both live-chat rooms on the sample server's relay, with a second chatter on a connection of its own.
#include "harness/headless_phone.h"
#include "routes/chat.h"
#include "routes/pages.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Someone else on the relay, speaking its commands.
class Chatter {
 public:
  explicit Chatter(sample::ChatRelay& relay) : relay_(relay), id_(relay.open()) {}
  ~Chatter() { relay_.close(id_); }

  void say(const std::string& bytes) { EXPECT_TRUE(relay_.receive(id_, bytes)); }
  std::string heard() { return relay_.take(id_); }

 private:
  sample::ChatRelay& relay_;
  sample::ChatRelay::ConnectionId id_;
};

class LiveChatFlow : public testing::Test, public TestApp {
 protected:
  void SetUp() override {
    launchAsMember();
    open(routes::InfoDetail{.title = "Hours", .detail = "9 to 6"});
  }

  void write(const std::string& text) {
    press("livechat/btn_submit_a.png");
    rest();
    type(text);
    press("livechat/btn_submit_icon.png");
    rest();
  }

  sample::ChatRelay& relay() { return phone().chatRelay(); }
};

TEST_F(LiveChatFlow, TheRoomShowsTheChannelsHistoryAndWhatIsSaidInItToday) {
  const Json history = Json::decode(relay().history("moon-gate-live"));
  ASSERT_GE(history.items().size(), 2u);
  open(routes::Livechat{
      .content_id = {"moon-gate-house"},
      .live_chat_info = LiveChatInfo::read(Json::object(
          {{"channel_info", Json::object({{"id", "moon-gate-live"}})}, {"previous_chat", history}}))});
  // Drawn oldest first, and scrolled to the newest.
  const ChatMessage newest = ChatMessage::read(history.items().front());
  EXPECT_TRUE(sees(newest.message)) << testing::PrintToString(texts());

  Chatter guide(relay());
  guide.say("__SUBSCRIBE__moon-gate-live__ENDSUBSCRIBE__");
  write("Open tonight?");
  // The relay stamps it in Seoul's time and gives it to everyone on the channel, the sender too.
  EXPECT_TRUE(sees("5.15"));  // the virtual clock's day, after the history's days
  EXPECT_TRUE(sees("Open tonight?"));
  EXPECT_TRUE(sees("12:00"));
  EXPECT_THAT(guide.heard(), HasSubstr(R"("message":"Open tonight?")"));

  guide.say(
      R"(__JSON__START__{"sent_user_id": "jun", "message": "Until eleven", "type": "message"}__JSON__END__)");
  rest();
  EXPECT_TRUE(sees("Until eleven"));
  // What the room announced on connecting is not echoed.
  EXPECT_THAT(guide.heard(), Not(HasSubstr("content")));
}

TEST_F(LiveChatFlow, TheOlderRoomHearsTheOthersInItsRoomButNotItself) {
  Chatter guide(relay());
  guide.say(
      R"(__SUBSCRIBE__{"user_id": "jun"}__ENDSUBSCRIBE__)"
      R"(__ROOMIN__{"room_name": "lobby", "room_type": "livechat", "user_id": "jun", "nickname": "Jun"})"
      "__ENDROOMIN__");
  open(routes::LivechatOld{.room_info = {"lobby"}});
  tap("Plase Input Message");
  type("Hello from the lobby");
  press("livechat/btn_submit_a.png");
  rest();
  EXPECT_THAT(guide.heard(), HasSubstr(R"("message":"Hello from the lobby")"));

  guide.say(
      R"(__JSON__START__{"type": "livechat", "message": "Welcome!", "user_id": "jun", "room_name": "lobby"})"
      "__JSON__END__");
  rest();
  std::vector<std::string> shown;
  for (const std::string& text : texts()) {
    if (text != "Live Chat") shown.push_back(text);
  }
  EXPECT_THAT(shown,
              ElementsAre("1.25(Fri)", "Hello from the lobby", "Welcome!", message("rovido_livechat_name")));
}

}  // namespace
}  // namespace rovido
