// What the mascot has to say about the content.
#include "base/text.h"
#include "scenes/content/detail/sections.h"

namespace rovido {

void addMascotComment(ContentPage& page) {
  const std::string comment = join(split(page.info.pimlo_comment, "\n"), "\n");
  // Tests the text as it will be shown, and before the group is made, so that a return leaves
  // nothing in the page.
  if (comment.empty()) return;

  Group& box = page.content().add();
  const auto& mascot = newImage(box, G_IMG_DIR + "travel_detail/img_pimlo_comment.png").setTop(60_h);
  auto& text = box.add<Text>(TextOptions{.text = comment,
                                         .width = screen().w - 60_h,
                                         .fontSize = 15,
                                         .align = Align::center,
                                         .color = COLOR::NORMAL_100});
  placeBelow(text, mascot, 30_h);
  // Measured once the text is placed: a mascot 200h tall over a text of 100h gives 60 + 200 + 30 +
  // 100 + 60 = 450h.
  addSheet(box, {screen().w, text.bottom() + 60_h});
  page.append(box);
}

}  // namespace rovido
