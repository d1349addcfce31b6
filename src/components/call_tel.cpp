#include "components/call_tel.h"

#include "components/services.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido {

std::string dialableNumber(std::string_view number) {
  std::string digits;
  for (const char c : number) {
    if ((c >= '0' && c <= '9') || c == '+') digits += c;
  }
  return digits;
}

Dialog& callTel(DisplayObject& owner, Services& app, std::string_view number) {
  const std::string digits = dialableNumber(number);
  Group& shown = app.ui.TempLayer.add();  // the dialog takes it
  const Image& icon = newImage(shown, G_IMG_DIR + "travel_detail/icon_tel.png");
  Text& text = getFixWidthText(shown, {.text = digits, .width = 400_h, .fontSize = 20, .min_fontSize = 14});
  placeRightOf(text, icon, 15_h);
  const auto dial = [&app, digits] { app.phone.system.openUrl("tel:" + digits); };
  return showCustomConfirm(owner, {.obj = shown,
                                   .okCallBack = dial,
                                   .label_no = app.getMessage("cancel"),
                                   .label_yes = app.getMessage("call_booking_tel"),
                                   .color_label_yes = COLOR::PRIMARY_DEEP});
}

}  // namespace rovido
