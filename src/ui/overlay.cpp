/*
 * Carries an overlay from its opening to its removal: hide() gives back the back key and the
 * native widgets before the leaving motion starts, and the motion ends in remove().
 */
#include "ui/overlay.h"

#include "ui/ui.h"

namespace rovido {

Overlay::Overlay(Group& parent)
    : Group(parent), backKeyAction_(Ui::of(parent).addBackKeyAction([this] { onBackKey(); })) {}

Overlay::Overlay(Group& layer, Lifetime owner) : Overlay(layer) {
  nativeCover_.cover(*this);
  stage().frameEnded.listen(*this, [this, owner = std::move(owner)] {
    if (!owner.alive()) remove();
  });
}

void Overlay::hide() {
  if (!isOpen()) return;
  open_ = false;
  giveBack();
  leave();
}

void Overlay::leaveBy(Motion motion) {
  // Otherwise the entrance could still be running against the closing motion.
  entrance_.cancel();
  motion.onComplete = [this, then = std::move(motion.onComplete)] {
    remove();
    run(then);
  };
  transitionTo(std::move(motion));
}

Action Overlay::whileOpen(Action action) {
  return [this, action = std::move(action)] {
    if (isOpen()) run(action);
  };
}

// Called by hide() and again on removal, which also serves an overlay that is removed without
// hide().
void Overlay::giveBack() {
  backKeyAction_.release();
  nativeCover_.uncover();
}

}  // namespace rovido
