// The real app on the headless phone, worked as a user works it. Flow tests use it in process, and
// rovido-drive gives it a command line. What cannot be done throws a DriverError.
#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/lifetime.h"
#include "base/numbers.h"
#include "harness/fake_transport.h"
#include "harness/view.h"
#include "platform/system.h"
#include "store/build_settings.h"

namespace rovido {
class App;
class Ui;
struct Services;
namespace desktop {
struct Options;
}
}  // namespace rovido

namespace rovido::harness {

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The options that tests vary, without Qt's headers.
struct PhoneSetup {
  Os phone = Os::android;
  Size screen{640, 1136};
  std::string locale = "en";
  bool IS_TEST = false;
  std::string server;         // a real server's address; empty for the sample server in process
  std::string chatRelayHost;  // a real relay; empty for the sample server's in process
  int chatRelayPort = BuildSettings::chatRelayDefaultPort;
  std::optional<DateTime> date;        // on which the clock starts
  int autoAdvanceBookingsSeconds = 0;  // the sample server's
};

// What must not grow while the user comes and goes.
struct LiveCounts {
  size_t objects = 0;    // display objects that have not been freed, on the stage or off it
  size_t timers = 0;     // and motions
  size_t listeners = 0;  // to the services, the phone's location, the lists, the finger and the back key

  friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

class Driver : public Owner {
 public:
  // The app is built, with an empty stage, but not started.
  explicit Driver(const desktop::Options& options);
  explicit Driver(const PhoneSetup& setup = {});
  virtual ~Driver();

  void start();
  // Ends the app and starts it again on the same files and the same server.
  void relaunch();
  bool hasEnded() const;

  HeadlessPhone& phone() const { return *phone_; }
  FakeTransport& network() const;
  Services& app() const;
  Ui& ui() const;

  void frame();
  void wait(Millis time);
  // Until no request, busy socket, transition or one-shot timer is pending; false when a minute was not
  // enough.
  bool settle();
  bool busy() const;

  // A target is a visible text, a field's placeholder, an alert's button, or the end of a picture's path.
  // An exact match comes before a part of a text, and the topmost before those beneath.
  void tap(const std::string& target);
  void tap(Point point);
  void drag(Point from, Point to, Millis time = 300ms);
  void touch(TouchPhase phase, Point point);
  void wheel(Point point, Point delta);
  // Wheels the list in the middle of the screen on until the target is well in view.
  void scrollTo(const std::string& target);
  // Into the field that has the focus, after what it holds.
  void type(const std::string& text);
  void clear();
  void submit();
  // On the current stack, with the route read from its params as its route's reader reads them.
  void openScreen(const std::string& path, const Json& params);

  // The Device menu.
  void back();
  void moveTo(Position position);
  void setLocationOn(bool on);
  void push(const Json& data);
  void suspend();
  void resume();
  // An app URL that opens the app, as the Android part's payment view sends its result: the view closes, and
  // the URL arrives on the next frame.
  void openAppUrl(const std::string& url);

  // The path of the current stack's top screen.
  std::string topScreen() const;
  std::vector<Seen> seen() const;
  std::vector<std::string> texts() const;
  std::optional<Seen> find(const std::string& target) const;
  bool sees(const std::string& target) const { return find(target).has_value(); }
  // The message of the topmost alert; empty when there is none.
  std::string alert() const;
  std::string tree() const;
  LiveCounts liveCounts() const;
  QImage paint();
  void shot(const std::string& file);

  // Pictures and message keys that were asked for and do not exist.
  const std::set<std::string>& missing() const { return missing_; }

 private:
  void build();

  std::unique_ptr<HeadlessPhone> phone_;
  std::unique_ptr<App> app_;
  std::set<std::string> missing_;
  int frames_ = 0;
};

}  // namespace rovido::harness
