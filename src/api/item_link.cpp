/*
 * Translates between the server's words for item kinds and ElementType through one array, where a
 * word's index is the enum value, and reads push data with it.
 */
#include "api/item_link.h"

#include <algorithm>
#include <array>

#include "api/reading.h"

namespace rovido {
namespace {

// In the order of ElementType.
constexpr std::array elementCodes{"featured",  "course",      "stamp", "weblink", "content", "review",
                                  "user_home", "order_sheet", "order", "bundle",  ""};

}  // namespace

ElementType readElementType(const Json& json) {
  // The search stops before the last entry, so an unknown word lands on index 10, `other`.
  // Searching to the end would give 11, outside the enum and past the array in codeOf.
  const auto code = std::find(elementCodes.begin(), elementCodes.end() - 1, json.text());
  return static_cast<ElementType>(code - elementCodes.begin());
}

std::string codeOf(ElementType type) { return elementCodes[static_cast<size_t>(type)]; }

PushData PushData::read(const Json& json) {
  using enum AlramType;
  return {.alram_type =
              readCode(json["alram_type"], {{"chat", chat}, {"system", system}, {"admin", admin}}, other),
          .element_type = readElementType(json["element_type"]),
          .element_id = json["element_id"].id(),
          .stacked_notifications = !json["stacked_notifications"].items().empty()};
}

}  // namespace rovido
