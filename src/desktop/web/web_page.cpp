#include "desktop/web/web_page.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace rovido::desktop {
namespace {

bool isWeb(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

class GuardedPage final : public QWebEnginePage {
 public:
  GuardedPage(QObject* parent, WebPage& owner) : QWebEnginePage(parent), owner_(owner) {
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // A phone's web view has one window.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](const QWebEngineNewWindowRequest& request) {
              if (isWeb(request.requestedUrl())) load(request.requestedUrl());
            });
  }

 private:
  bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) override {
    if (isWeb(url) || (!isMainFrame && url.scheme() == "about")) return true;
    if (isMainFrame && owner_.onOtherAddress) owner_.onOtherAddress(url);
    return false;
  }

  QStringList chooseFiles(FileSelectionMode /*mode*/, const QStringList& /*oldFiles*/,
                          const QStringList& /*types*/) override {
    return {};
  }

  WebPage& owner_;
};

class EngineWebPage final : public WebPage {
 public:
  explicit EngineWebPage(QWidget* parent) : view_(parent) {
    view_.setPage(new GuardedPage(&view_, *this));
    view_.setContextMenuPolicy(Qt::NoContextMenu);
    view_.setAcceptDrops(false);
    // Chromium forgets the zoom as it navigates.
    QObject::connect(&view_, &QWebEngineView::loadProgress, &view_, [this] { view_.setZoomFactor(zoom_); });
  }

  QWidget& widget() override { return view_; }
  void load(const QUrl& url) override {
    if (isWeb(url)) view_.load(url);
  }
  void setZoom(double factor) override { view_.setZoomFactor(zoom_ = factor); }

 private:
  QWebEngineView view_;
  double zoom_ = 1;
};

}  // namespace
}  // namespace rovido::desktop

rovido::desktop::WebPage* rovidoNewWebPage(QWidget* parent) {
  return new rovido::desktop::EngineWebPage(parent);
}
