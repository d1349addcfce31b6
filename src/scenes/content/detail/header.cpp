// The title, the subtitle and the keyword chips.
#include "components/cards/card_parts.h"
#include "scenes/content/detail/sections.h"

namespace rovido {
namespace {

// The first that applies wins: the course's title, even an empty one, then the content's own
// subtitle, then its address. Without a course and with both fields empty, the line is "-".
std::string subtitleOf(const ContentInfo& info, const std::optional<CourseInfo>& course) {
  if (course) return course->title;
  if (!info.title_sub.empty()) return info.title_sub;
  return info.addr.empty() ? "-" : info.addr;
}

}  // namespace

void addHeader(ContentPage& page, const std::optional<CourseInfo>& course) {
  const ContentInfo& info = page.info;
  const double width = screen().w * 0.85;
  Group& header = page.content().add();

  Text& title = getFixWidthText(header, {.text = info.title,
                                         .width = width,
                                         .font = FONT::BOLD,
                                         .fontSize = FONT_SIZE::TITLE_TRAVEL_DETAIL,
                                         .min_fontSize = 24});
  title.setTop(90_h);
  Text& subtitle = getFixWidthText(header, {.text = subtitleOf(info, course),
                                            .width = width,
                                            .fontSize = FONT_SIZE::TITLE_SUB_TRAVEL_DETAIL,
                                            .color = COLOR::TITLE_SUB_COURSE_DETAIL});
  placeBelow(subtitle, title, 20_h);
  // The flag alone is enough for chips, even with no keywords. They hang from the header's middle,
  // 60h under the subtitle.
  if (info.isInStamp || !info.keyword.empty()) {
    PRV::newContentChips(
        header, info.keyword,
        {.size = FONT_SIZE::KEYWORD_BIG, .limitWidth = screen().w, .isInStamp = info.isInStamp})
        .place(Anchor::top, {0, subtitle.bottom() + 60_h});
  }

  // Comes last because its height is measured from what the header holds by now, with or without
  // chips; addSheet puts it behind them.
  addSheet(header, {screen().w, header.bottom() + 60_h});
  page.append(header, 0);
}

}  // namespace rovido
