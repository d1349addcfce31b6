// The facilities, as a strip of icons. The record has only their codes, so each cell asks for its own.
#include "components/cards/card_parts.h"
#include "components/cards/card_strip.h"
#include "scenes/content/detail/sections.h"

namespace rovido {
namespace {

void addFacility(PRV::CardStrip& strip, Services& app, const std::string& code) {
  PRV::Card& cell = strip.addCell({150_h, strip.height()});

  const auto fill = [&cell, &app](const CodeInfo& facility) {
    const Rect area = cell.area();
    PRV::addPicture(cell, app, Rect::at({area.left, area.top}, {150_h, 150_h}),
                    {.url_image = facility.image_icon});
    getFixWidthText(
        cell, {.text = facility.name, .width = area.width(), .fontSize = 14, .color = COLOR::NORMAL_100})
        .setBottom(area.bottom);
  };
  app.RVN.getCodeInfo("common_option", code, {.owner = cell, .onOk = fill});
}

}  // namespace

void addFacilities(ContentPage& page) {
  if (!page.info.is_sale || page.info.option.empty()) return;
  SectionBox& box = newSectionBox(page, "facilities_and_etc");
  auto& strip = PRV::newCardStrip(box, {.height = 195_h, .gap = 30_h});
  for (const std::string& code : page.info.option) addFacility(strip, page.app, code);
  box.addItem(strip);
  page.append(box);
}

}  // namespace rovido
