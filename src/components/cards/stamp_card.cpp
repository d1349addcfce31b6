/*
 * Builds the cards of stamp tours. The StampCard constructor stacks a title block, the picture, a
 * course image for a complete tour and the chips, while the forms::stamp overloads choose the size
 * and the tap action. newStamp takes the plain card and hangs a mark over its title, which is why
 * the card keeps its title block as a member.
 */
#include "components/cards/stamp_card.h"

#include "components/cards/card_parts.h"
#include "components/open_item.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {
namespace PRV {
namespace {

// Runs in StampCard's initializer list, where the Card base already exists and so its size can be
// read.
Group& newTitleBlock(Card& card, const StampInfo& tour) {
  const double width = card.size().width * 0.9;
  Group& block = card.add();
  auto& title = block.add<Text>(TextOptions{.text = tour.title,
                                            .width = width,
                                            .fontSize = FONT_SIZE::SCROLL_CONTENT_BIG_TITLE,
                                            .align = Align::center});
  auto& subtitle = getFixWidthText(block, {.text = tour.title_sub,
                                           .width = width,
                                           .fontSize = FONT_SIZE::SCROLL_CONTENT_BIG_TITLE_SUB + 2,
                                           .color = white});
  placeBelow(subtitle, title, 10_h);
  // The underline follows the fitted subtitle, 2 units wider, and is left out when there is no
  // subtitle.
  if (!tour.title_sub.empty()) placeBelow(block.add<Rectangle>(Size{subtitle.width() + 2, 1}), subtitle);
  block.setAnchor(Anchor::center);
  return block;
}

struct ChipOptions {
  std::string icon;
  std::string text;
  double gap;
  double width;  // at least; a longer text widens it
};

Group& newChip(Card& card, const ChipOptions& options) {
  Group& chip = card.add();
  auto& box = chip.add<Rectangle>(Size{options.width, 36_h}, black.withAlpha(0.1));
  auto& icon = newImage(chip, G_IMG_DIR + options.icon).setAnchor(Anchor::left);
  auto& label =
      placeRightOf(chip.add<Text>(TextOptions{.text = options.text, .fontSize = 14}), icon, options.gap);
  // Anchored at its left edge, the box grows to the right only. With a width of 72 and a label
  // that ends at 90, it becomes 90 wide.
  box.setAnchor(Anchor::left);
  box.setWidth(std::max(options.width, label.right()));
  return chip;
}

void addChips(Card& card, const StampInfo& tour) {
  const Rect area = card.area();
  // Only a tour under way shows its count: 3 check-ins among 8 child travels read "3/8".
  if (!tour.complete() && tour.user_progress == StampInfo::Progress::in_progress) {
    const std::string progress =
        std::to_string(tour.count_checkin) + "/" + std::to_string(tour.child_travels.size());
    newChip(card, {.icon = "stamp/icon_process.png", .text = progress, .gap = 10_h, .width = 72_h})
        .place(Anchor::bottomLeft, {area.left + 30_h, area.bottom - 10_h});
  }
  newChip(card, {.icon = "stamp/icon_calendar.png", .text = "~" + tour.end_date, .gap = 10_w, .width = 160_h})
      .place(Anchor::bottomRight, {area.right - 30_h, area.bottom - 10_h});
}

}  // namespace

// The tap action copies the tour's id, so the card does not need `tour` afterwards, but `app` must
// outlive it.
StampCard::StampCard(Group& parent, Services& app, const StampInfo& tour, Size size)
    : Card(parent, size, [&app, id = tour.id] { openStamp(app, id); }), title(newTitleBlock(*this, tour)) {
  addPicture(*this, app, area(), {.url_image = tour.image_thumbnail, .is_icon = true});
  if (tour.complete()) newImage(*this, G_IMG_DIR + "stamp/stamp_course_b.png");
  // The title was made before the picture and would lie under it without this.
  title.toFront();
  addChips(*this, tour);
}

StampCard& newStamp(Group& parent, Services& app, const StampInfo& tour, const CardOptions& options) {
  StampCard& card = forms::stamp(parent, app, tour, options);
  auto& mark = newImage(card, G_IMG_DIR + "stamp/stamp_mark.png").setBottom(card.title.top() - 25_h);
  mark.setTop(std::max(mark.top(), card.area().top));  // two lines of title would push it off a low card
  return card;
}

}  // namespace PRV

PRV::StampCard& forms::stamp(Group& parent, Services& app, const StampInfo& tour,
                             const PRV::CardOptions& options) {
  return parent.add<PRV::StampCard>(app, tour, options.sizeOr(PRV::wideCardSize()));
}

PRV::StampCard& forms::stamp(Group& parent, Services& app, const StampHistoryInfo& run,
                             const PRV::CardOptions& options) {
  // The cast picks the overload for a tour. Without it the call would choose this same function
  // and never end.
  auto& card = stamp(parent, app, static_cast<const StampInfo&>(run), options);
  // Set after the card is built, since the constructor gives it the tour's action; both ids are
  // copied out of `run`.
  setAction(card, [&app, tour = run.stamp_id, id = run.id] { openStampRun(app, tour, id); });
  return card;
}

}  // namespace rovido
