/*
 * Wraps the social plug-in so that a share can wait for a login. Each class keeps the share's
 * parameters, asks for a session, and opens the dialog when its hear function gets the login
 * event. Other events go to the listeners, or end the wait.
 */
#include "managers/facebook.h"

#include "base/text.h"
#include "store/records.h"

namespace rovido {

bool isLoginEvent(const SocialEvent& event) {
  return event.type == SocialEvent::Type::session && event.phase == SocialEvent::Phase::login;
}

bool Facebook::login(std::optional<FeedParams> feedDialog) {
  if (isLogin_) return true;
  // Overwrites what waited before, so a login without a dialog also drops an earlier one.
  waitingDialog_ = std::move(feedDialog);
  plugin_.login(appID, {*this, [this](const SocialEvent& event) { hear(event); }}, permission);
  return false;
}

void Facebook::loginAnew() {
  // With the flag still set, login would return at once and ask for nothing.
  isLogin_ = false;
  login();
}

void Facebook::feed(const FeedParams& params) {
  if (login(params)) plugin_.showFeedDialog(params);
}

void Facebook::logout() {
  if (std::exchange(isLogin_, false)) plugin_.logout();
}

void Facebook::hear(const SocialEvent& event) {
  if (event.type == SocialEvent::Type::request) return request_(event);
  if (event.type == SocialEvent::Type::dialog) return dialog_(event);
  isLogin_ = isLoginEvent(event);
  // Taken out before the result is tested, so a failed login drops the dialog too. When the dialog
  // is shown, the session listeners don't hear of that login.
  const auto dialog = std::exchange(waitingDialog_, {});
  if (isLogin_ && dialog) return plugin_.showFeedDialog(*dialog);
  session_(event);
}

bool FacebookV4::login() {
  if (!isReady()) return false;
  // With a token and no waiting share there is nothing to do, and the answer is still true.
  if (!plugin_.currentAccessToken()) {
    askForSession();
  } else if (waitingShare_) {
    plugin_.showFeedDialog(*waitingShare_);
  }
  return true;
}

bool FacebookV4::loginAnew() {
  if (!isReady()) return false;
  waitingShare_.reset();
  askForSession();
  return true;
}

void FacebookV4::feed(const FeedParams& params) {
  // Stored first, because login looks for it. If the plug-in isn't ready, the share stays for a
  // later login.
  waitingShare_ = params;
  login();
}

bool FacebookV4::isReady() const {
  if (plugin_.isInitialised()) return true;
  printLine("Please wait for facebook to finish initializing before checking the current access token");
  return false;
}

void FacebookV4::askForSession() {
  plugin_.login(appID, {*this, [this](const SocialEvent& event) { hear(event); }}, permission);
}

void FacebookV4::hear(const SocialEvent& event) {
  if (event.type == SocialEvent::Type::request) return onRequest(event);
  if (event.type == SocialEvent::Type::dialog) {
    // A guest's session lasts only for the share, so it ends with the dialog, whatever the
    // dialog's outcome.
    if (USER_INFO.isGuest()) logout();
    waitingShare_.reset();
    return;
  }
  if (isLoginEvent(event) && waitingShare_) return plugin_.showFeedDialog(*waitingShare_);
  onSession(event);
}

void MyFacebook::share(FeedParams params) {
  params_ = std::move(params);
  const auto hear = [this](const SocialEvent& event) {
    // The exchange empties params_, so a second login event can't open the same dialog again.
    if (isLoginEvent(event) && params_) plugin_.showFeedDialog(*std::exchange(params_, std::nullopt));
  };
  plugin_.login(appID_, {*this, hear}, {"publish_actions", "publish_stream"});
}

}  // namespace rovido
