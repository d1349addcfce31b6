// The dialog that offers to call a telephone number.
#pragma once

#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace rovido {

struct Services;

// What a phone can dial of a number as people write it: its digits and a leading or inner "+". A number
// without a digit has nothing to dial.
std::optional<std::string> dialableNumber(std::string_view number);

// Shows what can be dialled of the number and a button that asks the phone to dial it, in a dialog as wide as
// the app's other questions at least. The dialog goes with `owner`.
Dialog& callTel(DisplayObject& owner, Services& app, std::string_view number);

}  // namespace rovido
