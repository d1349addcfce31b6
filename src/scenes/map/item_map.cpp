// The map of a content, a course, a stamp tour or a featured collection: a page of the map host.
#include "components/map_addresses.h"
#include "routes/map.h"
#include "scenes/screen.h"
#include "ui/native_page.h"

namespace rovido {
namespace {

template <class Route, MapItem kind>
class ItemMap final : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 private:
  void create() override {
    page_ = newBodyView<WebView>(newPageFrame(*this, this->params.title));
    if (kind != MapItem::featured) this->addNativeDisplay(*page_);
  }

  void afterShow() override {
    page_->setVisible(true);
    if (this->isFirstShow()) page_->request(itemMapAddress(this->app, kind, this->params.id));
  }

  void beganHide() override { page_->setVisible(false); }

  Weak<WebView> page_;
};

template <MapItem kind, class Route>
SceneObject& loadMap(SceneStack& stack, Services& app, Route route) {
  return stack.newScene<ItemMap<Route, kind>>(app, std::move(route));
}

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::MapTravel route) {
  return loadMap<MapItem::content>(stack, app, std::move(route));
}

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::MapCourse route) {
  return loadMap<MapItem::course>(stack, app, std::move(route));
}

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::MapStamp route) {
  return loadMap<MapItem::stamp>(stack, app, std::move(route));
}

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::MapFeatured route) {
  return loadMap<MapItem::featured>(stack, app, std::move(route));
}

}  // namespace rovido
