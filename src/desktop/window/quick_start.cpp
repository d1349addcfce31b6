#include "desktop/window/quick_start.h"

#include <dlfcn.h>

#include <QApplication>
#include <QFontMetrics>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <functional>
#include <optional>

namespace rovido::desktop {
namespace {

// An icon that is made when it is first drawn or measured.
class LazyIconEngine final : public QIconEngine {
 public:
  explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return icon().isNull(); }
  QIconEngine* clone() const override { return new LazyIconEngine(*this); }

 private:
  const QIcon& icon() {
    if (!made_) made_ = make_();
    return *made_;
  }

  std::function<QIcon()> make_;
  std::optional<QIcon> made_;
};

// The desktop's own style, whose pictures for a menu bar too narrow for its menus load when that happens.
class LazyPictureStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton) {
      return QProxyStyle::standardIcon(which, option, widget);
    }
    // Made later, it is made for the application's direction: neither the option nor the widget is kept.
    return QIcon(new LazyIconEngine([style = QPointer<QStyle>(baseStyle()), which] {
      return style ? style->standardIcon(which) : QIcon();
    }));
  }
};

}  // namespace

// Fontconfig comes with Qt's own libraries, which do not offer it to the program; where it is missing there
// is nothing to read ahead, and Qt reads the fonts when it first needs them.
FontSettingsAhead::FontSettingsAhead()
    : reading_([] {
        if (auto* const init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit"))) init();
      }) {}

// Measuring text fills Qt's list of fonts, which every thread shares.
FontListAhead::FontListAhead()
    : reading_([font = QApplication::font("QMenuBar")] { QFontMetrics(font).height(); }) {}

void useStyleWithLazyPictures() { QApplication::setStyle(new LazyPictureStyle); }

}  // namespace rovido::desktop
