// The base of everything that opens over a screen and that the back key closes: dialogs, viewers, sheets,
// panels and input pages.
#pragma once

#include "ui/native_cover.h"
#include "ui/scene_object.h"

namespace rovido {

// Owns one back-key action of the current screen from its construction until it is hidden or removed.
class Overlay : public Group {
 public:
  // Every way of closing ends here. Only the first call does anything.
  void hide();
  // False from the moment it starts to leave.
  bool isOpen() const { return open_ && alive(); }
  // An action that does nothing once the overlay is leaving, for its controls.
  Action whileOpen(Action action);

 protected:
  explicit Overlay(Group& parent);
  // For an overlay in one of the app's layers: it is removed at once when `owner` is gone. Native widgets lie
  // above the canvas, so while it is open those of the screen on top are hidden, also of a screen that comes
  // on top meanwhile (a push message can open one).
  Overlay(Group& layer, Lifetime owner);

  virtual void onBackKey() { hide(); }
  // The closing motion, which must end in remove().
  virtual void leave() { remove(); }
  // Runs the motion in place of the one that enter() began, then removes the overlay.
  void leaveBy(Motion motion);
  void enter(Motion motion) { entrance_ = transitionTo(std::move(motion)); }

  // An override must call this one.
  void onRemoved() override { giveBack(); }

 private:
  void giveBack();

  bool open_ = true;
  BackKeyAction backKeyAction_;
  Task entrance_;
  NativeCover nativeCover_;
};

}  // namespace rovido
