// How to use what is offered, as a strip of numbered cards.
#include "components/cards/card_strip.h"
#include "scenes/content/detail/sections.h"

namespace rovido {
namespace {

void addStep(PRV::CardStrip& strip, const UseStep& step, int number) {
  PRV::Card& card = strip.addCard({240_h, 260_h});
  const Rect inner = card.area().inset(20_h);

  // Padded to two digits: 7 becomes "07", and 12 stays "12".
  auto& digits = card.add<Text>(TextOptions{.text = (number < 10 ? "0" : "") + std::to_string(number),
                                            .font = FONT::BOLD,
                                            .fontSize = 17,
                                            .color = COLOR::PRIMARY_DEEP});
  // The top is measured from the card's edge and not from the inset area, so the digits start 25h
  // down instead of 20h.
  digits.place(Anchor::topLeft, {inner.left, card.area().top + 25_h});
  Text& title = getFixWidthText(card, {.text = step.title, .width = inner.width(), .fontSize = 16});
  const double detailTop = title.place(Anchor::topLeft, {inner.left, digits.bottom()}).bottom() + 10_h;
  // The detail gets the height that is left over. When it starts 90h below the card's top, it has
  // 260 - 20 - 90 = 150h; a taller title takes that much away from it.
  getFixHeightText(card, {.text = step.detail,
                          .width = inner.width(),
                          .height = inner.bottom - detailTop,
                          .fontSize = 14,
                          .align = Align::left,
                          .color = COLOR::NORMAL_100})
      .place(Anchor::topLeft, {inner.left, detailTop});
}

}  // namespace

void addUseSteps(ContentPage& page) {
  if (page.info.use_step.empty()) return;
  SectionBox& box = newSectionBox(page, "how_to_use");
  // 4h taller than the cards that addStep puts in it.
  auto& strip = PRV::newCardStrip(box, {.height = 264_h, .gap = 20_h});
  int number = 0;
  // Counted up before the call, so the first card is number 1.
  for (const UseStep& step : page.info.use_step) addStep(strip, step, ++number);
  box.addItem(strip);
  page.append(box);
}

}  // namespace rovido
