#include "scenes/order/order_sheet.h"

#include <memory>

#include "api/sale_state.h"
#include "base/text.h"
#include "components/web_image.h"
#include "managers/enterprise.h"
#include "managers/scene_link.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/phone.h"
#include "routes/pages.h"
#include "ui/buttons.h"
#include "ui/format.h"
#include "ui/info_section.h"
#include "ui/native_displays.h"
#include "ui/overlay.h"

namespace rovido::scenes {
namespace {

constexpr Color secondary = COLOR::NORMAL_140;
constexpr Color totalRed = rgb(232, 52, 38);
constexpr Color rowLine = grey(238);

double contentWidth() { return 600_w; }
double stepOverlap() { return 10_h; }

// Only letters, digits, "_" and "-" of an id go into a file's name.
std::string fileSafe(std::string_view id) {
  std::string name;
  for (const char c : id) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') name += c;
  }
  return name;
}

// The dialog that sends the voucher to an address: over the whole sheet, until it is sent or let go.
class EmailDialog final : public Overlay {
 public:
  EmailDialog(Group& sheet, Services& app, Id sale_id)
      : Overlay(sheet), app_(app), sale_id_(std::move(sale_id)) {
    auto& backdrop = newBackdrop(*this, black.withAlpha(0.8));
    TouchManager::touch(backdrop, {.beganAction = [this] { hide(); }});

    const Size faceSize{520_w, 330_h};
    auto& face = add();
    face.setPosition({screen().centerX, screen().h * 0.3});
    TouchManager::touch(face.add<Rectangle>(faceSize, white, 10));
    face.add<Text>(TextOptions{.text = app.getMessage("input_email"),
                               .font = FONT::BOLD,
                               .fontSize = 18,
                               .color = COLOR::TITLE_COLOR})
        .setPosition({0, -faceSize.height / 2 + 50_h});

    field_ = &face.add<TextField>(Size{440_w, 64_h}, FieldOptions{.placeholder = "name@example.com",
                                                                  .font = {.size = 18},
                                                                  .color = COLOR::TITLE_COLOR,
                                                                  .align = Align::center,
                                                                  .inputType = InputType::email,
                                                                  .corrects = false});
    field_->setPosition({0, -20_h});
    face.add<Rectangle>(Size{440_w, 2}, COLOR::PRIMARY_DEEP).setPosition({0, field_->bottom() + 2});
    face
        .add<LabelButton>(LabelButtonOptions{
            .label = app.getMessage("send"), .size = {440_w, 76_h}, .action = whileOpen([this] { send(); })})
        .setPosition({0, faceSize.height / 2 - 60_h});

    aniTextFieldListener(*field_, {.action = whileOpen([this] { send(); })});
    addNativeDisplay(*field_);
    field_->focus();
  }

 private:
  // The field lies above the overlay and keeps the keyboard, so its return key could send again meanwhile.
  void send() {
    if (sending_) return;
    const std::string email = field_->text();  // sent as typed, surrounding blanks too
    if (trim(email).empty()) return app_.alerts.show("alert_buyer_email_please");
    sending_ = true;
    app_.RVN.sendVoucher(sale_id_, email,
                         {.owner = *this, .hold = app_.LoadingLayer.hold(), .onOk = [this](bool sent) {
                            sending_ = false;
                            app_.alerts.show(sent ? "success_send_voucher" : "voucher_error");
                            if (sent) hide();
                          }});
  }
  void leave() override {
    stage().widgets.clearKeyboardFocus();
    remove();
  }

  Services& app_;
  Id sale_id_;
  TextField* field_ = nullptr;
  bool sending_ = false;
};

}  // namespace

void OrderSheet::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("order_sheet"), .button = BackButton::close});
  list_ =
      &getScrollView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING});
}

// The content waits for the opening motion, and is built only once.
void OrderSheet::afterShow() {
  onFirstShow([this] { build(); }, 500ms);
}

void OrderSheet::build() {
  addProgressStrip();
  addStateTexts();
  addTicketBox();
  addContent();
  addOrderedRows();
  if (sale::showsBilling(info_)) addBilling();
  if (info_.necessary_info) addLeader();
  if (sale::showsBuyer(info_)) addBuyer();
  addNotes();
  if (sale::isTicketIssued(info_)) addCancellation();
  addBottomButton();
}

void OrderSheet::addProgressStrip() {
  auto& strip = list_->content().add();
  const std::string folder = app.ui.IMG_DIR + "order_sheet/pre_" + (info_.is_pre ? "y" : "n") + "/step_";
  DisplayObject* previous = nullptr;
  for (const sale::Step& step : sale::progressSteps(info_)) {
    Image& image = newImage(strip, folder + std::string(step.code) + (step.current ? "_b.png" : "_a.png"));
    image.setAnchor(Anchor::topLeft);
    image.setPosition({previous ? previous->right() - stepOverlap() : 0, 0});
    previous = &image;
  }
  list_->append(strip, 30_h);
}

void OrderSheet::addStateTexts() {
  const auto textOf = [this](std::string_view key) {
    return key.empty() ? std::string() : app.getMessage(key);
  };
  auto& headline = getFixWidthText(list_->content(), {.text = textOf(sale::headlineKey(info_)),
                                                      .width = contentWidth(),
                                                      .font = FONT::BOLD,
                                                      .fontSize = 22,
                                                      .min_fontSize = 16,
                                                      .color = COLOR::TITLE_COLOR});
  list_->append(headline, 30_h);
  auto& subline = list_->content().add<Text>(TextOptions{.text = textOf(sale::sublineKey(info_)),
                                                         .width = contentWidth() - 40_w,
                                                         .fontSize = 13,
                                                         .align = Align::center,
                                                         .color = secondary});
  list_->append(subline, 12_h);
}

void OrderSheet::addTicketBox() {
  auto& box = list_->content().add();
  const Size size{contentWidth(), 130_h};
  box.add<Rectangle>(size, white);
  box.add<Text>(TextOptions{.text = "TICKET NO.", .font = FONT::BOLD, .fontSize = 12, .color = secondary})
      .setPosition({0, -28_h});

  std::string line = info_.state_name;
  Color colour = secondary;
  if (sale::isTicketIssued(info_)) {
    line = convertTicketNo(info_.id.text);
    colour = COLOR::TITLE_COLOR;
  } else if (sale::isPaymentDue(info_)) {
    line = info_.pay_remain_string;
    colour = sale::isPaymentUrgent(info_) ? COLOR::PRIMARY_DEEP : secondary;
  }
  getFixWidthText(
      box, {.text = line, .width = size.width - 40_w, .font = FONT::BOLD, .fontSize = 20, .color = colour})
      .setPosition({0, 18_h});
  list_->append(box, 30_h);
}

// The picture opens the item; a drag on it moves the sheet.
void OrderSheet::addContent() {
  auto& box = list_->content().add();
  const double padding = 20_w;
  const Size picture{560_w, 240_w};
  auto& ground = box.add<Rectangle>(Size{contentWidth(), 1}, white);
  ground.setAnchor(Anchor::topLeft);
  auto& image = newWebImage(box, app,
                            {.url_image = info_.content_info.image_thumbnail,
                             .size = picture,
                             .is_justView = true,
                             .is_icon = true});
  image.place(Anchor::top, {contentWidth() / 2, padding});
  TouchManager::touch(image,
                      {.action = [this] { app.SL.moveScene(ElementType::content, info_.content_info.id); }});
  auto& title = box.add<Text>(TextOptions{.text = info_.content_info.title,
                                          .width = picture.width,
                                          .font = FONT::BOLD,
                                          .fontSize = 16,
                                          .color = COLOR::TITLE_COLOR});
  title.place(Anchor::topLeft, {padding, image.bottom() + 22_h});
  ground.setHeight(title.bottom() + 22_h);
  list_->append(box, SCALE::SCROLL_CONTENT_GAP);
}

void OrderSheet::addOrderedRows() {
  auto& rows = newInfoSection(list_->content(), {.width = contentWidth()});
  const auto& items = info_.sale_info;
  for (size_t i = 0; i < items.size(); ++i) {
    const SaleItem& item = items[i];
    if (i > 0) rows.addItem(rows.add<Rectangle>(Size{rows.width(), 1}, rowLine), Align::center);
    const std::string options = item.str_sub_option.empty()
                                    ? item.str_main_option
                                    : item.str_main_option + "\n" + item.str_sub_option;
    rows.addRow(app.getMessage("product_option") + std::to_string(i + 1), options);
    rows.addRow(app.getMessage("product_price"), convertPrice(app.translate, item.price));
    rows.addRow(app.getMessage("product_count"), std::to_string(item.count));
  }
  rows.addRow(app.getMessage("total_pay_price"), convertPrice(app.translate, info_.total_price),
              {.label = totalRed, .value = totalRed, .ground = paleRed, .font = FONT::BOLD});
  list_->append(rows, SCALE::SCROLL_CONTENT_GAP);
}

void OrderSheet::addBilling() {
  auto& section = newInfoSection(list_->content(), {.title = app.getMessage("billing_info")});
  section.addRow(app.getMessage("pay_type"), info_.pay_type_name);
  std::string account;
  if (info_.pay_type == PayType::vbank && info_.pg_info && info_.pg_info->vbank_name &&
      info_.pg_info->vbank_num) {
    account = *info_.pg_info->vbank_name + " " + *info_.pg_info->vbank_num;
  }
  section.addRow("", account);
  list_->append(section, SCALE::SCROLL_CONTENT_GAP);
}

void OrderSheet::addLeader() {
  const NecessaryInfo& booking = *info_.necessary_info;
  auto& section = newInfoSection(list_->content(), {.title = app.getMessage("leader_custom_info")});
  section.addRow(app.getMessage("buyer_name"), booking.leader_name.value_or(""));
  section.addRow(app.getMessage("date_of_birth"), booking.leader_date_of_birth.value_or(""));
  section.addRow(app.getMessage("buyer_tel"), booking.leader_tel.value_or(""));
  section.addRow(app.getMessage("use_num_of_people"), booking.num_of_people.value_or(""));
  list_->append(section, SCALE::SCROLL_CONTENT_GAP);
}

// An empty name or number was left empty in checkout; an absent one was never asked for.
void OrderSheet::addBuyer() {
  const auto shown = [this](const std::optional<std::string>& value) {
    if (!value) return std::string();
    return value->empty() ? app.getMessage("no_data") : *value;
  };
  auto& section = newInfoSection(list_->content(), {.title = app.getMessage("buyer_info")});
  section.addRow(app.getMessage("buyer_name"), shown(info_.custom_name));
  section.addRow(app.getMessage("buyer_tel"), shown(info_.custom_tel));
  list_->append(section, SCALE::SCROLL_CONTENT_GAP);
}

void OrderSheet::addNotes() {
  const auto addNote = [this](std::string_view titleKey, const std::string& text) {
    auto& section =
        newInfoSection(list_->content(), {.title = app.getMessage(titleKey), .ground = paleGround});
    section.addParagraph(text);
    list_->append(section, SCALE::SCROLL_CONTENT_GAP);
  };
  if (const std::string questions = trim(info_.questions); !questions.empty())
    addNote("buy_requests", questions);
  if (!trim(info_.comment_manager).empty()) addNote("manager_comment", info_.comment_manager);
}

void OrderSheet::addCancellation() {
  auto& section = newInfoSection(list_->content(),
                                 {.title = app.getMessage("cancel_purchase_info"), .ground = paleGround});
  section.addParagraph(app.getMessage("cancel_purchase_info_detail"),
                       {.value = COLOR::NORMAL_100, .fontSize = 13});
  list_->append(section, SCALE::SCROLL_CONTENT_GAP);
  auto& button = list_->content().add<LabelButton>(
      LabelButtonOptions{.label = app.getMessage("view_cancel_purchase_info"),
                         .size = {contentWidth(), 76_h},
                         .fill = grey(170),
                         .action = [this] { openRefundPolicy(); }});
  list_->append(button, SCALE::SCROLL_CONTENT_GAP);
}

void OrderSheet::addBottomButton() {
  std::string_view label = "complete";
  Action action = [this] { complete(); };
  switch (sale::bottomButton(info_)) {
    case sale::Button::pay:
      label = "go_buy";
      action = [this] { pay(); };
      break;
    case sale::Button::voucher:
      label = "check_voucher";
      action = [this] { openVoucherDialog(); };
      break;
    case sale::Button::complete: break;
  }
  auto& button = list_->content().add<LabelButton>(
      LabelButtonOptions{.label = app.getMessage(label), .size = {contentWidth(), 90_h}, .action = action});
  list_->append(button, 30_h);
}

// The server may have moved the sale on since the sheet opened: only a sale that is still payable goes to
// checkout, and the sheet keeps showing what it was opened with.
void OrderSheet::pay() {
  if (!sale::isPayable(info_)) return;
  app.RVN.getSaleDetail(
      info_.id, {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = [this](const SaleInfo& fresh) {
                   if (!sale::isPayable(fresh)) return app.alerts.show("not_billing_state");
                   app.go(routes::Order{fresh}, {.tran = Transition::upOveray});
                 }});
}

// Only a state of the lists, its code compared as text: "02" or "2.0" is none of them.
void OrderSheet::complete() {
  if (sale::stateRow(info_) && !app.ui.pageMoveState()) stack().backScene();
}

// A refusal only takes the overlay away.
void OrderSheet::openRefundPolicy() {
  app.RVN.getRefundPolicy(
      info_.content_id,
      {.owner = *this,
       .hold = app.LoadingLayer.hold(),
       .onOk =
           [this](const std::string& refund_info) {
             app.go(routes::InfoDetail{.title = app.getMessage("refund_policy"), .detail = refund_info});
           },
       .onErr = ignoreFailure});
}

void OrderSheet::openVoucherDialog() {
  if (info_.attached_image.empty()) return app.alerts.show("empty_voucher");
  add<EmailDialog>(app, info_.id);
}

// Every picture is asked for at once; the phone gets them only when all have come and been saved.
void OrderSheet::downloadVoucher() {
  struct Batch {
    size_t ended = 0;
    bool failed = false;
    std::vector<std::string> paths;
  };
  const auto& urls = info_.attached_image;
  auto batch = std::make_shared<Batch>();
  batch->paths.resize(urls.size());
  const std::string stem = fileSafe(info_.id.text);
  for (size_t i = 0; i < urls.size(); ++i) {
    const FileRef file{Folder::caches, stem + "_" + std::to_string(i + 1) + ".jpg"};
    const auto onEvent = [this, batch, file, i, total = urls.size()](const RequestEvent& event) {
      if (event.phase != RequestEvent::Phase::ended) return;
      if (event.succeeded() && app.phone.files.write(file, event.response)) {
        batch->paths[i] = app.phone.files.fullPath(file);
      } else {
        batch->failed = true;
      }
      if (++batch->ended == total && !batch->failed) app.EP.saveVoucher(batch->paths);
    };
    app.phone.http.request({.url = urls[i]}, {*this, onEvent});
  }
}

}  // namespace rovido::scenes
