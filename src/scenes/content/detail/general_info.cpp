// The address, the phone number, the hours and the price.
#include "base/text.h"
#include "scenes/content/detail/sections.h"

namespace rovido {

void addGeneralInfo(ContentPage& page) {
  struct Fact {
    // Refers to the record's string instead of copying it; the table is gone before the record is.
    const std::string& text;
    const char* icon;
  };
  const Fact facts[] = {{page.info.addr, "travel_detail/icon_addr.png"},
                        {page.info.tel, "travel_detail/icon_tel.png"},
                        {page.info.operation_time, "travel_detail/icon_time.png"},
                        {page.info.price, "travel_detail/icon_price.png"}};
  // Tested before the box is made, since a box without items would still show its heading.
  if (std::ranges::all_of(facts, [](const Fact& fact) { return isBlank(fact.text); })) return;

  SectionBox& box = newSectionBox(page, "general_info");
  for (const auto& [text, icon] : facts) {
    // A blank field leaves no gap, because the box's next top moves on only in addItem.
    if (!isBlank(text)) box.addItem(newInfoLine(box, icon, text), Align::left);
  }
  page.append(box);
}

}  // namespace rovido
