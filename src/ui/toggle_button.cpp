/*
 * Stacks two pictures and switches between them by their alpha, so that a press can show the on
 * look before the state changes; the release then flips the state, and a cancel goes back to the
 * look of the old one.
 */
#include "ui/toggle_button.h"

#include "ui/images.h"
#include "ui/touch_manager.h"

namespace rovido {

ToggleButton::ToggleButton(Group& parent, const ToggleOptions& options)
    : Group(parent),
      options_(options),
      btn_a(newImage(*this, options.imageOff)),
      btn_b(newImage(*this, options.imageOn)) {
  // Sets the look alone, without running `off`.
  showState();
  const auto release = [this] {
    setState(!state_);
    run(options_.release);
  };
  const auto press = [this] {
    btn_b.setAlpha(1);
    run(options_.press);
  };
  const auto cancel = [this] {
    showState();
    run(options_.cancel);
  };
  TouchManager::touch(*this, {.action = release, .beganAction = press, .cancel = cancel});
}

void ToggleButton::setState(bool state) {
  state_ = state;
  showState();
  // Runs even if the state was the same before.
  run(state ? options_.on : options_.off);
}

void ToggleButton::showState() {
  btn_a.setAlpha(state_ ? 0 : 1);
  btn_b.setAlpha(state_ ? 1 : 0);
}

}  // namespace rovido
