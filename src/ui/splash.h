// The splash, which covers the start-up and every restart.
#pragma once

#include "engine/display_object.h"

namespace rovido {

class Splash final : public Group {
 public:
  explicit Splash(Group& parent) : Group(parent) {}

  // Each does nothing, and drops its callback, when the splash already is as asked.
  void show(Callback<> callback = {});
  void hide(Callback<> callback = {});
  // Runs the callback with the splash up, whether it was hidden, up or fading, and whoever hides it
  // meanwhile.
  void cover(Callback<> callback);
  // The start-up reports how far it is; the splash shows nothing of it.
  void setProgress(double /*fraction*/) {}
  bool state() const { return static_cast<bool>(group_); }

 private:
  Weak<Group> group_;
};

}  // namespace rovido
