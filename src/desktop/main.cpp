// rovido: the app in a window that poses as a phone.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QLoggingCategory>

#include "base/text.h"
#include "desktop/window/phone_window.h"
#include "sample-server/chat_listener.h"
#include "sample-server/listener.h"

namespace {

// Web views need shared OpenGL contexts to be allowed before the application exists. With everything drawn in
// software that costs nothing, and the window is not made anew for the first page.
void prepareForWebViews() {
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu --log-level=3");
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // Chromium's sandbox refuses root
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QLoggingCategory::setFilterRules("qt.webenginecontext=false");
}

// Left to itself, the allocator learns to serve bitmaps from the heap of whichever thread decodes them, and
// each of those heaps keeps what has been freed.
void giveBitmapsBackWhenFreed() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

int runPhone(const rovido::desktop::Options& options, const rovido::BuildSettings& settings) {
  rovido::desktop::PhoneWindow window(options, settings);
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace rovido;
  const desktop::Options options =
      desktop::parseOptionsOrExit(argc, argv, "A travel guide for Korea, on a desktop phone.");
  giveBitmapsBackWhenFreed();
  prepareForWebViews();
  int qtArgc = 1;
  const QApplication application(qtArgc, argv);
  if (!options.usesSampleServer()) return runPhone(options, options.settings);

  sample::Server server({.dataDir = options.dataFolder().toStdString() + "/sample-server",
                         .photoDir = desktop::resourceDir().toStdString() + "/photos",
                         .autoAdvanceBookingsSeconds = options.autoAdvanceBookingsSeconds});
  const sample::Listener listener(server, 0);
  sample::ChatRelay relay;
  const sample::ChatListener chatListener(relay, 0);
  return runPhone(options, options.settingsForSampleServer(
                               "http://127.0.0.1:" + std::to_string(listener.port()), chatListener.port()));
} catch (const std::exception& error) {
  rovido::printLine(std::string("rovido: ") + error.what());
  return 1;
}
