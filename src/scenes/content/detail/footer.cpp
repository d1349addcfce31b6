// The small print at the end of the page.
#include "scenes/content/detail/sections.h"
#include "ui/text_layout.h"

namespace rovido {

void addFooter(ContentPage& page) {
  constexpr Color ink = grey(191);
  // Both texts take this width, which leaves 20h at either side when they are centred.
  const double width = screen().w - 40_h;
  const Services& app = page.app;

  // The two messages are joined with nothing between them, so a space or a line break at the seam
  // has to come from the messages.
  const std::string notice =
      app.getMessage("bottom_company_info_1") + app.getMessage("bottom_company_info_2");
  page.append(
      myText::newText(page.content(), notice,
                      {.width = width, .lineSpace = 5, .color = ink, .size = 10, .align = Align::center}),
      70_h);
  page.append(
      getFixWidthText(
          page.content(),
          {.text = app.getMessage("bottom_company_info_3"), .width = width, .fontSize = 10, .color = ink}),
      20_h);
}

}  // namespace rovido
