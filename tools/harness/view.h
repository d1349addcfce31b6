// What a user can see on the headless phone: as a list, and as a picture.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

class QImage;

namespace rovido {
class Stage;
}

namespace rovido::harness {

class HeadlessPhone;

struct Seen {
  enum class Kind { text, image, field, webView, mapView, alert, button };

  Kind kind;
  std::string label;  // the text, a picture's path, a field's text or else its placeholder, a page's address
  Rect bounds;        // of the part that is in view, in content units
};

// Bottom first. What is clipped away, or lies under something opaque, is left out.
std::vector<Seen> lookAt(Stage& stage, const HeadlessPhone& phone);
std::string describe(const Seen& seen);

// Draws likenesses of the native widgets over a painted frame.
void paintNativeWidgets(QImage& frame, double pixelsPerUnit, const HeadlessPhone& phone);

}  // namespace rovido::harness
