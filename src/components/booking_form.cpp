/*
 * Builds a form in a scrolling list and hands what was typed to a completion. The constructor lays
 * everything out below the screen, and show() slides it in. The date callbacks keep check-in
 * before check-out while the user picks; submit() collects the fields, stops at a failed check,
 * and otherwise passes the record to hide(). The record waits in record_ until the slide out has
 * ended, and then the completion gets it. Closing by the button in the title bar takes the same
 * way without a record, so the completion is not called.
 */
#include "components/booking_form.h"

#include "components/services.h"
#include "ui/buttons.h"
#include "ui/drawn_fields.h"
#include "ui/form_checks.h"
#include "ui/images.h"
#include "ui/text_box.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

constexpr Millis slideTime = 400ms;
constexpr Color labelColor = grey(80);

Size fieldSize(const InfoSection& section) { return {section.innerWidth(), 64_h}; }

// The look that the date and text fields share. Callers change their own copy afterwards, adding a
// calendar callback or an input type.
DrawnFieldOptions fieldLook(const InfoSection& section, std::string placeholder) {
  return {.size = fieldSize(section),
          .placeholder = std::move(placeholder),
          .strokeColor = grey(225),
          .backgroundColor = white,
          .fontSize = 14,
          .fontColor = grey(40)};
}

}  // namespace

BookingForm::BookingForm(Group& layer, Services& app, Lifetime owner, const ContentInfo* content,
                         Completion completion)
    : Overlay(layer, std::move(owner)), app_(app), completion_(std::move(completion)) {
  // Copied, so the caller's content need not outlive this constructor. It must be set before
  // addSections(), which reads it to choose the date fields and the request's placeholder.
  if (content) content_ = *content;
  newBackdrop(*this, COLOR::BACKGROUND).swallowTouches();
  addTitleBar();
  addSections();
  // The form starts just below the screen's lower edge, from where show() moves it to 0.
  setY(screen().h);
}

void BookingForm::show() {
  slide_.cancel();
  enter({.y = 0, .time = slideTime, .easing = easing::outExpo});
}

void BookingForm::hide(std::optional<NecessaryInfo> record) {
  // Once the form is no longer open, a further call must not replace the record that the end of
  // the slide will hand over.
  if (!isOpen()) return;
  // Stored before the overlay starts to close, because the callback set in leave() reads it.
  record_ = std::move(record);
  Overlay::hide();
}

void BookingForm::leave() {
  // The completion runs at the end of the slide, and is skipped when there is no record or when
  // the caller gave an empty function.
  leaveBy({.y = screen().h, .time = slideTime, .easing = easing::outExpo, .onComplete = [this] {
             if (record_ && completion_) completion_(*record_);
           }});
}

void BookingForm::addTitleBar() {
  const double height = SCALE::SCENE_TITLE_HEIGHT;
  add<Rectangle>(Size{screen().w, height}, white).setAnchor(Anchor::topLeft).swallowTouches();
  add<Rectangle>(Size{screen().w, 1}, grey(225)).place(Anchor::bottomLeft, {0, height});
  // The title is centred and 240_w narrower than the screen, which leaves 120_w on each side, the
  // left one for the close button.
  getFixWidthText(*this, {.text = app_.getMessage("necessary_input"),
                          .width = screen().w - 240_w,
                          .fontSize = 20,
                          .color = COLOR::TITLE_COLOR})
      .setPosition({screen().centerX, height / 2});
  getBackButton(*this, BackButton::close, whileOpen([this] { hide(); })).place(Anchor::left, {0, height / 2});
}

void BookingForm::addSections() {
  const double top = SCALE::SCENE_TITLE_HEIGHT;
  // scroll_ has to be set before the sections are made, since each of them is built into its
  // content. The order of the append calls is the order of the sections in the list.
  scroll_ = &add<ListView>(ListViewOptions{.frame = Rect{0, top, screen().w, screen().h},
                                           .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING});
  scroll_->append(addDateSection(), 20_h);
  scroll_->append(addLeaderSection());
  scroll_->append(addRequestSection());
  auto& next = scroll_->content().add<LabelButton>(
      LabelButtonOptions{.label = app_.getMessage("next_step"), .size = {600_w, 100_h}});
  setDimmingAction(next, 0.7, whileOpen([this] { submit(); }));
  scroll_->append(next, 30_h);
}

void BookingForm::addLabel(InfoSection& section, std::string_view key) {
  Text& label = getFixWidthText(section, {.text = app_.getMessage(key),
                                          .width = section.innerWidth(),
                                          .fontSize = 14,
                                          .align = Align::left,
                                          .color = labelColor});
  section.addItem(label, Align::left, 6_h);
}

// A lodging gets two date fields, anything else one. In the second case check_out_ stays null, and
// checkInPicked() and collect() test for that.
InfoSection& BookingForm::addDateSection() {
  auto& section = newInfoSection(scroll_->content(), {.title = app_.getMessage("use_date")});
  const bool lodging = isLodging();
  addLabel(section, lodging ? "check_in_date" : "use_plan_date");
  DrawnFieldOptions checkIn = fieldLook(section, app_.getMessage("necessary_placeholder_checkin"));
  // The date passed in is not used: the handler reads both fields itself, as it has to compare
  // them.
  checkIn.calendarCallBack = [this](Date) { checkInPicked(); };
  check_in_ = &newCalendarTextField(section, checkIn);
  section.addItem(*check_in_, Align::center);
  if (lodging) {
    addLabel(section, "check_out_date");
    DrawnFieldOptions checkOut = fieldLook(section, app_.getMessage("necessary_placeholder_checkout"));
    checkOut.calendarCallBack = [this](Date) { checkOutPicked(); };
    check_out_ = &newCalendarTextField(section, checkOut);
    section.addItem(*check_out_, Align::center);
  }
  section.addSpace(10_h);
  return section;
}

// Adds a label with a field below it. The caller keeps the field's address in a member, from which
// collect() reads the text later.
FakeTextField& BookingForm::addField(InfoSection& section, std::string_view labelKey,
                                     std::string_view placeholderKey, InputType inputType) {
  addLabel(section, labelKey);
  DrawnFieldOptions look = fieldLook(section, app_.getMessage(placeholderKey));
  look.inputType = inputType;
  FakeTextField& field = newFakeTextField(section, look);
  section.addItem(field, Align::center);
  return field;
}

InfoSection& BookingForm::addLeaderSection() {
  auto& section = newInfoSection(scroll_->content(), {.title = app_.getMessage("leader_custom_info")});
  leader_name_ = &addField(section, "buyer_name", "necessary_placeholder_leader_name", InputType::standard);
  Text& help = section.add<Text>(TextOptions{.text = app_.getMessage("leader_name_passport_input"),
                                             .width = section.innerWidth(),
                                             .fontSize = 12,
                                             .color = COLOR::NORMAL_140});
  section.addItem(help, Align::left);
  leader_birth_ =
      &addField(section, "date_of_birth", "necessary_placeholder_leader_birth", InputType::number);
  leader_tel_ = &addField(section, "buyer_tel", "necessary_placeholder_leader_tel", InputType::number);
  num_of_people_ =
      &addField(section, "use_num_of_people", "necessary_placeholder_leader_numofpeople", InputType::number);
  section.addSpace(10_h);
  return section;
}

// The seller's template is the box's placeholder, which the editor starts with.
InfoSection& BookingForm::addRequestSection() {
  auto& section = newInfoSection(scroll_->content(), {.title = app_.getMessage("other_input_info")});
  std::string placeholder;
  // Three cases: without needs_format the placeholder stays empty, with an empty one it is the
  // app's general prompt, and otherwise it is the seller's own text.
  if (content_ && content_->needs_format) {
    placeholder =
        content_->needs_format->empty() ? app_.getMessage("input_your_content") : *content_->needs_format;
  }
  other_request_ = &newTextBox(section, {.size = {section.innerWidth(), 240_h},
                                         .placeholder = std::move(placeholder),
                                         .fontSize = 14,
                                         .fontColor = grey(40),
                                         .backgroundColor = white,
                                         .strokeColor = grey(225),
                                         .is_format_input = true});
  section.addItem(*other_request_, Align::center, 6_h);
  section.addSpace(10_h);
  return section;
}

// A stay spans a night at least, so of two equal days the one picked second goes.
void BookingForm::checkInPicked() {
  // Without a check-out field there is no second day to compare with.
  if (!check_out_) return;
  const auto checkIn = check_in_->getDate();
  const auto checkOut = check_out_->getDate();
  // With check-out on the 5th, picking the 5th or the 6th as check-in shows the alert and resets
  // the check-in, while the check-out stays. As long as one of the days is missing, nothing is
  // compared.
  if (checkIn && checkOut && *checkIn >= *checkOut) {
    app_.alerts.show("waning_check_out_date_before");
    check_in_->reset();
  }
}

// Needs no null test for check_out_, because this handler is set only on that field, after a
// lodging was found.
void BookingForm::checkOutPicked() {
  const auto checkIn = check_in_->getDate();
  const auto checkOut = check_out_->getDate();
  if (checkIn && checkOut && *checkOut <= *checkIn) {
    app_.alerts.show("waning_check_in_date_after");
    check_out_->reset();
  }
}

// Takes the fields as they are, unchecked. The texts are filled in even when empty, whereas a day
// that was not picked stays without a value, as does the check-out date of a content that is no
// lodging.
NecessaryInfo BookingForm::collect() const {
  NecessaryInfo record{.check_in_date = check_in_->getDate(),
                       .leader_name = leader_name_->getText(),
                       .leader_date_of_birth = leader_birth_->getText(),
                       .leader_tel = leader_tel_->getText(),
                       .num_of_people = num_of_people_->getText(),
                       .other_request = other_request_->getText()};
  if (check_out_) record.check_out_date = check_out_->getDate();
  return record;
}

void BookingForm::submit() {
  const NecessaryInfo record = collect();
  const bool lodging = isLodging();
  // Each pair is a condition that fails the form and the key of its message. All the conditions
  // are worked out before passes() is called, so the texts are dereferenced whatever the dates
  // are; this relies on collect() having set them. The free request is not among the checks and
  // may stay empty.
  if (!passes(app_.alerts,
              {{!record.check_in_date, lodging ? "please_input_check_in_date" : "please_input_use_plan_date"},
               {lodging && !record.check_out_date, "please_input_check_out_date"},
               {record.leader_name->empty(), "please_input_name"},
               {record.leader_date_of_birth->empty(), "please_input_date_of_birth"},
               {record.leader_tel->empty(), "alert_buyer_tel_please"},
               {record.num_of_people->empty(), "please_input_use_num_of_people"}})) {
    return;
  }
  hide(record);
}

// `content` may be null, which gives the form for a lodging. The form is already sliding in when
// the caller gets the reference.
BookingForm& newPopSaleNecessary(Services& app, Lifetime owner, const ContentInfo* content,
                                 BookingForm::Completion completion) {
  auto& form = app.ui.InputLayer.add<BookingForm>(app, std::move(owner), content, std::move(completion));
  form.show();
  return form;
}

}  // namespace rovido
