// Plain screens that each hold one kind of the older slide-down filter panels, which nothing else opens, so
// that they can be opened by name and looked at. The filter button in the title bar shows and hides the
// panel, and the line beneath tells the options that the last apply handed over.
#pragma once

#include "components/older_filters.h"
#include "routes/older.h"
#include "scenes/screen.h"

namespace rovido::scenes {

template <class Route, OlderFilterKind kind>
class OlderFilterHost final : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 private:
  void create() override;

  OlderFilter filter_{this->app, kind};
};

using FilterAccommodationHost =
    OlderFilterHost<routes::OlderFilterAccommodation, OlderFilterKind::accommodation>;
using FilterCourseHost = OlderFilterHost<routes::OlderFilterCourse, OlderFilterKind::course>;
using FilterTravelHost = OlderFilterHost<routes::OlderFilterTravel, OlderFilterKind::travel>;
using FilterTravelGoodsHost = OlderFilterHost<routes::OlderFilterTravelGoods, OlderFilterKind::travel_goods>;

extern template class OlderFilterHost<routes::OlderFilterAccommodation, OlderFilterKind::accommodation>;
extern template class OlderFilterHost<routes::OlderFilterCourse, OlderFilterKind::course>;
extern template class OlderFilterHost<routes::OlderFilterTravel, OlderFilterKind::travel>;
extern template class OlderFilterHost<routes::OlderFilterTravelGoods, OlderFilterKind::travel_goods>;

}  // namespace rovido::scenes
