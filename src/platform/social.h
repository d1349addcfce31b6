// The social-login plug-in. Its two generations differ only in how the app drives them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/lifetime.h"

namespace rovido {

struct SocialEvent {
  enum class Type { session, request, dialog };
  enum class Phase { login, loginFailed, loginCancelled, logout };

  Type type = Type::session;
  Phase phase = Phase::login;  // of a session event
  std::string token;
  std::string expiration;
  bool isError = false;  // of a request event
  std::string response;
};

struct FeedParams {
  std::string name;
  std::string link;
  std::string caption;
  std::optional<std::string> description;
  std::optional<std::string> picture;
};

class SocialPlugin {
 public:
  virtual ~SocialPlugin() = default;

  virtual bool isInitialised() const = 0;
  virtual std::optional<std::string> currentAccessToken() const = 0;

  // The listener hears this session event and every later event, never from within a call.
  virtual void login(const std::string& appId, Callback<const SocialEvent&> listener,
                     const std::vector<std::string>& permissions) = 0;
  // An empty list of fields asks for the default ones.
  virtual void request(const std::string& path, const std::string& fields) = 0;
  virtual void showFeedDialog(const FeedParams& params) = 0;
  virtual void logout() = 0;
};

}  // namespace rovido
