/*
 * Stacks a card for each room whose state is set down a scroll view. One template serves both
 * routes, because the roomsOf() overloads turn either kind of data into a span.
 */
#include "scenes/content/rooms.h"

#include <span>

#include "components/cards/room_cards.h"

namespace rovido::scenes {
namespace {

std::span<const RoomInfo> roomsOf(const ContentInfo& content) {
  return content.room_info ? *content.room_info : std::span<const RoomInfo>();
}

std::span<const TravelEtcRoom> roomsOf(const TravelEtcInfo& listing) { return listing.room; }

}  // namespace

template <class Route>
void Rooms<Route>::create() {
  const double gap = SCALE::SCROLL_CONTENT_GAP;
  auto& frame = newScreenFrame(*this, {.title = this->app.getMessage("room_info")});
  Group& cards = getScrollView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = gap}).content();
  double y = 0;
  // y is the lower edge of the last card placed, so a room that is skipped leaves no hole.
  for (const auto& room : roomsOf(this->params.data)) {
    if (room.state) {
      y = PRV::newRoomCard(cards, this->app, room).place(Anchor::top, {screen().centerX, y + gap}).bottom();
    }
  }
}

template class Rooms<routes::GuesthouseRoomDetail>;
template class Rooms<routes::EtcRoomDetail>;

}  // namespace rovido::scenes
