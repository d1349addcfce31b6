// The lodging catalogue, and the guest-house listings with their pages.
#pragma once

#include "api/content.h"
#include "api/filter_value.h"
#include "ui/transition.h"

namespace rovido::routes {

// The lodging catalogue's root page. No tab holds it: it opens on the stack it is asked on.
struct Accommodation {
  static constexpr std::string_view path = "scenes.sc_accommodation";
};

// All lodgings, in the order of the strip or row that opened the list.
struct AccommodationDetail {
  static constexpr std::string_view path = "scenes.sc_accommodation_detail";
  static AccommodationDetail read(const Json& params);

  std::string title;
  Sort sort_type = Sort::latest;
};

// A guest-house listing, handed over whole.
struct EtcDetail {
  static constexpr std::string_view path = "scenes.sc_etc_detail";
  static EtcDetail read(const Json& params);

  Id id;              // for the map page
  std::string title;  // these two are the opener's, and are not read
  std::string addr;
  TravelEtcInfo travel_etc_info;
};

// A listing's options with their notes.
struct EtcOptionDetail {
  static constexpr std::string_view path = "scenes.sc_etc_option_detail";
  static EtcOptionDetail read(const Json& params);

  TravelEtcInfo data;
};

// A listing's price page: its name under a title bar.
struct EtcPriceDetail {
  static constexpr std::string_view path = "scenes.sc_etc_price_detail";
  static EtcPriceDetail read(const Json& params);

  TravelEtcInfo data;
};

}  // namespace rovido::routes
