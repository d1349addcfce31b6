// The app's own modal dialogs: a message, a question, a question about any object, and a stack of choices.
//
// Each opens at once in the alert layer and goes when `owner` does. A press beside its buttons closes it,
// and so does the back key, which reports nothing.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "ui/overlay.h"
#include "ui/style.h"

namespace rovido {

class Dialog final : public Overlay {
 public:
  struct Button {
    std::string label;
    Action action;
    Color color = COLOR::NORMAL_100;
  };

  Dialog(Group& layer, Lifetime owner);

  // Runs at the start of the closing, whatever caused it.
  void setHideCallBack(Action callBack) { hideCallBack_ = std::move(callBack); }

  // For the functions below. An action closes the dialog itself, before or after its own work.
  void setDimAction(Action action);
  // A white box around `content`, over a row of buttons.
  void addBox(Size size, DisplayObject& content, const std::vector<Button>& buttons);
  void addChoices(const std::vector<Button>& choices);

 private:
  void addButton(const Button& button, const Rect& area, double labelWidth);
  void addSeparator(const Rect& area);
  void leave() override;

  DisplayObject& bg_;
  Group& frame_;
  Action hideCallBack_;
};

struct AlertDialogOptions {
  std::string text;
  Action okCallBack;
};
Dialog& showAlert(DisplayObject& owner, const AlertDialogOptions& options);

enum class CancelCode { dim = 11, no = 22 };

struct ConfirmOptions {
  std::string text;
  Action okCallBack;
  std::function<void(CancelCode)> cancelCallBack;
};
Dialog& showConfrm(DisplayObject& owner, const ConfirmOptions& options);

struct CustomConfirmOptions {
  DisplayObject& obj;  // built anywhere; it is moved into the box
  Action okCallBack;
  std::optional<std::string> label_no;  // the messages `no` and `yes`
  std::optional<std::string> label_yes;
  Color color_label_no = COLOR::NORMAL_100;
  Color color_label_yes = COLOR::NORMAL_100;
};
Dialog& showCustomConfirm(DisplayObject& owner, const CustomConfirmOptions& options);

struct Choice {
  std::string label;
  std::function<void(int number)> callBack;  // choices are counted from 1
};
Dialog& getPopupSelect(DisplayObject& owner, const std::vector<Choice>& choices);

}  // namespace rovido
