// rovido-web: one web page, in a program of its own so that the browser engine's memory is the app's only
// while a page shows, and all of it goes when the page closes. The app starts it with the id of the native
// window to show the page in, and speaks with it in lines (see web_page.h). It ends when its input closes, or
// when it is asked to stop, as it is when the app ends, however the app ends; the browser engine's own
// programs end with it.
#include <unistd.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWindow>
#include <cerrno>
#include <cstdio>

#include "desktop/stop_signals.h"

namespace {

bool isWeb(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

// Everything is drawn in software, which lets pages share no OpenGL context and costs nothing.
void prepareEngine() {
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu --log-level=3");
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // Chromium's sandbox refuses root
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QLoggingCategory::setFilterRules("qt.webenginecontext=false");
}

// The app's own scheme, by which a page such as the payment's sends the user back to the app. The engine
// drops an address of a scheme that it does not know before the page can see it, so it must know this one;
// and nothing of it is loaded or handed to the system: the app hears of it.
constexpr const char* appScheme = "rovido";

void registerAppScheme() {
  QWebEngineUrlScheme scheme(appScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  QWebEngineUrlScheme::registerScheme(scheme);
}

class RefusingHandler final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
  }
};

// One line to the app. An address goes encoded, so that it holds no space or line break.
void tell(const QByteArray& line) {
  std::fwrite(line.constData(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

class GuardedPage final : public QWebEnginePage {
 public:
  explicit GuardedPage(QObject* parent) : QWebEnginePage(parent) {
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // A phone's web view has one window.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](const QWebEngineNewWindowRequest& request) {
              if (isWeb(request.requestedUrl())) load(request.requestedUrl());
            });
    connect(this, &QWebEnginePage::loadFinished, this, [](bool ok) { tell(ok ? "loaded" : "failed"); });
  }

 private:
  bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) override {
    if (isWeb(url) || (!isMainFrame && url.scheme() == "about")) return true;
    if (isMainFrame) tell("address " + url.toEncoded());
    return false;
  }

  QStringList chooseFiles(FileSelectionMode /*mode*/, const QStringList& /*oldFiles*/,
                          const QStringList& /*types*/) override {
    return {};
  }
};

class Page final {
 public:
  explicit Page(WId into) {
    auto* page = new GuardedPage(&view_);
    if (!page->profile()->urlSchemeHandler(appScheme)) {
      page->profile()->installUrlSchemeHandler(appScheme, new RefusingHandler(page->profile()));
    }
    view_.setPage(page);
    view_.setContextMenuPolicy(Qt::NoContextMenu);
    view_.setAcceptDrops(false);
    view_.setWindowFlag(Qt::FramelessWindowHint);
    // Chromium forgets the zoom as it navigates.
    QObject::connect(&view_, &QWebEngineView::loadProgress, &view_, [this] { view_.setZoomFactor(zoom_); });
    // Made inside the app's window, so that it never stands on the desktop by itself.
    view_.winId();
    if (QWindow* box = into ? QWindow::fromWinId(into) : nullptr) view_.windowHandle()->setParent(box);
    view_.show();
  }

  // One line from the app: "load ADDRESS", "zoom FACTOR" or "size WIDTH HEIGHT"; what else comes is ignored.
  void obey(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    const QByteArray& verb = words.first();
    if (verb == "load" && words.size() == 2) {
      if (const QUrl url = QUrl::fromEncoded(words[1]); isWeb(url)) view_.load(url);
    } else if (verb == "zoom" && words.size() == 2) {
      bool ok = false;
      if (const double factor = words[1].toDouble(&ok); ok && factor > 0) view_.setZoomFactor(zoom_ = factor);
    } else if (verb == "size" && words.size() == 3) {
      bool wide = false, high = false;
      const int width = words[1].toInt(&wide), height = words[2].toInt(&high);
      if (wide && high && width > 0 && height > 0) view_.setGeometry(0, 0, width, height);
    }
  }

 private:
  QWebEngineView view_;
  double zoom_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
  prepareEngine();
  registerAppScheme();  // before the engine's first object
  const QApplication application(argc, argv);
  rovido::desktop::quitOnStopSignals();
  const WId into = argc > 1 ? QByteArray(argv[1]).toULongLong() : 0;
  Page page(into);

  QByteArray pending;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char chunk[4096];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) return;
    if (got <= 0) {  // the app has gone
      input.setEnabled(false);
      QCoreApplication::quit();
      return;
    }
    pending.append(chunk, got);
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
      page.obey(pending.left(end));
    }
  });
  return QApplication::exec();
}
