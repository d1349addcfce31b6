// The way to the content's guide page.
#include "base/address.h"
#include "routes/pages.h"
#include "scenes/content/detail/sections.h"

namespace rovido {

void addGuideRow(ContentPage& page) {
  if (!page.info.is_guide_image) return;
  // Runs at a tap, after this function has returned, so it refers to the services and the record
  // and to none of the locals here. The language key is read at the tap, while the label below is
  // fixed when the bar is built.
  const auto openGuide = [&app = page.app, &info = page.info] {
    const std::string query = queryString({{"content_id", info.id.text}, {"lang", app.langKey()}});
    app.go(routes::Webview{.url = addressOn(app.settings.webHost, "/" + query), .title = info.title});
  };
  page.append(newIconBar(page, {.icon = "content_detail/icon_view.png",
                                .label = page.app.getMessage("view_content_guide"),
                                .fontSize = 15,
                                .iconGap = 8_w,
                                .cornerRadius = 5_h,
                                .action = openGuide}));
}

}  // namespace rovido
