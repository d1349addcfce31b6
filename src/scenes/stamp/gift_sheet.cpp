/*
 * Claims a tour's gift in steps. requestGift turns guests away, takes the tab bar off and fetches
 * the gift's terms; the answer builds the sheet, which slides up from the bottom edge. A press on
 * the submit button goes through submit, confirm and claim, and claimed then marks the button as
 * used while the sheet stays open until close slides it out. Whether the gift is delivered matters
 * at several of these steps, because the two input fields exist for a delivered gift alone.
 */
#include "scenes/stamp/gift_sheet.h"

#include <algorithm>

#include "components/gates.h"
#include "components/services.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/drawn_fields.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/text_layout.h"
#include "ui/touch_manager.h"

namespace rovido::scenes {
namespace {

// Both ways take half a second: up to y 0 on opening, down to the screen's height on closing.
Motion slide(double y, Action onComplete = {}) {
  return {.y = y, .time = 500ms, .easing = easing::outExpo, .onComplete = std::move(onComplete)};
}

// Sets the stored mode as well as the bar on display, so that the choice also holds when the
// screen is shown again.
void setTabBarOn(SceneObject& detail, bool on) {
  detail.tabBar = on ? TabBarMode::enabled : TabBarMode::disabled;
  detail.setTabBar(detail.tabBar);
}

class GiftSheet final : public Group {
 public:
  GiftSheet(Group& parent, SceneObject& detail, Services& app, GiftRequest request, const GiftInfo& gift)
      : Group(parent), detail_(detail), app_(app), request_(std::move(request)), gift_(gift) {
    newBackdrop(*this, white);
    newButton(*this, G_IMG_DIR + "common/btn_close_a.png", G_IMG_DIR + "common/btn_close_b.png", [this] {
      close();
    }).place(Anchor::topLeft, {0, 0});
    // The order counts: the fields hang 40_h below the picture, so it has to be placed first.
    const Image& picture = addTexts();
    if (gift_.isDelivered()) addFields(picture.bottom() + 40_h);
    addSubmit();

    setY(screen().h);
    transitionTo(slide(0));
  }

 private:
  // The heading, the notice and the picture, which stands higher when there is no notice.
  const Image& addTexts() {
    Text& heading = getFixHeightText(*this, {.text = app_.getMessage("stamp_current_page_viewing"),
                                             .width = screen().w - 180_h,
                                             .height = 100_h,
                                             .fontSize = 30,
                                             .color = grey(51)});
    heading.place(Anchor::top, {screen().centerX, 180_h});
    if (gift_.wariness_notice) {
      getFixHeightText(*this, {.text = *gift_.wariness_notice,
                               .width = screen().w - 180_h,
                               .height = 150_h,
                               .fontSize = 14,
                               .color = grey(140)})
          .place(Anchor::top, {screen().centerX, heading.bottom() + 24_h});
    }
    const std::string file =
        gift_.isDelivered() ? "img_requst_gift_delivery.png" : "img_requst_gift_field.png";
    Image& picture = newImage(*this, G_IMG_DIR + "stamp_detail/" + file);
    // With a notice the picture ends 350_h above the screen's bottom, so the fields start 310_h
    // above it; two rows of 60_h with a 10_h gap end at 180_h, which leaves 20_h above a 100_h
    // button standing 60_h off the bottom.
    picture.place(Anchor::bottom, {screen().centerX, screen().h - (gift_.wariness_notice ? 350_h : 370_h)});
    return picture;
  }

  void addFields(double top) {
    const auto addLabel = [this](std::string_view key) -> Text& {
      return add<Text>(TextOptions{.text = app_.getMessage(key), .fontSize = 15, .color = grey(140)});
    };
    Text& nameLabel = addLabel("buyer_name");
    Text& phoneLabel = addLabel("buyer_tel");
    // The wider label sets the column for both rows, so the fields line up whatever the
    // translation.
    const double labelWidth = std::max(nameLabel.width(), phoneLabel.width());
    const Size fieldSize{340_w, 60_h};
    // Centres the label column, the gap and the field as one block.
    const double left = screen().centerX - (labelWidth + 15_h + fieldSize.width) / 2;

    const auto addRow = [&](Text& label, std::string_view placeholderKey, double rowTop) -> FakeTextField& {
      const double middle = rowTop + fieldSize.height / 2;
      label.place(Anchor::left, {left, middle});
      auto& field = newFakeTextField(*this, {.size = fieldSize,
                                             .placeholder = app_.getMessage(placeholderKey),
                                             .strokeColor = grey(238),
                                             .backgroundColor = white,
                                             .fontSize = 12,
                                             .fontColor = {0.3, 0.3, 0.3}});
      field.place(Anchor::left, {left + labelWidth + 15_h, middle});
      return field;
    };
    // Both stay null for a gift that is not delivered, so each use of them has to check
    // isDelivered first.
    name_ = &addRow(nameLabel, "please_input_real_name", top);
    phone_ = &addRow(phoneLabel, "tel_input_remove_bar", top + fieldSize.height + 10_h);
  }

  void addSubmit() {
    submit_ = &add<LabelButton>(LabelButtonOptions{.label = app_.getMessage("receive_gift_submit"),
                                                   .size = {480_w, 100_h},
                                                   .action = [this] { submit(); }});
    submit_->place(Anchor::bottom, {screen().centerX, screen().h - (gift_.isOnSite() ? 190_h : 60_h)});
  }

  // The fields' text comes trimmed, so a name of spaces counts as none.
  void submit() {
    // With both fields empty the alert asks for the name; the phone is asked for on a later press.
    if (gift_.isDelivered()) {
      const auto refuse = [this](std::string_view key) {
        app_.alerts.showText(app_.getMessage(key), {}, "complete");
      };
      if (name_->getText().empty()) return refuse("please_input_name");
      if (phone_->getText().empty()) return refuse("alert_buyer_tel_please");
    }
    confirm();
  }

  // Nothing is sent until the yes button is pressed; the no button has no callback, so the sheet
  // keeps its input.
  void confirm() {
    Group& content = add();
    Image& icon = newImage(content, G_IMG_DIR + "travel_detail/icon_warning.png");
    const char* warning = gift_.isOnSite() ? "warning_receive_gift_press" : "warning_receive_gift_input_info";
    auto& text = myText::newText(
        content, app_.getMessage(warning),
        {.width = 420_h, .lineSpace = 2, .color = grey(30), .size = 16, .align = Align::center});
    text.setCenterX(icon.centerX()).setTop(icon.bottom() + 40_h);
    showCustomConfirm(*this, {.obj = content,
                              .okCallBack = [this] { claim(); },
                              .label_no = app_.getMessage("sc_stamp_detail_waring_close"),
                              .label_yes = app_.getMessage("complete"),
                              .color_label_yes = COLOR::PRIMARY_DEEP});
  }

  void claim() {
    // Without the fields there is no one to send it to.
    const bool delivered = gift_.isDelivered();
    // The history id is read at this moment through the reference to the screen's tour, so a
    // refetch made while the sheet was open is taken into account.
    app_.RVN.receiveGift(request_.tour.target_stamp_history_id, delivered ? name_->getText() : "",
                         delivered ? phone_->getText() : "",
                         {.owner = *this, .hold = app_.LoadingLayer.hold(), .onOk = [this] { claimed(); }});
  }

  void claimed() {
    submit_->bg.setFill(grey(198));
    // A claimed gift must not be submitted again, so the button loses its listener along with its
    // colour.
    submit_->setTouchListener(nullptr);
    run(request_.afterClaim);
    submit_->label.remove();
    // Takes the removed label's place, fitted to 90 % of the button's width.
    getFixWidthText(*submit_, {.text = app_.getMessage("receive_gift_complete"),
                               .width = submit_->bg.width() * 0.9,
                               .fontSize = FONT_SIZE::BUTTON_LABEL,
                               .color = white});
  }

  void close() {
    // A second press during the slide would start another one and ask for the sheet's removal
    // twice.
    if (closing_) return;
    closing_ = true;
    setTabBarOn(detail_, true);
    transitionTo(slide(screen().h, [this] { remove(); }));
  }

  SceneObject& detail_;
  Services& app_;
  GiftRequest request_;
  GiftInfo gift_;
  FakeTextField* name_ = nullptr;
  FakeTextField* phone_ = nullptr;
  LabelButton* submit_ = nullptr;
  bool closing_ = false;
};

}  // namespace

void requestGift(SceneObject& detail, Services& app, GiftRequest request) {
  if (!requireMember(app)) return;
  // Until the sheet is closed, also through later shows of the screen.
  setTabBarOn(detail, false);
  app.RVN.getGiftInfo(request.gift_id, {.owner = detail,
                                        .hold = app.LoadingLayer.hold(),
                                        .onOk = [&detail, &app, request](const GiftInfo& gift) {
                                          // The screen is both the parent of the sheet and the
                                          // object whose tab bar close turns on again.
                                          detail.add<GiftSheet>(detail, app, request, gift);
                                        }});
}

}  // namespace rovido::scenes
