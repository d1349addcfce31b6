/*
 * Puts a booking form over the current screen, with two date rows that share one calendar picker,
 * and offers a separate section of input fields for the leading user. The form slides up from
 * below the screen, and goes either by close, which slides it down before removing it, or at once
 * when the screen that opened it is gone. Layout runs downwards, each part placed from the bottom
 * of the one before.
 */
#include "components/older_booking_form.h"

#include "components/services.h"
#include "engine/native_views.h"
#include "ui/buttons.h"
#include "ui/calendar.h"
#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"

namespace rovido {
namespace {

// The engine's default for a motion.
const Millis slideTime = Motion{}.time;
constexpr Color lineGrey = grey(225);
constexpr Color labelColor = grey(80);

double sectionLeft() { return 40_w; }
double rowWidth() { return screen().w - 2 * sectionLeft(); }
double rowHeight() { return 80_h; }

Text& addTitle(Group& parent, const char* title, double top) {
  Text& text = parent.add<Text>(
      TextOptions{.text = title, .font = FONT::BOLD, .fontSize = 16, .color = COLOR::TITLE_COLOR});
  text.place(Anchor::topLeft, {sectionLeft(), top});
  return text;
}

}  // namespace

PopSaleNecessary::PopSaleNecessary(Group& layer, Services& app, Lifetime parent,
                                   PopSaleNecessaryOptions options)
    : Group(layer), app_(app), options_(options) {
  // Starts just below the screen, so the transition to y 0 brings the whole form up.
  setY(screen().h);
  newBackdrop(*this, COLOR::BACKGROUND).swallowTouches();
  addTop();
  addContents();
  slide_ = transitionTo({.y = 0, .time = slideTime, .easing = easing::outExpo});
  // The form stands in the viewer layer and not in its parent, so it does not go with the parent
  // by itself. It looks after each frame and removes itself without a slide.
  stage().frameEnded.listen(*this, [this, parent = std::move(parent)] {
    if (!parent.alive()) remove();
  });
}

void PopSaleNecessary::close() {
  // A second tap during the slide would otherwise start the motion again.
  if (closing_) return;
  closing_ = true;
  // The form may still be sliding in; two motions would pull y both ways.
  slide_.cancel();
  slide_ = transitionTo(
      {.y = screen().h, .time = slideTime, .easing = easing::outExpo, .onComplete = [this] { remove(); }});
}

void PopSaleNecessary::addTop() {
  const double height = SCALE::SCENE_TITLE_HEIGHT;
  add<Rectangle>(Size{screen().w, height}, white).setAnchor(Anchor::topLeft).swallowTouches();
  add<Rectangle>(Size{screen().w, 1}, lineGrey).place(Anchor::bottomLeft, {0, height});
  getFixWidthText(*this, {.text = app_.getMessage("required_input"),
                          .width = screen().w - 240_w,
                          .fontSize = 20,
                          .color = COLOR::TITLE_COLOR})
      .setPosition({screen().centerX, height / 2});
  // It closes the form; the screen beneath stays.
  getBackButton(*this, BackButton::close, [this] { close(); }).place(Anchor::left, {0, height / 2});
}

void PopSaleNecessary::addContents() {
  Group& contents = add();
  const double top = SCALE::SCENE_TITLE_HEIGHT + 40_h;
  const Text& title = addTitle(contents, "이용 날짜", top);
  const Text& checkIn = addDateRow(contents, "입실날짜", title.bottom() + 20_h);
  // addDateRow answers the row's label, so the box must be stepped over. It ends 10_h + 80_h under
  // the label and the next label starts 100_h under it, which leaves 10_h between the rows.
  const Text& checkOut = addDateRow(contents, "퇴실날짜", checkIn.bottom() + 20_h + rowHeight());
  auto& next = contents.add<LabelButton>(
      LabelButtonOptions{.label = app_.getMessage("next_step"), .size = {rowWidth(), 100_h}});
  // Counted from the label again: 130_h under it, thus 40_h under the last box.
  next.place(Anchor::top, {screen().centerX, checkOut.bottom() + rowHeight() + 50_h});
  // The step after the dates is not there yet.
  setDimmingAction(next, 0.7, {});
}

// A label, and under it the framed box that shows the picked day. Answers the box's text.
Text& PopSaleNecessary::addDateRow(Group& contents, const char* label, double top) {
  Text& name = contents.add<Text>(TextOptions{.text = label, .fontSize = 14, .color = labelColor});
  name.place(Anchor::topLeft, {sectionLeft(), top});
  auto& box = contents.add<Rectangle>(Size{rowWidth(), rowHeight()}, white);
  box.setStroke(lineGrey, 1).place(Anchor::topLeft, {sectionLeft(), name.bottom() + 10_h});
  Text& shown = contents.add<Text>(TextOptions{.text = "YYYY/MM/DD", .fontSize = 15, .color = grey(40)});
  shown.place(Anchor::left, {box.left() + 20_w, box.centerY()});
  // The text shows the pattern until a day is picked. It is a child of the form like the picker,
  // which is why a plain reference will do.
  setAction(box, [this, &shown] { openPicker(shown); });
  return name;
}

// In the middle of the screen, over the form alone.
void PopSaleNecessary::openPicker(Text& row) {
  // No calendar opens on a form that is sliding away.
  if (closing_) return;
  // The two rows share picker_, so opening one row's calendar replaces the other's, and the answer
  // goes to the row tapped last.
  if (picker_) picker_->remove();
  auto& picker = add<myCalendar>(
      CalendarOptions{.limit_date = options_.booking_limit_date, .dayTouchCallBack = [this, &row](Date date) {
                        row.setText(dateText(date));
                        if (picker_) picker_->remove();
                      }});
  picker.setPosition({screen().centerX, screen().h / 2});
  picker_ = picker;
}

PopSaleNecessary& showPopSaleNecessary(Group& parent, Services& app, PopSaleNecessaryOptions options) {
  // The parent is passed as the lifetime to watch; the layer is what holds the form.
  return app.ui.ViewerLayer.add<PopSaleNecessary>(app, parent, options);
}

Group& addLeaderSection(Group& parent, double top) {
  struct Row {
    const char* label;
    const char* placeholder;
    InputType inputType;
  };
  // The input type suits the field to its content, as with number for the date of birth; it does
  // not check what is entered.
  static constexpr Row rows[] = {{"이름", "사용자의 실명을 입력해주세요", InputType::standard},
                                 {"생년월일", "예) 800722", InputType::number},
                                 {"연락처", "예) 000-0000-0000", InputType::phone},
                                 {"이용 인원수", "예) 5명", InputType::standard}};
  Group& section = parent.add();
  // Carries the lower edge from row to row. Each row adds 20_h, its label, 10_h and a field of
  // 64_h, so a new entry in rows needs no other change here.
  double bottom = addTitle(section, "대표 사용자", top).bottom();
  for (const Row& row : rows) {
    Text& label = section.add<Text>(TextOptions{.text = row.label, .fontSize = 14, .color = labelColor});
    label.place(Anchor::topLeft, {sectionLeft(), bottom + 20_h});
    auto& field =
        section.add<TextField>(Size{rowWidth(), 64_h}, FieldOptions{.placeholder = row.placeholder,
                                                                    .font = {.face = FONT::BOLD, .size = 14},
                                                                    .inputType = row.inputType});
    field.place(Anchor::topLeft, {sectionLeft(), label.bottom() + 10_h});
    bottom = field.bottom();
  }
  return section;
}

}  // namespace rovido
