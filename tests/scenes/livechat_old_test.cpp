// The older live-chat room, against a relay that records every byte: it enters its room through the second
// client, draws what it is given and what it is sent, and draws the user's own text before sending it.
#include "scenes/chat/livechat_old.h"

#include "harness/headless_phone.h"
#include "routes/pages.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using harness::RecordingRelay;
using testing::ElementsAre;
using testing::HasSubstr;

class LivechatOldTest : public testing::Test, public TestApp {
 protected:
  // The relay has to be listening before openRoom(), because the room connects and sends its first
  // frames as it opens. The InfoDetail screen also gives pressBack() somewhere to return to once a
  // test leaves the room.
  void SetUp() override {
    launchAsMember();
    me = app().USER_INFO.user_id.text;
    meJson = Json(app().USER_INFO.user_id).encode();
    phone().sockets.listen(app().settings.chatRelayHost, app().settings.chatRelayPort, relay);
    // From a screen without the tab bar, which the room leaves as it is.
    open(routes::InfoDetail{.title = "Hours", .detail = "9 to 6"});
  }

  void openRoom(std::vector<PreMessage> earlier = {}) {
    open(routes::LivechatOld{.room_info = {"lobby"}, .pre_message = std::move(earlier)});
  }

  // Leaves out the title, so that a test can list the rows of the table alone, with ElementsAre()
  // checking their number and order.
  std::vector<std::string> shown() {
    std::vector<std::string> found;
    for (const std::string& text : texts()) {
      if (text != "Live Chat") found.push_back(text);
    }
    return found;
  }

  // With its defaults this makes a record that the room draws; a test changes one field to make
  // one that it must skip. The start and end markers delimit each record, so several calls can be
  // joined into a single send.
  static std::string livechat(const std::string& from, const std::string& text,
                              const std::string& room = "lobby", const std::string& type = "livechat") {
    return "__JSON__START__" +
           Json::object({{"type", type}, {"message", text}, {"user_id", from}, {"room_name", room}})
               .encode() +
           "__JSON__END__";
  }

  RecordingRelay relay;
  std::string me;
  std::string meJson;  // as the client writes it
};

// The whole stream is compared, so an extra frame or a subscribe that came after the room entry
// would fail. Only the message from "52" has a name line under it; the user's own has none.
TEST_F(LivechatOldTest, EntersItsRoomAndDrawsTheEarlierMessagesFirstToLastUnderOneDateRow) {
  openRoom({{{"52", true}, "Welcome to Moon Gate!"}, {{me, true}, "Is breakfast included?"}});
  EXPECT_EQ(relay.received(),
            R"(__SUBSCRIBE__{"user\u005fid":)" + meJson +
                R"(}__ENDSUBSCRIBE__)"
                R"(__ROOMIN__{"nickname":")" +
                *app().USER_INFO.nickname +
                R"(","room\u005fname":"lobby","room\u005ftype":"livechat","user\u005fid":)" + meJson +
                "}__ENDROOMIN__");
  EXPECT_THAT(shown(), ElementsAre("1.25(Fri)", "Welcome to Moon Gate!", message("rovido_livechat_name"),
                                   "Is breakfast included?"));
  EXPECT_FALSE(sees("menu/btn_home_b.png"));
}

// Nothing here calls relay.send(), so the row can only come from the room itself and not from an
// echo.
TEST_F(LivechatOldTest, DrawsTheTextAtOnceThenSendsItAndEmptiesTheField) {
  openRoom();
  tap("Plase Input Message");
  type("See you at eight");
  press("livechat/btn_submit_a.png");
  rest();
  EXPECT_THAT(shown(), ElementsAre("1.25(Fri)", "See you at eight"));
  EXPECT_THAT(relay.received(),
              HasSubstr(R"(__JSON__START__{"message":"See you at eight","room\u005fname":"lobby",)"
                        R"("type":"livechat","user\u005fid":)" +
                        meJson + "}__JSON__END__"));
  EXPECT_TRUE(sees("Plase Input Message"));  // the field is empty again
}

TEST_F(LivechatOldTest, DrawsOnlyTheLiveChatRecordsOfItsRoomAsAnothersAndStopsHearingOnceHidden) {
  openRoom();
  // One send carries three records: the second fails on its type, the third on its room, and only
  // the first is drawn.
  relay.send(livechat("52", "Welcome!") + livechat("52", "Not this one", "lobby", "message") +
             livechat("52", "Nor this", "kitchen"));
  rest();
  EXPECT_THAT(shown(), ElementsAre("1.25(Fri)", "Welcome!", message("rovido_livechat_name")));

  // The room is covered and then shown again before the next record goes out. Being visible again
  // is not enough for it to hear the relay.
  open(routes::InfoDetail{.title = "Hours", .detail = "9 to 6"});
  pressBack();
  rest();
  relay.send(livechat("52", "After the hide"));
  rest();
  EXPECT_FALSE(sees("After the hide"));
}

TEST_F(LivechatOldTest, TheFieldShowsOnlyOnceTheRoomHasShownAndTheConnectionEndsWithTheRoom) {
  // go() with a single frame() looks at the room before its transition has ended; rest() then lets
  // it finish, and only then may the field be there.
  app().go(routes::LivechatOld{.room_info = {"lobby"}});
  frame();
  EXPECT_FALSE(sees("Plase Input Message"));
  rest();
  EXPECT_TRUE(sees("Plase Input Message"));
  pressBack();
  rest();
  EXPECT_EQ(phone().sockets.openConnections(), 0u);
}

}  // namespace
}  // namespace rovido
