// A black veil over the whole screen that fades in and out.
#pragma once

#include "engine/display_object.h"

namespace rovido {

// Unseen at first. While it shows, it swallows every touch.
class Dim final : public Group {
 public:
  explicit Dim(Group& parent);

  void setMaxAlpha(double alpha) { maxAlpha_ = alpha; }
  void show(Millis time = 300ms, Easing curve = easing::linear) { fadeTo(maxAlpha_, time, curve); }
  void hide(Millis time = 300ms, Easing curve = easing::linear) { fadeTo(0, time, curve); }

  void setTapAction(Action action) { onTap(std::move(action)); }
  // Runs for every phase of a touch.
  void setTouchAction(Action action) { touchAction_ = std::move(action); }
  void removeAction();

 private:
  void fadeTo(double alpha, Millis time, Easing curve);

  double maxAlpha_ = 0.6;
  Action touchAction_;
  Task fade_;
};

inline Dim& getAlphaBg(Group& parent) { return parent.add<Dim>(); }

}  // namespace rovido
