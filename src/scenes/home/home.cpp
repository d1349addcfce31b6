// The home tab. Its first load ends the app's start-up.
#include "routes/home.h"

#include "managers/location_manager.h"
#include "managers/permission_manager.h"
#include "managers/published.h"
#include "managers/push_callback.h"
#include "managers/unconfirm_manager.h"
#include "scenes/screen.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

class Home final : public Screen<routes::Home> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    tabBar = TabBarMode::enabled;
    newBackdrop(*this, COLOR::BACKGROUND);
    if (app.ui.MENU) app.ui.MENU->changeTab(1);
    app.RVN.getBestCourse({.owner = *this, .onOk = [this](const std::vector<CourseInfo>& courses) {
                             app.published.BEST_COURSE = courses;
                             app.ui.IntroLayer.hide({*this, [this] { finishStartUp(); }});
                           }});
  }

  void afterShow() override {
    app.unconfirm.refresh();
    if (app.permissions.requestGPS()) app.location.start();
  }

  void finishStartUp() {
    app.push.appStarted();
    if (!app.location.gpsState()) app.alerts.show("rovido_function_use_gps_on");
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::Home route) {
  return stack.newScene<Home>(app, route);
}

}  // namespace rovido
