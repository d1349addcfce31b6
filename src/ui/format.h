// Prices, ticket numbers and distances as the user reads them.
#pragma once

#include <string>
#include <string_view>

namespace rovido {

class TranslateManager;

// The price in won, its first run of digits with thousands separators; whatever surrounds that run stays.
std::string convertPrice(const TranslateManager& translate, std::string_view price);
std::string convertPrice(const TranslateManager& translate, double price);

// Upper case, in groups of four: "ab12cd34ef" gives "AB12-CD34-EF".
std::string convertTicketNo(std::string_view number);

// From 1000 m on in kilometres to one decimal, without a trailing zero ("1.1km", "12km"); below that in whole
// metres, so that 999.6 m reads "1000m". Halves round up.
std::string metresText(double metres);

}  // namespace rovido
