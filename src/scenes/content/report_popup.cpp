/*
 * Lets a user choose one of two reasons, add a text and send both as a report. newReportPopup puts
 * the popup on the alert layer, where the constructor builds it fully transparent until show fades
 * it in. The backdrop, the close button and a sent report all end in destroy, which keeps a
 * callback for leave to hand to the last fade.
 */
#include "scenes/content/report_popup.h"

#include "base/text.h"
#include "components/services.h"
#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/images.h"
#include "ui/text_box.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

constexpr Millis fadeTime = 150ms;
constexpr Color ink = grey(52);

// The panel's origin is its top-left corner.
Rect panelArea() { return Rect::at({}, {520_h, 532_h}); }
// Leaves 20h at either side of the panel.
double innerWidth() { return panelArea().width() - 40_h; }
double titleHeight() { return 100_h; }
double choiceHeight() { return 75_h; }

void addRule(Group& panel, double width, double y) {
  panel.add<Rectangle>(Size{width, 1}, grey(230)).setPosition({panelArea().center().x, y});
}

}  // namespace

ReportPopup::ReportPopup(Group& layer, Services& app, Lifetime opener, Id content_id)
    : Overlay(layer, std::move(opener)), app_(app), content_id_(std::move(content_id)), panel_(add()) {
  Rectangle& dim = newBackdrop(*this, black.withAlpha(0.8));
  // The panel's group was already made in the initialiser list, so the backdrop would cover it
  // without this.
  dim.toBack();
  setAction(dim, [this] { destroy(); });
  // The panel's origin is a corner, so half its size is taken off to bring its middle to the
  // screen's.
  panel_.setPosition(screen().center() - panelArea().center());
  // Keeps a touch on the panel from reaching the backdrop, whose action closes the popup.
  panel_.add<Rectangle>(panelArea().size()).setAnchor(Anchor::topLeft).swallowTouches();

  addTitle();
  radio_incorrect_info_ = addChoice("content_incorrect_information", titleHeight());
  radio_closing_ = addChoice("content_closures", titleHeight() + choiceHeight());
  // Has to wait until both radios are stored, since choose reaches for the two of them.
  choose(*radio_incorrect_info_);
  addTextAndButton(titleHeight() + 2 * choiceHeight());
  setAlpha(0);
}

void ReportPopup::addTitle() {
  newButton(panel_, G_IMG_DIR + "common/btn_close", [this] {
    destroy();
  }).place(Anchor::topRight, {panelArea().right, 0});
  getFixWidthText(
      panel_,
      {.text = app_.getMessage("modify_travel_info"), .width = innerWidth(), .fontSize = 18, .color = ink})
      .setPosition({panelArea().center().x, titleHeight() / 2});
  addRule(panel_, panelArea().width(), titleHeight());
}

CheckBox& ReportPopup::addChoice(std::string_view labelKey, double top) {
  auto& radio = newChkBox(panel_, G_IMG_DIR + "common/btn_radio_b.png", G_IMG_DIR + "common/btn_radio_a.png");
  // The new state is ignored: a tap on the radio that is already chosen goes through choose as
  // well and leaves it checked.
  radio.onChange = [this, &radio](bool) { choose(radio); };
  radio.place(Anchor::left, {32_h, top + 38_h});
  // The 62h are 32h before the radio, 10h between it and the label, and 20h at the right edge.
  Text& label = getFixWidthText(panel_, {.text = app_.getMessage(labelKey),
                                         .width = panelArea().width() - 62_h - radio.width(),
                                         .fontSize = 14,
                                         .color = ink});
  placeRightOf(label, radio, 10_h);
  addRule(panel_, innerWidth(), top + choiceHeight());
  return radio;
}

// With a title of 100h and two choices of 75h, `top` is 250h. The text box then runs from 270h to
// 390h and the button from 410h to 510h, which leaves 22h of the panel's 532h.
void ReportPopup::addTextAndButton(double top) {
  const double middle = panelArea().center().x;
  field_content_ = newTextBox(
      panel_, {.size = {innerWidth(), 120_h}, .placeholder = app_.getMessage("input_your_content")});
  field_content_->place(Anchor::top, {middle, top + 20_h});

  auto& button = panel_.add<LabelButton>(LabelButtonOptions{
      .label = app_.getMessage("send_report"), .size = {innerWidth(), 100_h}, .cornerRadius = 6});
  button.place(Anchor::top, {middle, field_content_->bottom() + 20_h});
  setDimmingAction(button, 0.5, whileOpen([this] { send(); }));
}

// Clears both before it checks the one, so exactly one is chosen whichever was on before.
void ReportPopup::choose(CheckBox& radio) {
  radio_incorrect_info_->canceled();
  radio_closing_->canceled();
  radio.checked();
}

// The confirmation does not wait for the server.
void ReportPopup::send() {
  // One radio is enough to read, because choose keeps the other its opposite.
  const ReportType type = radio_closing_->state() ? ReportType::closing : ReportType::incorrect_info;
  app_.RVN.userReport(content_id_, type, field_content_->getText());
  // Captures the interface and not `this`, since the callback runs once the popup is gone.
  destroy([&ui = app_.ui] { ui.TogglePopupLayer.show(G_IMG_DIR + "common/btn_report_submit.png"); });
}

void ReportPopup::destroy(Action callback) {
  // Stored before the popup is hidden, because leave takes the callback from here.
  onDestroyed_ = std::move(callback);
  hide();
}

void ReportPopup::fadeTo(double alpha) {
  // Ends a fade that is still running, so that a show and a fadeOut in quick succession do not
  // pull the alpha both ways.
  trans_id.cancel();
  trans_id = transitionTo({.alpha = alpha, .time = fadeTime});
}

void ReportPopup::leave() {
  trans_id.cancel();
  leaveBy({.alpha = 0, .time = fadeTime, .onComplete = std::move(onDestroyed_)});
}

ReportPopup* newReportPopup(Services& app, Lifetime opener, const Id& content_id) {
  if (content_id) return &app.ui.AlertLayer.add<ReportPopup>(app, std::move(opener), content_id);
  printLine("A report needs the id of a content.");
  return nullptr;
}

}  // namespace rovido
