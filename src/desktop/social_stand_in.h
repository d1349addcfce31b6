// In place of the social-login plug-in: a consent dialog that says what it is, and one made-up profile.
#pragma once

#include "desktop/device.h"
#include "platform/social.h"

namespace rovido::desktop {

class SocialStandIn final : public Owner, public SocialPlugin {
 public:
  SocialStandIn(Device& device, NativeWidgets& widgets) : device_(device), widgets_(widgets) {}

  bool isInitialised() const override { return true; }
  std::optional<std::string> currentAccessToken() const override { return token_; }
  void login(const std::string& appId, Callback<const SocialEvent&> listener,
             const std::vector<std::string>& permissions) override;
  void request(const std::string& path, const std::string& fields) override;
  void showFeedDialog(const FeedParams& params) override;
  void logout() override { token_.reset(); }

  // What a profile request answers; an absent one makes it fail.
  Json profile = Json::object({{"id", "100000000000001"}, {"email", "traveller@social.example"}});

 private:
  void ask(const std::string& question, std::function<void(bool accepted)> onAnswer);

  Device& device_;
  NativeWidgets& widgets_;
  Callback<const SocialEvent&> listener_;
  std::optional<std::string> token_;
};

}  // namespace rovido::desktop
