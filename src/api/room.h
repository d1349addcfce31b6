// The rooms of a guest house, in the two forms in which the server describes them.
#pragma once

#include "api/answer_list.h"

namespace rovido {

// The range of guests, as the server wrote it.
struct NumOfPeople {
  std::string min;
  std::string max;
};

// A room of a content.
struct RoomInfo {
  // The rooms of a map by room code: those with a known code first, from `single` to `double`.
  static FirstThousand<RoomInfo> readAll(const Json& rooms);

  std::string code;
  bool state = false;  // on offer
  FirstThousand<std::string> image_room;
  std::optional<NumOfPeople> num_of_people;  // only with both ends
  std::string price;                         // the first of the server's list; empty for none
  FirstThousand<std::string> option;         // facility codes
};

// A room of a guest-house listing. Its photos, range of guests and facility flags are gathered into the
// fields of a content's room.
struct TravelEtcRoom : RoomInfo {
  std::string etc;  // further facilities, in the lodging's own words
};

// A guest-house listing.
struct TravelEtcInfo {
  static TravelEtcInfo read(const Json& json);

  Id id;
  std::string title;
  FirstThousand<TravelEtcRoom> room;
};

}  // namespace rovido
