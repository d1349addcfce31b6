// What to know before buying.
#include "scenes/content/detail/sections.h"

namespace rovido {

void addChecklist(ContentPage& page) {
  // Leaving before the box is made keeps a titled but empty section off the page.
  if (!page.info.is_sale || page.info.check_list.empty()) return;
  SectionBox& box = newSectionBox(page, "pre_purchase_checklist");
  for (const std::string& entry : page.info.check_list) {
    box.addItem(newInfoLine(box, "travel_detail/icon_check.png", entry), Align::left);
  }
  page.append(box);
}

}  // namespace rovido
