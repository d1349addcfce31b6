// rovido-empty-window: the yardstick for the app's start, a window of the phone's size with one Korean word.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class EmptyWindow final : public QWidget {
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setFont(QFont("Noto Sans CJK KR", 20));
    painter.drawText(rect(), Qt::AlignCenter, "여행");
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_XCB_GL_INTEGRATION", "none");  // as the app does
  const QApplication application(argc, argv);
  EmptyWindow window;
  window.resize(640, 1136);
  window.show();
  return QApplication::exec();
}
