/*
 * Words native alerts from the language pack and routes their buttons to callbacks. The one-button
 * forms all end in showText(), and ask() adds a choice of two.
 */
#include "store/alerts.h"

#include "platform/system.h"
#include "store/translate_manager.h"

namespace rovido {

void Alerts::show(std::string_view messageKey, Callback<> onClose) {
  showText(translate_.getMessage(messageKey), std::move(onClose));
}

void Alerts::showText(const std::string& text, Callback<> onClose, std::string_view buttonKey) {
  // With a single button, its number does not matter and is dropped.
  widgets_.showAlert({translate_.getMessage("alert_title"), text, {translate_.getMessage(buttonKey)}},
                     {*this, [onClose = std::move(onClose)](int) { onClose(); }});
}

void Alerts::showFatal(const std::string& text) { showText(text, exitAction()); }

AlertHandle Alerts::ask(const std::string& text, Callback<> onYes, Callback<> onNo) {
  // Button 0 is yes because that label comes first below; any other number runs onNo.
  const auto answer = [onYes = std::move(onYes), onNo = std::move(onNo)](int button) {
    (button == 0 ? onYes : onNo)();
  };
  return widgets_.showAlert({translate_.getMessage("alert_title"),
                             text,
                             {translate_.getMessage("yes"), translate_.getMessage("no")}},
                            {*this, answer});
}

Callback<> Alerts::exitAction() {
  return {*this, [this] { system_.requestExit(); }};
}

}  // namespace rovido
