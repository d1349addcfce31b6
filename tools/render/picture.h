// One picture to render, with its styles, look and language already applied. Lengths are design pixels.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace rovido::render {

inline constexpr int pixelsPerDesignPixel = 2;

enum class Shape { rect, rounded, pill, circle };
enum class Fit { cover, contain, stretch };
enum class Align { center, left, right };
enum class GlyphSide { left, right, top };

struct Gradient {
  QColor top;
  QColor bottom;
};

// Painted in this order: fill, drawing, deepening, polygon, glyph and words, layers, outline.
struct Layer {
  QRectF box;  // from the parent's top-left corner
  double rotate = 0;
  double opacity = 1;

  Shape shape = Shape::rect;
  double radius = 0;
  bool clip = false;
  std::optional<Gradient> fill;
  std::optional<QColor> outline;
  double outlineWidth = 0;

  QString svg;  // a file
  Fit fit = Fit::cover;
  double deepen = 0;

  QColor ink;
  std::vector<QPointF> polygon;
  QString glyph;
  double glyphSize = 0;
  GlyphSide glyphSide = GlyphSide::left;
  QString words;
  double fontSize = 0;
  double lineHeight = 0;
  bool bold = false;
  Align align = Align::center;
  double padding = 0;
  double gap = 0;

  std::vector<Layer> layers;
};

struct Picture {
  QString file;  // below the output folder
  QString fontFamily;
  Layer root;
};

}  // namespace rovido::render
