// The rooms of a guest house, in the two forms in which the server describes them, and the guest-house
// listing that holds the second form.
#pragma once

#include <array>
#include <map>

#include "api/answer_list.h"
#include "base/numbers.h"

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

// A service or rule of a guest-house listing.
struct TravelEtcOption {
  std::string code;    // a code of the table below, or one the app does not know
  bool state = false;  // shown only when on
  std::string notes;
};

// The option codes that the app knows, in the order in which it shows them, with the message key of each
// one's name. Each has its icon, "etc_detail/btn_" + code + "_a.png".
struct EtcOptionCode {
  std::string_view code;
  std::string_view messageKey;
};
inline constexpr std::array<EtcOptionCode, 10> ETC_OPTION_CODES{{{"breakfast", "Breakfast"},
                                                                 {"parking", "Parking"},
                                                                 {"custody", "Luggage"},
                                                                 {"wifi", "Wi"},
                                                                 {"pc", "Computer"},
                                                                 {"women_only", "Women"},
                                                                 {"rent", "Rental"},
                                                                 {"party", "Party"},
                                                                 {"tour", "Tour"},
                                                                 {"etc", "Others"}}};

// The message key of an option's name; none for a code outside the table, whose name is empty.
std::optional<std::string_view> etcOptionKey(std::string_view code);
// The path of an option's icon under the app's pictures; none for a code outside the table, whose picture
// the app does not have.
std::optional<std::string> etcOptionIcon(std::string_view code);

// A guest-house listing: a lodging of its own kind, not a content.
struct TravelEtcInfo {
  static TravelEtcInfo read(const Json& json);

  // The first photo of the first list that has one, in the order `etc`, `single`, `dormitory`, `triple`,
  // `twin`, `family`, `floor`, `double`; empty when none has.
  std::string thumbnail() const;
  // The listing's own photos.
  const FirstThousand<std::string>& photos() const;

  Id id;
  std::string title;
  std::string addr;
  FirstThousand<std::string> keyword;
  std::string booking_tel;                  // empty for none
  std::optional<Position> position;         // from `mapy` and `mapx`, when both are there
  std::optional<std::string> time_checkin;  // an empty text is there
  std::optional<std::string> time_checkout;
  std::string word_welcome;
  std::string price_url;                                    // empty for none
  FirstThousand<TravelEtcRoom> room;                        // in the room codes' order, as RoomInfo::readAll
  std::map<std::string, FirstThousand<std::string>> image;  // `etc` or a room code to photos
  FirstThousand<TravelEtcOption> options;  // known codes in the table's order, then the rest as they came
  std::optional<double> distance;          // kilometres
};

}  // namespace rovido
