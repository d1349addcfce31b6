/*
 * Lays a web page with the route above a bar with the remaining distance, and hides the app's menu
 * and radar layer meanwhile. beganShow() hides them; afterHide() and beganRemove() both bring them
 * back, so that either way out restores them. The bar works out the distance anew each second.
 */
#include "scenes/map/map_navi.h"

#include "components/map_addresses.h"
#include "ui/tab_bar.h"

namespace rovido::scenes {

void MapNavi::create() {
  // Given to both the page and the bar, so that the two agree on where the page ends.
  const double barHeight = 160_h;
  auto& frame = newPageFrame(*this, params.title, COLOR::BACKGROUND);
  addLine(frame.titleBar).setBottom(frame.bodyArea().top - 1);
  page_ = newBodyView<WebView>(frame, barHeight);
  addNativeDisplay(*page_);
  distance_ = addDistanceBar(frame.body, barHeight);
}

void MapNavi::beganShow() { setAppChromeVisible(false); }

void MapNavi::afterShow() {
  page_->setVisible(true);
  // Requested at every show, not just the first, so a return to the screen asks for the route
  // again.
  page_->request(routeMapAddress(app, params.target));
  // The position may have moved since the last tick: the bar says what the page shows.
  distance_->setText(remainingDistance());
}

void MapNavi::beganHide() { page_->setVisible(false); }

void MapNavi::afterHide() { setAppChromeVisible(true); }

void MapNavi::beganRemove() { setAppChromeVisible(true); }

DisplayObject& MapNavi::addLine(Group& parent) {
  return parent.add<Rectangle>(Size{screen().w, 2}, COLOR::REVIEW_FRAME_STROKE).setLeft(0);
}

Text& MapNavi::addDistanceBar(Group& body, double height) {
  // The bar lies along the bottom edge: with a height of 160_h its middle is 80_h above that edge.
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
  return distance;
}

std::string MapNavi::remainingDistance() const {
  return app.translate.getMach("left_n_m", {params.title, toText(metresFromUser(app, params.target))});
}

void MapNavi::setAppChromeVisible(bool visible) {
  if (app.ui.MENU) app.ui.MENU->setVisible(visible);
  app.ui.RadarLayer.setVisible(visible);
}

}  // namespace rovido::scenes
