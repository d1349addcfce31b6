// Native widgets lie above the canvas, so whatever must cover them hides them for as long as it shows.
#pragma once

#include <functional>
#include <vector>

#include "engine/display_object.h"

namespace rovido {

class SceneObject;
class Ui;

class NativeCover {
 public:
  // Which screens' widgets it hides; by default every screen's.
  using Screens = std::function<bool(const SceneObject& top)>;

  // Hides the visible widgets of the screen on top, now and at the end of every frame until uncover(), so
  // that those of a screen that comes on top meanwhile make way too (a push message can open one). Those that
  // an overlay holds are hidden only now: an overlay that opens later lies above this one.
  void cover(const DisplayObject& over, Screens screens = {});
  // Shows exactly what was hidden, whichever screen is on top by then, once no screen moves and no splash
  // shows: a native widget would lie over either.
  void uncover();
  bool coversAny() const { return !covered_.empty(); }

 private:
  void hide(bool sparingOverlays);

  Ui* ui_ = nullptr;
  Screens screens_;
  Scope covering_;
  std::vector<Weak<DisplayObject>> covered_;
};

}  // namespace rovido
