// A two-picture toggle that shows its on look while it is pressed, and reports every step of a press.
#pragma once

#include <string>

#include "engine/shapes.h"

namespace rovido {

struct ToggleOptions {
  std::string imageOff;
  std::string imageOn;
  Action press;
  Action cancel;
  Action release;  // after `on` or `off`
  Action on;
  Action off;
};

class ToggleButton final : public Group {
 public:
  ToggleButton(Group& parent, const ToggleOptions& options);

  bool state() const { return state_; }
  // Each runs its callback.
  void on() { setState(true); }
  void off() { setState(false); }

 private:
  void setState(bool state);
  void showState();

  ToggleOptions options_;
  Image& btn_a;
  Image& btn_b;
  bool state_ = false;
};

inline ToggleButton& newToggleButton(Group& parent, const ToggleOptions& options) {
  return parent.add<ToggleButton>(options);
}

}  // namespace rovido
