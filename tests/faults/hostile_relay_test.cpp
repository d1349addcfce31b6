// A hostile relay: every way of spoiling a good chat record, and bytes that are no frames at all, sent to
// both live-chat rooms. Neither may break, and each still draws the good record that comes after.
#include <gmock/gmock.h>

#include "harness/headless_phone.h"
#include "harness/hostile.h"
#include "harness/invariants.h"
#include "routes/chat.h"
#include "routes/pages.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using namespace harness;

std::string framed(const std::string& payload) { return "__JSON__START__" + payload + "__JSON__END__"; }

// The garbage that no spoiling of a record makes.
std::vector<std::string> noFrames() {
  std::string binary;
  for (int byte = 0; byte < 256; ++byte) binary += static_cast<char>(byte);
  return {binary,
          "__JSON__END____JSON__END__",
          "__JSON__START____JSON__START__{}",
          "__JSON__START__" + std::string(3 << 20, '{'),  // never ended, and more than the client keeps
          std::string(2 << 20, 'x'),
          framed(std::string(100'000, '[') + std::string(100'000, ']')),
          framed(R"({"message": ")" + std::string(200'000, 'a') + R"("})")};
}

class HostileRelay : public testing::Test, public TestApp {
 protected:
  void SetUp() override {
    launchAsMember();
    phone().sockets.listen(app().settings.chatRelayHost, app().settings.chatRelayPort, relay);
    open(routes::InfoDetail{.title = "Hours", .detail = "9 to 6"});
  }

  // Each spoiled record, then the garbage, and then a good record that must show.
  void attack(const std::string& good, const std::string& last, const std::string& lastText) {
    for (const Spoiling& spoiling : spoilingsOf(RequestEvent{.response = good}, {})) {
      RequestEvent spoiled{.response = good};
      spoiling.apply(spoiled);
      relay.send(framed(spoiled.response));
      frame();
    }
    for (const std::string& bytes : noFrames()) {
      relay.send(bytes);
      frame();
    }
    relay.send(framed(last));
    EXPECT_EQ(brokenAtRest(*this), "");
    EXPECT_TRUE(sees(lastText)) << tree();
  }

  RecordingRelay relay;
};

TEST_F(HostileRelay, CannotBreakTheRoom) {
  open(routes::Livechat{.content_id = {"501", true}, .live_chat_info = {.channel_info = {{"moon-gate"}}}});
  attack(R"({"sent_user_id": "52", "channel_id": "moon-gate", "message": "Hello", "type": "message",
             "reg_date": "2026-12-29", "reg_month": 12, "reg_day": 29, "reg_time": "10:00"})",
         R"({"sent_user_id": "52", "message": "Still here", "reg_date": "2026-12-29"})", "Still here");
}

TEST_F(HostileRelay, CannotBreakTheOlderRoom) {
  open(routes::LivechatOld{.room_info = {"lobby"}});
  attack(R"({"type": "livechat", "message": "Hello", "user_id": "52", "room_name": "lobby"})",
         R"({"type": "livechat", "message": "Still here", "user_id": "52", "room_name": "lobby"})",
         "Still here");
}

}  // namespace
}  // namespace rovido
