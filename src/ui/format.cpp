/*
 * Turns prices, ticket numbers and distances into display text. Prices are grouped in their text
 * form, so no digits are lost, and then set into the translated currency message.
 */
#include "ui/format.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "store/translate_manager.h"

namespace rovido {
namespace {

// Language packs name the one value {val} or {val1}; both are filled, in one pass, so that nothing in the
// value is taken for a placeholder.
std::string fillTheValue(std::string_view message, std::string_view value) {
  // Walks the message from the front, moving either a whole placeholder or a single char at a
  // time. The inserted value is never scanned again.
  std::string filled;
  while (!message.empty()) {
    const size_t length = message.starts_with("{val}") ? 5 : message.starts_with("{val1}") ? 6 : 0;
    filled += length == 0 ? std::string_view(message.data(), 1) : value;
    message.remove_prefix(std::max<size_t>(length, 1));
  }
  return filled;
}

}  // namespace

std::string convertPrice(const TranslateManager& translate, std::string_view price) {
  constexpr std::string_view digits = "0123456789";
  // A price without digits puts both `first` and `end` at the end of the text, so the loop is
  // skipped.
  const size_t first = std::min(price.find_first_of(digits), price.size());
  std::string grouped(price);
  // Commas go in from the right, so positions further left stay valid: "1234567" becomes
  // "1234,567", then "1,234,567".
  for (size_t end = std::min(price.find_first_not_of(digits, first), price.size()); end > first + 3;) {
    end -= 3;
    grouped.insert(end, 1, ',');
  }
  return fillTheValue(translate.getMessage("south_korea_currency"), grouped);
}

std::string convertPrice(const TranslateManager& translate, double price) {
  return convertPrice(translate, toText(price));
}

std::string convertTicketNo(std::string_view number) {
  std::string grouped;
  size_t count = 0;
  for (const std::string_view character : anatomyString(number)) {
    // The dash is written before a new group, so eight characters get one dash and none at the
    // end.
    if (count > 0 && count % 4 == 0) grouped += '-';
    grouped += character;
    ++count;
  }
  return toUpper(grouped);
}

std::string metresText(double metres) {
  return metres >= 1000 ? toText(math_round(metres / 1000, 1)) + "km" : toText(math_round(metres)) + "m";
}

}  // namespace rovido
