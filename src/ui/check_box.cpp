/*
 * Keeps no separate flag: the visibility of the `on` picture is the state, so setState() always
 * switches both pictures together, and action() reads the new state back for the callback.
 */
#include "ui/check_box.h"

#include "ui/images.h"
#include "ui/touch_manager.h"

namespace rovido {

CheckBox::CheckBox(Group& parent, const std::string& offFile, const std::string& onFile, OnChange onChange)
    : Group(parent),
      off(newImage(*this, offFile)),
      on(newImage(*this, onFile)),
      onChange(std::move(onChange)) {
  canceled();
  setAction(*this, [this] { action(); });
}

void CheckBox::setState(bool ticked) {
  on.setVisible(ticked);
  off.setVisible(!ticked);
}

void CheckBox::action() {
  // A locked box also skips the callback.
  if (lock) return;
  setState(!state());
  run(onChange, state());
}

}  // namespace rovido
