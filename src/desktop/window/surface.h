// The phone's glass: it shows what the app paints and hands it the mouse as a finger. The native widgets are
// its children.
#pragma once

#include <QPointer>
#include <QWidget>
#include <future>

#include "base/signal.h"
#include "desktop/qt_pictures.h"
#include "platform/phone.h"

namespace rovido::desktop {

class Surface final : public QWidget {
 public:
  Surface(QWidget* parent, QtPictures& pictures);

  void setApp(PhoneApp* app) { app_ = app; }
  // Qt's pixels to the content unit.
  double unit() const;
  QRect toWidget(const Rect& contentUnits) const;

  // An alert keeps the keyboard; the widget gets it when the last alert has closed.
  void giveFocus(QWidget& widget);
  void alertOpened(QWidget& alert);
  void alertClosed(QWidget& alert);
  const QList<QWidget*>& alerts() const { return alerts_; }

  Signal<> rescaled;
  // Runs once, from the event loop, after the first frame has gone to the display: what the first frame does
  // not need waits for it.
  Action afterFirstFrame;

 private:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  Point toContent(QPointF point) const { return {point.x() / unit(), point.y() / unit()}; }

  QtPictures& pictures_;
  PhoneApp* app_ = nullptr;
  QImage frame_;
  // The first frame's pixels, made ready while the window is being shown.
  std::future<QImage> firstFrame_;
  QList<QWidget*> alerts_;  // the topmost last
  QPointer<QWidget> focusAfterAlerts_;
};

}  // namespace rovido::desktop
