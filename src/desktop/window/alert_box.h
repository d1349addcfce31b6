// An alert in the phone's look, over the whole surface. It blocks the finger, never the event loop.
#pragma once

#include <QWidget>

#include "platform/native_widgets.h"
#include "platform/system.h"

class QBoxLayout;
class QFrame;

namespace rovido::desktop {

class QtFonts;
class Surface;

class AlertBox final : public QWidget, public Owner {
 public:
  // It deletes itself when it is closed.
  AlertBox(Surface& surface, const QtFonts& fonts, Os look, const AlertOptions& options,
           Callback<int> listener);

  void dismiss();

 private:
  void addLabel(QBoxLayout& column, const std::string& text, const char* role);
  void addButtons(QBoxLayout& column, const std::vector<std::string>& buttons);
  void fit();
  void answer(int button);
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool /*next*/) override { return true; }

  Surface& surface_;
  const QtFonts& fonts_;
  bool centred_;
  Callback<int> listener_;
  QFrame* card_;
};

}  // namespace rovido::desktop
