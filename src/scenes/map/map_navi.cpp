// The way from the user to a target, over a bar that counts the metres down.
#include "components/map_addresses.h"
#include "routes/map.h"
#include "scenes/screen.h"
#include "ui/native_page.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

class MapNavi final : public Screen<routes::MapNavi> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    const double barHeight = 160_h;
    auto& frame = newPageFrame(*this, params.title, COLOR::BACKGROUND);
    addLine(frame.titleBar).setBottom(frame.bodyArea().top - 1);
    page_ = newBodyView<WebView>(frame, barHeight);
    addNativeDisplay(*page_);
    addDistanceBar(frame.body, barHeight);
  }

  void beganShow() override { setAppChromeVisible(false); }

  void afterShow() override {
    page_->setVisible(true);
    page_->request(routeMapAddress(app, params.target));
  }

  void beganHide() override { page_->setVisible(false); }
  void afterHide() override { setAppChromeVisible(true); }
  // A restart removes the screen without hiding it first.
  void beganRemove() override { setAppChromeVisible(true); }

  static DisplayObject& addLine(Group& parent) {
    return parent.add<Rectangle>(Size{screen().w, 2}, COLOR::REVIEW_FRAME_STROKE).setLeft(0);
  }

  void addDistanceBar(Group& body, double height) {
    const Point center{screen().centerX, screen().h - height / 2};
    addLine(body).setY(screen().h - height);
    newImage(body, G_IMG_DIR + "common/bg_navi.png", center);
    Text& distance = body.add<Text>(TextOptions{.text = remainingDistance(),
                                                .width = 510_h,
                                                .fontSize = 14,
                                                .align = Align::center,
                                                .color = COLOR::TITLE_COLOR});
    distance.setPosition(center);
    distance.every(1000ms, [this, &distance] { distance.setText(remainingDistance()); });
  }

  std::string remainingDistance() const {
    return app.translate.getMach("left_n_m", {params.title, toText(metresFromUser(app, params.target))});
  }

  void setAppChromeVisible(bool visible) {
    if (app.ui.MENU) app.ui.MENU->setVisible(visible);
    app.ui.RadarLayer.setVisible(visible);
  }

  Weak<WebView> page_;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::MapNavi route) {
  return stack.newScene<MapNavi>(app, std::move(route));
}

}  // namespace rovido
