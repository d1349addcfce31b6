/*
 * Lays out two kinds of page on a titled screen frame: a table of cards and a scrolling detail.
 * The list gives the table its row heights up front and draws a row when the table asks for it, so
 * both steps must work out the same height from contentHeights. The detail is built in one go from
 * top to bottom, with a running bottom edge that says where the next item goes. The list holds its
 * table weakly, and its show, hide and remove calls do nothing once the table is gone.
 */
#include "components/support_pages.h"

#include "base/text.h"
#include "components/services.h"
#include "components/web_image.h"
#include "ui/buttons.h"
#include "ui/images.h"
#include "ui/screen_frame.h"
#include "ui/text_layout.h"
#include "ui/touch_manager.h"

namespace rovido {
namespace {

// The list's cards.
double cardWidth() { return 600_w; }
double cardPadding() { return 24_h; }
double arrowRoom() { return 88_h; }
double cardGap() { return 16_h; }  // above each card
constexpr Color cardLine = COLOR::REVIEW_FRAME_STROKE;

// The detail's view.
Size viewSize() { return {600_w, 995_h}; }
double viewGap() { return 20_h; }  // between the title bar and the view
double textMargin() { return 20_w; }
constexpr Color viewGround = grey(238);
constexpr Color linkFill = grey(170);

// The arrow needs its room even beside a short text: content of 40_h gives 88_h + 48_h = 136_h.
double cardHeight(double contentHeight) { return std::max(contentHeight, arrowRoom()) + 2 * cardPadding(); }

// Puts `object` under what is already in the view's content, `gap` below it.
void stack(DisplayObject& object, double& bottom, double gap) {
  // Keeps the object's x, so a margin is set before stacking; the next object starts from the new
  // bottom.
  object.place(Anchor::topLeft, {object.x(), bottom + gap});
  bottom = object.bottom();
}

}  // namespace

// The table's row callback holds this object's address, so the list must live for as long as the
// table draws rows.
SupportList::SupportList(SceneObject& scene, SupportListOptions options) : options_(std::move(options)) {
  auto& frame = newScreenFrame(scene, {.title = options_.title});
  TableView& table = getTableView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = cardGap()},
                                  [this](Group& row, size_t index) { renderRow(row, index); });
  for (double height : options_.contentHeights) table.rows.insertRow(cardGap() + cardHeight(height));
  table.stopHistory();
  table_ = table;
}

// The arrow's room takes the place of the padding on the right, so the padding is subtracted once.
double SupportList::contentWidth() { return cardWidth() - cardPadding() - arrowRoom(); }

void SupportList::beganShow() {
  if (table_) table_->startHistory();
}

void SupportList::beganHide() {
  if (table_) table_->stopHistory();
}

void SupportList::beganRemove() {
  if (table_) table_->remove();
}

void SupportList::renderRow(Group& row, size_t index) {
  const double height = cardHeight(options_.contentHeights.at(index));
  Group& card = row.add();
  // For a card of 136 and a gap of 16 the row is 152 high, and the card's top lies at 16 - 76 =
  // -60.
  card.setY(cardGap() - (cardGap() + height) / 2);  // the card's top; the row's origin is its centre
  auto& face = card.add<Rectangle>(Size{cardWidth(), height});
  face.setStroke(cardLine, 1);
  face.place(Anchor::topLeft, {-cardWidth() / 2, 0});

  Group& content = card.add();
  // Centres content that is lower than the arrow's room: 40 in a card of 136 starts at 48, while
  // 100 in a card of 148 starts at the padding of 24.
  content.setPosition({-cardWidth() / 2 + cardPadding(), (height - options_.contentHeights[index]) / 2});
  Action action = options_.renderCard(content, index);

  newButton(card, G_IMG_DIR + "setting/btn_arrow", action)
      .place(Anchor::right, {cardWidth() / 2, height / 2});
  // The arrow got a copy above, so this last use may move the action.
  setAction(face, std::move(action));
}

void newSupportDetail(SceneObject& scene, Services& app, const SupportDetailOptions& options) {
  // A long question or title takes a second line before it shrinks, so that it stays readable.
  auto& frame = newScreenFrame(
      scene, {.title = options.title, .button = BackButton::close, .background = white, .wrapsTitle = true});
  const Rect area = frame.bodyArea();
  const Rect frameRect = Rect::at({(screen().w - viewSize().width) / 2, area.top + viewGap()}, viewSize());
  frame.body.add<Rectangle>(viewSize(), viewGround).place(Anchor::topLeft, {frameRect.left, frameRect.top});
  ListView& view = getScrollView(frame.body, {.frame = frameRect, .bottomPadding = textMargin()});
  Group& content = view.content();

  double bottom = 0;
  for (const std::string& url : options.image) {
    // The mask keeps the box at viewSize() when the picture arrives, so what is stacked below it
    // need not move. The clear placeholder lets the grey ground show meanwhile.
    auto& picture = newWebImage(content, app,
                                {.url_image = url,
                                 .size = viewSize(),
                                 .is_justView = true,
                                 .is_icon = true,
                                 .is_mask = true,
                                 .is_fit = Fit::cover,
                                 .bg_alpha = 0});
    stack(picture, bottom, 0);
  }

  const double textWidth = viewSize().width - 2 * textMargin();
  if (!trim(options.content).empty()) {  // a blank text would read "-"
    auto& text =
        myText::newText(content, options.content,
                        {.width = textWidth, .lineSpace = 5, .color = COLOR::TITLE_COLOR, .size = 14});
    text.setX(textMargin());
    stack(text, bottom, textMargin());
  }

  if (options.onLink) {
    auto& link = content.add<LabelButton>(LabelButtonOptions{.label = app.getMessage("notice_link_move"),
                                                             .size = {textWidth, 70_h},
                                                             .fill = linkFill,
                                                             .cornerRadius = 8,
                                                             .action = options.onLink});
    link.setX(textMargin());
    stack(link, bottom, textMargin());
  }
}

}  // namespace rovido
