// One place at its own position, on a page that the native bridge opens.
#include "components/map_addresses.h"
#include "managers/enterprise.h"
#include "routes/map.h"
#include "scenes/screen.h"
#include "ui/native_page.h"

namespace rovido {
namespace {

class MapTravelEtc final : public Screen<routes::MapTravelEtc> {
 public:
  using Screen::Screen;

 private:
  void create() override { newPageFrame(*this, params.title); }

  // Only once: on an iPhone the page is a screen above this one, and closing it must not open it again.
  void afterShow() override {
    if (isFirstShow()) app.EP.moveWebview({.url = placeMapAddress(app, params.id, params.position)});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::MapTravelEtc route) {
  return stack.newScene<MapTravelEtc>(app, std::move(route));
}

}  // namespace rovido
