// A Qt widget that stands on the surface in content units, and keeps its place when the window is resized.
#pragma once

#include "desktop/window/surface.h"

namespace rovido::desktop {

template <class Interface>
class SurfaceChild : public Interface, public Owner {
 public:
  void place(const Rect& frame, bool visible) override {
    frame_ = frame;
    widget().setGeometry(surface_.toWidget(frame));
    // Qt would hand the focus of a widget that hides to the next one.
    if (!visible) widget().clearFocus();
    widget().setVisible(visible);
  }

 protected:
  explicit SurfaceChild(Surface& surface) : surface_(surface) {
    surface.rescaled.listen(*this, [this] {
      widget().setGeometry(surface_.toWidget(frame_));
      rescale();
    });
  }

  // Call it once the widget exists: it starts hidden, and under any alert.
  void adopt() {
    widget().hide();
    widget().lower();
    widget().setAttribute(Qt::WA_NoMousePropagation);
    rescale();
  }

  virtual QWidget& widget() = 0;
  virtual void rescale() {}

  Surface& surface_;

 private:
  Rect frame_;
};

}  // namespace rovido::desktop
