/*
 * Draws a field as rectangles and text, and puts the real input in an overlay on the input layer
 * while the user edits. A tap calls show(), which opens the overlay and lets the subclass fill it
 * through fillOverlay(). The input's action stores its result in the drawn field and calls hide().
 * The field holds the overlay only weakly, so each use checks first that it is still there.
 */
#include "ui/drawn_fields.h"

#include "base/text.h"
#include "ui/images.h"
#include "ui/native_displays.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {
namespace {

class InputOverlay final : public Overlay {
 public:
  InputOverlay(Group& layer, Lifetime owner) : Overlay(layer, std::move(owner)) {
    setAction(newBackdrop(*this, black.withAlpha(0.8)), [this] { hide(); });
  }

 private:
  // Gives up the keyboard focus before the fade begins, whichever way the overlay is closed.
  void leave() override {
    stage().widgets.clearKeyboardFocus();
    leaveBy({.alpha = 0, .time = 100ms, .easing = easing::outQuart});
  }
};

}  // namespace

DrawnField::DrawnField(Group& parent, const DrawnFieldOptions& options) : Group(parent), options_(options) {
  add<Rectangle>(options.size, options.strokeColor);
  // The border is the outer rectangle showing around an inner one that is smaller by 1 on each
  // side.
  const Size inner = Rect::around({}, options.size).inset(1).size();
  setAction(add<Rectangle>(inner, options.backgroundColor), [this] { show(); });

  // Narrower than the field by margin_w on both sides, so long text is cut at the margin and not
  // at the border.
  auto& window = add<Container>(Size{inner.width - 2 * options.margin_w, inner.height});
  const auto addText = [&](const std::string& words, Color color) {
    auto& text = window.add<Text>(TextOptions{.text = words, .fontSize = options.fontSize, .color = color});
    text.place(Anchor::left, {window.left(), 0});
    return &text;
  };
  placeholder_ = addText(options.placeholder, options.fontColor.withAlpha(0.3));
  content_ = addText("", options.fontColor);
  // Needs both texts to exist, as it shows one and hides the other; they lie in the same place.
  setText("");
  setAnchor(Anchor::center);
}

void DrawnField::setText(std::string_view text) {
  // The new text is stored before getText() is read, so input of nothing but spaces counts as
  // empty and brings back the placeholder.
  content_->setText(trim(text)).setVisible(!getText().empty());
  placeholder_->setVisible(getText().empty());
}

void DrawnField::show() {
  // A second tap while the overlay is open must not stack another on top of it.
  if (overlay_ && overlay_->isOpen()) return;
  // Assigned before fillOverlay(), so that hide() already reaches the new overlay from the actions
  // set up there.
  overlay_ = Ui::of(*this).InputLayer.add<InputOverlay>(*this);
  fillOverlay(*overlay_);
}

void DrawnField::hide() {
  if (overlay_) overlay_->hide();
}

void FakeTextField::fillOverlay(Overlay& overlay) {
  const Size size{screen().w * 0.6, 70_h};
  auto& field = overlay.add<TextField>(size, FieldOptions{.placeholder = options_.placeholder,
                                                          .font = {.size = size.height / 2},
                                                          .color = white,
                                                          .align = Align::center,
                                                          .inputType = options_.inputType});
  field.place(Anchor::top, {screen().centerX, screen().h * 0.2});
  placeBelow(overlay.add<Rectangle>(Size{size.width, 1}), field, 2).setX(field.x());

  // The text is read before hide() starts to take down the overlay that holds the field.
  aniTextFieldListener(field, {.action = overlay.whileOpen([this, &field] {
                         setText(field.text());
                         hide();
                       })});
  addNativeDisplay(field);
  field.focus();
}

void CalendarTextField::setDate(Date date) {
  date_ = date;
  setText(dateText(date));
}

// Clears the date and the drawn text together, so that getDate() and getText() agree.
void CalendarTextField::reset() {
  date_.reset();
  setText("");
}

void CalendarTextField::fillOverlay(Overlay& overlay) {
  const auto pick = [this, &overlay](Date date) {
    // The calendar stays on screen during the 100 ms fade, so a further press on a day is dropped
    // here.
    if (!overlay.isOpen()) return;
    setDate(date);
    hide();
    run(options_.calendarCallBack, date);
  };
  overlay.add<myCalendar>(CalendarOptions{.limit_date = options_.calendarLimitDate, .dayTouchCallBack = pick})
      .setPosition(screen().center());
}

}  // namespace rovido
