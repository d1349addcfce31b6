// Logging in with the social account, sharing to its feed and logging out of it, on whichever phone this is.
#pragma once

#include "api/reply.h"
#include "api/user.h"
#include "managers/facebook.h"

namespace rovido {

class RovidoNetwork;
class Ui;
struct BuildSettings;

class SocialLogin {
 public:
  SocialLogin(Ui& ui, RovidoNetwork& RVN, const BuildSettings& settings);

  // Gets a token and the profile and posts them under the loading overlay; the identity is stored before
  // onOk runs. An attempt ends in exactly one of the two callbacks. A social step fails without a message.
  void facebookLogin(Reply<Identity> reply);
  // Logs in first if it must. These two do nothing on a phone without the plug-in.
  void feed(const FeedParams& params);
  void logout();
  size_t listenerCount() const { return android_.listenerCount(); }

 private:
  struct Attempt final : Owner {
    explicit Attempt(Reply<Identity> reply) : reply(std::move(reply)) {}

    Reply<Identity> reply;
    FacebookData facebook_data;
  };

  bool askForSession();
  void onSession(const SocialEvent& event);
  void onProfile(const SocialEvent& event);
  void fail();

  Ui& ui_;
  RovidoNetwork& RVN_;
  const BuildSettings& settings_;
  Facebook android_;
  FacebookV4 iphone_;
  std::unique_ptr<Attempt> attempt_;  // owns its listeners, so that an earlier one's are never heard
};

}  // namespace rovido
