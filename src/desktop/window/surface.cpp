#include "desktop/window/surface.h"

#include <QMouseEvent>
#include <QTimer>

#include "base/screen.h"
#include "desktop/qt_canvas.h"
#include "desktop/qt_values.h"

namespace rovido::desktop {

Surface::Surface(QWidget* parent, QtPictures& pictures) : QWidget(parent), pictures_(pictures) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

double Surface::unit() const { return width() / rovido::screen().actualW; }

QRect Surface::toWidget(const Rect& contentUnits) const {
  return toQt(Transform::scaling(unit()).map(contentUnits)).toRect();
}

void Surface::giveFocus(QWidget& widget) {
  if (alerts_.isEmpty()) return widget.setFocus();
  focusAfterAlerts_ = &widget;
}

void Surface::alertOpened(QWidget& alert) {
  if (alerts_.isEmpty()) focusAfterAlerts_ = window()->focusWidget();
  alerts_.append(&alert);
  alert.setFocus(Qt::PopupFocusReason);
}

void Surface::alertClosed(QWidget& alert) {
  alerts_.removeOne(&alert);
  QWidget* next = alerts_.isEmpty() ? focusAfterAlerts_.data() : alerts_.last();
  next && next->isVisible() ? next->setFocus() : alert.clearFocus();
}

// Qt also paints parts of the surface by itself, where a child widget shows, hides or moves, or a cursor
// blinks; those parts get the last frame again. The app paints only for the whole surface: once it has
// painted, it asks for no paint until it changes again, so a part would be all that ever showed of that
// frame.
void Surface::paintEvent(QPaintEvent* event) {
  if (!app_) return;
  // Painted in the display's own pixels, so that it is sharp at any scale.
  const double ratio = devicePixelRatioF();
  const bool resized = frame_.size() != size() * ratio;
  const bool whole = QRegion(rect()).subtracted(event->region()).isEmpty();
  if (resized || whole) {
    if (resized) {
      frame_ = firstFrame_.valid() ? firstFrame_.get() : QImage();
      if (frame_.size() != size() * ratio) frame_ = QImage(size() * ratio, QImage::Format_RGB32);
    }
    pictures_.screenPixelsPerUnit = unit() * ratio;
    frame_.setDevicePixelRatio(1);
    {
      QtCanvas canvas(frame_, pictures_.screenPixelsPerUnit, pictures_, QtCanvas::Photos::skipUntilReady);
      app_->paint(canvas);
    }
    frame_.setDevicePixelRatio(ratio);
    if (!whole) update();
  }
  QPainter(this).drawImage(0, 0, frame_);
  if (afterFirstFrame) QTimer::singleShot(0, this, std::exchange(afterFirstFrame, {}));
}

// The first frame's memory is touched for the first time beside the rest of the window's showing, not while
// the app paints into it.
void Surface::resizeEvent(QResizeEvent* /*event*/) {
  if (frame_.isNull() && !firstFrame_.valid()) {
    firstFrame_ = std::async(std::launch::async, [pixels = size() * devicePixelRatioF()] {
      QImage frame(pixels, QImage::Format_RGB32);
      frame.fill(Qt::black);
      return frame;
    });
  }
  rescaled();
}

void Surface::mousePressEvent(QMouseEvent* event) {
  if (app_ && event->button() == Qt::LeftButton) app_->touch(TouchPhase::began, toContent(event->position()));
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
  if (app_) app_->touch(TouchPhase::moved, toContent(event->position()));
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
  if (app_ && event->button() == Qt::LeftButton) app_->touch(TouchPhase::ended, toContent(event->position()));
}

void Surface::wheelEvent(QWheelEvent* event) {
  // Touchpads send pixels; wheels send angles, 120 to the notch.
  constexpr double unitsPerNotch = 60;
  const QPointF angle = QPointF(event->angleDelta()) * (unitsPerNotch / 120);
  Point delta = event->pixelDelta().isNull() ? Point{angle.x(), angle.y()} : toContent(event->pixelDelta());
  if (event->modifiers() & Qt::ShiftModifier) std::swap(delta.x, delta.y);
  if (app_ && delta != Point{}) app_->wheel(toContent(event->position()), delta);
}

}  // namespace rovido::desktop
