/*
 * Creates text fields, web views, maps, alerts and a full browser page as children of the surface,
 * scaled by its unit. Fields, web views and maps belong to the caller, while alerts and the
 * browser page delete themselves once closed. Web views and the browser page both load through
 * PageBox, which creates its WebPage at the first http or https address. showPage() closes an
 * earlier page before it opens the next, and keeps open alerts on top.
 */
#include "desktop/window/qt_widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "base/text.h"
#include "desktop/map_plot.h"
#include "desktop/qt_fonts.h"
#include "desktop/qt_values.h"
#include "desktop/web/web_page.h"
#include "desktop/window/alert_box.h"
#include "desktop/window/qt_field.h"
#include "desktop/window/surface_child.h"

namespace rovido::desktop {
namespace {

// A white box that fills with a page; the browser engine is started only when there is one to show.
class PageBox final : public QWidget, public Owner {
 public:
  PageBox(QWidget* parent, Surface& surface, std::function<void(const QUrl&)> onOtherAddress)
      : QWidget(parent), surface_(surface), onOtherAddress_(std::move(onOtherAddress)) {
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    (new QVBoxLayout(this))->setContentsMargins({});
    surface.rescaled.listen(*this, [this] { zoom(); });
  }

  void load(const std::string& url) {
    const QUrl address = QUrl::fromEncoded(toBytes(url));
    // Any other scheme is dropped before makePage(), so it starts no engine. QUrl writes schemes
    // in lower case, so "HTTPS" passes as well.
    if (address.scheme() != "http" && address.scheme() != "https") return;
    if (!page_) makePage();
    page_->load(address);
  }

 private:
  void makePage() {
    page_ = new WebPage(this);
    page_->onOtherAddress = onOtherAddress_;
    layout()->addWidget(page_);
    // A rescale before this point found no page to zoom, so the new one gets the present unit
    // here.
    zoom();
  }

  // A CSS pixel is a content unit, as on a phone.
  void zoom() {
    if (page_) page_->setZoom(surface_.unit());
  }

  Surface& surface_;
  std::function<void(const QUrl&)> onOtherAddress_;
  WebPage* page_ = nullptr;  // a child
};

class QtWebView final : public SurfaceChild<NativeWebView> {
 public:
  // The handler is copied into the box, so one that is set on QtWidgets later reaches only the
  // boxes made after that.
  QtWebView(Surface& surface, std::function<void(const QUrl&)> onOtherAddress)
      : SurfaceChild(surface), box_(&surface, surface, std::move(onOtherAddress)) {
    adopt();
  }

  void request(const std::string& url) override { box_.load(url); }

 private:
  QWidget& widget() override { return box_; }

  PageBox box_;
};

class QtMapView final : public SurfaceChild<NativeMapView>, private QWidget {
 public:
  QtMapView(Surface& surface, const QtFonts& fonts)
      : SurfaceChild(surface), QWidget(&surface), fonts_(fonts) {
    adopt();
  }

  void setRegion(Position center, double latitudeSpan, double longitudeSpan) override {
    // The whole plot is replaced, so the markers are passed along; without that, moving the region
    // would wipe them out.
    plot_ = {center, latitudeSpan, longitudeSpan, plot_.markers};
    update();
  }

  void addMarker(const MapMarker& marker) override {
    plot_.markers.push_back(marker);
    update();
  }

 private:
  QWidget& widget() override { return *this; }

  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    plot_.paint(painter, rect(), surface_.unit(), fonts_.qtFont(FONT::NORMAL, 11 * surface_.unit()));
  }

  const QtFonts& fonts_;
  MapPlot plot_;
};

}  // namespace

// The page that showPage() opens: a bar with the address's host, which closes it when clicked,
// above a PageBox that takes the remaining height.
class QtWidgets::Browser final : public QWidget, public Owner {
 public:
  Browser(QtWidgets& widgets, const std::string& url) : QWidget(&widgets.surface_) {
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // A press on the white area that no child takes would otherwise pass on to the surface, and so
    // to the app beneath.
    setAttribute(Qt::WA_NoMousePropagation);

    auto* close = new QPushButton(QStringLiteral("✕    ") + QUrl(toQt(url)).host(), this);
    close->setStyleSheet(
        "text-align: left; border: none; border-bottom: 1px solid #e6e6e6; color: #323232; padding: 0 1em");
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &Browser::dismiss);
    auto* box = new PageBox(this, widgets.surface_, widgets.onOtherAddress);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(close);
    column->addWidget(box, 1);

    // The layout does not follow the unit by itself, so each rescale sets the bar anew: 50 units
    // at 1.5 are 75 pixels.
    const auto fit = [this, close, &widgets] {
      setGeometry(widgets.surface_.rect());
      close->setFixedHeight(qRound(50 * widgets.surface_.unit()));
      close->setFont(widgets.fonts_.qtFont(FONT::NORMAL, 15 * widgets.surface_.unit()));
    };
    widgets.surface_.rescaled.listen(*this, fit);
    fit();
    show();
    box->load(url);
  }

  void dismiss() {
    endLifetime();
    hide();
    // The call can come from the close button's click or from a link in the page, both children of
    // this widget, so it must not be deleted on the spot.
    deleteLater();
  }
};

QtWidgets::QtWidgets(Surface& surface, const QtFonts& fonts, Os look)
    : surface_(surface), fonts_(fonts), look_(look) {}
QtWidgets::~QtWidgets() = default;

std::unique_ptr<NativeField> QtWidgets::newField(const FieldOptions& options, Callback<InputPhase> listener) {
  return newQtField(surface_, fonts_, options, std::move(listener));
}

std::unique_ptr<NativeWebView> QtWidgets::newWebView() {
  return std::make_unique<QtWebView>(surface_, onOtherAddress);
}
std::unique_ptr<NativeMapView> QtWidgets::newMapView() {
  return std::make_unique<QtMapView>(surface_, fonts_);
}

void QtWidgets::clearKeyboardFocus() {
  // While an alert is open the focus stays where it is: keys go to the focused widget, and the
  // alert has to hear Return.
  if (QWidget* focused = surface_.window()->focusWidget(); focused && !hasAlert()) focused->clearFocus();
}

AlertHandle QtWidgets::showAlert(const AlertOptions& options, Callback<int> listener) {
  // Nothing here deletes the box; it goes by itself once it is answered or dismissed.
  auto* alert = new AlertBox(surface_, fonts_, look_, options, std::move(listener));
  return {*alert, [alert] { alert->dismiss(); }};
}

bool QtWidgets::hasAlert() const { return !surface_.alerts().isEmpty(); }

void QtWidgets::showPage(const std::string& url) {
  closePage();
  browser_ = *new Browser(*this, url);
  // A new child lies above its siblings, so it would cover the open alerts. Raising them in turn
  // puts them back on top, with the last in the list highest.
  for (QWidget* alert : surface_.alerts()) alert->raise();
}

bool QtWidgets::closePage() {
  // The result tells whether there was a page to close, which the window's takeBackKey() uses to
  // decide if the key is spent.
  if (!browser_) return false;
  browser_->dismiss();
  return true;
}

}  // namespace rovido::desktop
