/*
 * Turns picked option positions into order rows, keeps their counts and total, and carries them
 * through to an order on the server. A path of positions becomes an item in itemFor, and
 * OrderRows::addOrder has the panel's newRow make a row of it; the row reports count changes and
 * its departure to the list, which runs the panel's callbacks. Buying runs from buy through the
 * confirmation or the booking record, where they apply, to sendOrder and placeOrder, with one
 * shared Purchase passed along. The list holds its rows weakly, so its loops skip entries whose
 * row has gone.
 */
#include "components/purchase/order_rows.h"

#include <memory>
#include <numeric>

#include "components/services.h"
#include "routes/order.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/format.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/text_layout.h"

namespace rovido::purchase {

// Goes one level down per position. A position out of range empties the whole result, so no part
// of a path comes back. {2, 1} gives the second main node and that node's first sub option. The
// pointers lead into `tree` and last while it stays unchanged.
std::vector<const SaleOption*> nodesAt(const std::vector<SaleOption>& tree, const std::vector<int>& path) {
  std::vector<const SaleOption*> nodes;
  const std::vector<SaleOption>* level = &tree;
  for (const int position : path) {
    if (position < 1 || position > static_cast<int>(level->size())) return {};
    const SaleOption& node = (*level)[position - 1];
    nodes.push_back(&node);
    level = &node.sub_option;
  }
  return nodes;
}

// Adds up the prices of the levels: a main option of 100, a sub option of 20 and a third of -5
// come to 115. The second and third names share one field, joined by a comma, so a fourth level is
// refused.
std::optional<SaleItem> itemFor(const std::vector<SaleOption>& tree, const std::vector<int>& path) {
  const auto nodes = nodesAt(tree, path);
  if (nodes.empty() || nodes.size() > 3) return std::nullopt;
  SaleItem item{.selected_index = path, .str_main_option = nodes[0]->name};
  if (nodes.size() >= 2) item.str_sub_option = nodes[1]->name;
  if (nodes.size() == 3) item.str_sub_option += ", " + nodes[2]->name;
  for (const SaleOption* node : nodes) item.price += node->price;
  return item;
}

// ---- A row.

bool OrderRow::minus() {
  // Tested before the change, so a count of 1 stays: 1 - 1 is 0, below minCount. A row goes by
  // leaveBy(), not by counting down.
  if (property_.count - 1 < minCount) return false;
  --property_.count;
  update();
  list().countChanged();
  return true;
}

bool OrderRow::plus() {
  if (property_.count + 1 > maxCount) return false;
  ++property_.count;
  update();
  list().countChanged();
  return true;
}

// Until the motion ends and rowLeft() takes the row out, it still counts in the list's total and
// duplicate check. An onComplete already set in `motion` is replaced.
void OrderRow::leaveBy(Motion motion) {
  // A second motion would end by calling rowLeft() for a row already removed.
  if (leaving_) return;
  leaving_ = true;
  motion.onComplete = [this] { list().rowLeft(*this); };
  transitionTo(std::move(motion));
}

// The minus button's centre line carries the other controls. The count and the price stay blank
// until update() runs, so the look calls that afterwards.
void OrderRow::addCounter(Point anchor, Point at, double priceRight) {
  // The local `minus` hides the method of that name inside the lambda, hence the qualified call.
  Group& minus = newButton(*this, G_IMG_DIR + "travel_detail/btn_minus", [this] { OrderRow::minus(); });
  minus.place(anchor, at);
  const double line = minus.centerY();
  Image& counter = newImage(*this, G_IMG_DIR + "travel_detail/bg_counter.png");
  counter.place(Anchor::left, {minus.right(), line});
  count_ = &add<Text>(TextOptions{.fontSize = 15, .align = Align::center, .color = COLOR::TITLE_COLOR});
  count_->setPosition(counter.bounds().center());
  newButton(*this, G_IMG_DIR + "travel_detail/btn_add", [this] {
    OrderRow::plus();
  }).place(Anchor::left, {counter.right(), line});
  price_ = &add<Text>(TextOptions{.font = FONT::BOLD, .fontSize = 16, .color = COLOR::TITLE_COLOR});
  price_->setAnchor(Anchor::right).setPosition({priceRight, line});
  minus_ = &minus;
}

void OrderRow::update() {
  if (count_) count_->setText(std::to_string(property_.count));
  if (price_) price_->setText(convertPrice(app_.translate, lineTotal()));
}

// The cast is unchecked, so newRow has to add its row directly to the list it is given.
OrderRows& OrderRow::list() const { return *static_cast<OrderRows*>(parent()); }

// ---- The list.

bool OrderRows::holds(const SaleItem& item) const {
  // By name, equal names at different positions are one combination; by position they are two.
  const auto same = [&](const SaleItem& row) {
    if (options_.identity == OrderRowsOptions::Identity::byName) {
      return row.str_main_option == item.str_main_option && row.str_sub_option == item.str_sub_option;
    }
    return row.selected_index == item.selected_index;
  };
  return std::ranges::any_of(orders, [&](const Weak<OrderRow>& row) { return row && same(row->property()); });
}

bool OrderRows::addOrder(SaleItem item) {
  if (holds(item)) {
    app_.alerts.show("already_same_option_added");
    return false;
  }
  OrderRow& row = options_.newRow(*this, std::move(item));
  if (options_.newest == OrderRowsOptions::Newest::first) {
    orders.insert(orders.begin(), row);
  } else {
    orders.emplace_back(row);
  }
  align(options_.animatesArrival);
  rowChanged();
  return true;
}

std::vector<SaleItem> OrderRows::items() const {
  std::vector<SaleItem> items;
  for (const Weak<OrderRow>& row : orders) {
    if (row) items.push_back(row->property());
  }
  return items;
}

double OrderRows::total() const {
  // The start value is 0.0 because a plain 0 would make the sum an int and cut off fractions.
  return std::accumulate(orders.begin(), orders.end(), 0.0, [](double sum, const Weak<OrderRow>& row) {
    return row ? sum + row->lineTotal() : sum;
  });
}

// The overlap is taken off for each row and given back once for the last: three rows of 100 with
// an overlap of 10 make 3 * 90 + 10 = 280. Without rows the answer is 0, not the overlap.
double OrderRows::rowsHeight() const {
  double height = 0;
  for (const Weak<OrderRow>& row : orders) {
    if (row) height += row->height() - options_.overlap;
  }
  return orders.empty() ? 0 : height + options_.overlap;
}

void OrderRows::align(bool animated) {
  if (orders.empty()) return;
  double top = 0;
  // Top to bottom, the newest first.
  std::vector<Weak<OrderRow>> shown = orders;
  if (options_.newest == OrderRowsOptions::Newest::last) std::ranges::reverse(shown);
  const Weak<OrderRow> newest = shown.front();
  for (const Weak<OrderRow>& row : shown) {
    if (!row) continue;
    row->setAnchor(Anchor::topLeft);
    const Point place{0, top};
    top += row->height() - options_.overlap;
    if (!animated || row.get() != newest.get()) {
      row->setPosition(place);
      continue;
    }
    // The newest row starts one width to the left, transparent and already at its final y, so a
    // row 600 wide glides from -600 to 0. The older rows have jumped to their places.
    row->setPosition({place.x - row->width(), place.y}).setAlpha(0);
    row->transitionTo({.x = place.x, .alpha = 1, .time = 500ms, .easing = easing::outQuart});
  }
}

void OrderRows::rowLeft(OrderRow& row) {
  // Taken out of `orders` before remove(), while its address can still be compared; entries of
  // rows already gone are swept out too. The callback comes last, when total() no longer contains
  // the row.
  std::erase_if(orders, [&row](const Weak<OrderRow>& kept) { return !kept || kept.get() == &row; });
  row.remove();
  align(false);
  rowChanged();
}

// ---- A selector.

namespace {

Size selectorSize() { return {600_w, 60_h}; }
constexpr Color frameGrey = grey(220);

}  // namespace

// Coordinates run from the centre, so in a box 600 wide the arrows end at 280. Both stand in one
// place and setHighlight() shows one of them; reset() settles which, and draws the prompt.
Selector::Selector(Group& parent, Services& app, int level, Action onTap)
    : Group(parent),
      level(level),
      app_(app),
      frame_(add<Rectangle>(selectorSize(), white)),
      arrow_(newImage(*this, G_IMG_DIR + "travel_detail/icon_option_arrow_a.png")),
      arrowOn_(newImage(*this, G_IMG_DIR + "travel_detail/icon_option_arrow_b.png")) {
  setAnchor(Anchor::center);
  arrow_.place(Anchor::right, {selectorSize().width / 2 - 20_w, 0});
  arrowOn_.place(Anchor::right, {selectorSize().width / 2 - 20_w, 0});
  setAction(frame_, std::move(onTap));
  reset();
}

void Selector::reset() {
  selected_index.reset();
  setText(app_.getMessage("choose_select_option"));
  disable();
}

// The text is made anew for each wording so that it is fitted again. The 60 units are 20 before
// the text, 20 between it and the arrow, and 20 after the arrow.
void Selector::setText(const std::string& text) {
  if (text_) text_->remove();
  text_ = &getFixWidthText(*this, {.text = text,
                                   .width = selectorSize().width - 60_w - arrow_.width(),
                                   .fontSize = 15,
                                   .min_fontSize = 11,
                                   .align = Align::left,
                                   .color = COLOR::TITLE_COLOR});
  text_->place(Anchor::left, {-selectorSize().width / 2 + 20_w, 0});
}

// The frame keeps its action, so an unlit selector still passes taps to onTap, and the panel
// decides there what a tap does.
void Selector::setHighlight(bool on) {
  highlighted_ = on;
  frame_.setStroke(on ? COLOR::PRIMARY_DEEP : frameGrey, 2);
  arrow_.setVisible(!on);
  arrowOn_.setVisible(on);
}

// ---- The buy buttons.

namespace {

constexpr Color disabledGrey = grey(190);

double buttonHeight() { return 100_h; }

}  // namespace

BuyButtons::BuyButtons(Group& parent, Services& app, ContentInfo::SaleType sale_type,
                       std::function<void(bool is_pre)> onBuy)
    : Group(parent), app_(app), onBuy_(std::move(onBuy)) {
  using SaleType = ContentInfo::SaleType;
  const double side = 20_w;
  const double full = screen().w - 2 * side;
  if (sale_type == SaleType::preBuy) preBuy_ = &addButton(true, side, full);
  if (sale_type == SaleType::afterBuy) afterBuy_ = &addButton(false, side, full);
  if (sale_type == SaleType::both) {
    const double half = 295_w;
    preBuy_ = &addButton(true, side, half);
    afterBuy_ = &addButton(false, screen().w - side - half, half);
  }
  setEnabled(false);
}

BuyButtons::Button& BuyButtons::addButton(bool is_pre, double left, double width) {
  // Held by unique_ptr so that preBuy_ and afterBuy_ stay valid when the vector grows.
  auto& button = *buttons_.emplace_back(std::make_unique<Button>());
  Group& control = add();
  button.bg = &control.add<Rectangle>(Size{width, buttonHeight()}, white, 5);
  button.bg->place(Anchor::topLeft, {left, 10_h});
  const std::string label = app_.getMessage(is_pre ? "btn_pre_buy" : "btn_after_buy");
  if (is_pre) {
    button.icon = &newImage(control, G_IMG_DIR + "travel_detail/icon_pre_buy.png");
    button.iconGrey = &newImage(control, G_IMG_DIR + "travel_detail/icon_pre_buy_grey.png");
  }
  const double iconRoom = button.icon ? button.icon->width() + 10_w : 0;
  button.label = &getFixWidthText(
      control,
      {.text = label, .width = width - 40_w - iconRoom, .fontSize = FONT_SIZE::BUTTON_LABEL, .color = white});
  // Icon and label are centred as one block: 30 of icon, 10 of room and 100 of label make 140,
  // starting 70 left of the middle.
  const double contentWidth = iconRoom + button.label->width();
  const double contentLeft = button.bg->centerX() - contentWidth / 2;
  if (button.icon) {
    button.icon->place(Anchor::left, {contentLeft, button.bg->centerY()});
    button.iconGrey->place(Anchor::left, {contentLeft, button.bg->centerY()});
  }
  button.label->place(Anchor::left, {contentLeft + iconRoom, button.bg->centerY()});
  button.press = &TouchManager::initButton(control, {.action = [this, is_pre] { run(onBuy_, is_pre); }});
  return button;
}

// Locks the press along with the look. The icons are used without a test because addButton() makes
// them for the direct-purchase button.
void BuyButtons::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (afterBuy_) {
    afterBuy_->bg->setFill(enabled ? COLOR::PRIMARY_DEEP : disabledGrey);
    afterBuy_->press->lockButton(!enabled);
  }
  if (preBuy_) {
    preBuy_->bg->setFill(white).setStroke(enabled ? COLOR::PRIMARY_DEEP : disabledGrey, 2);
    preBuy_->label->setColor(enabled ? COLOR::TITLE_COLOR : disabledGrey);
    preBuy_->icon->setVisible(enabled);
    preBuy_->iconGrey->setVisible(!enabled);
    preBuy_->press->lockButton(!enabled);
  }
}

// ---- Buying.

namespace {

// Shared by the steps of one purchase, which run after buy() has returned. `content` is therefore
// a copy, and `owner` is weak so that each step can tell whether the panel still exists.
struct Purchase {
  Services& app;
  Weak<Group> owner;
  ContentInfo content;
  bool is_pre;
  std::function<std::vector<SaleItem>()> rows;
};

// The overlay goes up with `order` and, for a booking request, stays up through its detail until the sheet
// has opened: the hold passes from one request to the next and on to the screen.
void sendOrder(const std::shared_ptr<Purchase>& purchase, std::optional<NecessaryInfo> record) {
  if (!purchase->owner) return;
  Services& app = purchase->app;
  placeOrder(*purchase->owner, app, purchase->is_pre, [&app, purchase, record](Reply<SaleInfo> reply) {
    // `rows` is called here, so the order takes the counts as they stand when it goes.
    app.RVN.order(purchase->content.id, purchase->rows(), purchase->is_pre, record, std::move(reply));
  });
}

Group& confirmation(Services& app) {
  Group& content = app.ui.TempLayer.add();
  Image& icon = newImage(content, G_IMG_DIR + "travel_detail/icon_warning.png");
  auto& headline = myText::newText(
      content, app.getMessage("direct_buy_advice"),
      {.width = 480_w, .lineSpace = 2, .color = COLOR::TITLE_COLOR, .size = 16, .align = Align::center});
  headline.setCenterX(icon.centerX()).setTop(icon.bottom() + 30_h);
  auto& sub = myText::newText(
      content, app.getMessage("direct_buy_advice_sub"),
      {.width = 480_w, .lineSpace = 2, .color = COLOR::NORMAL_140, .size = 13, .align = Align::center});
  sub.setCenterX(icon.centerX()).setTop(headline.bottom() + 16_h);
  return content;
}

}  // namespace

void placeOrder(Group& owner, Services& app, bool is_pre, const std::function<void(Reply<SaleInfo>)>& send) {
  // Shared so that the inner callback, whose captures are const, can still move the hold on to the
  // sheet. A direct purchase has no second request and releases it at once.
  auto held = std::make_shared<Hold>(app.LoadingLayer.hold());
  send({.owner = owner, .onOk = [&app, &owner, held, is_pre](const SaleInfo& sale) {
          if (is_pre) {
            held->release();
            app.go(routes::Order{.info = sale}, {.tran = Transition::upOveray});
            return;
          }
          app.RVN.getSaleDetail(sale.id, {.owner = owner, .onOk = [&app, held](const SaleInfo& detail) {
                                            app.go(routes::OrderSheet{.info = detail},
                                                   {.tran = Transition::upOveray, .hold = std::move(*held)});
                                          }});
        }});
}

// The shadow's bottom edge is at `top`, so it lies above the ground. On a screen 1000 high, a top
// of 870 gives a ground of 130.
void addBarGround(Group& parent, double top, const BarGroundOptions& options) {
  Image& shadow = newImage(parent, G_IMG_DIR + options.shadow);
  shadow.setSize({screen().w, 8_h});
  shadow.place(Anchor::bottomLeft, {0, top});
  parent.add<Rectangle>(Size{screen().w, options.height.value_or(screen().h - top)}, white)
      .place(Anchor::topLeft, {0, top})
      .swallowTouches();
}

void confirmDirectPurchase(Group& owner, Services& app, Action then) {
  showCustomConfirm(owner, {.obj = confirmation(app), .okCallBack = std::move(then)});
}

void buy(Group& owner, Services& app, BuyOptions options) {
  auto purchase = std::make_shared<Purchase>(
      Purchase{app, owner, options.content, options.is_pre, std::move(options.rows)});
  // Runs at once for a booking request and after the `yes` for a direct purchase. The owner is
  // tested because the panel may have gone while the dialog was up.
  const auto afterConfirmation = [purchase, askNeeds = std::move(options.askNeeds)] {
    if (!purchase->owner) return;
    if (purchase->content.is_needs && askNeeds) {
      askNeeds(purchase->content, [purchase](const NecessaryInfo& record) { sendOrder(purchase, record); });
      return;
    }
    sendOrder(purchase, std::nullopt);
  };
  if (!options.is_pre) return afterConfirmation();
  confirmDirectPurchase(owner, app, afterConfirmation);
}

}  // namespace rovido::purchase
