// Paints a display tree, leaving out what is off the canvas or covered.
#pragma once

#include <memory>

#include "engine/display_object.h"
#include "platform/graphics.h"

namespace rovido {

// `toCanvas` leads from the coordinates of the object's parent to the canvas, in content units.
void paintTree(Canvas& canvas, DisplayObject& object, const Transform& toCanvas, Color background);

// Paints a tree again and again on pixels that may keep from one frame to the next. Where they still hold
// its last frame, it draws only what differs from it: a list whose content has moved has its pixels moved
// along, and only what came into view, changed, appeared or went is painted again.
class Repainter {
 public:
  Repainter();
  ~Repainter();

  void paint(Canvas& canvas, DisplayObject& root, Color background);
  // The next paint paints everything.
  void forget();

 private:
  struct Frame;
  std::unique_ptr<Frame> last_;
};

}  // namespace rovido
