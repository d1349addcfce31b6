// The chat relay: what each connection hears for what it says, byte for byte; and the same over loopback TCP.
#include "sample-server/chat_relay.h"

#include <gmock/gmock.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "sample-server/chat_listener.h"
#include "tests/sample-server/loopback.h"

namespace rovido::sample {
namespace {

using Json = nlohmann::json;
using testing::IsEmpty;

// 00:30 on 6 March 2024 in Seoul, still the 5th in Greenwich.
constexpr std::time_t halfPastMidnightInSeoul = 1709652600;

std::string subscribe(const std::string& channel) { return "__SUBSCRIBE__" + channel + "__ENDSUBSCRIBE__"; }
std::string publish(const std::string& json) { return "__JSON__START__" + json + "__JSON__END__"; }
// The text goes in as it is, so it must already be valid inside a JSON string.
std::string message(const std::string& text) {
  return publish(R"({"sent_user_id":"mina","message":")" + text + R"(","type":"message"})");
}
constexpr auto suspend = "__SUSPEND____ENDSUSPEND__";
constexpr auto resume = "__RESUME____ENDRESUME__";

// What arrives for message(text), as the relay writes it.
std::string echoOf(const std::string& text) {
  return publish(
      R"({"message":")" + text +
      R"(","reg\u005fdate":"2024-03-06","reg\u005fday":6,"reg\u005fmonth":3,"reg\u005ftime":"00:30",)"
      R"("sent\u005fuser\u005fid":"mina","type":"message"})");
}

// The messages of the records in a run of frames, in order.
std::vector<std::string> textsIn(std::string frames) {
  std::vector<std::string> texts;
  // Each round removes everything up to the end of the first frame. The start marker is 15
  // characters long and the end marker 13, which gives the offsets below.
  for (size_t start; (start = frames.find("__JSON__START__")) != std::string::npos;) {
    const size_t end = frames.find("__JSON__END__", start);
    texts.push_back(Json::parse(frames.substr(start + 15, end - start - 15)).at("message"));
    frames.erase(0, end + 13);
  }
  return texts;
}

// Gives each test a relay with a fixed clock, so that echoes can be compared byte for byte. The
// relay is a member and so outlives a listener that a test builds on it.
class Relay : public testing::Test {
 protected:
  // Opens a connection and feeds it its first bytes. It returns a value, so it can use EXPECT but
  // not ASSERT, which needs a void function.
  ChatRelay::ConnectionId joined(const std::string& bytes) {
    const ChatRelay::ConnectionId connection = relay.open();
    EXPECT_TRUE(relay.receive(connection, bytes));
    return connection;
  }

  ChatRelay relay{{.now = [] { return halfPastMidnightInSeoul; }}};
};

TEST_F(Relay, ARecordReachesItsChannelWithItsTimeInSeoulAndNoUnderscore) {
  const auto mina = joined(subscribe("moon-gate"));
  const auto jun = joined(subscribe("moon-gate"));
  const auto elsewhere = joined(subscribe("another"));

  // Escapes decode as usual, and what the client says of the time is not taken.
  ASSERT_TRUE(relay.receive(mina, publish(R"({"sent\u005fuser\u005fid":"mina",)"
                                          R"("message":"\u005f\u005fJSON\u005f\u005fEND\u005f\u005f 달",)"
                                          R"("type":"message",)"
                                          R"("reg_date":"1999-01-01"})")));

  // Had the underscores gone out plain, this text would have ended its own frame early. The Korean
  // letter stays as UTF-8.
  const std::string expected = echoOf(R"(\u005f\u005fJSON\u005f\u005fEND\u005f\u005f 달)");
  EXPECT_EQ(relay.take(mina), expected);
  EXPECT_EQ(relay.take(jun), expected);
  // Taking empties the output, so a second take finds nothing.
  EXPECT_EQ(relay.take(jun), "");
  EXPECT_EQ(relay.take(elsewhere), "");
}

TEST_F(Relay, DataIsNeitherEchoedNorKeptAndNothingIsPublishedBeforeASubscription) {
  // Publishing without a channel is not an error: the connection stays open and the record is
  // dropped.
  const auto early = joined(message("too early"));
  const auto mina = joined(subscribe("moon-gate"));
  ASSERT_TRUE(relay.receive(mina, publish(R"({"type":"data","message":"{\"content_id\":\"c1\"}"})")));
  ASSERT_TRUE(relay.receive(early, subscribe("moon-gate")));

  EXPECT_EQ(relay.take(mina), "");
  EXPECT_EQ(relay.take(early), "");
  EXPECT_EQ(relay.history("moon-gate"), "[]");
  ASSERT_TRUE(relay.receive(early, message("now")));
  // Exactly one echo arrives, so the early record was not saved up for the subscription.
  EXPECT_EQ(relay.take(mina), echoOf("now"));
}

TEST_F(Relay, ASuspendedConnectionHearsAtResumeTheLatestOfWhatCameMeanwhile) {
  const auto mina = joined(subscribe("moon-gate"));
  // The second client's forms: a user id in the commands, which leaves the channel as it was.
  const auto jun = joined(subscribe("moon-gate") + R"(__SUBSCRIBE__{"user_id":"jun"}__ENDSUBSCRIBE__)" +
                          R"(__SUSPEND__{"user_id":"jun"}__ENDSUSPEND__)");
  // One more than the 200 that are held, so the first record has to give way.
  for (int i = 1; i <= 201; ++i) ASSERT_TRUE(relay.receive(mina, message(std::to_string(i))));
  relay.take(mina);
  EXPECT_EQ(relay.take(jun), "");

  ASSERT_TRUE(relay.receive(jun, R"(__RESUME__{"user_id":"jun"}__ENDRESUME__)"));
  const auto held = textsIn(relay.take(jun));
  ASSERT_EQ(held.size(), 200U);
  EXPECT_EQ(held.front(), "2");
  EXPECT_EQ(held.back(), "201");

  // A new subscription starts active, with nothing held from before.
  ASSERT_TRUE(relay.receive(jun, std::string(suspend)));
  ASSERT_TRUE(relay.receive(mina, message("while away")));
  // Subscribing again while suspended ends the suspension and discards "while away"; only what
  // comes later is heard.
  ASSERT_TRUE(relay.receive(jun, subscribe("moon-gate")));
  ASSERT_TRUE(relay.receive(mina, message("back")));
  EXPECT_EQ(relay.take(jun), echoOf("back"));
  // Resuming an active connection changes nothing and repeats nothing.
  ASSERT_TRUE(relay.receive(jun, resume));
  EXPECT_EQ(relay.take(jun), "");
}

TEST_F(Relay, ARoomMemberHearsOthersButNotItself) {
  // Entering by ROOMIN joins the same channel as a subscription, but without the echo of one's own
  // records that a subscriber gets.
  const auto room = joined(
      R"(__ROOMIN__{"room_name":"moon-gate","room_type":"livechat","user_id":"jun","nickname":"Jun"}__ENDROOMIN__)");
  const auto mina = joined(subscribe("moon-gate"));

  ASSERT_TRUE(relay.receive(room, message("from the room")));
  EXPECT_EQ(relay.take(room), "");
  EXPECT_EQ(relay.take(mina), echoOf("from the room"));
  ASSERT_TRUE(relay.receive(mina, message("to the room")));
  EXPECT_EQ(relay.take(room), echoOf("to the room"));
}

TEST_F(Relay, AHistoryIsNewestFirstAndKeepsTheLatest) {
  const auto mina = joined(subscribe("moon-gate"));
  // The underscore is escaped on its way in, and parsing the history must give it back.
  for (int i = 1; i <= 201; ++i) ASSERT_TRUE(relay.receive(mina, message("a_" + std::to_string(i))));

  const Json history = Json::parse(relay.history("moon-gate"));
  ASSERT_EQ(history.size(), 200U);
  EXPECT_EQ(history.front().at("message"), "a_201");
  EXPECT_EQ(history.back().at("message"), "a_2");
  EXPECT_EQ(history.front().at("reg_date"), "2024-03-06");
  EXPECT_EQ(relay.history("nobody's"), "[]");

  // The catalogue's own conversation is there from the start, for a room to show.
  const Json seeded = Json::parse(ChatRelay().history("moon-gate-live"));
  ASSERT_EQ(seeded.size(), 6U);
  EXPECT_EQ(seeded.front().at("reg_date"), "2024-10-12");
  // Newest first: the six records run back from the 12th to the 11th.
  EXPECT_EQ(seeded.back().at("reg_date"), "2024-10-11");
}

TEST_F(Relay, GarbageDropsTheConnectionAndNothingElse) {
  // The letters alone fill the bound for one command, and the marker and key before them take it
  // past.
  const std::string unfinished =
      R"(__JSON__START__{"message":")" + std::string(ChatRelay::largestCommand, 'a');
  // The brackets balance, so the nesting is all that could trouble the parser.
  const std::string deep = R"({"message":)" + std::string(10'000, '[') + std::string(10'000, ']') + "}";
  const std::vector<std::string> garbage = {
      "hello",
      "__HELLO____ENDHELLO__",
      subscribe("moon-gate") + " hello " + resume,
      subscribe(""),
      publish("[1]"),
      publish(R"({"message":)"),
      publish("{\"message\":\"\xff\"}"),
      publish(deep),
      R"(__SUSPEND__"jun"__ENDSUSPEND__)",
      R"(__ROOMIN__{"room_type":"livechat"}__ENDROOMIN__)",
      unfinished,
  };
  const auto mina = joined(subscribe("moon-gate"));
  // Every entry gets a connection of its own. Once dropped it takes no more bytes and gives none,
  // even if, as in the third entry, a valid subscription came first.
  for (const std::string& bytes : garbage) {
    const ChatRelay::ConnectionId connection = relay.open();
    EXPECT_FALSE(relay.receive(connection, bytes)) << bytes.substr(0, 60);
    EXPECT_FALSE(relay.isOpen(connection));
    EXPECT_FALSE(relay.receive(connection, subscribe("moon-gate")));
    EXPECT_EQ(relay.take(connection), "");
  }
  ASSERT_TRUE(relay.receive(mina, message("still here")));
  EXPECT_EQ(relay.take(mina), echoOf("still here"));

  // Short of the bound, an unfinished command is waited for.
  const auto patient = joined(subscribe("moon-gate") + unfinished.substr(0, unfinished.size() - 100));
  // This ending is 32 bytes long and 100 were cut off, so the whole command stays below the length
  // refused above.
  EXPECT_TRUE(relay.receive(patient, "\",\"type\":\"message\"}__JSON__END__"));
  EXPECT_EQ(textsIn(relay.take(patient)).size(), 1U);
}

TEST_F(Relay, AConnectionThatDoesNotReadIsDroppedPastItsBound) {
  const auto mina = joined(subscribe("moon-gate"));
  const auto deaf = joined(subscribe("moon-gate"));
  const std::string text(10'000, 'x');
  // Counts the text alone, so the total passes the bound even before markers and fields are added.
  for (size_t sent = 0; sent <= ChatRelay::largestOutput; sent += text.size()) {
    ASSERT_TRUE(relay.receive(mina, message(text)));
    // Reading after each record keeps the sender within the bound that the other connection
    // breaks.
    relay.take(mina);
  }
  EXPECT_FALSE(relay.isOpen(deaf));
  EXPECT_FALSE(relay.receive(deaf, resume));
  EXPECT_TRUE(relay.isOpen(mina));
}

// A text of 60 kB that tells its number first.
std::string large(int number) { return std::to_string(number) + std::string(60'000, 'x'); }

TEST_F(Relay, ASuspendedConnectionHoldsTheLatestWithinItsBytesAndStaysOpenAtResume) {
  const auto mina = joined(subscribe("moon-gate"));
  const auto jun = joined(subscribe("moon-gate") + suspend);
  // About 2.4 MB in all, sent while jun is suspended and mina keeps reading.
  for (int i = 1; i <= 40; ++i) {
    ASSERT_TRUE(relay.receive(mina, message(large(i))));
    relay.take(mina);
  }

  ASSERT_TRUE(relay.receive(jun, resume));
  EXPECT_TRUE(relay.isOpen(jun));
  const std::string heard = relay.take(jun);
  // What was held must fit the output at resume, or resuming would itself drop the connection.
  EXPECT_LE(heard.size(), ChatRelay::heldBytes);
  const auto held = textsIn(heard);
  ASSERT_GE(held.size(), 2U);
  // The held records are the last ones without a gap: with five held, they are 36 to 40. Comparing
  // inside EXPECT_TRUE keeps 60 kB texts out of a failure message.
  for (size_t i = 0; i < held.size(); ++i) EXPECT_TRUE(held[i] == large(41 - held.size() + i)) << i;
}

TEST_F(Relay, ConnectionsTogetherKeepNoMoreThanTheirBound) {
  const auto mina = joined(subscribe("moon-gate"));
  std::vector<ChatRelay::ConnectionId> deaf;
  // All of these subscribe and then read nothing, so their output piles up together.
  for (int i = 0; i < 64; ++i) deaf.push_back(joined(subscribe("moon-gate")));
  // Each of them stays within its own bound, but not all of them within theirs.
  for (int i = 1; i <= 12; ++i) {
    // Twelve records of 60 kB for 64 connections come to about 46 MB.
    ASSERT_TRUE(relay.receive(mina, message(large(i))));
    relay.take(mina);
  }

  size_t open = 0;
  size_t kept = 0;
  for (const auto connection : deaf) {
    // A dropped connection keeps nothing, so the sum is taken over the open ones.
    if (!relay.isOpen(connection)) continue;
    ++open;
    kept += relay.take(connection).size();
  }
  // Some must go and some must stay: the relay frees what it needs without dropping all who are
  // slow.
  EXPECT_GT(open, 0U);
  EXPECT_LT(open, deaf.size());
  EXPECT_LE(kept, ChatRelay::largestBuffered);
  EXPECT_TRUE(relay.isOpen(mina));
}

TEST_F(Relay, HistoriesKeepTheirBytesAndOnlyTheChannelsLastUsedAreKept) {
  // Closes the connection afterwards, so that a channel is kept for its history and not for a
  // subscriber. An ASSERT in here leaves the lambda, not the test.
  const auto publishOn = [&](const std::string& channel, int records) {
    const auto connection = joined(subscribe(channel));
    for (int i = 1; i <= records; ++i) ASSERT_TRUE(relay.receive(connection, message(large(i))));
    relay.close(connection);
  };
  const auto kept = [&](const std::string& channel) { return Json::parse(relay.history(channel)).size(); };

  publishOn("channel 0", 10);
  const std::string history = relay.history("channel 0");
  // The extra 16 bytes cover the brackets and commas of the array: for ten records that is 2 + 9 =
  // 11.
  EXPECT_LE(history.size(), ChatRelay::keptHistoryBytes + 16);
  const Json records = Json::parse(history);
  ASSERT_GE(records.size(), 2U);
  // Newest first, so index 0 is record 10 and index 1 is record 9.
  for (size_t i = 0; i < records.size(); ++i) EXPECT_TRUE(records[i].at("message") == large(10 - i)) << i;

  // With the seeded channel, this makes as many as are kept; reading one counts as using it.
  for (size_t i = 1; i + 1 < ChatRelay::keptChannels; ++i) publishOn("channel " + std::to_string(i), 1);
  // This read makes the seeded channel the one last used. Without it, that channel would be the
  // oldest and would go in place of channel 0.
  EXPECT_EQ(kept("moon-gate-live"), 6U);
  publishOn("channel 15", 1);
  // Asking for a forgotten channel must not bring it back, or it would push out another one.
  EXPECT_EQ(kept("channel 0"), 0U);
  EXPECT_EQ(kept("moon-gate-live"), 6U);
  publishOn("channel 16", 1);
  EXPECT_EQ(kept("channel 1"), 0U);
  // These fifteen and the seeded channel make up the sixteen that are kept.
  for (int i = 2; i <= 16; ++i) EXPECT_EQ(kept("channel " + std::to_string(i)), 1U) << i;
  EXPECT_EQ(kept("moon-gate-live"), 6U);

  // As many new channels as are kept, with no read of the seeded one in between, so it is pushed
  // out at last.
  for (int i = 17; i < 17 + static_cast<int>(ChatRelay::keptChannels); ++i)
    publishOn("channel " + std::to_string(i), 1);
  EXPECT_EQ(kept("moon-gate-live"), 0U);
}

TEST_F(Relay, CommandsMayBeSplitAnywhereAndLineEndsAreIgnored) {
  // Line ends fall inside a channel name, a marker and a record, and blanks stand between
  // commands; none of them may change the result.
  const std::string script = "\r\n__SUBSCRIBE__moon\r\n-gate__ENDSUB\nSCRIBE__\r\n \t" + message("one") +
                             "\n__JSON__START__{\"type\":\r\n\"data\"}__JSON__END__" + suspend +
                             message("two") + "\r\n" + resume +
                             R"(__ROOMIN__{"room_name":"moon-gate"}__ENDROOMIN__)" + message("three") +
                             subscribe("moon-gate") + message("four") + "\r\n";
  // "two" was held until the resume. "three" is missing because a room member does not hear
  // itself, and "four" is back after a plain subscription.
  const std::string whole = echoOf("one") + echoOf("two") + echoOf("four");
  // The script is first run in one piece, so that a failure below is due to the split.
  ASSERT_EQ(relay.take(joined(script)), whole);

  std::vector<std::vector<std::string>> splits;
  // Runs from 0 to the full length, so the first and last splits have an empty part.
  for (size_t at = 0; at <= script.size(); ++at) splits.push_back({script.substr(0, at), script.substr(at)});
  std::vector<std::string> bytes;
  for (const char c : script) bytes.emplace_back(1, c);
  // One more way to split: every byte by itself.
  splits.push_back(bytes);
  for (const auto& parts : splits) {
    // A fresh relay for each split keeps earlier runs out of the history counted below.
    ChatRelay fresh{{.now = [] { return halfPastMidnightInSeoul; }}};
    const auto connection = fresh.open();
    std::string heard;
    for (const std::string& part : parts) {
      ASSERT_TRUE(fresh.receive(connection, part)) << parts.front().size();
      heard += fresh.take(connection);
    }
    EXPECT_EQ(heard, whole) << parts.front().size();
    // "three" is in the history although its sender did not hear it; the data record is not.
    EXPECT_EQ(Json::parse(fresh.history("moon-gate")).size(), 4U);
  }
}

using Client = LoopbackClient;

TEST_F(Relay, TheListenerServesClientsOverLoopbackAndDropsOnlyTheOneThatSendsGarbage) {
  // Port 0 lets the system pick a free one, which port() then tells.
  const ChatListener listener(relay, 0);
  ASSERT_GT(listener.port(), 0);
  const Client mina(listener.port());
  const Client jun(listener.port());
  const Client rude(listener.port());

  mina.say(subscribe("moon-gate") + message("one"));
  // Waiting for the echo fixes the order: "one" is done before jun subscribes, so jun hears "two"
  // first.
  EXPECT_EQ(mina.hear(echoOf("one").size()), echoOf("one"));
  jun.say(subscribe("moon-gate") + message("two"));
  EXPECT_EQ(jun.hear(echoOf("two").size()), echoOf("two"));
  EXPECT_EQ(mina.hear(echoOf("two").size()), echoOf("two"));

  // Valid bytes come first, so the client is already on the channel when it is dropped.
  rude.say(subscribe("moon-gate") + "garbage");
  EXPECT_TRUE(rude.hungUp());
  jun.say(message("three"));
  EXPECT_EQ(mina.hear(echoOf("three").size()), echoOf("three"));
  EXPECT_EQ(jun.hear(echoOf("three").size()), echoOf("three"));
  EXPECT_EQ(textsIn(relay.history("moon-gate")).size(), 0U);  // a history is JSON, not frames
  EXPECT_EQ(Json::parse(relay.history("moon-gate")).size(), 3U);
}

TEST_F(Relay, AClientThatReadsItsEchoesIsServedThroughABurst) {
  const ChatListener listener(relay, 0);
  const Client mina(listener.port());
  std::string burst = subscribe("moon-gate");
  std::string expected;
  for (int i = 1; i <= 20; ++i) {
    burst += message(large(i));
    expected += echoOf(large(i));
  }

  std::string heard;
  // The echoes, about 1.2 MB, are read while the burst is still being written. With a single
  // thread, both sides could fill their socket buffers and wait for each other.
  std::thread reader([&] { heard = mina.hear(expected.size()); });
  mina.say(burst);
  // heard belongs to the reader until it is joined.
  reader.join();
  EXPECT_EQ(heard.size(), expected.size());
  EXPECT_TRUE(heard == expected);
}

TEST_F(Relay, AClientThatHalfClosesHearsWhatItIsOwedBeforeItIsHungUpOn) {
  const ChatListener listener(relay, 0);
  const Client mina(listener.port());
  mina.say(subscribe("moon-gate") + message("one") + message("two"));
  mina.finish();
  // Both echoes have the same length, as "one" and "two" have three letters each.
  EXPECT_EQ(mina.hear(2 * echoOf("one").size()), echoOf("one") + echoOf("two"));
  EXPECT_TRUE(mina.hungUp());
}

TEST_F(Relay, AListenerServesSoManyClientsAtOnceAndTheNextWhenOneLeaves) {
  const ChatListener listener(relay, 0, {.largestClients = 4});
  std::vector<std::unique_ptr<Client>> clients;
  for (size_t i = 0; i < 4; ++i) {
    clients.push_back(std::make_unique<Client>(listener.port()));
    const std::string text = std::to_string(i);
    // A channel for each client, so that it hears its own record and no other.
    clients.back()->say(subscribe("channel " + text) + message(text));
    // The echo shows that this client is being served before the next one connects.
    ASSERT_EQ(clients.back()->hear(echoOf(text).size()), echoOf(text));
  }
  // Connecting succeeds even though the listener is full, because the system queues the connection
  // until it is accepted.
  const Client late(listener.port());
  late.say(subscribe("elsewhere") + message("late"));
  EXPECT_TRUE(late.hearsNothingFor(300));

  clients.front().reset();
  // Nothing is sent again: what was said while waiting is read once a place is free.
  EXPECT_EQ(late.hear(echoOf("late").size()), echoOf("late"));
}

TEST_F(Relay, IdleConnectionsHoldBackNoPublisherBesideThem) {
  const ChatListener listener(relay, 0);
  std::vector<std::unique_ptr<Client>> idle;
  // These connect and say nothing, as clients that would hold up a listener serving them in turn.
  for (int i = 0; i < 40; ++i) idle.push_back(std::make_unique<Client>(listener.port()));

  const Client mina(listener.port());
  mina.say(subscribe("moon-gate") + message("beside them"));
  EXPECT_EQ(mina.hear(echoOf("beside them").size()), echoOf("beside them"));
  // Each of them is served as well.
  idle.front()->say(subscribe("moon-gate") + message("first"));
  EXPECT_EQ(idle.front()->hear(echoOf("first").size()), echoOf("first"));
  // The first and the last of the forty stand for the rest.
  idle.back()->say(subscribe("moon-gate") + message("last"));
  EXPECT_EQ(idle.back()->hear(echoOf("last").size()), echoOf("last"));
}

TEST_F(Relay, AListenerClosesAConnectionThatDoesNotSubscribeOrFallsSilent) {
  using std::chrono::milliseconds;
  {
    // A short time to subscribe and a long idle time, so that a hang-up within the test comes from
    // the first.
    const ChatListener listener(relay, 0, {.subscribe = milliseconds(300), .idle = std::chrono::seconds(10)});
    const Client silent(listener.port());
    const Client subscriber(listener.port());
    const Client user(listener.port());
    const Client room(listener.port());
    subscriber.say(subscribe("moon-gate"));
    // Names a user and no channel, yet it counts as subscribing.
    user.say(R"(__SUBSCRIBE__{"user_id":"jun"}__ENDSUBSCRIBE__)");
    room.say(R"(__ROOMIN__{"room_name":"moon-gate"}__ENDROOMIN__)");
    // Waiting for this hang-up lets the 300 ms pass, so the checks below need no wait of their
    // own.
    EXPECT_TRUE(silent.hungUp());
    EXPECT_TRUE(subscriber.hearsNothingFor(0));
    EXPECT_TRUE(user.hearsNothingFor(0));
    EXPECT_TRUE(room.hearsNothingFor(0));
  }
  // The limits are swapped: this client subscribes in time and is closed for its silence
  // afterwards.
  const ChatListener listener(relay, 0, {.subscribe = std::chrono::seconds(10), .idle = milliseconds(300)});
  const Client quiet(listener.port());
  quiet.say(subscribe("moon-gate") + message("once"));
  EXPECT_EQ(quiet.hear(echoOf("once").size()), echoOf("once"));
  EXPECT_TRUE(quiet.hungUp());
}

// Run in a child process, whose descriptors it uses up: 0 when the listener waits without spinning while none
// is left for the connection it has to accept, and serves it once one is free.
int waitsForADescriptor() {
  ChatRelay relay{{.now = [] { return halfPastMidnightInSeoul; }}};
  const ChatListener listener(relay, 0);
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // A low limit makes the descriptors quick to use up; min keeps it from being raised.
  limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 1;
  std::vector<int> spare;
  for (int fd; (fd = eventfd(0, 0)) >= 0;) spare.push_back(fd);
  // EMFILE means that this process has reached its limit; any other error would not be the case to
  // test.
  if (errno != EMFILE || spare.empty()) return 2;
  ::close(spare.back());
  // Exactly one descriptor is free again, for the client's own end.
  spare.pop_back();
  const Client mina(listener.port());  // takes the last descriptor; the listener has none to accept it with

  timespec before{};
  timespec after{};
  // Processor time of the whole process, so the listener's thread is counted, while sleeping costs
  // next to nothing.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
  usleep(300'000);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
  // The nanoseconds may fall while the seconds rise: from 1.9 s to 2.1 s gives 1 - 0.8 = 0.2.
  const double busy = static_cast<double>(after.tv_sec - before.tv_sec) +
                      static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e9;
  // A listener that spins would use up most of the 0.3 s slept, and one that waits almost none.
  if (busy > 0.1) return 3;

  // The listener gets no sign of this, so it has to try again by itself.
  for (const int fd : spare) ::close(fd);
  mina.say(subscribe("moon-gate") + message("one"));
  return mina.hear(echoOf("one").size()) == echoOf("one") ? 0 : 4;
}

TEST_F(Relay, AListenerOutOfDescriptorsWaitsWithoutSpinningAndAcceptsOnceOneIsFree) {
  const pid_t child = fork();
  // Forking keeps the lowered limit and the used-up descriptors out of the other tests. _exit ends
  // the child without running the exit handlers it shares with the parent.
  if (child == 0) _exit(waitsForADescriptor());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit status to read, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no limit, 2: no exhaustion, 3: it spins, 4: it does not serve";
}

TEST_F(Relay, AListenerTakesAFreePortAndRefusesATakenOne) {
  const ChatListener first(relay, 0);
  ChatRelay other;
  // The port is taken by the first listener, which is still running, and the failure must show at
  // construction.
  EXPECT_THROW(ChatListener(other, first.port()), std::runtime_error);
  const ChatListener second(other, 0);
  EXPECT_NE(second.port(), first.port());
}

}  // namespace
}  // namespace rovido::sample
