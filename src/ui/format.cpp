#include "ui/format.h"

#include "base/numbers.h"
#include "base/text.h"
#include "store/translate_manager.h"

namespace rovido {

std::string convertPrice(const TranslateManager& translate, std::string_view price) {
  constexpr std::string_view digits = "0123456789";
  const size_t first = std::min(price.find_first_of(digits), price.size());
  std::string grouped(price);
  for (size_t end = std::min(price.find_first_not_of(digits, first), price.size()); end > first + 3;) {
    end -= 3;
    grouped.insert(end, 1, ',');
  }
  return translate.getMach("south_korea_currency", {grouped});
}

std::string convertPrice(const TranslateManager& translate, double price) {
  return convertPrice(translate, toText(price));
}

std::string convertTicketNo(std::string_view number) {
  std::string grouped;
  size_t count = 0;
  for (const std::string_view character : anatomyString(number)) {
    if (count > 0 && count % 4 == 0) grouped += '-';
    grouped += character;
    ++count;
  }
  return toUpper(grouped);
}

}  // namespace rovido
