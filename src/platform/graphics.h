// Fonts, pictures and the canvas they are painted on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/language.h"

namespace rovido {

// The system font and its bold form.
enum class FONT { NORMAL, BOLD };

struct Font {
  FONT face = FONT::NORMAL;
  double size = 13;  // content units

  double lineHeight() const { return size * 1.3; }
};

// One line of text, ready to be painted again and again.
class ShapedLine {
 public:
  virtual ~ShapedLine() = default;
};

class Fonts {
 public:
  virtual ~Fonts() = default;

  // Chooses among the Korean, Japanese and Chinese forms of the glyphs.
  virtual void setLanguage(Language language) = 0;
  // Cheap enough to ask for every character of a long text.
  virtual double width(std::string_view line, Font font) = 0;
  virtual std::unique_ptr<ShapedLine> shape(std::string_view line, Font font) = 0;
};

class Picture {
 public:
  virtual ~Picture() = default;

  // In design pixels for the app's own pictures, in pixels for any other.
  virtual Size size() const = 0;
  virtual bool opaque() const = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

struct PictureStyle {
  Color tint = white;  // multiplies every pixel
  bool greyscale = false;
  bool mirrored = false;

  friend bool operator==(const PictureStyle&, const PictureStyle&) = default;
};

// Where a shape goes: from its own content units to the canvas's pixels, and how much of it shows.
struct Placement {
  Transform toPixels;
  double alpha = 1;
};

struct ShapeStyle {
  Color fill = white;
  double cornerRadius = 0;
  Color stroke = transparent;  // lies inside the shape
  double strokeWidth = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual Size pixelSize() const = 0;
  virtual double pixelsPerUnit() const = 0;

  // Holds until the next call.
  virtual void setClip(const Rect& pixels) = 0;
  virtual void drawShape(const Placement& placement, const Rect& rect, const ShapeStyle& style) = 0;
  virtual void drawLine(const Placement& placement, Point from, Point to, double width, Color color) = 0;
  virtual void drawText(const Placement& placement, Point topLeft, const ShapedLine& line, Color color) = 0;
  virtual void drawPicture(const Placement& placement, const Rect& rect, const PicturePtr& picture,
                           const PictureStyle& style) = 0;

  // What is drawn between these two shows only where the mask is opaque.
  virtual void beginMask(const Placement& placement, const Rect& rect, const PicturePtr& mask) = 0;
  virtual void endMask() = 0;

  // Pixels that outlast their canvas carry the mark of the painting that last left them, so that the next
  // one can keep what has not changed. None when the pixels are new or another hand has touched them.
  virtual std::optional<uint64_t> heldMark() const { return std::nullopt; }
  virtual void leaveMark(uint64_t /*mark*/) {}
  // Moves the pixels within `pixels`, a whole-pixel rectangle, by whole pixels; what would leave it is lost,
  // and what it uncovers keeps its old pixels. Only for a canvas that holds a mark, before any drawing.
  virtual void shiftPixels(const Rect& /*pixels*/, Point /*by*/) {}
  // Where pictures that were not ready yet were left out or drawn at another size since the last call.
  virtual std::vector<Rect> takeStandIns() { return {}; }
};

// A canvas that is on no screen.
class OffscreenCanvas {
 public:
  virtual ~OffscreenCanvas() = default;

  virtual Canvas& canvas() = 0;
  // These two end the drawing.
  virtual PicturePtr takePicture() = 0;
  virtual std::string takeJpeg(double quality) = 0;
};

class Pictures {
 public:
  virtual ~Pictures() = default;

  // One of the app's own, such as "images/GLOBAL/menu/img_shadow.png"; null when there is none.
  virtual PicturePtr bundled(const std::string& path) = 0;
  // Null when the file is no picture or has absurd dimensions.
  virtual PicturePtr open(const std::string& fullPath) = 0;
  // As sharp as the screen, unless a number of pixels to the content unit is given.
  virtual std::unique_ptr<OffscreenCanvas> offscreen(Size contentUnits,
                                                     std::optional<double> pixelsPerUnit = {}) = 0;
};

}  // namespace rovido
