// The canvas, on a QImage. Whatever stands upright lands on whole pixels, where QPainter only has to copy.
#pragma once

#include <QImage>
#include <QPainter>
#include <list>

#include "platform/graphics.h"

namespace rovido::desktop {

class QtPictures;

class QtCanvas final : public Canvas {
 public:
  enum class Photos { waitFor, skipUntilReady };

  QtCanvas(QImage& target, double pixelsPerUnit, QtPictures& pictures, Photos photos);

  Size pixelSize() const override { return pixelSize_; }
  double pixelsPerUnit() const override { return pixelsPerUnit_; }
  void setClip(const Rect& pixels) override;
  void drawShape(const Placement& placement, const Rect& rect, const ShapeStyle& style) override;
  void drawLine(const Placement& placement, Point from, Point to, double width, Color color) override;
  void drawText(const Placement& placement, Point topLeft, const ShapedLine& line, Color color) override;
  void drawPicture(const Placement& placement, const Rect& rect, const PicturePtr& picture,
                   const PictureStyle& style) override;
  void beginMask(const Placement& placement, const Rect& rect, const PicturePtr& mask) override;
  void endMask() override;
  // The mark stays with the image, for as long as nothing else has made it anew, detached it or painted on
  // it through another canvas.
  std::optional<uint64_t> heldMark() const override;
  void leaveMark(uint64_t mark) override;
  void shiftPixels(const Rect& pixels, Point by) override;
  std::vector<Rect> takeStandIns() override { return std::exchange(standIns_, {}); }

 private:
  // The target, or what is being drawn under a mask.
  struct Layer {
    QPoint origin;
    QImage image;
    QImage mask;
    QPainter painter;
    std::optional<QRect> clip;
  };

  // The painter, set to draw in the coordinates of `transform`.
  QPainter& use(const Transform& transform, double alpha);

  QImage& target_;
  uint64_t targetSerial_;  // tells one image's pixels from another's
  std::optional<uint64_t> heldMark_;
  Size pixelSize_;
  double pixelsPerUnit_;
  std::vector<Rect> standIns_;
  QtPictures& pictures_;
  Photos photos_;
  std::list<Layer> layers_;
};

}  // namespace rovido::desktop
