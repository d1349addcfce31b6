/*
 * Paints a tree of layers into one image. Each layer moves the origin to its box's top left
 * corner, paints its content from the fill up to its children, and strokes its outline last. Text
 * and icons become vector blocks, sized and joined before they are filled. A layer that clips or
 * is translucent goes through an image of its own, so the painter's transform, opacity and device
 * are state that these functions depend on.
 */
#include "painter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSvgRenderer>
#include <QTextLayout>
#include <algorithm>
#include <stdexcept>

#include "drawing.h"

namespace rovido::render {
namespace {

// Type is outlined at this size and then scaled, so that any size is exact and none is hinted.
constexpr int em = 512;
// How far the baseline lies below the optical middle of a line, in ems.
constexpr double baselineDrop = 0.37;

[[noreturn]] void fail(const char* what, const QString& name) {
  throw std::runtime_error(what + (" \"" + name + '"').toStdString());
}

QFont outlineFont(const QString& family, bool bold) {
  QFont font(family);
  font.setPixelSize(em);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Qt quietly substitutes another font for an absent one, so the family that it resolved is
  // compared.
  if (!QFontInfo(font).family().startsWith(family)) fail("missing font", family);
  return font;
}

// The icon font turns a glyph's name into one ligature. The result fills a square of `size` at the origin.
QPainterPath glyphOutline(const QString& name, double size) {
  QTextLayout layout(name, outlineFont("Material Icons", false));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // With a ligature the whole name is a single glyph; without one it stays a row of letters.
  if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) fail("unknown glyph", name);
  const QPainterPath path = runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes()[0]);
  // Glyph outlines stand on a baseline at y = 0 and rise into negative y, so they move down by one
  // em before scaling. For a size of 24 the factor is 24 / 512.
  return QTransform::fromScale(size / em, size / em).map(path.translated(0, em));
}

double alignedLeft(Align align, double spare) {
  return align == Align::left ? 0 : align == Align::center ? spare / 2 : spare;
}

// Outlines, and the room that they take from the origin.
struct Block {
  QPainterPath path;
  QSizeF size{0, 0};
};

Block wordsBlock(const Layer& layer, const QString& family, QSizeF room) {
  if (layer.words.isEmpty()) return {};
  const QFont font = outlineFont(family, layer.bold);
  const QFontMetricsF metrics(font);
  const QStringList lines = layer.words.split('\n');
  const double pitch = layer.lineHeight * em;
  // The first line takes one em and each further one a pitch: two lines at a line height of 1.25
  // give 512 + 640 = 1152.
  QSizeF size(0, em + pitch * (lines.size() - 1));
  for (const QString& line : lines) size.setWidth(std::max(size.width(), metrics.horizontalAdvance(line)));

  QPainterPath path;
  double baseline = (0.5 + baselineDrop) * em;
  for (const QString& line : lines) {
    path.addText(alignedLeft(layer.align, size.width() - metrics.horizontalAdvance(line)), baseline, font,
                 line);
    baseline += pitch;
  }
  // The font size is the upper limit, which a tight room can only lower. With font size 32, words
  // of 1024 by 512 and a room of 48 by 100, the candidates are 0.0625, 0.047 and 0.195, so the
  // text comes out at size 24.
  const double scale =
      std::min({layer.fontSize / em, room.width() / size.width(), room.height() / size.height()});
  return {QTransform::fromScale(scale, scale).map(path), size * scale};
}

Block beside(const Block& left, const Block& right, double gap) {
  const double height = std::max(left.size.height(), right.size.height());
  QPainterPath path = left.path.translated(0, (height - left.size.height()) / 2);
  path.addPath(right.path.translated(left.size.width() + gap, (height - right.size.height()) / 2));
  return {path, {left.size.width() + gap + right.size.width(), height}};
}

Block above(const Block& top, const Block& bottom, double gap) {
  const double width = std::max(top.size.width(), bottom.size.width());
  QPainterPath path = top.path.translated((width - top.size.width()) / 2, 0);
  path.addPath(bottom.path.translated((width - bottom.size.width()) / 2, top.size.height() + gap));
  return {path, {width, top.size.height() + gap + bottom.size.height()}};
}

// The glyph keeps its size; the words shrink into the room that it leaves.
Block labelBlock(const Layer& layer, const QString& family, QSizeF room) {
  if (layer.glyph.isEmpty()) return wordsBlock(layer, family, room);
  Block glyph{glyphOutline(layer.glyph, layer.glyphSize), {layer.glyphSize, layer.glyphSize}};
  if (layer.words.isEmpty()) return glyph;

  const double taken = layer.glyphSize + layer.gap;
  if (layer.glyphSide == GlyphSide::top) {
    return above(glyph, wordsBlock(layer, family, room - QSizeF(0, taken)), layer.gap);
  }
  const Block words = wordsBlock(layer, family, room - QSizeF(taken, 0));
  return layer.glyphSide == GlyphSide::left ? beside(glyph, words, layer.gap)
                                            : beside(words, glyph, layer.gap);
}

void paintLabel(QPainter& painter, const Layer& layer, const QString& family) {
  const QSizeF room = layer.box.size() - QSizeF(2 * layer.padding, 0);
  Block label = labelBlock(layer, family, room);
  const QSizeF spare = room - label.size;
  label.path.translate(layer.padding + alignedLeft(layer.align, spare.width()), spare.height() / 2);
  // The default odd-even rule would leave holes where contours of a glyph overlap.
  label.path.setFillRule(Qt::WindingFill);
  painter.fillPath(label.path, layer.ink);
}

void paintDrawing(QPainter& painter, const Layer& layer, const QRectF& box) {
  QSvgRenderer svg(readDrawing(layer.svg).svg);
  if (!svg.isValid()) fail("cannot read the drawing", layer.svg);
  const auto mode = layer.fit == Fit::cover     ? Qt::KeepAspectRatioByExpanding
                    : layer.fit == Fit::contain ? Qt::KeepAspectRatio
                                                : Qt::IgnoreAspectRatio;
  // A view box of 100 by 50 in a box of 60 by 60 becomes 120 by 60 for cover, of which the clip
  // below cuts 30 from either side, and 60 by 30 for contain.
  QRectF target({}, svg.viewBoxF().size().scaled(box.size(), mode));
  target.moveCenter(box.center());
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  svg.render(&painter, target);
  painter.restore();
}

// Multiplies what has been painted by itself: darker, and richer where a grey wash would be duller.
void deepen(QPainter& painter, const QRectF& box, double strength) {
  const QRect area = painter.transform().mapRect(box).toRect();
  // The cast needs a painter whose device is a QImage, as both painters made here have. The copy
  // holds whatever the area shows by now, including what lies under the layer unless that is
  // painted aside. It is in device pixels, hence the reset transform. At strength 1 an opaque
  // channel of 0.5 becomes 0.25.
  const QImage painted = static_cast<QImage*>(painter.device())->copy(area);
  painter.save();
  painter.resetTransform();
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.setOpacity(strength);
  painter.drawImage(area.topLeft(), painted);
  painter.restore();
}

// The inset serves the outline, whose stroke is centred on its path: at a width of 4 the inset is
// 2, a radius of 12 becomes 10, and the stroke's outer edge falls on the shape itself.
QPainterPath shapeOutline(const Layer& layer, double inset) {
  const QRectF box = QRectF({}, layer.box.size()).adjusted(inset, inset, -inset, -inset);
  const double half = std::min(box.width(), box.height()) / 2;
  QPainterPath path;
  switch (layer.shape) {
    case Shape::rect: path.addRect(box); break;
    case Shape::rounded: path.addRoundedRect(box, layer.radius - inset, layer.radius - inset); break;
    case Shape::pill: path.addRoundedRect(box, half, half); break;
    case Shape::circle: path.addEllipse(box.center(), half, half); break;
  }
  return path;
}

QImage emptyImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void paintLayer(QPainter& painter, const Layer& layer, const QString& family);

void paintContent(QPainter& painter, const Layer& layer, const QString& family) {
  const QRectF box({}, layer.box.size());
  if (layer.fill) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setStops({{0, layer.fill->top}, {1, layer.fill->bottom}});
    painter.fillPath(shapeOutline(layer, 0), gradient);
  }
  if (!layer.svg.isEmpty()) paintDrawing(painter, layer, box);
  // Comes before the polygon, label and children, which therefore keep their colours.
  if (layer.deepen > 0) deepen(painter, box, layer.deepen);
  QPainterPath polygon;
  polygon.addPolygon(QList<QPointF>(layer.polygon.begin(), layer.polygon.end()));
  painter.fillPath(polygon, layer.ink);
  paintLabel(painter, layer, family);
  for (const Layer& child : layer.layers) paintLayer(painter, child, family);
}

// QPainter's own clip has jagged edges and its opacity goes stroke by stroke, so the content is painted
// aside and then used as a brush.
void paintContentAsOne(QPainter& painter, const Layer& layer, const QString& family) {
  QImage content = emptyImage({painter.device()->width(), painter.device()->height()});
  QPainter aside(&content);
  aside.setRenderHints(painter.renderHints());
  // With the same size and transform, content lands on the pixels where the painter would have put
  // it; the brush is then laid down unscaled from the device's corner.
  aside.setTransform(painter.transform());
  paintContent(aside, layer, family);
  aside.end();

  QPainterPath area;
  if (layer.clip) {
    area = painter.transform().map(shapeOutline(layer, 0));
  } else {
    area.addRect(content.rect());
  }
  painter.save();
  painter.resetTransform();
  painter.fillPath(area, content);
  painter.restore();
}

void paintLayer(QPainter& painter, const Layer& layer, const QString& family) {
  painter.save();
  // Turning about the box's centre and then stepping back half its size puts the origin at the
  // turned box's top left corner, from which children's boxes are measured.
  painter.translate(layer.box.center());
  painter.rotate(layer.rotate);
  painter.translate(-layer.box.width() / 2, -layer.box.height() / 2);
  // This replaces the parent's opacity instead of multiplying it, which works because a
  // translucent parent has its children painted aside at full strength and fades them together.
  painter.setOpacity(layer.opacity);
  if (layer.clip || layer.opacity < 1) {
    paintContentAsOne(painter, layer, family);
  } else {
    paintContent(painter, layer, family);
  }
  if (layer.outline) {
    const QPen pen(*layer.outline, layer.outlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.strokePath(shapeOutline(layer, layer.outlineWidth / 2), pen);
  }
  painter.restore();
}

}  // namespace

QImage paint(const Picture& picture) {
  QImage image = emptyImage((picture.root.box.size() * pixelsPerDesignPixel).toSize());
  // JPEG has no alpha channel, so transparent parts need a ground.
  if (picture.file.endsWith(".jpg")) image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(pixelsPerDesignPixel, pixelsPerDesignPixel);
  paintLayer(painter, picture.root, picture.fontFamily);
  painter.end();
  return image;
}

}  // namespace rovido::render
