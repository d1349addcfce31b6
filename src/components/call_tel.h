// The dialog that offers to call a telephone number.
#pragma once

#include <string>

#include "ui/dialogs.h"

namespace rovido {

struct Services;

// What a phone can dial of a number as people write it: its digits and a leading or inner "+".
std::string dialableNumber(std::string_view number);

// Shows the number and a button that asks the phone to dial it. The dialog goes with `owner`.
Dialog& callTel(DisplayObject& owner, Services& app, std::string_view number);

}  // namespace rovido
