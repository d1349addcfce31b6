// Reads the row files of art/, whose format art/README.md describes.
#pragma once

#include <QString>
#include <vector>

#include "picture.h"

namespace rovido::render {

// Every picture that the rows of `rowFile` stand for. Throws at the first row that is wrong, naming it.
std::vector<Picture> readPictures(const QString& rowFile, const QString& styleFile);

}  // namespace rovido::render
