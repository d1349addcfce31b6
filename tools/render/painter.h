// Turns a picture's layers into pixels.
#pragma once

#include <QImage>

#include "picture.h"

namespace rovido::render {

// Throws when a glyph, a font or a drawing is missing.
QImage paint(const Picture& picture);

}  // namespace rovido::render
