// The app's own pictures, fitting a picture into a box, and the plain rectangles that screens are made of.
#pragma once

#include <string>

#include "base/screen.h"
#include "engine/shapes.h"

namespace rovido {

// At its natural size, scaled by the height ratio on both axes.
Image& newImage(Group& parent, const std::string& path, Point position = {});

// The factor by which a picture just covers a box.
double getScaleSize(Size file, Size box);
// Covers the box, and may overflow it on one axis.
void fitImage(SizedObject& image, Size box);
// Matches the box on the axis where the picture overflows more, or has less to spare.
void scaleImage(SizedObject& image, Size box);
// A picture that covers a box and is cut to it.
Container& getMaskImage(Group& parent, const std::string& path, Size box);

// Covers the screen and swallows every touch.
Rectangle& newBackdrop(Group& parent, Color color);
// Never painted, but touched and counted in its group's bounds.
Rectangle& newHitArea(Group& parent, Size size);

}  // namespace rovido
