// The rows that lead to a page of text: the terms, the overview, and a page on the web.
#include "base/text.h"
#include "routes/content.h"
#include "routes/pages.h"
#include "scenes/content/detail/sections.h"

namespace rovido {
namespace {

// The arrow and the icon are placed first, and the label gets the width that is left between them.
void addLinkRow(ContentPage& page, const std::string& label, Action action, const char* icon = nullptr) {
  Group& row = page.content().add();
  const Rect area = addSheet(row, {screen().w, 120_h}).bounds();
  const double middle = area.center().y;
  const auto& arrow =
      newImage(row, G_IMG_DIR + "common/btn_more_arow_a.png").place(Anchor::right, {area.right, middle});

  // The left edge of whatever comes next: 40h inside the sheet, or 10w past the icon's right edge
  // when there is an icon.
  double left = area.left + 40_h;
  if (icon) left = newImage(row, G_IMG_DIR + icon).place(Anchor::left, {left, middle}).right() + 10_w;
  getFixWidthText(
      row,
      {.text = label, .width = arrow.left() - left, .fontSize = 16, .color = COLOR::TRAVEL_DETAIL_INFO_TITLE})
      .place(Anchor::left, {left, middle});
  setAction(row, std::move(action));
  page.append(row);
}

// `text` is a field of the page's record.
void addTextRow(ContentPage& page, std::string_view titleKey, const std::string& text) {
  if (isBlank(text)) return;
  const std::string title = page.app.getMessage(titleKey);
  // The title is a local string, so the action keeps a copy. The text is captured by reference,
  // which holds because the record outlives the page and its rows.
  addLinkRow(page, title,
             [&app = page.app, title, &text] { app.go(routes::InfoDetail{.title = title, .detail = text}); });
}

}  // namespace

void addTermsRows(ContentPage& page) {
  addTextRow(page, "use_info", page.info.use_info);
  addTextRow(page, "careful_info ", page.info.warning_info);
  addTextRow(page, "refund_policy", page.info.refund_info);
}

void addOverviewRow(ContentPage& page) {
  if (isBlank(page.info.overview)) return;
  // The route takes the whole record: its screen shows the title and the origin as well as the
  // overview.
  addLinkRow(page, page.app.getMessage("content_detail_overview"),
             [&page] { page.app.go(routes::TravelGeneralDetail{.data = page.info}); });
}

void addMoreInfoRow(ContentPage& page) {
  if (!page.info.more_info_url) return;
  const MoreInfoUrl& link = *page.info.more_info_url;
  // Refers into the record's optional, so that field must keep its value for as long as the row
  // can be tapped.
  const auto openPage = [&app = page.app, &link] {
    app.go(routes::Webview{.url = link.url, .title = link.label});
  };
  addLinkRow(page, link.label, openPage, "common/icon_url.png");
}

}  // namespace rovido
