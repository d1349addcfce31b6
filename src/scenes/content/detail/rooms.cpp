// A guest house's rooms, as a strip that leads to their own screen.
#include "components/cards/room_cards.h"
#include "routes/content.h"
#include "scenes/content/detail/sections.h"

namespace rovido {

void addRooms(ContentPage& page) {
  const ContentInfo& info = page.info;
  const bool isGuestHouse =
      info.category_main == ContentInfo::Category::accommodation && info.type == "guest_house";
  if (!info.is_sale || !isGuestHouse || !info.room_info) return;

  SectionBox& box = newSectionBox(page, "room_info");
  const auto openRooms = [&page] { page.app.go(routes::GuesthouseRoomDetail{.data = page.info}); };
  auto& strip = box.add<PRV::RoomStrip>(page.app, PRV::RoomStripOptions{.action = openRooms});
  for (const RoomInfo& room : *info.room_info) strip.addRoom(room);
  box.addItem(strip);
  page.append(box);
}

}  // namespace rovido
