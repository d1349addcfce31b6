// The three layers that do something of their own: the loading overlay, the splash and the transient picture.
#pragma once

#include <string>

#include "engine/display_object.h"

namespace rovido {

// Dims the screen and swallows touches and the back key for as long as anyone holds it.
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

// Flashes a picture in the middle of the screen.
class TransientImage final : public Group {
 public:
  explicit TransientImage(Group& parent) : Group(parent) {}

  void show(const std::string& imagePath);

 private:
  Weak<DisplayObject> img_;
};

}  // namespace rovido
