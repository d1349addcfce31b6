// What is painted, apart from text: rectangles, lines and pictures; and the container, which clips.
#pragma once

#include <string>
#include <vector>

#include "engine/display_object.h"
#include "platform/graphics.h"

namespace rovido {

// An object whose size is given. Its origin is its centre.
class SizedObject : public DisplayObject {
 public:
  Size size() const { return size_; }
  void setSize(Size size);
  void setWidth(double width) { setSize({width, size_.height}); }
  void setHeight(double height) { setSize({size_.width, height}); }
  Rect localBounds() const override { return Rect::around({}, size_); }

 protected:
  SizedObject(Group& parent, Size size) : DisplayObject(parent), size_(size) {}

 private:
  Size size_;
};

// With a corner radius of half its side, a square is a circle. A transparent one is still touched.
class Rectangle final : public SizedObject {
 public:
  Rectangle(Group& parent, Size size, Color fill = white, double cornerRadius = 0)
      : SizedObject(parent, size), style_{.fill = fill, .cornerRadius = cornerRadius} {}

  Color fill() const { return style_.fill; }
  Rectangle& setFill(Color fill);
  // The outline lies inside the rectangle.
  Rectangle& setStroke(Color color, double width = 1);

  void paint(Canvas& canvas, const Placement& placement) override;
  bool isOpaque() const override { return style_.fill.alpha >= 1 && style_.cornerRadius == 0; }
  bool isUniform() const override { return style_.cornerRadius == 0 && style_.strokeWidth == 0; }

 private:
  ShapeStyle style_;
};

// Through points in its parent's coordinates.
class Line final : public DisplayObject {
 public:
  Line(Group& parent, std::vector<Point> points, Color color = white, double strokeWidth = 1);

  Rect localBounds() const override;
  void paint(Canvas& canvas, const Placement& placement) override;

 private:
  std::vector<Point> points_;
  Color color_;
  double strokeWidth_;
};

class Image final : public SizedObject {
 public:
  // `name` tells the driver and the tests what is shown. Without a picture nothing is painted.
  Image(Group& parent, PicturePtr picture, Size size, std::string name = {})
      : SizedObject(parent, size), picture_(std::move(picture)), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setStyle(const PictureStyle& style);

  void paint(Canvas& canvas, const Placement& placement) override;

 private:
  PicturePtr picture_;
  std::string name_;
  PictureStyle style_;
};

// A group that shows, and lets be touched, only what lies within its size around its origin.
class Container : public Group {
 public:
  Container(Group& parent, Size size) : Group(parent), size_(size) { anchor_ = Anchor::center; }

  Size size() const { return size_; }
  void setSize(Size size);
  // The mask is stretched over the container, which then shows only where the mask is opaque.
  void setMask(PicturePtr mask);
  const PicturePtr& mask() const { return mask_; }

  Rect localBounds() const override { return Rect::around({}, size_); }

 private:
  Size size_;
  PicturePtr mask_;
};

}  // namespace rovido
