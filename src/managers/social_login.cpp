/*
 * Runs one social login at a time over two plug-in drivers, chosen by the phone's OS. Control goes
 * from facebookLogin through askForSession to onSession, which stores the token, and onProfile,
 * which adds id and mail and posts the result. The Attempt in attempt_ carries the caller's reply
 * and the data between these steps; a step that cannot go on ends in fail.
 */
#include "managers/social_login.h"

#include "api/rovido_network.h"
#include "store/build_settings.h"
#include "store/stores.h"
#include "ui/ui.h"

namespace rovido {
namespace {

bool runsOn(const Ui& ui, Os os) { return ui.phone.system.info().OS == os; }

}  // namespace

SocialLogin::SocialLogin(Ui& ui, RovidoNetwork& RVN, const BuildSettings& settings)
    : ui_(ui),
      RVN_(RVN),
      settings_(settings),
      android_(ui.phone.social),
      iphone_(ui.phone.social, ui.stores.USER_INFO) {
  android_.appID = iphone_.appID = settings.socialAppId;
  android_.permission = iphone_.permission = {"publish_actions", "email"};
}

void SocialLogin::facebookLogin(Reply<Identity> reply) {
  // An attempt still running is failed first, so its caller hears onErr before the new one
  // replaces it.
  if (attempt_) fail();
  attempt_ = std::make_unique<Attempt>(std::move(reply));
  if (!askForSession()) fail();
}

bool SocialLogin::askForSession() {
  const auto session = [this](const SocialEvent& event) { onSession(event); };
  const auto profile = [this](const SocialEvent& event) { onProfile(event); };
  if (runsOn(ui_, Os::android)) {
    android_.onSession(*attempt_, session);
    android_.onRequest(*attempt_, profile);
    android_.loginAnew();
    return true;
  }
  iphone_.onSession = {*attempt_, session};
  iphone_.onRequest = {*attempt_, profile};
  return runsOn(ui_, Os::iphone) && iphone_.loginAnew();
}

void SocialLogin::onSession(const SocialEvent& event) {
  if (!isLoginEvent(event) || event.token.empty()) return fail();
  // Stored before the profile is asked for, because onProfile ignores an answer while the token is
  // empty.
  attempt_->facebook_data = {.facebook_token = event.token, .facebook_expiration = event.expiration};
  runsOn(ui_, Os::android) ? android_.getInfo() : iphone_.getInfo();
}

void SocialLogin::onProfile(const SocialEvent& event) {
  FacebookData& data = attempt_->facebook_data;
  if (data.facebook_token.empty()) return;  // the late answer to an earlier attempt
  const Json profile = Json::decode(event.response);
  // Once the screen is gone nobody would restart the app for the new identity.
  if (event.isError || !profile["id"].isSet() || !attempt_->reply.owner.alive()) return fail();

  data.facebook_id = profile["id"].text();
  // Without a mail address one is built from the id: 42 gives "42@" followed by socialMailDomain.
  data.facebook_email = profile["email"].isSet() ? profile["email"].text()
                                                 : data.facebook_id + "@" + settings_.socialMailDomain;
  // With attempt_ emptied here, a later login cannot fail this one while the server is answering.
  const auto attempt = std::move(attempt_);
  attempt->reply.hold = ui_.LoadingLayer.hold();
  RVN_.facebookLogin(data, std::move(attempt->reply));
}

void SocialLogin::fail() {
  // The reply is moved out before its Attempt is destroyed, and onErr finds attempt_ already
  // empty.
  Reply<Identity> reply = std::move(std::exchange(attempt_, {})->reply);
  reply.hold.release();
  if (reply.owner.alive()) run(reply.onErr, Failure{});
}

void SocialLogin::feed(const FeedParams& params) {
  if (runsOn(ui_, Os::android)) android_.feed(params);
  if (runsOn(ui_, Os::iphone)) iphone_.feed(params);
}

void SocialLogin::logout() {
  if (runsOn(ui_, Os::android)) {
    android_.init();
    android_.logout();
  }
  if (runsOn(ui_, Os::iphone)) iphone_.logout();
}

}  // namespace rovido
