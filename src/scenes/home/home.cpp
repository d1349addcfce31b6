/*
 * Loads the home list as a chain of requests: banners, then the main screen's previews, then the
 * best courses. Each answer adds its sections and sends the next request, which keeps the sections
 * in order, and complete ends the chain by running the action given to build. On first load that
 * action leads to finishStartUp. On a pull it fades out a screenshot that covers the rebuilding.
 */
#include "scenes/home/home.h"

#include "components/cards/preview.h"
#include "components/tutorial.h"
#include "managers/location_manager.h"
#include "managers/permission_manager.h"
#include "managers/published.h"
#include "managers/push_callback.h"
#include "managers/tracking_manager.h"
#include "managers/unconfirm_manager.h"
#include "scenes/home/sections.h"
#include "ui/tab_bar.h"

namespace rovido::scenes {
namespace {

constexpr double refreshPull = 130;  // content units

}  // namespace

void Home::create() {
  tabBar = TabBarMode::enabled;
  newBackdrop(*this, COLOR::BACKGROUND);
  icon_refresh_ = newImage(*this, G_IMG_DIR + "common/icon_refresh.png", {screen().centerX, 0});
  icon_refresh_->setVisible(false);
  // The list lives in a holder added before the search button, so a rebuild swaps the list without
  // putting it over the button.
  listHolder_ = add();
  newButton(*this, G_IMG_DIR + "common/btn_search", [this] {
    app.go(routes::SearchEngine{});
  }).place(Anchor::topRight, {screen().w - 22_h, 22_h});
  if (app.ui.MENU) app.ui.MENU->changeTab(1);
  build([this] { app.ui.IntroLayer.hide({*this, [this] { finishStartUp(); }}); });
}

void Home::beganShow() { banners_->startAutoSlide(); }

void Home::afterShow() {
  app.unconfirm.refresh();
  if (app.permissions.requestGPS()) app.location.start();
}

void Home::preHide() { app.ui.widgets.clearKeyboardFocus(); }

void Home::afterHide() { banners_->stopAutoSlide(); }

void Home::build(Action onBuilt) {
  onBuilt_ = std::move(onBuilt);
  listHolder_->removeChildren();
  scroll_home_ = getScrollView(*listHolder_, {.frame = Rect::at({}, screen().size()),
                                              .bottomPadding = 2 * SCALE::SCROLL_BOTTOM_PADDING,
                                              .upLimitCallBack = [this] { onPulled(); }});
  scroll_home_->positionChanged.listen(*this, [this] { followPull(); });
  tabBarList = *scroll_home_;

  // Made at once and not on the answer, because beganShow and afterHide use banners_ without a
  // check.
  banners_ = newSlideView(page(), {.size = {SCALE::MAIN_BANNER_WIDTH, SCALE::MAIN_BANNER_HEIGHT}});
  scroll_home_->append(*banners_, 0);
  // A rebuild happens while the screen is already showing, when beganShow does not run again, so
  // the sliding has to be started here too.
  banners_->startAutoSlide();
  app.RVN.getMainBanner(
      {.owner = *scroll_home_, .onOk = [this](const auto& banners) { addTopSections(banners); }});
}

void Home::addTopSections(const std::vector<MainBanner>& banners) {
  home::fillBanners(*banners_, app, banners);
  scroll_home_->append(home::addTiles(page(), app));
  scroll_home_->append(home::addTicker(page(), app));
  scroll_home_->append(home::addRealtimeReviews(page(), app));
  app.RVN.getScreenMain(
      {.owner = *scroll_home_, .onOk = [this](const auto& elements) { addPreviews(elements); }});
}

void Home::addPreviews(const std::vector<PreviewElement>& elements) {
  for (const PreviewElement& element : elements) {
    scroll_home_->append(PRV::newMainPreview(page(), app, element));
  }
  scroll_home_->append(home::addRecommendations(page(), app));
  app.RVN.getBestCourse({.owner = *scroll_home_, .onOk = [this](const auto& courses) { complete(courses); }});
}

void Home::complete(const std::vector<CourseInfo>& bestCourses) {
  // Stored before onBuilt_ runs, so the action already finds the new courses.
  app.published.BEST_COURSE = bestCourses;
  run(onBuilt_);
  setTabBar(TabBarMode::enabled);
}

Group& Home::page() { return scroll_home_->content(); }

void Home::finishStartUp() {
  app.push.appStarted();
  app.tracking.start();
  if (!app.location.gpsState()) app.alerts.show("rovido_function_use_gps_on");
  showTutorialOnce(app, Tutorial::checkin);
}

void Home::followPull() {
  const double pull = scroll_home_->getContentPosition();
  // The position is above zero while the list is pulled down. The icon follows at half the
  // distance, so a pull of 100 puts it at y = 50.
  icon_refresh_->setVisible(pull > 0).setY(std::max(0.0, pull / 2));
  if (pull < refreshPull) {
    spin_.cancel();
    // Falling back below the threshold stops the turning and sets the icon upright again. Above
    // it, the check of spin_.running() keeps every further movement from starting another spin.
    icon_refresh_->setRotation(0);
  } else if (!spin_.running()) {
    spin_ = icon_refresh_->transitionTo({.rotation = 360, .time = 500ms, .endless = true});
  }
}

void Home::onPulled() {
  if (refreshing_ || scroll_home_->getContentPosition() <= refreshPull) return;
  // The hold does two jobs: it keeps the loading layer up, and it marks a refresh as under way, so
  // further pulls are ignored until uncover releases it.
  refreshing_ = app.LoadingLayer.hold();
  after(500ms, [this] { rebuildUnderScreenshot(); });
}

void Home::rebuildUnderScreenshot() {
  // The picture has to be taken before build empties the holder, or it would show a blank page.
  const PicturePtr screenshot = stage().capture(*this, Rect::at({}, screen().size()))->takePicture();
  Image& cover = add<Image>(screenshot, screen().size());
  cover.setPosition(screen().center());
  // Runs 800 ms after the list is complete, 500 of delay and 300 of fading. The cover is removed
  // last, since nothing may use the reference after that.
  const auto uncover = [this, &cover] {
    refreshing_.release();
    cover.remove();
  };
  build([&cover, uncover] {
    cover.transitionTo({.alpha = 0, .time = 300ms, .delay = 500ms, .onComplete = uncover});
  });
  // The new list has not moved yet, so its listener has not run. This call fits the icon to the
  // new position and ends the spin left from the pull.
  followPull();
}

}  // namespace rovido::scenes
