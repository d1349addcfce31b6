// The places around the user where a check-in can happen: a map of them, the way to the user's own
// check-ins, and those within reach as a list.
#pragma once

#include "api/tracking.h"
#include "routes/stamp.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido {
class WebView;
}

namespace rovido::scenes {

class NearCheckin final : public Screen<routes::NearCheckin> {
 public:
  using Screen::Screen;

 private:
  struct Place {
    NearContent content;
    double metres;
  };

  void create() override;
  void afterShow() override;
  void beganHide() override;
  Group& addLinkRow(Group& parent, double top);
  void reload();
  void renderRow(Group& row, size_t index);
  void openOwnCheckins();
  void openPlace(const Id& id);

  Weak<WebView> map_;
  Weak<TableView> list_;
  std::vector<Place> places_;
  int reloads_ = 0;  // only the answer to the newest reload fills the list
};

}  // namespace rovido::scenes
