#include "scenes/order/checkout.h"

#include "base/address.h"
#include "base/text.h"
#include "managers/payment_road.h"
#include "routes/pages.h"
#include "ui/buttons.h"
#include "ui/form_checks.h"
#include "ui/format.h"

namespace rovido::scenes {
namespace {

const std::string dir = G_IMG_DIR + "order/";

struct Agreement {
  std::string_view label;
  std::string_view page;  // on the pay host, below the language's folder
};

constexpr std::array<Agreement, 3> agreementPages{{
    {"please_conditions_cancel_purchase", "pay_cancel.html"},
    {"please_conditions_user_info_collector", "user_info_write.html"},
    {"please_conditions_user_info_other_transfer", "agree_other_transper_user_info.html"},
}};

constexpr std::array<std::pair<PayType, std::string_view>, 3> payTypeLabels{{
    {PayType::card, "pay_type_card"},
    {PayType::trans, "pay_type_transfer"},
    {PayType::vbank, "pay_type_vbank"},
}};

std::optional<std::string> filled(const std::optional<std::string>& text) {
  if (!text || trim(*text).empty()) return std::nullopt;
  return trim(*text);
}

double rowLabelWidth() { return 140_w; }

}  // namespace

void Checkout::create() {
  auto& frame =
      newScreenFrame(*this, {.title = app.getMessage("title_billing_scene"), .button = BackButton::close});
  frame.background.swallowTouches();
  const Rect body = frame.bodyArea();
  scroll_ = &getScrollView(frame.body, {.frame = body, .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING});
}

void Checkout::afterShow() {
  if (!isFirstShow()) return;
  // The opening motion ends first; the overlay is up from the start.
  loading_ = app.LoadingLayer.hold();
  onFirstShow([this] { fetchContent(); }, 500ms);
}

void Checkout::fetchContent() {
  app.RVN.getContentDetail(info_.content_id,
                           {.owner = *this,
                            .hold = std::move(loading_),
                            .onOk = [this](const ContentInfo& content) { build(content); }});
}

void Checkout::afterHide() {
  // The order sheet has opened over it: going back from there skips the paid checkout.
  if (validated_) stack().removeScene(*this);
}

void Checkout::beganRemove() {
  loading_.release();
  if (requestBox_) requestBox_->remove();
}

void Checkout::build(const ContentInfo& content) {
  addHeading();
  addItems(content.title);
  addRequests();
  addLeader();
  addBuyer();
  addTotals();
  addPayTypes();
  addAgreements();
  addBuyButton();
}

InfoSection& Checkout::newSection(std::string_view titleKey) {
  return newInfoSection(scroll_->content(), {.title = app.getMessage(titleKey)});
}

void Checkout::addHeading() {
  Group& heading = scroll_->content().add();
  auto& title = heading.add<Text>(TextOptions{.text = app.getMessage("current_scene_billing"),
                                              .width = 560_w,
                                              .font = FONT::BOLD,
                                              .fontSize = 22,
                                              .align = Align::center,
                                              .color = COLOR::TITLE_COLOR});
  title.place(Anchor::top, {0, 0});
  auto& subline = heading.add<Text>(TextOptions{.text = app.getMessage("payment_waiting_sub"),
                                                .width = 380_w,
                                                .fontSize = 14,
                                                .align = Align::center,
                                                .color = COLOR::NORMAL_140});
  subline.place(Anchor::top, {0, title.bottom() + 14_h});
  scroll_->append(heading, 40_h);
}

// The unit price of each row, not multiplied by its count.
void Checkout::addItems(const std::string& title) {
  InfoSection& section = newSection("product_name");
  bool first = true;
  for (const SaleItem& item : info_.sale_info) {
    if (!std::exchange(first, false)) section.addSpace(12_h);
    section.addRow(app.getMessage("product_name"), title);
    const std::string options = item.str_sub_option.empty()
                                    ? item.str_main_option
                                    : item.str_main_option + "\n" + item.str_sub_option;
    section.addRow("-" + app.getMessage("product_option"), options);
    section.addRow(app.getMessage("product_price"), convertPrice(app.translate, item.price));
    section.addRow(app.getMessage("product_count"), std::to_string(item.count));
  }
  scroll_->append(section);
}

void Checkout::addRequests() {
  InfoSection& section = newSection("buy_requests");
  TextBox& box = newTextBox(section, {.size = {section.innerWidth(), 200_h},
                                      .placeholder = app.getMessage("input_your_content"),
                                      .fontSize = 14});
  if (!trim(info_.questions).empty()) box.setText(info_.questions);
  section.addItem(box);
  requestBox_ = box;
  scroll_->append(section);
}

void Checkout::addLeader() {
  if (!info_.necessary_info || !info_.necessary_info->hasLeader()) return;
  const NecessaryInfo& leader = *info_.necessary_info;
  InfoSection& section = newSection("leader_custom_info");
  section.addRow(app.getMessage("buyer_name"), *leader.leader_name);
  section.addRow(app.getMessage("date_of_birth"), *leader.leader_date_of_birth);
  section.addRow(app.getMessage("buyer_tel"), *leader.leader_tel);
  section.addRow(app.getMessage("use_num_of_people"), *leader.num_of_people);
  scroll_->append(section);
}

void Checkout::addBuyer() {
  InfoSection& section = newSection("buyer_info");
  if (info_.necessary_info && info_.necessary_info->hasLeader()) {
    Group& row = section.add();
    CheckBox& box = newChkBox(row, dir + "btn_check_b.png", dir + "btn_check_a.png",
                              [this](bool same) { sameAsLeader(same); });
    box.place(Anchor::left, {0, 0});
    auto& label = row.add<Text>(TextOptions{.text = app.getMessage("same_leader_buyer"),
                                            .width = section.innerWidth() - box.width() - 12_w,
                                            .fontSize = 14,
                                            .color = COLOR::TITLE_COLOR});
    placeRightOf(label, box, 12_w);
    // The label is part of the box.
    setAction(label, [&box] { box.action(); });
    section.addItem(row);
  }
  const auto addField = [this, &section](std::string_view labelKey, std::string_view placeholderKey,
                                         const std::optional<std::string>& start) -> FakeTextField& {
    Group& row = section.add();
    const double fieldWidth = section.innerWidth() - rowLabelWidth();
    auto& field = newFakeTextField(row, {.size = {fieldWidth, 64_h},
                                         .placeholder = app.getMessage(placeholderKey),
                                         .strokeColor = grey(225),
                                         .backgroundColor = white,
                                         .fontSize = 14,
                                         .fontColor = COLOR::TITLE_COLOR});
    field.place(Anchor::left, {rowLabelWidth(), 0});
    row.add<Text>(TextOptions{.text = app.getMessage(labelKey),
                              .width = rowLabelWidth() - 10_w,
                              .fontSize = 14,
                              .color = COLOR::NORMAL_140})
        .place(Anchor::left, {0, 0});
    if (const auto text = filled(start)) field.setText(*text);
    section.addItem(row);
    return field;
  };
  name_ = &addField("buyer_name", "placeholder_buyer_name", info_.custom_name);
  tel_ = &addField("buyer_tel", "placeholder_buyer_tel", info_.custom_tel);
  scroll_->append(section);
}

// Unchecking empties both fields, whatever they hold by then.
void Checkout::sameAsLeader(bool same) {
  const NecessaryInfo& leader = *info_.necessary_info;
  name_->setText(same ? trim(*leader.leader_name) : "");
  tel_->setText(same ? trim(*leader.leader_tel) : "");
}

// Both totals are the server's, not a sum of the rows, and the discount is always none.
void Checkout::addTotals() {
  InfoSection& section = newSection("title_total_pay_price");
  const std::string total = convertPrice(app.translate, info_.total_price);
  section.addRow(app.getMessage("product_price"), total);
  section.addRow(app.getMessage("discount_price"), "- " + convertPrice(app.translate, "0"));
  section.addRow(
      app.getMessage("total_pay_price"), total,
      {.label = white, .value = white, .ground = COLOR::PRIMARY_DEEP, .font = FONT::BOLD, .fontSize = 16});
  scroll_->append(section);
}

void Checkout::addPayTypes() {
  InfoSection& section = newSection("pay_type");
  for (const auto& [type, labelKey] : payTypeLabels) {
    Group& row = section.add();
    CheckBox& box = newChkBox(row, G_IMG_DIR + "common/btn_radio_b.png", G_IMG_DIR + "common/btn_radio_a.png",
                              [this, type = type](bool /*state*/) { selectPayType(type); });
    box.place(Anchor::left, {0, 0});
    auto& label = row.add<Text>(TextOptions{.text = app.getMessage(labelKey),
                                            .width = section.innerWidth() - box.width() - 12_w,
                                            .fontSize = 15,
                                            .color = COLOR::TITLE_COLOR});
    placeRightOf(label, box, 12_w);
    setAction(label, [&box] { box.action(); });
    section.addItem(row, Align::left, payRows_.empty() ? 0 : -24_h);
    payRows_.push_back({type, &box});
  }
  selectPayType(PayType::card);
  scroll_->append(section);
}

// Exactly one is selected: pressing the selected one leaves it so.
void Checkout::selectPayType(PayType type) {
  payType_ = type;
  for (const PayRow& row : payRows_) row.box->setState(row.type == type);
}

void Checkout::addAgreements() {
  InfoSection& section = newSection("please_conditions");
  for (size_t i = 0; i < agreementPages.size(); ++i) {
    const Agreement& agreement = agreementPages[i];
    Group& row = section.add();
    CheckBox& box = newChkBox(row, dir + "btn_check_b.png", dir + "btn_check_a.png");
    box.place(Anchor::left, {0, 0});
    const std::string text = app.getMessage(agreement.label);
    Text& label = getFixWidthText(row, {.text = text,
                                        .width = section.innerWidth() - box.width() - 12_w,
                                        .fontSize = 14,
                                        .min_fontSize = 11,
                                        .align = Align::left,
                                        .color = COLOR::TITLE_COLOR});
    placeRightOf(label, box, 12_w);
    auto& underline = row.add<Rectangle>(Size{label.width(), 1}, COLOR::TITLE_COLOR);
    underline.place(Anchor::topLeft, {label.left(), label.bottom() + 1});
    // Only the box toggles; the label opens the page.
    setAction(label, [this, text, page = agreement.page] { openAgreement(text, page); });
    section.addItem(row, Align::left, i == 0 ? 0 : -20_h);
    agreements_[i] = &box;
  }
  scroll_->append(section);
}

// The page takes the overlay off when it has shown; the show it takes off is this one.
void Checkout::openAgreement(const std::string& title, std::string_view page) {
  const std::string url =
      addressOn(app.settings.payHost, "/agreement/" + app.langKey() + "/" + std::string(page));
  app.go(routes::Webview{.url = url, .title = title}, {.hold = app.LoadingLayer.hold()});
}

void Checkout::addBuyButton() {
  auto& button = scroll_->content().add<LabelButton>(LabelButtonOptions{
      .label = app.getMessage("go_buy"), .size = {screen().w, 100_h}, .cornerRadius = 0, .action = [this] {
        goBuy();
      }});
  scroll_->append(button, 30_h);
}

void Checkout::goBuy() {
  const bool agreed = std::ranges::all_of(agreements_, [](const CheckBox* box) { return box->state(); });
  if (!passes(app.alerts, {{name_->getText().empty(), "alert_buyer_name_please"},
                           {tel_->getText().empty(), "alert_buyer_tel_please"},
                           {!agreed, "alert_conditions_please"}})) {
    return;
  }
  const BillInfo bill_info{.question = trim(requestBox_ ? requestBox_->getText() : ""),
                           .custom_name = name_->getText(),
                           .custom_tel = tel_->getText(),
                           .pay_type = payType_};
  app.paymentRoad.bill(info_.id, bill_info, {*this, [this] { validated_ = true; }});
}

}  // namespace rovido::scenes
