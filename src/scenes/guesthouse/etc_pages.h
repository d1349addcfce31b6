// The two small pages of a guest-house listing: its options with the lodging's notes, and its price page,
// which shows the listing's name.
#pragma once

#include "routes/lodging.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class EtcOptionDetail final : public Screen<routes::EtcOptionDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

class EtcPriceDetail final : public Screen<routes::EtcPriceDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
