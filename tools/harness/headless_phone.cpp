#include "harness/headless_phone.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "sample-server/server.h"

namespace rovido::harness {
namespace {

desktop::Options inFolder(desktop::Options options, const QTemporaryDir* folder) {
  if (folder) options.dataDir = folder->path();
  return options;
}

RequestEvent waitForAnswer(Http& network, HttpRequest request) {
  struct Waiter final : Owner {
    QEventLoop loop;
    RequestEvent answer;
  } waiter;
  request.reportsProgress = false;
  network.request(std::move(request), {waiter, [&waiter](const RequestEvent& event) {
                                         waiter.answer = event;
                                         waiter.loop.quit();
                                       }});
  waiter.loop.exec();
  return waiter.answer;
}

}  // namespace

std::shared_ptr<void> startQt(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_shared<QGuiApplication>(argc, argv);
}

HeadlessPhone::HeadlessPhone(const desktop::Options& given)
    : temporaryDir_(given.dataDir.isEmpty() ? std::make_unique<QTemporaryDir>() : nullptr),
      options(inFolder(given, temporaryDir_.get())),
      settings(options.usesSampleServer() ? options.settingsForSampleServer(sampleOrigin) : options.settings),
      pictures(desktop::resourceDir()),
      files(options.dataFolder(), options.cacheFolder()),
      network(clock, [this](const HttpRequest& request) { return answer(request); }),
      device(options, widgets, *this),
      social(device, widgets),
      phone{device,
            clock,
            fonts,
            pictures,
            network,
            codecs,
            files,
            widgets,
            device,
            device,
            device,
            social,
            device.androidPart()} {
  for (const Permission permission : allPermissions) {
    device.setConsent(permission, desktop::Device::Consent::granted);
  }
  if (!options.usesSampleServer()) return;
  sampleServer_ = std::make_unique<sample::Server>(
      sample::Options{.dataDir = temporaryDir_ ? "" : options.dataFolder().toStdString() + "/sample-server",
                      .photoDir = desktop::resourceDir().toStdString() + "/photos",
                      .now = [this] { return clock.secondsSinceEpoch(); }});
}

HeadlessPhone::~HeadlessPhone() = default;

RequestEvent HeadlessPhone::answer(const HttpRequest& request) {
  if (!sampleServer_) return waitForAnswer(realNetwork_, request);

  const std::string origin = sampleOrigin;
  if (!request.url.starts_with(origin + "/")) return {.isError = true};
  sample::Request forwarded{.method = request.method == HttpRequest::Method::POST ? "POST" : "GET",
                            .target = request.url.substr(origin.size()),
                            .contentType = "application/x-www-form-urlencoded",
                            .body = request.body,
                            .origin = origin};
  for (const auto& [name, value] : request.headers) {
    if (name == "Content-Type") forwarded.contentType = value;
  }
  sample::Response response = sampleServer_->handle(forwarded);
  return {.status = response.status, .response = std::move(response.body)};
}

bool HeadlessPhone::takeBackKey() { return widgets.topAlert() || std::exchange(androidPage, std::nullopt); }

}  // namespace rovido::harness
