// The wrappers of the social-login plug-in, one for each of its generations. The app goes through
// SocialLogin, which picks the one for the phone.
#pragma once

#include "base/signal.h"
#include "platform/social.h"

namespace rovido {

struct UserInfo;

// The older generation, on Android.
class Facebook final : public Owner {
 public:
  using Listener = std::function<void(const SocialEvent&)>;

  explicit Facebook(SocialPlugin& plugin) : plugin_(plugin) {}

  // True when there is a session already. Otherwise it asks for one, and `feedDialog` waits for that.
  bool login(std::optional<FeedParams> feedDialog = {});
  // Asks for a session even when there is one: only a session event tells the token and its expiry.
  void loginAnew();
  void getInfo() { plugin_.request("/me", "email,picture.width(280).type(large)"); }
  void feed(const FeedParams& params);
  void logout();
  bool isLogin() const { return isLogin_; }

  void onSession(Lifetime owner, Listener listener) {
    session_.listen(std::move(owner), std::move(listener));
  }
  void onRequest(Lifetime owner, Listener listener) {
    request_.listen(std::move(owner), std::move(listener));
  }
  void onDialog(Lifetime owner, Listener listener) { dialog_.listen(std::move(owner), std::move(listener)); }
  // Forgets every listener.
  void init() { session_ = request_ = dialog_ = {}; }
  size_t listenerCount() const { return session_.size() + request_.size() + dialog_.size(); }

  std::string appID;
  std::vector<std::string> permission;

 private:
  void hear(const SocialEvent& event);

  SocialPlugin& plugin_;
  bool isLogin_ = false;
  std::optional<FeedParams> waitingDialog_;
  Signal<const SocialEvent&> session_, request_, dialog_;
};

// The newer generation, on iPhones.
class FacebookV4 final : public Owner {
 public:
  FacebookV4(SocialPlugin& plugin, const UserInfo& user) : plugin_(plugin), USER_INFO(user) {}

  // Asks for a session, or, when there is one, shows the waiting share. Both do nothing and give false
  // until the plug-in is ready.
  bool login();
  // Asks for a session even when there is one, and drops a share that still waits.
  bool loginAnew();
  void getInfo() { plugin_.request("me", ""); }
  void feed(const FeedParams& params);
  void logout() { plugin_.logout(); }

  std::string appID;
  std::vector<std::string> permission;
  // They hear failures too.
  Callback<const SocialEvent&> onSession, onRequest;

 private:
  bool isReady() const;
  void askForSession();
  void hear(const SocialEvent& event);

  SocialPlugin& plugin_;
  const UserInfo& USER_INFO;
  std::optional<FeedParams> waitingShare_;
};

// The first share module, which logs in for every share. No screen uses it.
class MyFacebook final : public Owner {
 public:
  MyFacebook(SocialPlugin& plugin, std::string appID) : plugin_(plugin), appID_(std::move(appID)) {}

  void share(FeedParams params);

 private:
  SocialPlugin& plugin_;
  std::string appID_;
  std::optional<FeedParams> params_;
};

// The user has agreed, and there is a session now.
bool isLoginEvent(const SocialEvent& event);

}  // namespace rovido
