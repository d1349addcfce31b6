// A phone with one blank screen open, for a test to build widgets on.
#pragma once

#include "support/blank_screen.h"
#include "ui/images.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public testing::Test, public TestApp {
 protected:
  explicit WidgetTest(const harness::PhoneSetup& setup = {}) : TestApp(setup) {
    standInFor<BlankRoute>(*this);
    ui().currentScene = &ui().mc_home;
    ui().mc_home.go(BlankRoute{});
    settle();
  }

  SceneObject& page() const { return *ui().mc_home.top(); }

  // An action that writes a word into `log`.
  Action note(const std::string& word) {
    return [this, word] { log.push_back(word); };
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  // A control that notes its presses, its cancels and its taps.
  Rectangle& addControl(Group& parent, const Rect& area) {
    auto& control = parent.add<Rectangle>(area.size());
    control.setPosition(area.center());
    TouchManager::touch(control,
                        {.action = note("tap"), .beganAction = note("press"), .cancel = note("cancel")});
    return control;
  }

  // One touch that jumps through the given offsets from its start, and rests before it lifts.
  void stroke(Point start, const std::vector<Point>& offsets) {
    touch(TouchPhase::began, start);
    for (const Point offset : offsets) touch(TouchPhase::moved, start + offset);
    wait(150ms);
    touch(TouchPhase::ended, start + offsets.back());
    settle();
  }

  static constexpr Point middle{160, 284};
  static constexpr Point corner{5, 560};
  static inline const std::string offPicture = "images/GLOBAL/common/phototoon_popup_off.png";
  static inline const std::string onPicture = "images/GLOBAL/common/phototoon_popup_on.png";

  std::vector<std::string> log;
};

}  // namespace rovido
