/*
 * Draws the sale history as a paged list. Each page that arrives is turned into entries that know
 * whether a date label goes above them, and for each entry the list gets a height and a drawing
 * routine. The heights and the drawing add up the same parts in separate places, so a change to
 * one needs the same change in the other. A tap fetches the sale again and opens the order sheet
 * with that fresh record.
 */
#include "scenes/order/sale_list.h"

#include "api/sale_state.h"
#include "components/web_image.h"
#include "ui/format.h"

namespace rovido::scenes {
namespace {

double dateRowHeight() { return 75_h; }
double lineHeight() { return 140_h; }
double lineGap() { return 1_h; }
double ticketHeadHeight() { return 70_h; }
double cardWidth() { return 600_w; }

constexpr Color ticketGround = grey(236);
constexpr Color datePill = grey(190);

}  // namespace

// The texts are compared as strings, which follows the calendar only if they run from year to day
// with padded numbers. Sales dated "b", "b", "a" get true, false, true; a step to a larger text
// gets no label, so the page has to come newest first.
std::vector<HistoryEntry> historyEntries(const std::vector<SaleInfo>& page) {
  std::vector<HistoryEntry> entries;
  for (const SaleInfo& sale : page) {
    // The empty test has to come first, because back() on an empty vector is undefined.
    const bool dated = entries.empty() || sale.update_date < entries.back().sale.update_date;
    entries.push_back({sale, dated});
  }
  return entries;
}

// Three lines take 3 * 140 + 2 * 1 = 422 units, and an issued ticket adds 70 + 1, which makes 493.
double saleCardHeight(const SaleInfo& sale) {
  const size_t lines = sale.sale_info.size();
  // The count is unsigned, so without the test a sale with no lines would turn 0 - 1 into a huge
  // number.
  double height = lines * lineHeight() + (lines > 1 ? (lines - 1) * lineGap() : 0);
  if (sale::isTicketIssued(sale)) height += ticketHeadHeight() + lineGap();
  return height;
}

void SaleList::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("booking_and_buy_list")});
  list_ = &newPagedList<HistoryEntry>(
      frame, app,
      {.fetch =
           [this](const PageQuery& page, Reply<std::vector<HistoryEntry>> reply) {
             // Only the success path is wrapped, to turn sales into entries; the owner, the hold
             // and the error handler pass through as they came.
             app.RVN.getSaleList(
                 page.lastIndex,
                 {.owner = std::move(reply.owner),
                  .hold = std::move(reply.hold),
                  .onOk = [onOk = std::move(reply.onOk)](const auto& sales) { onOk(historyEntries(sales)); },
                  .onErr = std::move(reply.onErr)});
           },
       .cardHeightOf =
           [](const HistoryEntry& entry) {
             // Leaves out the gap under the card, which renderRow() counts itself when it looks
             // for the top edge.
             return (entry.dated ? dateRowHeight() : 0) + saleCardHeight(entry.sale);
           },
       .buildRow = [this](Group& row, const HistoryEntry& entry) { renderRow(row, entry); },
       .rules = pagingRules()});
}

void SaleList::afterShow() {
  onFirstShow([this] { list_->loadNextPage(); });
}

// Each page comes under the overlay. The tab bar may have come up with the pull that asked for it.
PagingRules SaleList::pagingRules() {
  return {.overlaid = PagingRules::Pages::all,
          .onEndReached = [this] { setTabBar(TabBarMode::disabled); },
          .onAnswer = [this] { showEmptyState(); }};
}

// A row is the date label, if any, the card and the gap under it, about its centre.
void SaleList::renderRow(Group& row, const HistoryEntry& entry) {
  const double height = (entry.dated ? dateRowHeight() : 0) + saleCardHeight(entry.sale);
  // With a gap g, a lone undated line starts at -(140 + g) / 2 and ends at (140 - g) / 2, which
  // leaves g free below it.
  double top = -(height + SCALE::SCROLL_CONTENT_GAP) / 2;
  if (entry.dated) {
    addDate(row, entry.sale.update_date, top);
    top += dateRowHeight();
  }
  Group& card = addCard(row, entry.sale, top);
  // The action keeps its own copy of the sale, as entry is only a reference here.
  setAction(card, [this, sale = entry.sale] { open(sale); });
}

void SaleList::addDate(Group& row, const std::string& date, double top) {
  // The text is made first because the pill takes its width from it. The pill, added later, would
  // cover the text without toFront().
  auto& label = row.add<Text>(TextOptions{.text = date, .fontSize = 13, .color = white});
  const Size pill{label.width() + 40_h, 40_h};
  row.add<Rectangle>(pill, datePill, pill.height / 2).setPosition({0, top + dateRowHeight() / 2});
  label.setPosition({0, top + dateRowHeight() / 2}).toFront();
}

// The card group is not moved, so left and top count from the centre of the row. Returns the card
// for the caller to make tappable.
Group& SaleList::addCard(Group& row, const SaleInfo& sale, double top) {
  auto& card = row.add();
  const double left = -cardWidth() / 2;
  if (sale::isTicketIssued(sale)) {
    card.add<Rectangle>(Size{cardWidth(), ticketHeadHeight()}, ticketGround)
        .place(Anchor::topLeft, {left, top});
    card.add<Text>(TextOptions{.text = "TICKET NO. " + convertTicketNo(sale.id.text),
                               .font = FONT::BOLD,
                               .fontSize = 14,
                               .color = COLOR::TITLE_COLOR})
        .place(Anchor::left, {left + 24_w, top + ticketHeadHeight() / 2});
    top += ticketHeadHeight() + lineGap();
  }
  const double thumb = 75_h;
  const double textLeft = left + 24_w + thumb + 24_w;
  // textLeft is negative, so subtracting it widens the text. At a scale of one it is -300 + 24 +
  // 75 + 24 = -177, and the width is 300 - 24 + 177 = 453.
  const double textWidth = cardWidth() / 2 - 24_w - textLeft;
  // The picture, title and state belong to the sale and repeat on each line; only the options come
  // from the item.
  for (const SaleItem& item : sale.sale_info) {
    card.add<Rectangle>(Size{cardWidth(), lineHeight()}, white).place(Anchor::topLeft, {left, top});
    const double middle = top + lineHeight() / 2;
    newWebImage(card, app,
                {.url_image = sale.content_info.image_circle_thumbnail,
                 .size = {thumb, thumb},
                 .is_justView = true,
                 .is_icon = true})
        .place(Anchor::left, {left + 24_w, middle});
    // Each stays on its line, however small that makes it.
    const auto addLine = [&](const std::string& text, double y, FONT font, double size, Color colour) {
      getFixWidthText(card, {.text = text,
                             .width = textWidth,
                             .font = font,
                             .fontSize = size,
                             .align = Align::left,
                             .color = colour})
          .place(Anchor::left, {textLeft, y});
    };
    // A row of one level ends in ", " as the server's own lists do.
    addLine(sale.content_info.title, middle - 36_h, FONT::BOLD, 15, COLOR::TITLE_COLOR);
    addLine(item.str_main_option + ", " + item.str_sub_option, middle, FONT::NORMAL, 13, COLOR::NORMAL_100);
    addLine(sale.state_name, middle + 36_h, FONT::BOLD, 13, COLOR::PRIMARY_DEEP);
    top += lineHeight() + lineGap();
  }
  return card;
}

// Made once, the first time a page leaves the list empty.
void SaleList::showEmptyState() {
  const bool isEmpty = list_->records().empty();
  // Once made, the group is kept and shown or hidden by each later answer.
  if (!emptyState_ && !isEmpty) return;
  if (!emptyState_) {
    emptyState_ = &add();
    auto& image = newImage(*emptyState_, G_IMG_DIR + "livechat/img_none_chat_list.png");
    auto& text = getFixHeightText(*emptyState_, {.text = app.getMessage("booking_contents_empty"),
                                                 .width = screen().w - 80_w,
                                                 .fontSize = FONT_SIZE::SCROLL_CONTENT_TRAVEL,
                                                 .color = grey(190)});
    placeBelow(text, image, 30_h);
    // The group's origin is the centre of the picture, so the shift centres picture, gap and text
    // together. With heights of 200, 30 and 50 the origin lies 140 - 100 = 40 above the middle.
    emptyState_->setPosition(
        {screen().centerX,
         screen().centerY - (image.height() + 30_h + text.height()) / 2 + image.height() / 2});
  }
  emptyState_->setVisible(isEmpty);
}

// Only a sale in a state of its kind opens, as the server has it now.
void SaleList::open(const SaleInfo& sale) {
  if (!sale::isKnownState(sale)) return;
  // The fresh record goes to the sheet alone; the list's entry and its card keep what their page
  // brought.
  app.RVN.getSaleDetail(
      sale.id, {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = [this](const SaleInfo& fresh) {
                  app.go(routes::OrderSheet{fresh}, {.tran = Transition::upOveray});
                }});
}

}  // namespace rovido::scenes
