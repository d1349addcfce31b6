// The two-picture check box, which also serves as radio button, toggle, like button and rating star.
#pragma once

#include <string>

#include "engine/shapes.h"

namespace rovido {

class CheckBox final : public Group {
 public:
  // Hears the new state after each press that changed it.
  using OnChange = std::function<void(bool state)>;

  CheckBox(Group& parent, const std::string& offFile, const std::string& onFile, OnChange onChange);

  bool state() const { return on.isVisible(); }
  // These three report nothing.
  void setState(bool ticked);
  void checked() { setState(true); }
  void canceled() { setState(false); }
  // What a press does.
  void action();

  Image& off;
  Image& on;
  bool lock = false;  // a press changes nothing
  OnChange onChange;
};

inline CheckBox& newChkBox(Group& parent, const std::string& offFile, const std::string& onFile,
                           CheckBox::OnChange onChange = {}) {
  return parent.add<CheckBox>(offFile, onFile, std::move(onChange));
}

}  // namespace rovido
