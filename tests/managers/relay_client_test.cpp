// The chat relay's two clients and the chat connection, against a relay that records every byte.
#include "managers/relay_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/fake_sockets.h"
#include "harness/virtual_clock.h"
#include "managers/live_chat.h"
#include "store/records.h"

namespace rovido {
namespace {

using harness::FakeSockets;
using harness::RecordingRelay;
using testing::ElementsAre;
using testing::IsEmpty;

// The bytes that subscribing to room-7 puts on the wire. The channel stands in them as it is,
// between the two markers.
constexpr std::string_view subscribeCommand = "__SUBSCRIBE__room-7__ENDSUBSCRIBE__";

// Everything runs on one thread and a virtual clock, so nothing connects, arrives or times out
// until a test calls frame() or wait(). Records, outcomes and log lines from all clients of a test
// collect in the same vectors, which is why some tests clear them between steps.
class RelayClientTest : public testing::Test {
 protected:
  RelayClientTest() { sockets.listen("relay.test", 1337, relay); }

  // One tick of 17 ms. Sockets deliver before the runtime runs its listeners, so bytes that the
  // relay sent beforehand are read by the polling in this same tick. With the two swapped, a
  // record would show up one frame late and the tests that count ticks would fail.
  void frame() {
    clock.advance(17ms);
    sockets.deliverDue();
    runtime.runFrame(clock.now());
  }
  // Runs whole frames, so it overshoots: wait(200ms) takes 12 frames, which is 204 ms.
  void wait(Millis time) {
    for (const Millis end = clock.now() + time; clock.now() < end;) frame();
  }

  // Gives back the client after one frame, which is enough for the connection to be accepted or
  // refused. The callbacks capture the fixture and append to its vectors, so several clients in
  // one test add to the same lists.
  std::unique_ptr<Parlox> subscribed(std::string channel = "room-7") {
    auto client = Parlox::make(deps, {"relay.test", 1337});
    client->subscribe({.channel = std::move(channel),
                       .callback = [this](const Json& record) { records.push_back(record.encode()); },
                       .onSubscribed = [this](bool subscribed) { outcomes.push_back(subscribed); }});
    frame();
    return client;
  }

  harness::VirtualClock clock;
  FakeSockets sockets;
  RecordingRelay relay;
  RuntimeManager runtime;
  std::vector<std::string> logged;
  // Members are built in the order of their declaration, so this has to stay below the sockets,
  // clock, runtime and log that it is given.
  RelayDeps deps{sockets, clock, runtime, [this](std::string_view line) { logged.emplace_back(line); }};
  std::vector<std::string> records;
  std::vector<bool> outcomes;
};

// Either missing part gives a null client and a log line, and no polling is left behind in the
// runtime.
TEST_F(RelayClientTest, NeedsAServerAndAPort) {
  EXPECT_EQ(Parlox::make(deps, {"", 1337}), nullptr);
  EXPECT_EQ(Parlox::make(deps, {"relay.test", 0}), nullptr);
  EXPECT_THAT(logged, ElementsAre("Parlox requires server and port to be specified",
                                  "Parlox requires server and port to be specified"));
  EXPECT_EQ(runtime.listenerCount(), 0u);
}

TEST_F(RelayClientTest, SubscribesWithoutDelayAndSendsWhatCameMeanwhileAfterIt) {
  auto client = Parlox::make(deps, {"relay.test", 1337});
  EXPECT_EQ(runtime.listenerCount(), 1u);  // polling from `new` on
  client->subscribe({.channel = "room-7"});
  // Given while the connection is on its way: they go after the subscription, in their order.
  EXPECT_TRUE(client->send(Json::object({{"content_id", 12}})));
  // True here means accepted, not written: the relay has no connection yet, and all three commands
  // go out in the one frame below.
  EXPECT_TRUE(client->resume());
  EXPECT_EQ(relay.connections(), 0u);
  frame();

  ASSERT_EQ(relay.connections(), 1u);
  EXPECT_TRUE(relay.pipe().noDelay);
  EXPECT_EQ(relay.received(),
            std::string(subscribeCommand) +
                R"(__JSON__START__{"content\u005fid":12}__JSON__END____RESUME____ENDRESUME__)");
  EXPECT_TRUE(client->suspend());
  frame();
  EXPECT_TRUE(relay.received().ends_with("__RESUME____ENDRESUME____SUSPEND____ENDSUSPEND__"));
  EXPECT_THAT(sockets.attempts(), ElementsAre("relay.test:1337"));
}

// Without a channel the client takes test-channel. The empty buffer at the end shows that the
// frame was consumed, although no receiver recorded it.
TEST_F(RelayClientTest, TheDefaultChannelAndCallback) {
  auto client = Parlox::make(deps, {"relay.test", 1337});
  client->subscribe({});
  frame();
  EXPECT_EQ(relay.received(), "__SUBSCRIBE__test-channel__ENDSUBSCRIBE__");
  relay.send(R"(__JSON__START__{"a":1}__JSON__END__)");
  frame();  // delivered to a callback that does nothing
  EXPECT_EQ(client->client().buffer(), "");
}

// What arrives, split at every byte: frames come whole, in order, in the tick that their end arrives, with
// line ends dropped, and the rest of a frame that a marker in its text cut short skipped.
TEST_F(RelayClientTest, CutsFramesHoweverTheStreamIsSplit) {
  // Of the four frames two give a record. The second one's body ends at the marker inside its
  // text, leaving {"message":"cut with no closing quote, which doesn't parse; the list [1,2]
  // parses but is no object. The first holds a line break between two fields and the last an
  // escaped underscore, which decoding turns back into a plain one.
  const std::string stream =
      "noise__JSON__START__{\"message\":\"one\",\r\n\"n\":1}__JSON__END__\n"
      "__JSON__START__{\"message\":\"cut __JSON__END__ short\"}__JSON__END__"
      "__JSON__START__[1,2]__JSON__END__"
      "__JSON__START__{\"message\":\"two\\u005f\"}__JSON__END__\r\n";
  const std::vector<std::string> expected{R"({"message":"one","n":1})", R"({"message":"two_"})"};
  // Both ends are included, so the whole stream also arrives in one piece, once before and once
  // after an empty one. The other splits fall inside markers, between \r and \n and inside the
  // escape. A new client connects on each pass.
  for (size_t split = 0; split <= stream.size(); ++split) {
    records.clear();
    auto client = subscribed();
    relay.send(stream.substr(0, split));
    frame();
    const size_t early = records.size();
    relay.send(stream.substr(split));
    frame();
    ASSERT_EQ(records, expected) << "split at " << split;
    // What stood before the rest of the cut frame went with it.
    EXPECT_EQ(client->client().buffer(), "") << "split at " << split;
    // Each frame is delivered in the tick its end marker arrives.
    const size_t firstEnd = stream.find("__JSON__END__") + 13;
    // The marker is 13 characters long, so both positions lie just behind it. The line end after
    // the last marker isn't part of the frame.
    const size_t lastEnd = stream.rfind("__JSON__END__") + 13;
    // The count goes 0, 1, 2 and never higher, because the two frames in between give no record. A
    // split one byte before lastEnd still leaves the last marker incomplete, so just the first
    // record is there early.
    EXPECT_EQ(early, split >= lastEnd ? 2u : split >= firstEnd ? 1u : 0u) << "split at " << split;
  }
}

// Nothing is cut short here, so the text between the frames isn't skipped as it is in the split
// test. A reader that stopped after one frame for each read would deliver the second a tick late.
TEST_F(RelayClientTest, DeliversEveryFrameOfOneReadInOneTick) {
  auto client = subscribed();
  relay.send(R"(__JSON__START__{"n":1}__JSON__END__ before __JSON__START__{"n":2}__JSON__END__)");
  frame();
  EXPECT_THAT(records, ElementsAre(R"({"n":1})", R"({"n":2})"));
  EXPECT_EQ(client->client().buffer(), " before ");  // text before a start marker stays
}

TEST_F(RelayClientTest, ARelayThatTakesNoWritesInThreeSecondsHearsNothingAndTheNextCommandConnectsAgain) {
  // Set before the client connects, since it shapes the pipe that the next connection gets.
  relay.newPipe.writable = false;
  auto client = subscribed();
  // With the frame inside subscribed() this ends at 2924 ms, still short of the three seconds; the
  // 12 frames of the next wait bring it to 3128 ms, past them.
  wait(2900ms);
  EXPECT_THAT(outcomes, IsEmpty());
  wait(200ms);
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_EQ(relay.received(), "");
  EXPECT_FALSE(relay.pipe().isOpen());
  EXPECT_FALSE(client->client().hasSocket());

  relay.newPipe.writable = true;
  // The socket is gone, so the command returns false and is dropped, but it starts a new
  // connection. That one sends the subscription again by itself and reports through the same
  // onSubscribed, hence false and then true in the outcomes.
  EXPECT_FALSE(client->send(Json::object({{"lost", true}})));
  frame();
  ASSERT_EQ(relay.connections(), 2u);
  EXPECT_EQ(relay.received(), subscribeCommand);  // the command itself is lost
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(RelayClientTest, AFailedConnectIsLoggedAndEachLaterCommandTriesOnce) {
  sockets.stopListening("relay.test", 1337);
  auto client = subscribed();
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_THAT(logged, ElementsAre("Parlox connection error: connection refused", "Problems with server..?"));

  logged.clear();
  // With no socket the command fails at once and begins one new attempt. The two attempts counted
  // below are the one from subscribe() and this one.
  EXPECT_FALSE(client->suspend());
  EXPECT_THAT(logged, ElementsAre("Parlox: Attempt to publish without valid subscription (bad socket)",
                                  "Parlox: attempt to reconnect..."));
  // Listening again before the frame is early enough, because the attempt that suspend() began is
  // settled in that frame.
  sockets.listen("relay.test", 1337, relay);
  frame();
  EXPECT_EQ(relay.received(), subscribeCommand);
  EXPECT_EQ(sockets.attempts().size(), 2u);
}

// Commands that wait for a connection that then fails: the first tries once more, the others wait for that.
TEST_F(RelayClientTest, CommandsWaitingForAFailedConnectionKeepTheirOrder) {
  sockets.stopListening("relay.test", 1337);
  auto client = Parlox::make(deps, {"relay.test", 1337});
  client->subscribe({.channel = "room-7"});
  // Both return true because a connection is still on its way, yet the suspend never arrives: true
  // doesn't promise delivery.
  EXPECT_TRUE(client->suspend());
  EXPECT_TRUE(client->resume());
  frame();  // refused: the suspend is lost and reconnects, the resume waits for that
  sockets.listen("relay.test", 1337, relay);
  frame();
  // The resume follows the new subscription and no suspend stands between them, so the command
  // that met the failure wasn't repeated.
  EXPECT_EQ(relay.received(), std::string(subscribeCommand) + "__RESUME____ENDRESUME__");
}

// The three commands make 35 + 47 + 25 = 107 bytes, which at 7 bytes a time takes 16 pieces; a
// second of frames gives 59 ticks for them. New commands have to queue behind the unwritten rest,
// or their bytes would land in the middle of an earlier command.
TEST_F(RelayClientTest, KeepsWhatAFullSocketDidNotTakeAndWritesItFirst) {
  relay.newPipe.writeRoom = 7;
  auto client = subscribed();
  EXPECT_TRUE(client->send(Json::object({{"message", "hello"}})));
  EXPECT_TRUE(client->suspend());
  wait(1s);
  EXPECT_EQ(relay.received(),
            std::string(subscribeCommand) +
                R"(__JSON__START__{"message":"hello"}__JSON__END____SUSPEND____ENDSUSPEND__)");
}

// The client keeps its socket after the relay hangs up, as reading nothing looks the same as a
// quiet relay. The failed write is what reveals it, and that command is lost while the
// subscription is sent anew.
TEST_F(RelayClientTest, AClosedConnectionShowsAtTheNextWriteWhichReconnects) {
  auto client = subscribed();
  relay.hangUp();
  frame();  // reading does not notice
  EXPECT_TRUE(client->client().hasSocket());
  logged.clear();
  EXPECT_FALSE(client->send(Json::object({{"message", "lost"}})));
  EXPECT_THAT(logged,
              ElementsAre("Parlox publish error: closed  sent 0 bytes", "Parlox: attempt to reconnect..."));
  frame();
  ASSERT_EQ(relay.connections(), 2u);
  EXPECT_EQ(relay.received(), subscribeCommand);
}

// The rest of a frame that the old connection left half told is no start for the new one's.
TEST_F(RelayClientTest, AReconnectStartsWithAnEmptyBuffer) {
  auto client = subscribed();
  relay.send(R"(__JSON__START__{"n":1)");
  frame();
  relay.hangUp();
  // The failing write is what starts the reconnect. If the old half frame stayed in the buffer,
  // the next end marker would close {"n":1 together with the new frame, the whole would not parse,
  // and the record n = 2 would be lost.
  EXPECT_FALSE(client->send(Json::object({})));
  frame();
  relay.send(R"(__JSON__START__{"n":2}__JSON__END__)");
  frame();
  EXPECT_THAT(records, ElementsAre(R"({"n":2})"));
}

// A failed write loses the command, and says so.
TEST_F(RelayClientTest, AWriteThatFailsLosesTheCommandAndWhatWasOwed) {
  relay.newPipe.writeRoom = 4;
  auto client = subscribed();
  EXPECT_TRUE(client->suspend());  // waits behind the rest of the subscription
  relay.hangUp();
  // The write fails and takes the queued suspend and the rest of the subscription with it. Sending
  // that rest on the new connection would start it in the middle of a command.
  EXPECT_FALSE(client->resume());
  // The room is lifted before the frame in which the new connection opens, so the second
  // subscription goes out whole.
  relay.newPipe.writeRoom = std::numeric_limits<size_t>::max();
  frame();
  ASSERT_EQ(relay.connections(), 2u);
  EXPECT_EQ(relay.received(), subscribeCommand);
  // received(0) is the first connection's share, while received() gives the newest one's. The
  // first got a beginning of the subscription and not all of it.
  EXPECT_TRUE(std::string(subscribeCommand).starts_with(relay.received(0)));
  EXPECT_LT(relay.received(0).size(), subscribeCommand.size());
}

// The channel is written unescaped between the subscription's markers, so a name with a double
// underscore or a line break could end the command early and start another. Both ways in refuse it
// before any connection attempt: subscribe() does nothing, and newConnect() returns null.
TEST_F(RelayClientTest, AChannelThatWouldEndItsOwnCommandConnectsNowhere) {
  for (const std::string channel : {"x__ENDSUBSCRIBE____JSON__START__{}__JSON__END__", "a\nb", "a__b"}) {
    auto client = Parlox::make(deps, {"relay.test", 1337});
    client->subscribe({.channel = channel});
    frame();
    EXPECT_EQ(relay.connections(), 0u) << channel;
    UserInfo user;
    EXPECT_EQ(LiveChat::newConnect(deps, {"relay.test", 1337}, user, {.channel = {channel}}), nullptr);
  }
  EXPECT_TRUE(sockets.attempts().empty());
}

TEST_F(RelayClientTest, UnsubscribeEndsThePollingAndClosesButKeepsTheChannel) {
  auto client = subscribed();
  relay.send(R"(__JSON__START__{"n":1)");
  frame();
  EXPECT_NE(client->client().buffer(), "");
  // Takes effect at once, without a frame: the listener is gone, the pipe closed and the half
  // frame dropped.
  client->unsubscribe();
  EXPECT_EQ(runtime.listenerCount(), 0u);
  EXPECT_FALSE(relay.pipe().isOpen());
  EXPECT_EQ(client->client().buffer(), "");
  EXPECT_EQ(sockets.openConnections(), 0u);

  // A later command connects again, with nothing left to read the replies.
  EXPECT_FALSE(client->resume());
  frame();
  EXPECT_EQ(relay.connections(), 2u);
  // The relay has a connection to answer on, but unsubscribe() took away the polling and resume()
  // doesn't bring it back, so the record stays unread.
  relay.send(R"(__JSON__START__{"n":2}__JSON__END__)");
  frame();
  EXPECT_THAT(records, IsEmpty());
}

// Both frames come in one read, so a second one is still waiting when the first callback destroys
// the client that is delivering them. The delivery must stop there without touching the client
// again.
TEST_F(RelayClientTest, AReceiverMayEndTheClient) {
  std::unique_ptr<Parlox> client = Parlox::make(deps, {"relay.test", 1337});
  client->subscribe({.channel = "room-7", .callback = [&client](const Json&) { client.reset(); }});
  frame();
  relay.send(R"(__JSON__START__{"n":1}__JSON__END____JSON__START__{"n":2}__JSON__END__)");
  frame();
  EXPECT_EQ(client, nullptr);
  EXPECT_EQ(runtime.listenerCount(), 0u);
  EXPECT_EQ(sockets.openConnections(), 0u);
}

TEST_F(RelayClientTest, TheChatConnectionSendsChatRecords) {
  UserInfo user;
  user.user_id = {"41", true};
  // A missing channel is refused with the chat's own message, a missing server with the message of
  // the client underneath. Neither tries to connect.
  EXPECT_EQ(LiveChat::newConnect(deps, {"relay.test", 1337}, user, {}), nullptr);
  EXPECT_EQ(LiveChat::newConnect(deps, {"", 1337}, user, {.channel = {"7", true}}), nullptr);
  EXPECT_THAT(logged,
              ElementsAre("ERROR CHANNEL NOT SETTING", "Parlox requires server and port to be specified"));
  EXPECT_TRUE(sockets.attempts().empty());

  std::vector<ChatMessage> received;
  auto chat = LiveChat::newConnect(
      deps, {"relay.test", 1337}, user,
      {.channel = {"7", true},
       .receiveCallBack = [&](const ChatMessage& message) { received.push_back(message); }});
  ASSERT_NE(chat, nullptr);
  user.user_id = {"99", true};  // the id is the one at the time of connecting
  chat->send("  hi there \n");
  chat->send("   ");
  chat->sendData(Json::object({{"content_id", "c-1"}}));
  frame();
  // The channel id goes out as a number and the sender's id as text, although both were given as
  // numbers. Text is trimmed, and a blank line is still sent as an empty message. sendData() puts
  // the encoded record into the message field as text, with type data, so a receiver has to decode
  // twice.
  EXPECT_EQ(
      relay.received(),
      "__SUBSCRIBE__7__ENDSUBSCRIBE__"
      R"(__JSON__START__{"channel\u005fid":7,"message":"hi there","sent\u005fuser\u005fid":"41","type":"message"}__JSON__END__)"
      R"(__JSON__START__{"channel\u005fid":7,"message":"","sent\u005fuser\u005fid":"41","type":"message"}__JSON__END__)"
      R"(__JSON__START__{"channel\u005fid":7,"message":"{\"content\u005fid\":\"c-1\"}","sent\u005fuser\u005fid":"41","type":"data"}__JSON__END__)");

  // The month comes as a number and the day as text; both are read into text fields.
  relay.send(R"(__JSON__START__{"sent_user_id":"52","message":"안녕","reg_date":"2026-12-29","reg_month":12,)"
             R"("reg_day":"29","reg_time":"17:40","type":"message"}__JSON__END__)");
  frame();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].sent_user_id, "52");
  EXPECT_EQ(received[0].message, "안녕");
  EXPECT_EQ(received[0].reg_month, "12");
  EXPECT_EQ(received[0].reg_day, "29");

  chat->quitConnect();
  EXPECT_EQ(sockets.openConnections(), 0u);
}

TEST_F(RelayClientTest, TheSecondClientNamesTheUserAndEntersRooms) {
  UserInfo user;
  user.user_id = {"41", true};
  user.nickname = "mina";
  auto client = MySocket::make(deps, {"relay.test", 1337}, user);
  // This client subscribes with the user's id as a record, and the given channel doesn't appear on
  // the wire.
  client->subscribeAdmin({.channel = "ignored"});
  EXPECT_FALSE(client->enterChatRoom(""));
  EXPECT_TRUE(client->enterChatRoom("lobby"));
  frame();
  // Later commands show the change, unlike the chat connection, which keeps the id from
  // connecting. The client therefore still reads the caller's UserInfo, which must outlive it. A
  // missing user becomes NONAME and NOID on entering a room, but an empty text in the suspend
  // command.
  user.user_id = {};
  user.nickname = "";
  EXPECT_TRUE(client->enterChatRoom("lobby"));
  EXPECT_TRUE(client->suspend());
  EXPECT_TRUE(client->publish(Json::object({{"message", "hi"}})));
  frame();
  EXPECT_EQ(
      relay.received(),
      R"(__SUBSCRIBE__{"user\u005fid":41}__ENDSUBSCRIBE__)"
      R"(__ROOMIN__{"nickname":"mina","room\u005fname":"lobby","room\u005ftype":"livechat","user\u005fid":41}__ENDROOMIN__)"
      R"(__ROOMIN__{"nickname":"NONAME","room\u005fname":"lobby","room\u005ftype":"livechat","user\u005fid":"NOID"}__ENDROOMIN__)"
      R"(__SUSPEND__{"user\u005fid":""}__ENDSUSPEND__)"
      R"(__JSON__START__{"message":"hi"}__JSON__END__)");

  // Unlike unsubscribe(), this closes the connection and leaves the listener in place.
  client->disconnect();  // the polling goes on
  EXPECT_EQ(runtime.listenerCount(), 1u);
  EXPECT_FALSE(relay.pipe().isOpen());
}

}  // namespace
}  // namespace rovido
