// Native widgets lie above the canvas, so whatever must cover them hides them for as long as it shows.
#pragma once

#include <vector>

#include "engine/display_object.h"

namespace rovido {

class Ui;

class NativeCover {
 public:
  // Hides those of the current screen's widgets that are visible now; with `sparingOverlays`, not those that
  // an overlay holds, which are its own business.
  void cover(const Ui& ui, bool sparingOverlays = false);
  // Shows exactly what was hidden, whichever screen is on top by now.
  void uncover();
  bool coversAny() const { return !covered_.empty(); }

 private:
  std::vector<Weak<DisplayObject>> covered_;
};

}  // namespace rovido
