// A phone without a window: real fonts, pictures and files; a virtual clock; a fake network in front of the
// sample server, or of a real one; every permission granted. It needs a QGuiApplication; see startQt().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/device.h"
#include "desktop/qt_files.h"
#include "desktop/qt_fonts.h"
#include "desktop/qt_http.h"
#include "desktop/qt_pictures.h"
#include "desktop/social_stand_in.h"
#include "harness/fake_sockets.h"
#include "harness/fake_transport.h"
#include "harness/fake_widgets.h"
#include "harness/real_sockets.h"
#include "harness/sample_relay_peer.h"
#include "harness/virtual_clock.h"
#include "sample-server/chat_relay.h"

class QTemporaryDir;

namespace rovido::sample {
class Server;
}

namespace rovido::harness {

// Keeps Qt running, without a display, for as long as the result lives.
std::shared_ptr<void> startQt(int& argc, char** argv);

class HeadlessPhone final : private desktop::Shell {
 public:
  static constexpr const char* sampleOrigin = "http://sample.test";

  // Without a data folder in the options it uses a temporary one.
  explicit HeadlessPhone(const desktop::Options& options);
  virtual ~HeadlessPhone();

 private:
  std::unique_ptr<QTemporaryDir> temporaryDir_;
  std::unique_ptr<sample::Server> sampleServer_;
  desktop::QtHttp realNetwork_;

 public:
  const desktop::Options options;
  BuildSettings settings;  // the app takes a copy when it is launched
  VirtualClock clock;
  desktop::QtFonts fonts;
  desktop::QtPictures pictures;
  desktop::QtCodecs codecs;
  desktop::QtFiles files;
  FakeTransport network;
  FakeSockets sockets;
  FakeWidgets widgets;
  desktop::Device device;
  desktop::SocialStandIn social;
  const Phone phone;

  // The sample server's chat relay, which the app reaches at the sample server's host on the relay's default
  // port; on the virtual clock. With a real server, or with a relay of its own in the settings, the app's
  // sockets go out as real TCP instead.
  sample::ChatRelay& chatRelay() { return chatRelay_; }

  // While a real server owes answers, or a real socket is busy, lets them in: until the next one comes, at
  // most this long.
  void waitForServer(Millis longest);

  // What the app has written on its sockets, in order, each with its place among the requests and pages of
  // the network's log. Writes on one connection with nothing between them are one.
  struct SocketWrite {
    std::string address;  // host:port
    size_t connection = 0;
    std::string bytes;
    size_t afterRequests = 0;
    size_t afterPages = 0;
  };
  std::vector<SocketWrite> socketWrites;

  // What the app has asked of the system.
  std::vector<std::string> openedUrls;
  std::string pasteboard;
  int vibrations = 0;
  bool exitRequested = false;
  std::optional<std::string> androidPage;  // the address in the Android part's web view, while that is open

  // The user's answer to the next request for a photo, or to the one that waits: that picture file, or
  // nothing for giving up. It comes on the next frame.
  void answerPhoto(std::optional<std::string> pictureFile);
  // A page as the phone's web view loads it from the sample server, the user's own choices in its forms.
  RequestEvent browse(const HttpRequest& request) { return askSampleServer(request); }

  // The camera or library asked for since the last answer, if one was.
  std::optional<PhotoSource> photoAsked() const {
    return photoRequest_ ? std::optional(photoRequest_->source) : std::nullopt;
  }

 private:
  void noteSocketWrite(const std::string& address, size_t connection, std::string_view bytes);
  RequestHandle send(HttpRequest request, Callback<const RequestEvent&> listener);
  RequestEvent askSampleServer(const HttpRequest& request);

  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void copyToPasteboard(const std::string& text) override { pasteboard = text; }
  void vibrate() override { ++vibrations; }
  void requestExit() override { exitRequested = true; }
  void showPage(const std::string& url) override;
  bool takeBackKey() override;
  void choosePhoto(PhotoSource source, const std::string& destinationPath, Callback<bool> done) override;
  void answerPhotoRequest();

  sample::ChatRelay chatRelay_{{.now = [this] { return clock.secondsSinceEpoch(); }}};
  SampleRelayPeer relayPeer_{chatRelay_};
  const bool reachesOutside_;
  RealSockets realSockets_{clock};

  struct PhotoRequest {
    PhotoSource source;
    std::string destinationPath;
    Callback<bool> done;
  };
  std::optional<PhotoRequest> photoRequest_;
  std::optional<std::optional<std::string>> photoAnswer_;
};

}  // namespace rovido::harness
