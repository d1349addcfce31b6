/*
 * Shows a bottom bar with an inquiry and a buy button, and a panel that slides up over it for
 * picking options and buying. A tap on a selector opens a ChoiceList; the pick goes to
 * selectOption, which lights the next selector or, at a node without sub options, adds an order
 * row. The row list calls back when rows or counts change, and the panel then refits its height
 * and renews the total and the buy buttons. The picks live in the three selectors as positions
 * from 1 and are looked up in the panel's own copy of the content.
 */
#include "components/purchase/purchase_panel.h"

#include "components/booking_form.h"
#include "components/gates.h"
#include "components/purchase/order_rows.h"
#include "components/services.h"
#include "ui/buttons.h"
#include "ui/format.h"
#include "ui/images.h"
#include "ui/list_view.h"
#include "ui/overlay.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

double barHeight() { return 130_h; }
double totalHeight() { return 67_h; }
double areaHeight() { return 470_h; }
double areaMargin() { return 30_h; }  // between the area's top edge and the first selector
double gap() { return 10_h; }
// Has to equal the box that purchase::Selector draws, since the places of the selectors and rows
// are worked out from it.
Size selectorSize() { return {600_w, 60_h}; }
double listRowHeight() { return 90_h; }
// The tops of the total bar and of the bar, in the screen's coordinates.
double totalTop() { return screen().h - barHeight() - totalHeight(); }
// On a screen 1000 units high the bar starts at 870 and the total bar at 803.
double barTop() { return screen().h - barHeight(); }

constexpr Color lightGrey = grey(200);
constexpr Color frameGrey = grey(220);

using purchase::Selector;

// ---- A choice list over the panel: the nodes of one level, of which those on offer can be picked.

struct ChoiceRow {
  // A reference into the option tree. ChoiceList reads its rows in the constructor alone, so the
  // vector of rows may go afterwards.
  const SaleOption& node;
  std::optional<std::string> priceLine;
};

class ChoiceList final : public Overlay {
 public:
  // Covers the tallest option area, the total and the bar: 470 + 67 + 130 = 667 units. The almost
  // transparent ground takes the touches beside the white box, so the panel beneath does not get
  // them.
  ChoiceList(Group& layer, const std::vector<ChoiceRow>& rows, std::function<void(int position)> pick)
      : Overlay(layer) {
    const double fullHeight = areaHeight() + totalHeight() + barHeight();
    const double top = screen().h - fullHeight;
    add<Rectangle>(Size{screen().w, fullHeight}, black.withAlpha(0.01))
        .place(Anchor::topLeft, {0, top})
        .swallowTouches();
    const Rect box{20_w, top + areaMargin(), screen().w - 20_w, screen().h};
    add<Rectangle>(box.size(), white)
        .setStroke(COLOR::PRIMARY_DEEP, 1)
        .place(Anchor::topLeft, Point{box.left, box.top});
    // Inside the frame, which shows all round.
    const Rect inner{box.left + 1, box.top + 1, box.right - 1, box.bottom};
    auto& list = add<ListView>(ScrollOptions{.size = inner.size(), .bounces = false});
    list.place(Anchor::topLeft, Point{inner.left, inner.top});
    addRows(list, inner.width(), rows, std::move(pick));
    Group& tab = newButton(*this, G_IMG_DIR + "travel_detail/btn_option_hide.png",
                           G_IMG_DIR + "travel_detail/btn_option_hide.png", whileOpen([this] { hide(); }));
    tab.place(Anchor::bottom, {screen().centerX, top + areaMargin()});
  }

 private:
  void addRows(ListView& list, double width, const std::vector<ChoiceRow>& rows,
               std::function<void(int)> pick) {
    double top = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const ChoiceRow& row = rows[i];
      // A node not on offer is still listed, in grey and without an action, so the positions keep
      // matching the tree.
      const bool onOffer = row.node.state;
      Group& line = list.content().add();
      auto& ground = line.add<Rectangle>(Size{width, listRowHeight()}, white);
      ground.place(Anchor::topLeft, {0, top});
      line.add<Rectangle>(Size{width - 40_w, 1}, frameGrey)
          .place(Anchor::bottom, {width / 2, ground.bottom()});
      Text& name = getFixWidthText(line, {.text = row.node.name,
                                          .width = width - 60_w,
                                          .fontSize = 15,
                                          .min_fontSize = 11,
                                          .align = Align::left,
                                          .color = onOffer ? COLOR::TITLE_COLOR : lightGrey});
      if (row.priceLine) {
        name.place(Anchor::bottomLeft, {30_w, ground.centerY() - 2_h});
        line
            .add<Text>(TextOptions{
                .text = *row.priceLine, .fontSize = 13, .color = onOffer ? COLOR::PRIMARY_DEEP : lightGrey})
            .place(Anchor::topLeft, {30_w, ground.centerY() + 4_h});
      } else {
        name.place(Anchor::left, {30_w, ground.centerY()});
      }
      if (onOffer) {
        // Positions count from 1, as nodesAt() expects, so the row at index 0 reports 1.
        const int position = static_cast<int>(i) + 1;
        setAction(ground, whileOpen([this, pick, position] {
                    pick(position);
                    hide();
                  }));
      }
      top = ground.bottom() + 1;
    }
    list.setScrollLength(top);
  }
};

// ---- A row of the order: the names, the remove button, the counter and the line's price.

class PanelRow final : public purchase::OrderRow {
 public:
  // The box starts with a stand-by height of 10 and gets its real one at the end, when the names,
  // which may wrap, have fixed where the counter stands. The names are read through property()
  // because `item` has been moved into the base.
  PanelRow(Group& parent, Services& app, SaleItem item) : purchase::OrderRow(parent, app, std::move(item)) {
    const double width = 600_w;
    auto& box = add<Rectangle>(Size{width, 10}, rgb(248, 248, 248));
    box.setStroke(grey(235), 1).setAnchor(Anchor::topLeft);
    Group& remove = newButton(*this, G_IMG_DIR + "travel_detail/btn_x", [this] {
      // The local `width` hides the method, hence `this->width()`. The row slides right by its own
      // width while it fades.
      leaveBy({.x = x() + this->width(), .alpha = 0, .time = 250ms, .easing = easing::outQuart});
    });
    remove.place(Anchor::topRight, {width - 10_w, 10_h});
    auto& main = add<Text>(TextOptions{.text = property().str_main_option,
                                       .width = remove.left() - 40_w,
                                       .font = FONT::BOLD,
                                       .fontSize = 15,
                                       .color = COLOR::TITLE_COLOR});
    main.place(Anchor::topLeft, {20_w, 20_h});
    double textBottom = main.bottom();
    if (!property().str_sub_option.empty()) {
      auto& sub = add<Text>(TextOptions{.text = property().str_sub_option,
                                        .width = remove.left() - 40_w,
                                        .fontSize = 13,
                                        .color = grey(140)});
      sub.place(Anchor::topLeft, {20_w, textBottom + 6_h});
      textBottom = sub.bottom();
    }
    addCounter(Anchor::topLeft, {20_w, textBottom + 16_h}, width - 20_w);
    box.setHeight(minus_->bottom() + 20_h);
    // Has to follow addCounter(), which makes the texts that this fills.
    update();
  }
};

// ---- While the panel is up: the back key hides it.

class PanelUp final : public Overlay {
 public:
  PanelUp(Group& parent, Action onBackKey) : Overlay(parent), onBackKey_(std::move(onBackKey)) {}

 private:
  // Leaves the closing to the callback: SaleFrame::hide() closes this overlay along with the
  // panel.
  void onBackKey() override { run(onBackKey_); }

  Action onBackKey_;
};

// ---- The whole: the bar, the panel, and the layer of the choice lists.

class SaleFrame final : public Group {
 public:
  // `info` is copied, so the node pointers and references used below stay valid as long as the
  // frame. The list layer is added after the panel so that choice lists lie over it.
  SaleFrame(Group& parent, Services& app, const ContentInfo& info)
      : Group(parent), app_(app), info_(info), bar_(add()), panel_(add()), listLayer_(add()) {
    addBar();
    addPanel();
    // Needs the area, tab and selectors from addPanel(), and has to come before hide(), which
    // measures how far to slide from the fitted area.
    fitHeight();
    buttons_ = &panel_.add<purchase::BuyButtons>(app_, info_.sale_type, [this](bool is_pre) { buy(is_pre); });
    buttons_->setPosition({0, barTop()});
    hide();
  }

 private:
  // ---- Building.

  void addBar() {
    purchase::addBarGround(bar_, barTop());
    const std::string inquiry = app_.ui.IMG_DIR + "content_detail/btn_Inquiry.png";
    Group& btn_inquiry = newButton(bar_, inquiry, inquiry, [this] { openInquiry(); });
    btn_inquiry.place(Anchor::topLeft, {20_w, barTop() + 10_h});
    // The 60 units are the margins of 20 at both screen edges and 20 between the two buttons.
    const double width = screen().w - btn_inquiry.width() - 40_w - 20_w;
    // On other systems the button is grey, carries the waiting label and gets no action, so show()
    // is not reached from it.
    const bool android = app_.phone.system.info().OS == Os::android;
    Group& btn_sale = bar_.add();
    auto& bg = btn_sale.add<Rectangle>(Size{width, 100_h}, android ? COLOR::PRIMARY_DEEP : grey(190), 5);
    bg.place(Anchor::topRight, {screen().w - 20_w, barTop() + 15_h});
    if (android) {
      getFixWidthText(btn_sale, {.text = app_.getMessage("label_buy"),
                                 .width = width - 40_w,
                                 .fontSize = FONT_SIZE::BUTTON_LABEL + 2,
                                 .color = white})
          .setPosition(bg.bounds().center());
      TouchManager::initButton(btn_sale, {.action = [this] { show(); }});
    } else {
      getFixHeightText(btn_sale, {.text = app_.getMessage("label_buy_wait"),
                                  .width = width - 80_w,
                                  .height = 100_h - 40_h,
                                  .fontSize = FONT_SIZE::BUTTON_LABEL,
                                  .color = white})
          .setPosition(bg.bounds().center());
    }
  }

  void addPanel() {
    area_ = &panel_.add<Rectangle>(Size{screen().w, areaHeight()}, white);
    area_->setAnchor(Anchor::topLeft).swallowTouches();
    scroll_ = &panel_.add<ListView>(ScrollOptions{
        .size = {screen().w, areaHeight() - areaMargin()}, .endPadding = gap(), .bounces = false});
    scroll_->setAnchor(Anchor::topLeft);
    tab_ = &newButton(panel_, G_IMG_DIR + "travel_detail/btn_option_hide.png",
                      G_IMG_DIR + "travel_detail/btn_option_hide.png", [this] { hide(); });
    addSelectors(scroll_->content());

    panel_.add<Rectangle>(Size{screen().w, totalHeight()}, white)
        .place(Anchor::topLeft, {0, totalTop()})
        .swallowTouches();
    panel_.add<Rectangle>(Size{screen().w - 40_w, 1}, frameGrey)
        .place(Anchor::top, {screen().centerX, totalTop()});
    const double middle = totalTop() + totalHeight() / 2;
    getFixWidthText(panel_, {.text = app_.getMessage("sale_frame_total_price"),
                             .width = 260_w,
                             .fontSize = 15,
                             .align = Align::left,
                             .color = COLOR::NORMAL_100})
        .place(Anchor::left, {20_w, middle});
    txt_total_price_ = &panel_.add<Text>(
        TextOptions{.font = FONT::BOLD, .fontSize = 20, .align = Align::right, .color = COLOR::PRIMARY_DEEP});
    txt_total_price_->place(Anchor::right, {screen().w - 20_w, middle});
    // Shows the total of an empty order. buttons_ is still null at this point, which is why
    // setTotal() tests it.
    setTotal();

    purchase::addBarGround(panel_, barTop());
  }

  void addSelectors(Group& content) {
    const auto newSelector = [&](int level) -> Selector& {
      auto& selector = content.add<Selector>(app_, level, [this, level] { showOptionDetail(level); });
      return selector;
    };
    // Made first so that it lies beneath the other two, from behind which it slides out.
    option_sub_sub_ = &newSelector(3);
    option_main_ = &newSelector(1);
    option_sub_ = &newSelector(2);
    // With boxes 60 high and a gap of 10, the centres are at 30 and 100 and the second box ends at
    // 130.
    option_main_->setPosition({screen().centerX, selectorSize().height / 2});
    option_sub_->setPosition({screen().centerX, option_main_->bottom() + gap() + selectorSize().height / 2});
    orderGroup_ = &content.add<purchase::OrderRows>(
        app_, purchase::OrderRowsOptions{
                  .newRow = [this](purchase::OrderRows& list, SaleItem item) -> purchase::OrderRow& {
                    // Added to `list` itself, because a row finds its list through its parent.
                    return list.add<PanelRow>(app_, std::move(item));
                  },
                  .changed = [this] { rowsChanged(); },
                  // A count changes the total only: the list stays where the user is.
                  .countChanged = [this] { setTotal(); }});
    option_main_->enable();
    // Also places orderGroup_, so the row list has to exist by now.
    hideSubSub();
  }

  // ---- The selectors.

  Selector& selector(int level) const {
    return level == 1 ? *option_main_ : level == 2 ? *option_sub_ : *option_sub_sub_;
  }
  // Null until a main option is picked. The position counts from 1, hence the - 1.
  const SaleOption* mainNode() const {
    const auto& options = info_.sale_option;
    const auto index = option_main_->selected_index;
    return index && *index <= static_cast<int>(options.size()) ? &options[*index - 1] : nullptr;
  }
  const SaleOption* secondNode() const {
    const SaleOption* main = mainNode();
    const auto index = option_sub_->selected_index;
    return main && index && *index <= static_cast<int>(main->sub_option.size())
               ? &main->sub_option[*index - 1]
               : nullptr;
  }

  // Opening a level drops the picks that depend on it: level 1 clears all three, level 2 keeps the
  // main pick. Level 3 has nothing to clear, since a third pick turns into a row at once. Levels 2
  // and 3 do nothing until the level above has a pick.
  void showOptionDetail(int level) {
    if (level == 1) {
      openChoiceList(1, info_.sale_option);
      for (int each = 1; each <= 3; ++each) selector(each).reset();
      hideSubSub();
    } else if (level == 2) {
      if (const SaleOption* main = mainNode()) {
        openChoiceList(2, main->sub_option);
        option_sub_->reset();
        option_sub_sub_->reset();
        hideSubSub();
      }
    } else if (const SaleOption* second = secondNode()) {
      openChoiceList(3, second->sub_option);
    }
    fitHeight();
  }

  void openChoiceList(int level, const std::vector<SaleOption>& nodes) {
    std::vector<ChoiceRow> rows;
    const SaleOption* main = mainNode();
    for (const SaleOption& node : nodes) {
      ChoiceRow row{.node = node};
      // The second level shows the price with the main option included, the third the difference
      // it makes: with a main option of 100, a sub option of 20 reads as 120, and a third-level
      // node of 5 as +5. A negative price gets no plus sign.
      if (level == 2 && main) row.priceLine = convertPrice(app_.translate, node.price + main->price);
      if (level == 3) {
        row.priceLine = node.price < 0 ? convertPrice(app_.translate, node.price)
                                       : "+" + convertPrice(app_.translate, node.price);
      }
      rows.push_back(std::move(row));
    }
    listLayer_.add<ChoiceList>(rows, [this, level](int position) { selectOption(level, position); });
  }

  // A node with sub options lights the next selector; one without completes the path and becomes a
  // row, after which the selectors start again.
  void selectOption(int level, int position) {
    Selector& picked = selector(level);
    picked.selected_index = position;
    picked.disable();
    if (level == 1) {
      const SaleOption& main = info_.sale_option[position - 1];
      picked.setText(main.name);
      if (!main.sub_option.empty()) {
        option_sub_->enable();
      } else {
        addRow({position});
      }
    } else if (level == 2) {
      // mainNode() is not null here, because the level 2 list opens only over a main pick, which
      // stays while that list is up.
      const SaleOption& second = mainNode()->sub_option[position - 1];
      picked.setText(second.name);
      if (!second.sub_option.empty()) {
        option_sub_sub_->enable();
        showSubSub();
      } else {
        addRow({*option_main_->selected_index, position});
      }
    } else {
      addRow({*option_main_->selected_index, *option_sub_->selected_index, position});
    }
    fitHeight();
  }

  // ---- The third selector's two places.

  double subSubTop() const { return option_sub_->bottom() + gap(); }

  void showSubSub() {
    subSubSlide_.cancel();
    option_sub_sub_->setVisible(true);
    option_sub_sub_->toFront();
    // Starts with its right edge at the left edge of the content and glides to the middle.
    option_sub_sub_->setPosition({-selectorSize().width / 2, subSubTop() + selectorSize().height / 2});
    subSubSlide_ =
        option_sub_sub_->transitionTo({.x = screen().centerX, .time = 500ms, .easing = easing::outQuart});
    // The rows make room at once, without waiting for the slide: their top goes from 140 to 210,
    // which is 130 + 10 + 60 + 10.
    orderGroup_->setPosition({20_w, subSubTop() + selectorSize().height + gap()});
  }

  void hideSubSub() {
    subSubSlide_.cancel();
    // Parked off the left edge at the height of the second selector. The visibility set below is
    // also what contentHeight() goes by.
    option_sub_sub_->setPosition({-selectorSize().width / 2, option_sub_->y()});
    option_sub_sub_->toBack();
    option_sub_sub_->setVisible(false);
    orderGroup_->setPosition({20_w, option_sub_->bottom() + gap()});
  }

  // ---- The rows and the total.

  void addRow(const std::vector<int>& path) {
    // `path` has its own copies of the positions, so the selectors can be reset before the row is
    // added. The reset comes first because addOrder() calls back into fitHeight(), which has to
    // find the third selector hidden and the rows moved up. A duplicate clears the picks as well.
    const auto item = purchase::itemFor(info_.sale_option, path);
    for (int each = 1; each <= 3; ++each) selector(each).reset();
    hideSubSub();
    option_main_->enable();
    if (item) orderGroup_->addOrder(*item);
  }

  void rowsChanged() {
    fitHeight();
    setTotal();
  }

  void setTotal() {
    txt_total_price_->setText(convertPrice(app_.translate, orderGroup_ ? orderGroup_->total() : 0));
    // The buttons follow the presence of rows, not the amount, so a total of 0 does not lock them.
    if (buttons_) buttons_->setEnabled(orderGroup_ && !orderGroup_->empty());
  }

  // ---- The option area's height.

  double contentHeight() const {
    // Without rows the content ends at the lowest selector showing: 130 units with two of them,
    // 200 with the third.
    if (orderGroup_->empty()) {
      return option_sub_sub_->isVisible() ? subSubTop() + selectorSize().height : option_sub_->bottom();
    }
    return orderGroup_->y() + orderGroup_->rowsHeight();
  }

  // The area grows upwards from the total bar. Content of 200 gets a scroll view of 200 with
  // margins of 30 above and below, so the area is 260 high. Content over 470 - 30 = 440 scrolls in
  // a view of 440 that reaches down to the total bar, in an area of 470.
  void fitHeight() {
    const double content = contentHeight();
    const double full = areaHeight() - areaMargin();
    const double scrollHeight = std::min(content, full);
    const double scrollTop = content > full ? totalTop() - full : totalTop() - areaMargin() - content;
    const double areaTop = scrollTop - areaMargin();
    area_->setSize({screen().w, totalTop() - areaTop});
    area_->setPosition({0, areaTop});
    tab_->place(Anchor::bottom, {screen().centerX, areaTop});
    scroll_->setSize({screen().w, scrollHeight});
    scroll_->setPosition({0, scrollTop});
    scroll_->setScrollLength(content);
    // Back to the top, where the selectors and the newest row are.
    scroll_->scrollToPosition(0, 150ms);
  }

  // ---- Showing and hiding.

  double panelHeight() const { return screen().h - area_->top() + tab_->height(); }

  void show() {
    if (!requireMember(app_)) return;
    // A slide still running would go on moving the panel against the new one. An overlay that is
    // still open is kept, so repeated calls do not stack a second one.
    slide_.cancel();
    slide_ = panel_.transitionTo({.y = 0, .time = 300ms, .easing = easing::outExpo});
    if (!up_ || !up_->isOpen()) up_ = add<PanelUp>([this] { hide(); });
  }

  void hide() {
    if (up_) up_->hide();
    slide_.cancel();
    // The distance is measured anew because the area changes with its content. On a screen 1000
    // units high, with no rows and two selectors, the area starts at 613, so the panel moves 387
    // plus the height of the tab standing on it.
    slide_ = panel_.transitionTo({.y = panelHeight(), .time = 300ms, .easing = easing::outQuart});
  }

  // ---- Buying and asking.

  void buy(bool is_pre) {
    // `rows` reads this panel later, when the order goes; passing the frame as owner lets the
    // purchase stop if the panel has gone by then.
    purchase::buy(*this, app_,
                  {.content = info_,
                   .is_pre = is_pre,
                   .rows = [this] { return orderGroup_->items(); },
                   .askNeeds =
                       [this](const ContentInfo& content, std::function<void(const NecessaryInfo&)> then) {
                         newPopSaleNecessary(app_, *this, &content, std::move(then));
                       }});
  }

  void openInquiry() {
    // Without a channel in the settings the tap does nothing.
    if (!app_.settings.messengerChannel.empty()) app_.phone.system.openUrl(app_.settings.messengerChannel);
  }

  Services& app_;
  const ContentInfo info_;
  Group& bar_;
  Group& panel_;
  Group& listLayer_;
  Rectangle* area_ = nullptr;
  ListView* scroll_ = nullptr;
  Group* tab_ = nullptr;
  Selector* option_main_ = nullptr;
  Selector* option_sub_ = nullptr;
  Selector* option_sub_sub_ = nullptr;
  purchase::OrderRows* orderGroup_ = nullptr;
  Text* txt_total_price_ = nullptr;
  purchase::BuyButtons* buttons_ = nullptr;
  Task subSubSlide_;
  Task slide_;
  Weak<PanelUp> up_;
};

}  // namespace

Group& newSaleFrame(Group& parent, Services& app, const ContentInfo& info) {
  return parent.add<SaleFrame>(app, info);
}

}  // namespace rovido
