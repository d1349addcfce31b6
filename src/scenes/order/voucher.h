// The voucher of a sale: its pictures in a gallery, and buttons to send it by e-mail and to save it. Only
// the e-mail works: it goes to the address typed in a dialog of the screen's own.
#pragma once

#include "routes/order.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Voucher final : public Screen<routes::Voucher> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;

  void addGallery(const ScreenFrame& frame);
  void addButtons();
  void openEmailDialog();
};

}  // namespace rovido::scenes
