/*
 * Builds modal dialogs in the alert layer. Each function at the end opens an empty Dialog, wraps
 * the caller's callbacks so that they also close it, and fills its frame with a box over a row of
 * buttons or with a stack of choices. The wrappers decide whether a callback runs before or after
 * hide(). Closing passes through leave(), which runs the hide callback and then fades the dialog
 * out.
 */
#include "ui/dialogs.h"

#include "ui/images.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr Millis fadeTime = 50ms;

Size buttonSize() { return {480_h, 100_h}; }

Text& newDialogText(Group& parent, const std::string& text, double width, Color color) {
  return getFixWidthText(parent,
                         {.text = text, .width = width, .fontSize = 16, .min_fontSize = 14, .color = color});
}

Dialog& openDialog(DisplayObject& owner) { return Ui::of(owner).AlertLayer.add<Dialog>(owner); }

void addQuestion(Dialog& dialog, const std::string& text, const std::vector<Dialog::Button>& buttons) {
  dialog.addBox({buttonSize().width, 155_h}, newDialogText(dialog, text, 440_h, COLOR::NORMAL_100), buttons);
}

// The callback runs while the dialog is still open. The dialog is held by reference, so the result
// must not outlive it; it is given only to the dialog's own buttons and backdrop.
Action thenHide(Dialog& dialog, Action action) {
  return [&dialog, action = std::move(action)] {
    run(action);
    dialog.hide();
  };
}

// The reverse order of thenHide(): the callback finds the dialog already closing, which suits one
// that opens something else.
Action hideThen(Dialog& dialog, Action action) {
  return [&dialog, action = std::move(action)] {
    dialog.hide();
    run(action);
  };
}

}  // namespace

// The backdrop is added before the frame, so that it lies beneath. The frame is still empty here;
// addBox() or addChoices() fills it afterwards, from its origin to the right and downwards.
Dialog::Dialog(Group& layer, Lifetime owner)
    : Overlay(layer, std::move(owner)), bg_(newBackdrop(*this, black.withAlpha(0.8))), frame_(add()) {
  frame_.place(Anchor::center, screen().center());
  // The default for a press beside the buttons; showConfrm() sets another that also reports the
  // cancelling.
  setDimAction([this] { hide(); });
  // Not from 0, so that no touch slips through before the first frame.
  setAlpha(hitAreaAlpha);
  enter({.alpha = 1, .time = fadeTime, .easing = easing::outQuart});
}

void Dialog::setDimAction(Action action) { setAction(bg_, whileOpen(std::move(action))); }

// The buttons share the box's width equally. In a box of 480_h, two get 240_h each with labels of
// up to 230_h, while a single one gets a label of 470_h, which is also the cap in wider boxes.
void Dialog::addBox(Size size, DisplayObject& content, const std::vector<Button>& buttons) {
  const Rect box = Rect::at({}, size);
  frame_.add<Rectangle>(size).setPosition(box.center());
  // Moved before it is centred, because the box is measured in the frame's coordinates.
  content.moveTo(frame_);
  content.setCenter(box.center());

  Rect area =
      Rect::at({0, box.bottom}, {size.width / static_cast<double>(buttons.size()), buttonSize().height});
  for (const Button& button : buttons) {
    addButton(button, area, std::min(470_h, area.width() - 10_h));
    // Drawn at the left edge of each button but the first, so lines appear only between
    // neighbours.
    if (area.left > 0) addSeparator(Rect::around({area.left, area.center().y}, {1, area.height()}));
    area = Rect::at({area.right, area.top}, area.size());
  }
  addSeparator({box.left, box.bottom - 1, box.right, box.bottom});
}

// Stacks full-width buttons, each starting at the bottom edge of the one before, with a line on
// top of all but the first.
void Dialog::addChoices(const std::vector<Button>& choices) {
  Rect area = Rect::at({}, buttonSize());
  for (const Button& choice : choices) {
    addButton(choice, area, area.width() - 20_h);
    if (area.top > 0) addSeparator({area.left, area.top - 1, area.right, area.top});
    area = Rect::at({area.left, area.bottom}, area.size());
  }
}

void Dialog::addButton(const Button& button, const Rect& area, double labelWidth) {
  Group& group = frame_.add();
  group.setPosition(area.center());
  auto& bg = group.add<Rectangle>(area.size());
  auto& label = newDialogText(group, button.label, labelWidth, button.color);
  // The label and background are captured by reference; both are children of the group that is
  // pressed. The colour is copied, since `button` belongs to the caller.
  setPressAction(
      group,
      [&bg, &label, color = button.color](bool pressed) {
        bg.setFill(pressed ? COLOR::PRIMARY_DEEP : white);
        label.setColor(pressed ? white : color);
      },
      whileOpen(button.action));
}

void Dialog::addSeparator(const Rect& area) {
  frame_.add<Rectangle>(area.size(), grey(240)).setPosition(area.center());
}

void Dialog::leave() {
  run(hideCallBack_);
  leaveBy({.alpha = 0, .time = fadeTime, .easing = easing::outQuart});
}

// Only the button runs okCallBack. A press beside the box keeps the constructor's plain hide().
Dialog& showAlert(DisplayObject& owner, const AlertDialogOptions& options) {
  Dialog& dialog = openDialog(owner);
  addQuestion(dialog, options.text,
              {{Ui::of(owner).getMessage("yes"), thenHide(dialog, options.okCallBack)}});
  return dialog;
}

Dialog& showConfrm(DisplayObject& owner, const ConfirmOptions& options) {
  const Ui& ui = Ui::of(owner);
  Dialog& dialog = openDialog(owner);
  // Used for both ways of refusing, which differ only in the code they report. The callback is
  // copied into the action, because `options` may be gone by the time of the press.
  const auto cancel = [&](CancelCode code) {
    return thenHide(dialog, [callBack = options.cancelCallBack, code] { run(callBack, code); });
  };
  addQuestion(dialog, options.text,
              {{ui.getMessage("no"), cancel(CancelCode::no)},
               {ui.getMessage("yes"), thenHide(dialog, options.okCallBack)}});
  dialog.setDimAction(cancel(CancelCode::dim));
  return dialog;
}

// The box is 60_h wider and 120_h taller than the object, which is centred, leaving 30_h at each
// side and 60_h above and below. Unlike showConfrm(), it closes before okCallBack runs, and
// refusing reports nothing.
Dialog& showCustomConfirm(DisplayObject& owner, const CustomConfirmOptions& options) {
  const Ui& ui = Ui::of(owner);
  Dialog& dialog = openDialog(owner);
  dialog.addBox(
      {options.obj.width() + 60_h, options.obj.height() + 120_h}, options.obj,
      {{options.label_no.value_or(ui.getMessage("no")), hideThen(dialog, {}), options.color_label_no},
       {options.label_yes.value_or(ui.getMessage("yes")), hideThen(dialog, options.okCallBack),
        options.color_label_yes}});
  return dialog;
}

Dialog& getPopupSelect(DisplayObject& owner, const std::vector<Choice>& choices) {
  Dialog& dialog = openDialog(owner);
  std::vector<Dialog::Button> buttons;
  for (const Choice& choice : choices) {
    // Taken before the push, so the first choice, added to an empty list, gets 1.
    const int number = static_cast<int>(buttons.size()) + 1;
    buttons.push_back(
        {choice.label, hideThen(dialog, [callBack = choice.callBack, number] { run(callBack, number); })});
  }
  dialog.addChoices(buttons);
  return dialog;
}

}  // namespace rovido
