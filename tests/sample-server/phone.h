// A caller of the sample server: posts forms as one user, and reads the envelopes.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "sample-server/server.h"
#include "sample-server/wire.h"

namespace rovido::sample {

using Json = nlohmann::json;
using Texts = std::vector<std::string>;

// Goes with every request as the server's own address, so the picture addresses in answers begin
// with it.
constexpr auto origin = "http://sample.example";
constexpr auto samplePassword = "seoul-to-jeju";

// Keeps a pointer to a server that it does not own, so the server has to outlive the phone.
class Phone {
 public:
  explicit Phone(Server& server) : server_(&server) {}

  // Sent with every post. Tests set the language and the position here; become adds the user and
  // the token.
  Fields common{{"lang", "US"}};

  // The common fields stay, so the user and the token go along to the other server.
  void connect(Server& server) { server_ = &server; }

  // The whole envelope.
  Json post(const std::string& method, Fields fields = {}) {
    // insert leaves names that are already there, so a call's own field wins over the common one.
    fields.insert(common.begin(), common.end());
    std::string body;
    for (const auto& [name, value] : fields) {
      body += name + "=";
      // Unsigned, so that the shift gives 0 to 15 for bytes above 127 too. The bracket [ is 0x5B
      // and becomes %5B.
      for (const unsigned char byte : value)
        body += {'%', "0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
      body += "&";
    }
    return Json::parse(send(method, "application/x-www-form-urlencoded", body).body);
  }

  // The payload of a call that must succeed.
  Json ask(const std::string& method, Fields fields = {}) {
    Json envelope = post(method, std::move(fields));
    // A failed expectation does not stop the test; the caller still gets whatever the response
    // holds.
    EXPECT_EQ(envelope["status"], "ok") << method << ": " << envelope["message"];
    return envelope["response"];
  }

  bool isRefused(const std::string& method, Fields fields = {}) {
    Json envelope = post(method, std::move(fields));
    return envelope["error"] == true && envelope["message"] != "";
  }

  // Asks, and is from then on the user that the answer names.
  Phone& become(const std::string& method, Fields fields = {}) {
    // This request still carries the former user's fields, which are replaced only once the answer
    // is there.
    Json user = ask(method, std::move(fields))["user_info"];
    common["user_id"] = user["user_id"];
    common["tokken"] = user["access_token"];
    return *this;
  }
  Phone& becomeMina() { return become("signin", {{"email", "mina@example.com"}, {"pass", samplePassword}}); }

  void moveTo(const std::string& contentId) {
    Json content = ask("getContentDetail", {{"content_id", contentId}})["content_info"];
    // mapy is the latitude and mapx the longitude.
    common["lat"] = content["mapy"].dump();
    common["lon"] = content["mapx"].dump();
  }

  // An upload carries the token in its header, as the app's do.
  Response send(const std::string& method, const std::string& type, const std::string& body) {
    const auto token = common.find("tokken");
    return server_->handle({.method = "POST",
                            .target = "/" + method,
                            .contentType = type,
                            .authorization = token == common.end() ? "" : "Bearer " + token->second,
                            .body = body,
                            .origin = origin});
  }

  // Takes a path or a whole address.
  Response get(const std::string& address) {
    const std::size_t skipped = address.starts_with(origin) ? std::string_view(origin).size() : 0;
    return server_->handle({.method = "GET", .target = address.substr(skipped), .origin = origin});
  }

 private:
  Server* server_;
};

// at() throws if a record lacks the key, so a gap cannot pass unnoticed.
inline Texts column(const Json& records, const char* key = "id") {
  Texts values;
  for (const Json& record : records) values.push_back(record.at(key));
  return values;
}

class TemporaryFolder {
 public:
  // mkdtemp writes the real name over the six X in path, which is initialised before this body
  // runs.
  TemporaryFolder() { EXPECT_TRUE(mkdtemp(path.data())); }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "rovido-sample-XXXXXX";
};

// GoogleTest makes a new fixture for each test, so what one test saves is not there in the next.
// The members' order matters: the phone is built from the server, whose clock reads now.
class SampleServer : public testing::Test {
 protected:
  std::time_t now = 1'800'000'000;  // 15 January 2027
  Server server{{.now = [this] { return now; }}};
  Phone phone{server};
};

}  // namespace rovido::sample
