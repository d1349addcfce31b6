// The app as a whole: it builds every service once, wires them together, and hears the phone's events.
#pragma once

#include <memory>

#include "platform/phone.h"

namespace rovido {

struct BuildSettings;
struct Services;

class App final : public PhoneApp {
 public:
  // Nothing shows and nothing is sent until the applicationStart event.
  App(const Phone& phone, const BuildSettings& settings);
  ~App() override;

  Services& services();
  // Nothing waits to be painted, and only endless timers are running: frames may come late.
  bool isStill() const;
  // Those who listen to a service. A service outlives every screen, so this is where listeners could pile up.
  size_t listenerCount() const;

  void systemEvent(const SystemEvent& event) override;
  bool keyEvent(const KeyEvent& event) override;
  void touch(TouchPhase phase, Point point) override;
  void wheel(Point point, Point delta) override;
  bool frame() override;
  void paint(Canvas& canvas) override;

 private:
  struct Configuration;

  void start();
  void addDesktopBackButton();

  std::unique_ptr<Configuration> config_;
};

}  // namespace rovido
