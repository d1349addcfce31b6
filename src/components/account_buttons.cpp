/*
 * Places one or two buttons of the same size near the foot of the screen, centred across it. The
 * pair is built from the single button, with the upper one raised by a step.
 */
#include "components/account_buttons.h"

#include <algorithm>

#include "ui/ui.h"

namespace rovido {

LabelButton& newAccountButton(Group& parent, const AccountButtonOptions& options, double bottomInset) {
  auto& button =
      parent.add<LabelButton>(LabelButtonOptions{.label = Ui::of(parent).getMessage(options.labelKey),
                                                 .size = {480_w, 100_w},
                                                 .fill = options.fill,
                                                 .action = options.action});
  button.setX(screen().centerX).setBottom(screen().h - bottomInset - 60_h);
  return button;
}

LabelButton& newAccountButtonPair(Group& parent, const AccountButtonOptions& upper,
                                  const AccountButtonOptions& lower, double bottomInset) {
  // A wide screen makes the buttons higher than the step between them.
  const double step = std::max(130_h, 100_w + 10_h);
  // The step is at least the button's height of 100_w plus 10_h, so the two stay 10_h or more
  // apart.
  LabelButton& button = newAccountButton(parent, upper, bottomInset + step);
  newAccountButton(parent, lower, bottomInset);
  return button;
}

}  // namespace rovido
