// The loading overlay: it dims the screen and swallows touches and the back key for as long as anyone holds
// it.
#pragma once

#include "engine/display_object.h"

namespace rovido {

class LoadingOverlay final : public Group {
 public:
  explicit LoadingOverlay(Group& parent) : Group(parent) {}

  // One show; giving the hold back is its hide.
  Hold hold();
  bool state() const { return count_show > 0; }
  // Hides the overlay; giving back a hold taken so far then does nothing.
  void dropHolds();

 private:
  void show();
  void hide();
  void onRemoved() override { holds_.renew(); }

  int count_show = 0;
  Scope holds_;
};

}  // namespace rovido
