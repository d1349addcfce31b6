// The way from the user to a target, over a bar that counts the metres down.
#pragma once

#include "routes/map.h"
#include "scenes/screen.h"
#include "ui/native_page.h"

namespace rovido::scenes {

class MapNavi final : public Screen<routes::MapNavi> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void beganHide() override;
  void afterHide() override;
  // A restart removes the screen without hiding it first.
  void beganRemove() override;
  static DisplayObject& addLine(Group& parent);
  Text& addDistanceBar(Group& body, double height);
  std::string remainingDistance() const;
  void setAppChromeVisible(bool visible);

  Weak<WebView> page_;
  Weak<Text> distance_;
};

}  // namespace rovido::scenes
