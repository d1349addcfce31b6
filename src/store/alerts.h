// The phone's own alerts, titled and worded from the language pack.
#pragma once

#include <string>

#include "platform/native_widgets.h"

namespace rovido {

class System;
class TranslateManager;

class Alerts final : public Owner {
 public:
  Alerts(NativeWidgets& widgets, System& system, const TranslateManager& translate)
      : widgets_(widgets), system_(system), translate_(translate) {}

  // The text of a message key, or a finished text, with one button.
  void show(std::string_view messageKey, Callback<> onClose = {});
  void showText(const std::string& text, Callback<> onClose = {}, std::string_view buttonKey = "yes");
  // The button ends the app.
  void showFatal(const std::string& text);
  // With the buttons `yes` and `no`.
  AlertHandle ask(const std::string& text, Callback<> onYes, Callback<> onNo = {});

  // Ends the app, for an alert's button or any other.
  Callback<> exitAction();

 private:
  NativeWidgets& widgets_;
  System& system_;
  const TranslateManager& translate_;
};

}  // namespace rovido
