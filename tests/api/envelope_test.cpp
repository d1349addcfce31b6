/*
 * Checks how the client turns a server answer into one outcome: a success callback, a failure
 * callback, an alert or a maintenance page. Each test scripts an answer on the fake network, makes
 * a call through `RVN`, and lets `deliverDue` hand the answer over. Only then does it look at what
 * the callbacks collected and at the alert text, so that order matters in any new case.
 */
#include <gmock/gmock.h>

#include "support/client.h"

namespace rovido {
namespace {

using testing::ElementsAre;

const std::string netError = "An unexpected error has occurred. Please try again later\n\n";

struct Envelope : testing::Test, test::Client {};

TEST_F(Envelope, LeadsToExactlyOneOutcome) {
  // Failures are written as status, message and response joined by colons, with a dash for a
  // missing message: "200:No.:" is status 200, message "No." and an empty response. In the second
  // row the text "true" and the number 1 do not count as flags; the flags need a JSON true.
  const struct {
    int status;
    std::string body;
    std::string withOnErr;  // what a caller hears who handles failures
    std::string alert;      // for a caller who does not
  } cases[] = {
      {200, R"({"status": "ok"})", "ok", ""},
      {200, R"({"status": "ok", "error": "true", "server_down": 1})", "ok", ""},
      {-1, "", "", "[ ERRCODE: 1-1]"},
      {500, R"({"status": "ok"})", R"(500:-:{"status": "ok"})", "leave<---[ ERRCODE: 2500]"},
      {200, R"({"status": "ok", "error": true, "message": "No."})", "200:No.:", "[No.]leave"},
      {200, R"({"error": true, "response": "Too old"})", "200:-:Too old", "[ ]leave"},
      {200, R"({"status": "OK"})", "200:-:", "[ ERRCODE: 3200]"},
      {200, "<html>", "200:-:", "[ ERRCODE: 3200]"},
      {200, R"(["ok"])", "200:-:", "[ ERRCODE: 3200]"},
      {200, R"({"status": "ok", "more": ")" + std::string(Json::longestDocument, ' ') + R"("})",
       "200:-:", "leave<---[ ERRCODE: 2200]"},
      {200, R"({"server_down": true, "error": true, "status": "ok",
                "response": {"server_state_info": {"server_down_title": {"US": "Soon"}}}})",
       "", ""},
  };
  for (const auto& c : cases) {
    for (const bool handles : {true, false}) {
      // The cut to 80 characters keeps the body padded with `Json::longestDocument` spaces from
      // flooding a failure report.
      SCOPED_TRACE(c.body.substr(0, 80) + (handles ? " with onErr" : ""));
      network.replace("leave", c.body, c.status);
      std::string heard;
      // The hold's callback clears this flag. `onOk` writes "held" if it runs before the release,
      // so expecting "ok" also proves that the hold is released first.
      bool held = true;
      Reply<> reply{.owner = caller, .hold = {caller, [&] { held = false; }}, .onOk = [&] {
                      heard += held ? "held" : "ok";
                    }};
      if (handles) {
        reply.onErr = [&](const Failure& failure) {
          heard +=
              std::to_string(failure.status) + ":" + failure.message.value_or("-") + ":" + failure.response;
        };
      }
      RVN.leave(std::move(reply));
      network.deliverDue();

      // A row with an alert but no `withOnErr` text, such as status -1, alerts even a caller that
      // handles failures. The status 500 row alerts only in the run without a handler.
      const bool alerted = !c.alert.empty() && (!handles || c.withOnErr.empty());
      EXPECT_EQ(heard, alerted ? "" : c.withOnErr);
      EXPECT_FALSE(held);
      EXPECT_EQ(takeAlert(), alerted ? netError + c.alert : "");
      // The exchange also resets the flag, so one run's exit request cannot leak into the next.
      EXPECT_EQ(std::exchange(headless.exitRequested, false), alerted);
    }
  }
  // The last row runs once with and once without a handler, and each run opens the page.
  EXPECT_THAT(maintenancePages, ElementsAre("Soon", "Soon"));
}

TEST_F(Envelope, ACallerThatIsGoneHearsNothingButTheClientStillDoesItsWork) {
  network.answer("archiveContent", {});
  network.refuse("getFeed", "No.");
  Scope screen;
  RVN.archiveContent({"c"}, true, {.owner = screen, .onOk = [](bool) { FAIL(); }});
  RVN.getFeed({}, 5, {.owner = screen, .onErr = [](const Failure&) { FAIL(); }});
  // Renewing between the calls and the delivery makes the answers arrive for an owner that no
  // longer exists.
  screen.renew();
  network.deliverDue();
  EXPECT_TRUE(RVN.mypage_is_reload);
  EXPECT_EQ(takeAlert(), "");
}

TEST_F(Envelope, AReviewFailsSilentlyUnlessThereIsNoConnection) {
  for (const auto& [status, alert] : {std::pair{404, std::string()}, {-1, netError + "[ ERRCODE: 1-1]"}}) {
    network.fail("getReviewDetail", status);
    RVN.getReviewDetail({"r"}, {.owner = caller});
    network.deliverDue();
    EXPECT_EQ(takeAlert(), alert);
  }
}

TEST_F(Envelope, TheUnreadCountersCountOnlyWithoutAnError) {
  // This is only the tail of a document: each row supplies the opening brace and the first field.
  const std::string counters = R"("response": {"unconfirm_info": {"notice": "3"}}})";
  stores.USER_INFO.user_id = {"../a b"};
  std::vector<int> notices;
  for (const auto& [status, body] : {std::pair{200, R"({"error": false, )" + counters},
                                     {200, R"({"status": "ok", )" + counters},
                                     {200, R"({"error": false})"},
                                     {500, R"({"error": false, )" + counters},
                                     {-1, ""}}) {
    network.replace("getUnconfirmed", body, status);
    RVN.getUnconfirmed({caller, [&](const Unconfirmed& unread) { notices.push_back(unread.notice); }});
    network.deliverDue();
  }
  // Just the first row counts. The others lack an explicit false error, lack the counters, or have
  // a status other than 200.
  EXPECT_THAT(notices, ElementsAre(3));
  EXPECT_EQ(takeAlert(), "");
  EXPECT_EQ(lastRequest().method, HttpRequest::Method::GET);
  // The dots, slash and space of the id are escaped, so it stays a single path segment.
  EXPECT_EQ(lastRequest().url, "http://sample.test/getUnconfirmed/%2E%2E%2Fa%20b");
}

TEST_F(Envelope, TheChatServiceHasNoEnvelopeAndItsFailureDoesNotEndTheApp) {
  settings.chatServiceAuth = "abc";
  std::string heard;
  for (const int status : {200, 503}) {
    network.replace("chat", R"({"error":true})", status);
    RVN.callChatService("https://chat.test/chat", Json::object({{"room", 1}}),
                        {caller, [&](const Json& answer) { heard += answer.encode(); }});
    network.deliverDue();
  }
  EXPECT_EQ(lastRequest().body, R"({"auth":"abc","room":1})");
  // The 200 answer reaches the callback untouched although it says error true, and the 503 adds
  // nothing.
  EXPECT_EQ(heard, R"({"error":true})");
  EXPECT_EQ(takeAlert(), netError + "[ ERRCODE: JIVER 503]");
  EXPECT_FALSE(headless.exitRequested);
}

TEST_F(Envelope, TheCancelListCancelsOldestFirstAndOnce) {
  std::string cancelled;
  // `name` is captured by value because each loop variable is gone before `cancelAll` runs.
  for (const char name : {'a', 'b'}) RVN.addId({caller, [&, name] { cancelled += name; }});
  RVN.cancelAll();
  RVN.cancelAll();
  EXPECT_EQ(cancelled, "ab");
}

}  // namespace
}  // namespace rovido
