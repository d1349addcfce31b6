/*
 * Assembles the phone that the app runs on and joins its parts. Network requests go to send(),
 * which asks the sample server in process or the real network, as the options settled in the
 * constructor. Socket writes and loaded pages are noted with their place among the logged
 * requests, so that their order can be told afterwards. A photo choice completes once both the
 * app's request and the answer are there, whichever comes first.
 */
#include "harness/headless_phone.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "base/address.h"
#include "sample-server/server.h"

namespace rovido::harness {
namespace {

// Only a temporary folder replaces dataDir; without one, the folder that the caller gave stands.
desktop::Options inFolder(desktop::Options options, const QTemporaryDir* folder) {
  if (folder) options.dataDir = folder->path();
  return options;
}

// A relay that the options name is the app's relay even beside the sample server in process.
bool namesRelay(const desktop::Options& options) { return !options.settings.chatRelayHost.empty(); }

// With a real server the settings pass unchanged. With the sample server they are made for its
// origin, and then a relay named in the options takes the place of the sample's host and port
// together.
BuildSettings settingsFor(const desktop::Options& options, const std::string& sampleOrigin) {
  if (!options.usesSampleServer()) return options.settings;
  BuildSettings settings = options.settingsForSampleServer(sampleOrigin);
  if (namesRelay(options)) {
    settings.chatRelayHost = options.settings.chatRelayHost;
    settings.chatRelayPort = options.settings.chatRelayPort;
  }
  return settings;
}

}  // namespace

std::shared_ptr<void> startQt(int& argc, char** argv) {
  // Qt reads this variable while the application object is constructed, so it must be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_shared<QGuiApplication>(argc, argv);
}

// The initialisers depend on one another: options reads temporaryDir_, settings reads options, and
// network keeps a reference to clock. C++ runs them in the order in which the class declares the
// members, so that order must keep each one after what it uses.
HeadlessPhone::HeadlessPhone(const desktop::Options& given)
    : temporaryDir_(given.dataDir.isEmpty() ? std::make_unique<QTemporaryDir>() : nullptr),
      options(inFolder(given, temporaryDir_.get())),
      settings(settingsFor(options, sampleOrigin)),
      clock(options.date ? VirtualClock::noonInSeoul(*options.date) : VirtualClock::launchTime),
      pictures(desktop::resourceDir()),
      files(options.dataFolder(), options.cacheFolder()),
      network(clock,
              [this](HttpRequest request, Callback<const RequestEvent&> listener) {
                return send(std::move(request), std::move(listener));
              }),
      device(options, widgets, *this),
      social(device, widgets),
      phone{device, clock,  fonts,   pictures, network,
            codecs, files,  widgets, device,   device,
            device, social, device,  sockets,  device.androidPart()},
      reachesOutside_(!options.usesSampleServer() || namesRelay(options)) {
  widgets.pageRequested = [this](const std::string& url) { network.notePage(url); };
  for (const Permission permission : allPermissions) {
    device.setConsent(permission, desktop::Device::Consent::granted);
  }
  sockets.wrote = [this](const std::string& address, size_t connection, std::string_view bytes) {
    noteSocketWrite(address, connection, bytes);
  };
  if (reachesOutside_) sockets.reachOutside(realSockets_);
  // With a real server sampleServer_ stays null, which is how send() knows to use the real
  // network.
  if (!options.usesSampleServer()) return;
  sockets.listen(QUrl(sampleOrigin).host().toStdString(), BuildSettings::chatRelayDefaultPort, relayPeer_);
  // The server takes its time from the phone's clock, so its times move with the virtual ones.
  sampleServer_ = std::make_unique<sample::Server>(
      sample::Options{.dataDir = temporaryDir_ ? "" : options.dataFolder().toStdString() + "/sample-server",
                      .photoDir = desktop::resourceDir().toStdString() + "/photos",
                      .now = [this] { return clock.secondsSinceEpoch(); },
                      .autoAdvanceBookingsSeconds = options.autoAdvanceBookingsSeconds});
}

HeadlessPhone::~HeadlessPhone() = default;

void HeadlessPhone::noteSocketWrite(const std::string& address, size_t connection, std::string_view bytes) {
  const size_t requests = network.log().size(), pages = network.pages().size();
  // Joins a write to the previous entry when the connection is the same and no request or page was
  // logged in between. Writes of "ab" and "cd" after 3 requests make one entry, "abcd"; with a
  // fourth request between them they make two.
  if (!socketWrites.empty()) {
    SocketWrite& last = socketWrites.back();
    if (last.connection == connection && last.afterRequests == requests && last.afterPages == pages) {
      last.bytes += bytes;
      return;
    }
  }
  socketWrites.push_back({address, connection, std::string(bytes), requests, pages});
}

void HeadlessPhone::waitForServer(Millis longest) {
  // While the server owes an answer, only that ends the wait: the sockets are read on the frame all the
  // same.
  if (network.awaited().empty()) return sockets.waitForTraffic(longest);
  // This loop waits in real time, until an answer comes or the timer fires. answerCame refers to
  // the local loop, so it must be cleared before the function returns.
  QEventLoop loop;
  QTimer::singleShot(longest, &loop, &QEventLoop::quit);
  network.answerCame = [&loop] { loop.quit(); };
  loop.exec();
  network.answerCame = {};
}

RequestHandle HeadlessPhone::send(HttpRequest request, Callback<const RequestEvent&> listener) {
  if (!sampleServer_) return realNetwork_.request(std::move(request), std::move(listener));
  // The listener is called before send() returns, so the answer arrives while
  // FakeTransport::request() is still running. Nothing is left to cancel, hence the empty handle.
  listener(askSampleServer(request));
  return {};
}

RequestEvent HeadlessPhone::askSampleServer(const HttpRequest& request) {
  const std::string origin = sampleOrigin;
  // The added slash makes the origin match as a whole: without it, one that ends in port 80 would
  // also match port 8080. The slash itself stays in target, which is cut at the origin's length.
  if (!request.url.starts_with(origin + "/")) return {.isError = true};
  sample::Request forwarded{.method = request.method == HttpRequest::Method::POST ? "POST" : "GET",
                            .target = request.url.substr(origin.size()),
                            .contentType = "application/x-www-form-urlencoded",
                            .body = request.body,
                            .origin = origin,
                            .peer = "127.0.0.1"};  // the server runs in this process
  // Only these two headers are passed on, and their names must match in case. A request without
  // Content-Type is sent as a form.
  for (const auto& [name, value] : request.headers) {
    if (name == "Content-Type") forwarded.contentType = value;
    if (name == "Authorization") forwarded.authorization = value;
  }
  sample::Response response = sampleServer_->handle(forwarded);
  return {.status = response.status, .response = std::move(response.body)};
}

void HeadlessPhone::showPage(const std::string& url) {
  androidPage = url;
  if (isWebAddress(url)) network.notePage(url);
}

void HeadlessPhone::choosePhoto(PhotoSource source, const std::string& destinationPath, Callback<bool> done) {
  photoRequest_ = PhotoRequest{source, destinationPath, std::move(done)};
  answerPhotoRequest();
}

void HeadlessPhone::answerPhoto(std::optional<std::string> pictureFile) {
  photoAnswer_ = std::move(pictureFile);
  answerPhotoRequest();
}

void HeadlessPhone::answerPhotoRequest() {
  // photoAnswer_ is an optional within an optional: the outer one says whether an answer was
  // given, and an empty inner one is the answer that no picture was chosen.
  if (!photoRequest_ || !photoAnswer_) return;
  // Both are emptied before the task is posted, so one answer serves one request, and done runs
  // from the posted task rather than inside choosePhoto().
  device.post([this, request = *std::exchange(photoRequest_, std::nullopt),
               answer = *std::exchange(photoAnswer_, std::nullopt)] {
    if (!answer) return request.done(false);
    request.done(desktop::copyPicture(QString::fromStdString(*answer),
                                      QString::fromStdString(request.destinationPath)));
  });
}

// An open alert takes the key and leaves the page as it is, since the exchange is then skipped;
// the alert is not closed here. Otherwise an open page is closed, and false means that there was
// neither.
bool HeadlessPhone::takeBackKey() { return widgets.topAlert() || std::exchange(androidPage, std::nullopt); }

}  // namespace rovido::harness
