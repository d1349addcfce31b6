// Reads an SVG together with the parts that it borrows from other files.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace rovido::render {

struct Drawing {
  QByteArray svg;     // stands alone
  QStringList files;  // everything that it was read from
};

// Qt SVG follows no `href="file.svg#part"`, so the <defs> of each such file are copied in.
// Throws when a file or a part is missing.
Drawing readDrawing(const QString& path);

}  // namespace rovido::render
