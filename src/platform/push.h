// The push-notification service.
#pragma once

#include <string>

#include "base/json.h"
#include "base/lifetime.h"

namespace rovido {

struct PushMessage {
  std::string text;
  Json data;
  bool isActive = false;  // it arrived while the app was in the foreground
};

struct PushIds {
  std::string playerId;
  std::string pushToken;
};

class PushService {
 public:
  virtual ~PushService() = default;

  virtual void init(const std::string& serviceId, const std::string& senderNumber,
                    Callback<const PushMessage&> listener) = 0;
  // The listener hears the ids whenever the service reports them.
  virtual void idsAvailable(Callback<const PushIds&> listener) = 0;
};

}  // namespace rovido
