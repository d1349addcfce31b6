// The rooms that a guest house has on offer, a card each: those of a content, or those of a listing.
#pragma once

#include "routes/content.h"
#include "scenes/screen.h"

namespace rovido::scenes {

template <class Route>
class Rooms final : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 private:
  void create() override;
};

extern template class Rooms<routes::GuesthouseRoomDetail>;
extern template class Rooms<routes::EtcRoomDetail>;

}  // namespace rovido::scenes
