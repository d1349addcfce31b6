// The way to tell the operators that something on the page is wrong.
#include "scenes/content/detail/sections.h"
#include "scenes/content/report_popup.h"

namespace rovido {

void addReportRow(ContentPage& page) {
  const auto report = [&page] {
    if (ReportPopup* popup = newReportPopup(page.app, page, page.info.id)) popup->show();
  };
  Group& row = newIconBar(page, {.icon = "content_detail/icon_report.png",
                                 .label = page.app.getMessage("modify_travel_info"),
                                 .fontSize = 14,
                                 .iconGap = 8_h,
                                 .cornerRadius = 4,
                                 .stroke = grey(230),
                                 .action = report});
  page.append(row, page.relatedIsLast ? 15_h : 20_h);
}

}  // namespace rovido
