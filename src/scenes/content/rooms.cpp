// The rooms that a guest house has on offer, a card each: those of a content, or those of a listing.
#include <span>

#include "components/cards/room_cards.h"
#include "routes/content.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

std::span<const RoomInfo> roomsOf(const ContentInfo& content) {
  return content.room_info ? *content.room_info : std::span<const RoomInfo>();
}

std::span<const TravelEtcRoom> roomsOf(const TravelEtcInfo& listing) { return listing.room; }

template <class Route>
class Rooms final : public Screen<Route> {
 public:
  using Screen<Route>::Screen;

 private:
  void create() override {
    const double gap = SCALE::SCROLL_CONTENT_GAP;
    auto& frame = newScreenFrame(*this, {.title = this->app.getMessage("room_info")});
    Group& cards = getScrollView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = gap}).content();
    double y = 0;
    for (const auto& room : roomsOf(this->params.data)) {
      if (room.state) {
        y = PRV::newRoomCard(cards, this->app, room).place(Anchor::top, {screen().centerX, y + gap}).bottom();
      }
    }
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::GuesthouseRoomDetail route) {
  return stack.newScene<Rooms<routes::GuesthouseRoomDetail>>(app, std::move(route));
}

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::EtcRoomDetail route) {
  return stack.newScene<Rooms<routes::EtcRoomDetail>>(app, std::move(route));
}

}  // namespace rovido
