/*
 * Puts a buy bar at the foot of the screen and slides an option panel up over it. A main option is
 * picked first, then one of its sub-options, and the second pick adds to the order; a change of
 * the rows moves the total box and sets the total and the buy buttons anew. Buying passes through
 * a confirmation or straight on, then an information dialog if the sale needs one, and ends in
 * send(), which turns the rows into an order. The selectors' selected_index, counted from 1, links
 * a pick to the option tree.
 */
#include "components/purchase/older_panel.h"

#include <algorithm>

#include "components/gates.h"
#include "components/purchase/order_rows.h"
#include "components/services.h"
#include "ui/buttons.h"
#include "ui/format.h"
#include "ui/images.h"
#include "ui/list_view.h"
#include "ui/native_displays.h"
#include "ui/overlay.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

double barHeight() { return 130_h; }
double areaHeight() { return 490_h; }
// The bar is measured up from the screen's bottom edge and the option area up from the bar, while
// the selectors and the rows are measured down from the area's top.
double barTop() { return screen().h - barHeight(); }
double areaTop() { return barTop() - areaHeight(); }
Size selectorSize() { return {600_w, 60_h}; }
double mainTop() { return areaTop() + 30_h; }
double subTop() { return mainTop() + selectorSize().height + 20_h; }
double scrollTop() { return subTop() + selectorSize().height + 20_h; }
Size totalBoxSize() { return {600_w, 69_h}; }
double listRowHeight() { return 90_h; }
double headerHeight() { return 55_h; }

constexpr Color lightGrey = grey(200);
constexpr Color frameGrey = grey(220);

ContentInfo::SaleType saleTypeOf(std::optional<double> sale_type) {
  using SaleType = ContentInfo::SaleType;
  // A missing type counts as 3, which gives both; a number that is none of the three, such as 0,
  // gives none.
  const double code = sale_type.value_or(3);
  return code == 1   ? SaleType::preBuy
         : code == 2 ? SaleType::afterBuy
         : code == 3 ? SaleType::both
                     : SaleType::none;
}

// A node is on offer when its state is set, unless all the nodes of its next level have none. Only main nodes
// have a next level here.
bool isOnOffer(const SaleOption& node, int level) {
  if (!node.state_set) return false;
  // any_of is false for an empty list, so a main node without sub-options needs the empty() test
  // to stay on offer.
  return level == 2 || node.sub_option.empty() ||
         std::ranges::any_of(node.sub_option, &SaleOption::state_set);
}

// ---- The choice list, inside the panel over the option area and the bottom bar. It takes no back-key
// action: the back key hides the panel with it.

class ChoiceList final : public Group {
 public:
  ChoiceList(Group& parent, Services& app, const std::vector<SaleOption>& nodes, int level,
             std::function<void(int position)> pick)
      : Group(parent) {
    // Covers the option area and the bottom bar, so that a tap beside the list does not reach the
    // selectors or the buy buttons beneath.
    add<Rectangle>(Size{screen().w, screen().h - areaTop()}, black.withAlpha(0.01))
        .place(Anchor::topLeft, {0, areaTop()})
        .swallowTouches();
    const Rect box{screen().centerX - 300_w, mainTop(), screen().centerX + 300_w, screen().h};
    add<Rectangle>(box.size(), white)
        .setStroke(COLOR::PRIMARY_DEEP, 1)
        .place(Anchor::topLeft, Point{box.left, box.top});
    addHeader(app, box);
    const Rect inner{box.left + 1, box.top + headerHeight(), box.right - 1, box.bottom};
    auto& list = add<ListView>(ScrollOptions{.size = inner.size(), .bounces = false});
    list.place(Anchor::topLeft, Point{inner.left, inner.top});
    addRows(app, list, inner.width(), nodes, level, std::move(pick));
  }

 private:
  void addHeader(Services& app, const Rect& box) {
    auto& header = add<Rectangle>(Size{box.width() - 2, headerHeight()}, white);
    header.place(Anchor::topLeft, Point{box.left + 1, box.top + 1});
    setAction(header, [this] { remove(); });
    getFixWidthText(*this, {.text = app.getMessage("choose_select_option"),
                            .width = box.width() - 120_w,
                            .fontSize = 15,
                            .min_fontSize = 11,
                            .align = Align::left,
                            .color = COLOR::PRIMARY_DEEP})
        .place(Anchor::left, {box.left + 20_w, header.centerY()});
    Image& arrow = newImage(*this, G_IMG_DIR + "travel_detail/icon_option_arrow_b.png");
    arrow.setPosition({box.right - 20_w - arrow.width() / 2, header.centerY()});
    arrow.setRotation(180);
    add<Rectangle>(Size{box.width() - 40_w, 1}, frameGrey)
        .place(Anchor::bottom, {box.center().x, header.bottom()});
  }

  // Builds the lines at once from the nodes, which need to outlive only this call: a line's action
  // keeps its position and its own copy of pick, not the node.
  void addRows(Services& app, ListView& list, double width, const std::vector<SaleOption>& nodes, int level,
               const std::function<void(int)>& pick) {
    double top = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
      const SaleOption& node = nodes[i];
      const bool onOffer = isOnOffer(node, level);
      Group& line = list.content().add();
      auto& ground = line.add<Rectangle>(Size{width, listRowHeight()}, white);
      ground.place(Anchor::topLeft, {0, top});
      line.add<Rectangle>(Size{width - 40_w, 1}, frameGrey)
          .place(Anchor::bottom, {width / 2, ground.bottom()});
      getFixWidthText(line, {.text = node.name,
                             .width = width - 60_w,
                             .fontSize = 15,
                             .min_fontSize = 11,
                             .align = Align::left,
                             .color = onOffer ? COLOR::TITLE_COLOR : lightGrey})
          .place(Anchor::bottomLeft, {30_w, ground.centerY() - 2_h});
      line.add<Text>(TextOptions{.text = "+" + convertPrice(app.translate, node.price),
                                 .fontSize = 13,
                                 .color = onOffer ? COLOR::PRIMARY_DEEP : lightGrey})
          .place(Anchor::topLeft, {30_w, ground.centerY() + 4_h});
      if (onOffer) {
        // The first node is position 1, the way selected_index counts; lines not on offer are
        // counted too, so a position still fits the unfiltered list.
        const int position = static_cast<int>(i) + 1;
        setAction(ground, [this, pick, position] {
          remove();
          pick(position);
        });
      }
      top = ground.bottom() + 1;
    }
    list.setScrollLength(top);
  }
};

// ---- A row: 600 by 180 units, with the names, the remove button, the counter and the price.

class OlderRow final : public purchase::OrderRow {
 public:
  // The item has been moved into the base by the time the body runs, so the texts read property()
  // and not the parameter.
  OlderRow(Group& parent, Services& app, SaleItem item) : purchase::OrderRow(parent, app, std::move(item)) {
    const Size size{600_w, 180_h};
    add<Rectangle>(size, rgb(248, 248, 248)).setStroke(grey(235), 1).setAnchor(Anchor::topLeft);
    Group& remove = newButton(*this, G_IMG_DIR + "travel_detail/btn_x",
                              [this] { leaveBy({.alpha = 0, .time = 50ms, .easing = easing::outQuart}); });
    remove.place(Anchor::topRight, {size.width - 10_w, 10_h});
    const double textWidth = remove.left() - 40_w;
    getFixWidthText(*this, {.text = property().str_main_option,
                            .width = textWidth,
                            .fontSize = 15,
                            .min_fontSize = 11,
                            .align = Align::left,
                            .color = COLOR::TITLE_COLOR})
        .place(Anchor::topLeft, {20_w, 20_h});
    getFixWidthText(*this, {.text = property().str_sub_option,
                            .width = textWidth,
                            .fontSize = 13,
                            .min_fontSize = 11,
                            .align = Align::left,
                            .color = grey(140)})
        .place(Anchor::topLeft, {20_w, 52_h});
    addCounter(Anchor::left, {20_w, size.height - 50_h}, size.width - 20_w);
    count_->setText(std::to_string(property().count));
    // Until the count changes, the price of one, as an addition.
    price_->setText("+" + convertPrice(app.translate, property().price));
  }
};

// ---- The information dialog: one free text for the seller.

class InfoDialog final : public Group {
 public:
  InfoDialog(Group& layer, Services& app, Lifetime owner, const std::string& placeholder,
             std::function<void(const std::string& text)> send)
      : Group(layer), app_(app), send_(std::move(send)) {
    auto& dim = newBackdrop(*this, black.withAlpha(0.8));
    dim.swallowTouches();
    setAction(dim, [this] { close(); });
    const Rect box{screen().centerX - 260_w, 230_h, screen().centerX + 260_w, 230_h + 506_h};
    add<Rectangle>(box.size(), white).place(Anchor::topLeft, Point{box.left, box.top});
    getFixWidthText(*this, {.text = app.getMessage("required_input"),
                            .width = box.width() - 80_w,
                            .fontSize = 18,
                            .color = COLOR::TITLE_COLOR})
        .setPosition({box.center().x, box.top + 50_h});
    add<Rectangle>(Size{box.width(), 1}, frameGrey).place(Anchor::top, {box.center().x, box.top + 100_h});
    const double boxTop = box.top + 100_h + 20_h;
    field_ = &getTextField(*this, {.size = {box.width() - 40_w, 240_h},
                                   .placeholder = placeholder,
                                   .fontSize = 14,
                                   .fontColor = grey(40)});
    field_->setPosition({box.center().x, boxTop + 120_h});
    field_->show();
    auto& submit = add<LabelButton>(LabelButtonOptions{.label = app.getMessage("order_required_submit"),
                                                       .size = {box.width() - 40_w, 100_h},
                                                       .fill = COLOR::PRIMARY_DEEP});
    submit.place(Anchor::top, {box.center().x, boxTop + 240_h + 20_h});
    setDimmingAction(submit, 0.7, [this] { this->submit(); });
    // The dialog hangs in the app's input layer and not in the panel, so the panel's removal would
    // leave it standing; it looks once a frame whether its owner is still alive.
    stage().frameEnded.listen(*this, [this, owner = std::move(owner)] {
      if (!owner.alive()) remove();
    });
  }

  void close() { remove(); }

 private:
  void submit() {
    const std::string text = field_->getText();
    // An empty field keeps the dialog open, so send_ is not called with an empty text.
    if (text.empty()) {
      app_.alerts.show("please_input_order_required");
      return;
    }
    // Copied first, because close() removes the dialog and send_ is its member.
    const auto send = send_;
    close();
    send(text);
  }

  Services& app_;
  std::function<void(const std::string&)> send_;
  InlineTextBox* field_ = nullptr;
};

// ---- A back-key action of the panel's, held until it runs or the panel takes it back.

class BackKeyHolder final : public Overlay {
 public:
  BackKeyHolder(Group& parent, Action action) : Overlay(parent), action_(std::move(action)) {}

 private:
  void onBackKey() override {
    // The action runs while its holder is still open; hide() then closes the holder, so the action
    // runs once and the panel's next sweep of holders_ drops it.
    run(action_);
    hide();
  }

  Action action_;
};

// ---- The whole: the bar and the panel, which holds the choice list.

class SaleFrameManager final : public Group {
 public:
  // bar_ is added before panel_, so the panel slides over the bar. The order below matters too:
  // layout() writes to rows, a total and buttons that addPanel() makes, and hiddenY() needs the
  // height of the tab.
  SaleFrameManager(Group& parent, Services& app, OlderSaleFrameOptions options)
      : Group(parent), app_(app), options_(std::move(options)), bar_(add()), panel_(add()) {
    addBar();
    addPanel();
    layout();
    // Starts below the screen: the area and the bar are 490 + 130 = 620 units high, and the tab's
    // height is added because it stands above the area.
    panel_.setY(hiddenY());
  }

 private:
  // ---- Building.

  void addBar() {
    purchase::addBarGround(bar_, barTop());
    Group& btn_sale = bar_.add();
    const double width = screen().w - 40_w;
    auto& bg = btn_sale.add<Rectangle>(Size{width, 100_h}, COLOR::PRIMARY_DEEP, 5);
    bg.place(Anchor::top, {screen().centerX, barTop() + 15_h});
    getFixWidthText(btn_sale, {.text = app_.getMessage("label_buy"),
                               .width = width - 40_w,
                               .fontSize = FONT_SIZE::BUTTON_LABEL + 2,
                               .color = white})
        .setPosition(bg.bounds().center());
    TouchManager::initButton(btn_sale, {.action = [this] { show(); }});
  }

  void addPanel() {
    panel_.add<Rectangle>(Size{screen().w, areaHeight()}, white)
        .place(Anchor::topLeft, {0, areaTop()})
        .swallowTouches();
    mainOption_ = &panel_.add<purchase::Selector>(app_, 1, [this] { openList(1); });
    mainOption_->setPosition({screen().centerX, mainTop() + selectorSize().height / 2});
    subOption_ = &panel_.add<purchase::Selector>(app_, 2, [this] { openList(2); });
    subOption_->setPosition({screen().centerX, subTop() + selectorSize().height / 2});
    // The sub selector waits for a main pick, as its list depends on the main option.
    mainOption_->enable();

    scroll_ = &panel_.add<ListView>(
        ScrollOptions{.size = {screen().w, barTop() - scrollTop()}, .endPadding = 50_h});
    scroll_->place(Anchor::topLeft, {0, scrollTop()});
    addRows(scroll_->content());

    purchase::addBarGround(panel_, barTop());
    buttons_ = &panel_.add<purchase::BuyButtons>(app_, saleTypeOf(options_.sale_type),
                                                 [this](bool is_pre) { buy(is_pre); });
    buttons_->setPosition({0, barTop()});
    // Added after the rows and the buttons so that an open list lies over them; the tab comes
    // later still and stays in reach.
    listLayer_ = &panel_.add();
    tab_ = &newButton(panel_, G_IMG_DIR + "travel_detail/btn_option_hide.png",
                      G_IMG_DIR + "travel_detail/btn_option_hide.png", [this] {
                        // The back key closes its own holder, but the tab has to take back the
                        // action that show() added, or the next back key would be spent on a panel
                        // already down.
                        hide();
                        removeLastBackKeyAction();
                      });
    tab_->place(Anchor::bottom, {screen().centerX, areaTop()});
  }

  void addRows(Group& content) {
    // The callbacks divide the work: a change of the rows moves the total box and the scroll
    // length, while a change of count leaves the heights alone and renews just the total.
    orderGroup_ = &content.add<purchase::OrderRows>(
        app_, purchase::OrderRowsOptions{
                  .identity = purchase::OrderRowsOptions::Identity::byName,
                  .newest = purchase::OrderRowsOptions::Newest::last,
                  .overlap = 1,
                  .newRow = [this](purchase::OrderRows& list, SaleItem item) -> purchase::OrderRow& {
                    return list.add<OlderRow>(app_, std::move(item));
                  },
                  .changed = [this] { layout(); },
                  .countChanged = [this] { setTotal(); }});
    orderGroup_->setPosition({screen().centerX - 300_w, 0});
    totalBox_ = &content.add();
    auto& box = totalBox_->add<Rectangle>(totalBoxSize(), white);
    box.setStroke(grey(225), 1).setAnchor(Anchor::topLeft);
    getFixWidthText(*totalBox_, {.text = app_.getMessage("sale_frame_total_price"),
                                 .width = 260_w,
                                 .fontSize = 15,
                                 .align = Align::left,
                                 .color = COLOR::NORMAL_100})
        .place(Anchor::left, {20_w, box.centerY()});
    txt_total_price_ = &totalBox_->add<Text>(
        TextOptions{.font = FONT::BOLD, .fontSize = 18, .align = Align::right, .color = COLOR::PRIMARY_DEEP});
    txt_total_price_->place(Anchor::right, {totalBoxSize().width - 20_w, box.centerY()});
  }

  // ---- Picking.

  const SaleOption* mainNode() const {
    // selected_index counts from 1, so 3 means sale_option[2]; with nothing picked the result is
    // null. The pointer stays good for the panel's life because options_ is const.
    const auto index = mainOption_->selected_index;
    return index ? &options_.sale_option[*index - 1] : nullptr;
  }

  void openList(int level) {
    const SaleOption* main = mainNode();
    if (level == 2 && !main) return;
    // Clears the list that may still be open, so the layer holds one at a time.
    listLayer_->removeChildren();
    const std::vector<SaleOption>& nodes = level == 1 ? options_.sale_option : main->sub_option;
    listLayer_->add<ChoiceList>(app_, nodes, level, [this, level](int position) { pick(level, position); });
    tab_->toFront();
  }

  // Takes a position counted from 1. A main pick adds no row: it shows the name and turns to the
  // sub selector, whose former choice may have belonged to another main option's list.
  void pick(int level, int position) {
    if (level == 1) {
      const SaleOption& main = options_.sale_option[position - 1];
      mainOption_->selected_index = position;
      mainOption_->setText(main.name);
      mainOption_->disable();
      subOption_->reset();
      subOption_->enable();
      return;
    }
    const SaleOption& main = *mainNode();
    const SaleOption& second = main.sub_option[position - 1];
    subOption_->selected_index = position;
    subOption_->setText(second.name);
    // The row's price is the sum of both levels: a main option of 10000 with a sub-option of 2500
    // costs 12500 for one.
    orderGroup_->addOrder({.selected_index = {*mainOption_->selected_index, position},
                           .str_main_option = main.name,
                           .str_sub_option = second.name,
                           .price = main.price + second.price});
  }

  // ---- The rows, the total box and the total.

  void layout() {
    // With rows 360 units high the box stands at 380 and ends at 449, which is also the scroll
    // length, 360 + 69 + 20. With no rows the box moves up to 0.
    const double rows = orderGroup_->rowsHeight();
    totalBox_->setPosition({screen().centerX - 300_w, orderGroup_->empty() ? 0 : rows + 20_h});
    scroll_->setScrollLength(rows + totalBoxSize().height + 20_h);
    setTotal();
  }

  void setTotal() {
    txt_total_price_->setText(convertPrice(app_.translate, orderGroup_->total()));
    // The disabled buttons are what keeps an empty order from being sent, as send() has no check
    // of its own.
    buttons_->setEnabled(!orderGroup_->empty());
  }

  // ---- Showing and hiding.

  double hiddenY() const { return screen().h - areaTop() + tab_->height(); }

  void show() {
    // A second call while the panel is up must not add another back-key action.
    if (!requireMember(app_) || isUp_) return;
    isUp_ = true;
    addBackKeyAction([this] { hide(); });
    // A slide down may still be running, and two moves would pull at the same y.
    slide_.cancel();
    slide_ = panel_.transitionTo({.y = 0, .time = 300ms, .easing = easing::outExpo});
  }

  // Leaves the back-key action alone, as the back key itself leads here and closes its holder; the
  // tab takes the action back separately.
  void hide() {
    isUp_ = false;
    slide_.cancel();
    slide_ = panel_.transitionTo({.y = hiddenY(), .time = 300ms, .easing = easing::outQuart});
  }

  // ---- The back key. Only the panel adds actions to its screen while the tab can be reached, so the last
  // of them is the panel's own.

  void addBackKeyAction(Action action) {
    // Holders close by themselves when the back key uses them, so the spent ones are swept out
    // before the list is used.
    std::erase_if(holders_, [](const Weak<BackKeyHolder>& holder) { return !holder || !holder->isOpen(); });
    holders_.emplace_back(add<BackKeyHolder>(std::move(action)));
  }

  // The newest, which need not be the one that hides the panel.
  void removeLastBackKeyAction() {
    std::erase_if(holders_, [](const Weak<BackKeyHolder>& holder) { return !holder || !holder->isOpen(); });
    if (holders_.empty()) return;
    holders_.back()->hide();
    holders_.pop_back();
  }

  // ---- Buying.

  void buy(bool is_pre) {
    // The rest of the purchase, kept in a function because with is_pre it waits for the
    // confirmation, and without it runs at once.
    const auto afterConfirmation = [this, is_pre] {
      if (options_.is_needs) return ask(is_pre);
      send(is_pre, "-");
    };
    if (!is_pre) return afterConfirmation();
    purchase::confirmDirectPurchase(*this, app_, afterConfirmation);
  }

  // The dialog's back-key action stays after the dialog has gone otherwise, and then does nothing.
  void ask(bool is_pre) {
    auto& dialog = app_.ui.InputLayer.add<InfoDialog>(
        app_, *this, options_.placeholder, [this, is_pre](const std::string& text) { send(is_pre, text); });
    // Weak, since a submit or a tap on the backdrop can remove the dialog long before the back key
    // is pressed.
    addBackKeyAction([dialog = Weak<InfoDialog>(dialog)] {
      if (dialog) dialog->close();
    });
  }

  void send(bool is_pre, const std::string& necessary_info) {
    // Copied out of the rows and captured by value, so the order holds the names, prices and
    // counts of this moment whatever happens to the rows afterwards.
    std::vector<NamedSaleItem> rows;
    for (const SaleItem& item : orderGroup_->items()) {
      rows.push_back({.main = item.str_main_option,
                      .sub = item.str_sub_option,
                      .price = item.price,
                      .count = item.count});
    }
    purchase::placeOrder(*this, app_, is_pre, [this, rows, is_pre, necessary_info](Reply<SaleInfo> reply) {
      app_.RVN.order(options_.content_id, rows, is_pre, necessary_info, std::move(reply));
    });
  }

  Services& app_;
  const OlderSaleFrameOptions options_;
  Group& bar_;
  Group& panel_;
  Group* listLayer_ = nullptr;
  Group* tab_ = nullptr;
  purchase::Selector* mainOption_ = nullptr;
  purchase::Selector* subOption_ = nullptr;
  ListView* scroll_ = nullptr;
  purchase::OrderRows* orderGroup_ = nullptr;
  Group* totalBox_ = nullptr;
  Text* txt_total_price_ = nullptr;
  purchase::BuyButtons* buttons_ = nullptr;
  Task slide_;
  // Set by show() and cleared as soon as hide() starts, so the panel can be called back while it
  // is still sliding down.
  bool isUp_ = false;
  std::vector<Weak<BackKeyHolder>> holders_;  // oldest first
};

}  // namespace

Group& newOlderSaleFrame(Group& parent, Services& app, OlderSaleFrameOptions options) {
  return parent.add<SaleFrameManager>(app, std::move(options));
}

}  // namespace rovido
