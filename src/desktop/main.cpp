// rovido: the app in a window that poses as a phone.
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <future>

#include "base/text.h"
#include "desktop/stop_signals.h"
#include "desktop/window/phone_window.h"
#include "desktop/window/quick_start.h"
#include "sample-server/chat_listener.h"
#include "sample-server/listener.h"

namespace {

// The window is drawn in software; OpenGL would only cost the start its time and memory. Web pages show in a
// program of their own, which sets up its engine itself.
void drawInSoftware() { qputenv("QT_XCB_GL_INTEGRATION", "none"); }

// Left to itself, the allocator learns to serve bitmaps from the heap of whichever thread decodes them, and
// each of those heaps keeps what has been freed.
void giveBitmapsBackWhenFreed() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

// The built-in sample server and its chat relay, each listening on a port of its own.
struct SampleServers {
  explicit SampleServers(rovido::sample::Options options)
      : server(std::move(options)), listener(server, 0), chatListener(relay, 0) {}

  rovido::sample::Server server;
  const rovido::sample::Listener listener;
  rovido::sample::ChatRelay relay;
  const rovido::sample::ChatListener chatListener;
};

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
  drawInSoftware();
  // The sample server starts while the application connects to the display: the program's folder is known
  // before the application is.
  std::future<std::unique_ptr<SampleServers>> starting;
  if (options.usesSampleServer()) {
    const QString programDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    starting = std::async(
        std::launch::async,
        [sampleOptions = sample::Options{.dataDir = options.dataFolder().toStdString() + "/sample-server",
                                         .photoDir = QDir::cleanPath(programDir + "/../photos").toStdString(),
                                         .autoAdvanceBookingsSeconds = options.autoAdvanceBookingsSeconds}] {
          return std::make_unique<SampleServers>(sampleOptions);
        });
  }
  const desktop::FontSettingsAhead fontSettings;
  int qtArgc = 1;
  const QApplication application(qtArgc, argv);
  desktop::quitOnStopSignals();
  const desktop::FontListAhead fontList;
  desktop::useStyleWithLazyPictures();
  if (!starting.valid()) return runPhone(options, options.settings);

  const std::unique_ptr<SampleServers> sample = starting.get();
  return runPhone(
      options, options.settingsForSampleServer("http://127.0.0.1:" + std::to_string(sample->listener.port()),
                                               sample->chatListener.port()));
} catch (const std::exception& error) {
  rovido::printLine(std::string("rovido: ") + error.what());
  return 1;
}
