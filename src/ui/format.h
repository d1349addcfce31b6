// Prices and ticket numbers as the user reads them.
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

}  // namespace rovido
