// Two reports to outside services, known as myGA. Neither waits for an answer, and a failure changes nothing.
#pragma once

#include <string>

#include "base/lifetime.h"

namespace rovido {

struct BuildSettings;
struct Phone;

class Analytics final : public Owner {
 public:
  Analytics(const Phone& phone, const BuildSettings& settings, std::string appVersion)
      : phone_(phone), settings_(settings), appVersion_(std::move(appVersion)) {}

  // A screen view.
  void track(std::string_view screenPath);
  // Sent at launch, by iPhones only.
  void trackAdConversion();

 private:
  const Phone& phone_;
  const BuildSettings& settings_;
  std::string appVersion_;
};

}  // namespace rovido
