// The map of a content, a course, a stamp tour or a featured collection: a page of the map host.
#pragma once

#include "components/map_addresses.h"
#include "routes/map.h"
#include "scenes/screen.h"
#include "ui/native_page.h"

namespace rovido::scenes {

template <class Route, MapItem kind>
class ItemMap final : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 private:
  void create() override;
  void afterShow() override;
  void beganHide() override;

  Weak<WebView> page_;
};

extern template class ItemMap<routes::MapTravel, MapItem::content>;
extern template class ItemMap<routes::MapCourse, MapItem::course>;
extern template class ItemMap<routes::MapStamp, MapItem::stamp>;
extern template class ItemMap<routes::MapFeatured, MapItem::featured>;

}  // namespace rovido::scenes
