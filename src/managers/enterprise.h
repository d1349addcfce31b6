// The bridge to the app's native Android part, known as EP, with what the other phones do instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/id.h"

namespace rovido {

class Ui;
struct BuildSettings;

class Enterprise {
 public:
  struct WebviewOptions {
    std::string url;
    std::string title;
    bool is_external = false;  // an iPhone leaves the app for the browser
  };

  Enterprise(Ui& ui, const BuildSettings& settings) : ui_(ui), settings_(settings) {}

  bool getGpsState() const;
  // These two have an answer on Android only.
  std::optional<bool> getNetworkState() const;
  std::optional<bool> saveVoucher(const std::vector<std::string>& fullPaths);

  void moveWebview(const WebviewOptions& options);
  // Opens the payment page. On Android its end comes back as an applicationOpen event.
  std::optional<bool> pay(const Id& sale_id);

 private:
  Ui& ui_;
  const BuildSettings& settings_;
};

// Does nothing: payments go through Enterprise::pay.
namespace PayManager {
inline void pay(const auto&, const auto&, const auto&) {}
}  // namespace PayManager

}  // namespace rovido
