/*
 * Keeps one web view per screen, visible from afterShow() to beganHide(), and requests its address
 * at the first show, so a later show does not ask for it again.
 */
#include "scenes/map/item_map.h"

namespace rovido::scenes {

template <class Route, MapItem kind>
void ItemMap<Route, kind>::create() {
  page_ = newBodyView<WebView>(newPageFrame(*this, this->params.title));
  if (kind != MapItem::featured) this->addNativeDisplay(*page_);
}

template <class Route, MapItem kind>
void ItemMap<Route, kind>::afterShow() {
  page_->setVisible(true);
  if (this->isFirstShow()) page_->request(itemMapAddress(this->app, kind, this->params.id));
}

template <class Route, MapItem kind>
void ItemMap<Route, kind>::beganHide() {
  page_->setVisible(false);
}

// The members are defined in this file, so a new route needs its instantiation here and an extern
// line in the header.
template class ItemMap<routes::MapTravel, MapItem::content>;
template class ItemMap<routes::MapCourse, MapItem::course>;
template class ItemMap<routes::MapStamp, MapItem::stamp>;
template class ItemMap<routes::MapFeatured, MapItem::featured>;

}  // namespace rovido::scenes
