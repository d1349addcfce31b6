// The places nearest to the user, on the phone's own map.
#include "managers/location_manager.h"
#include "routes/map.h"
#include "scenes/screen.h"
#include "ui/native_page.h"

namespace rovido {
namespace {

constexpr int placeCount = 20;
constexpr double spanInDegrees = 0.05;

class MapLocation final : public Screen<routes::MapLocation> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    view_ = newBodyView<MapView>(newPageFrame(*this, app.getMessage("my_maps")));
    addNativeDisplay(*view_);
    centerOnUser();
    app.RVN.getNearContent(std::nullopt, {}, app.location.position(), placeCount,
                           {.owner = *this, .onOk = [this](const auto& places) { addMarkers(places); }});
  }

  void afterShow() override { view_->setVisible(true); }
  void beganHide() override { view_->setVisible(false); }

  void addMarkers(const std::vector<ContentInfo>& places) {
    NativeMapView& map = view_->map();
    for (const ContentInfo& place : places) {
      if (place.position) {
        map.addMarker({*place.position, place.title, place.addr, G_IMG_DIR + "common/pin_travel.png"});
      }
    }
    map.addMarker({.position = app.location.position(), .imageFile = G_IMG_DIR + "common/pin_my.png"});
    centerOnUser();
  }

  void centerOnUser() { view_->map().setRegion(app.location.position(), spanInDegrees, spanInDegrees); }

  Weak<MapView> view_;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::MapLocation route) {
  return stack.newScene<MapLocation>(app, route);
}

}  // namespace rovido
