// A guest-house listing in full, from the record that its opener hands over: its photos, name and buttons,
// its information, rooms, price page and options, the places near it, and a bar that opens its live chat.
#pragma once

#include "components/save_toggle.h"
#include "routes/lodging.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido::scenes {

class EtcDetail final : public Screen<routes::EtcDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void beganHide() override;
  void beganRemove() override;

  void addButtons(ListView& page, double y);
  void addRooms(ListView& page);
  void addPriceRow(ListView& page);
  void addOptions(ListView& page);
  void askNearby();
  void addNearby(const std::vector<ContentInfo>& places);
  void addLiveChatBar();
  void startLiveChat();

  const TravelEtcInfo& info() const { return params.travel_etc_info; }

  Weak<ListView> page_;
  Weak<SaveToggle> btn_like_;
  Weak<ListView> roomStrip_;
  Weak<ListView> optionStrip_;
};

}  // namespace rovido::scenes
