#include "desktop/web/web_page.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace rovido::desktop {
namespace {

bool isWeb(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

// The app's own scheme, by which a page such as the payment's sends the user back to the app. The engine
// drops an address of a scheme that it does not know before the page can see it, so it must know this one;
// and nothing of it is loaded or handed to the system: the page's owner hears of it.
constexpr const char* appScheme = "rovido";

void registerAppScheme() {
  static const bool registered = [] {
    QWebEngineUrlScheme scheme(appScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    QWebEngineUrlScheme::registerScheme(scheme);
    return true;
  }();
  (void)registered;
}

class RefusingHandler final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
  }
};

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
    auto* page = new GuardedPage(&view_, *this);
    if (!page->profile()->urlSchemeHandler(appScheme)) {
      page->profile()->installUrlSchemeHandler(appScheme, new RefusingHandler(page->profile()));
    }
    view_.setPage(page);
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
  rovido::desktop::registerAppScheme();  // before the engine's first object
  return new rovido::desktop::EngineWebPage(parent);
}
