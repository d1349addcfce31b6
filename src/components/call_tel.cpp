/*
 * Reduces a written number to what can be dialled and asks whether to call it. callTel() builds
 * the icon and the digits in a group, widens that group if it is narrow, and gives it to a confirm
 * dialog whose yes button opens a "tel:" address.
 */
#include "components/call_tel.h"

#include "components/services.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido {

namespace {

// The box of the app's questions is as wide as their buttons: 480h, of which the dialog's margins take 60h.
double leastContentWidth() { return 420_h; }

}  // namespace

std::optional<std::string> dialableNumber(std::string_view number) {
  std::string digits;
  bool hasDigit = false;
  for (const char c : number) {
    const bool digit = c >= '0' && c <= '9';
    hasDigit = hasDigit || digit;
    if (digit || c == '+') digits += c;
  }
  // A "+" alone does not count: "+ab" gives nothing, while "02-12 a" gives "0212".
  if (!hasDigit) return std::nullopt;
  return digits;
}

Dialog& callTel(DisplayObject& owner, Services& app, std::string_view number) {
  const std::string digits = dialableNumber(number).value_or("");
  Group& shown = app.ui.TempLayer.add();  // the dialog takes it
  const Image& icon = newImage(shown, G_IMG_DIR + "travel_detail/icon_tel.png");
  Text& text = getFixWidthText(shown, {.text = digits, .width = 400_h, .fontSize = 20, .min_fontSize = 14});
  placeRightOf(text, icon, 15_h);
  if (shown.width() < leastContentWidth()) {
    const Rect line = shown.localBounds();
    shown.add<Rectangle>(Size{leastContentWidth(), line.height()}, transparent).setPosition(line.center());
  }
  // The digits are copied into the callback, which runs after this function has returned.
  const auto dial = [&app, digits] { app.phone.system.openUrl("tel:" + digits); };
  return showCustomConfirm(owner, {.obj = shown,
                                   .okCallBack = dial,
                                   .label_no = app.getMessage("cancel"),
                                   .label_yes = app.getMessage("call_booking_tel"),
                                   .color_label_yes = COLOR::PRIMARY_DEEP});
}

}  // namespace rovido
