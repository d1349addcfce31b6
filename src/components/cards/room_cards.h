// The rooms of a guest house: as cards across the screen, and as small ones in a strip.
#pragma once

#include "components/cards/card_strip.h"

namespace rovido::PRV {

// A tap opens the room's photos, if it has any.
Card& newRoomCard(Group& parent, Services& app, const RoomInfo& room);
Card& newRoomCard(Group& parent, Services& app, const TravelEtcRoom& room);

struct RoomStripOptions {
  double cardHeight = 298_h;
  Action action;  // of a tap anywhere on the strip
};

class RoomStrip final : public CardStrip {
 public:
  RoomStrip(Group& parent, Services& app, RoomStripOptions options);

  // Takes a room of either form. One that is not on offer gets no card.
  void addRoom(const RoomInfo& room);

 private:
  Services& app_;
  double cardHeight_;
};

}  // namespace rovido::PRV
