// What the window does so that its first frame comes soon: the work that the first frame needs runs beside
// the rest, and what it does not need waits until it is drawn.
#pragma once

#include <thread>

namespace rovido::desktop {

// The fonts are read on threads of their own, so that the first text the window measures finds them read.

// The system's font settings, while the application connects to the display: made before the application.
class FontSettingsAhead {
 public:
  FontSettingsAhead();

 private:
  std::jthread reading_;
};

// Then Qt's list of fonts, while the window is made: made once the application exists, and gone before it.
class FontListAhead {
 public:
  FontListAhead();

 private:
  std::jthread reading_;
};

// Once the application exists: the style the window's widgets use. It loads the pictures of a menu bar too
// narrow for its menus when that first happens, not when the bar is made, so that the bar costs the first
// frame no picture loaders.
void useStyleWithLazyPictures();

}  // namespace rovido::desktop
