// The wide buttons of the account screens.
#pragma once

#include "ui/buttons.h"

namespace rovido {

inline constexpr Color accountGrey = rgb(146, 147, 148);

struct AccountButtonOptions {
  std::string_view labelKey;
  Action action;
  Color fill = COLOR::PRIMARY_DEEP;
};

// Centred on the screen, at its foot, which is `bottomInset` higher where a tab bar shows.
LabelButton& newAccountButton(Group& parent, const AccountButtonOptions& options, double bottomInset = 0);
// Two of them, one above the other. Gives the upper one.
LabelButton& newAccountButtonPair(Group& parent, const AccountButtonOptions& upper,
                                  const AccountButtonOptions& lower, double bottomInset = 0);

}  // namespace rovido
