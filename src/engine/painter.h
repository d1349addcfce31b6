// Paints a display tree, leaving out what is off the canvas or covered.
#pragma once

#include "engine/display_object.h"
#include "platform/graphics.h"

namespace rovido {

// `toCanvas` leads from the coordinates of the object's parent to the canvas, in content units.
void paintTree(Canvas& canvas, DisplayObject& object, const Transform& toCanvas, Color background);

}  // namespace rovido
