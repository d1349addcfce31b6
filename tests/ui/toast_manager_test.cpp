// The toast queue as a user meets it: one message at a time, gone by time, by a tap or by a swipe.
#include "ui/toast_manager.h"
#include "harness/headless_phone.h"
#include "support/widget_test.h"

namespace rovido {
namespace {

struct MapRoute {
  static constexpr std::string_view path = "scenes.sc_map_course";
};

class Toasts : public WidgetTest {
 protected:
  ToastCallbacks noting(const std::string& name) {
    return {.startCallBack = {*this, note(name + " start")},
            .endCallBack = {*this, note(name + " end")},
            .touchCallBack = {*this, note(name + " touch")}};
  }

  // Until the loop has shown what waits and its text has faded in.
  void untilShown() { wait(1000ms); }

  // A sideways drag through the given offsets, on the virtual clock; the toast's own timers keep running.
  void swipe(const std::vector<double>& offsets) {
    const Point start = toast.home();
    touch(TouchPhase::began, start);
    for (const double offset : offsets) {
      wait(20ms);
      touch(TouchPhase::moved, start + Point{offset, 0});
    }
    followed = toast.x() - start.x;
    touch(TouchPhase::ended, start + Point{offsets.back(), 0});
  }

  ToastManager& toast = ui().ToastLayer.add<ToastManager>();
  double followed = 0;  // how far the toast had followed the finger when it lifted
};

TEST_F(Toasts, ANewToastWaitsForTheLoopAfterTheCurrentOneHasGone) {
  EXPECT_FALSE(toast.isVisible());
  toast.add("", ToastStyle::black, noting("empty"));
  toast.add("First news", ToastStyle::black, noting("first"));
  untilShown();
  EXPECT_TRUE(sees("First news"));
  EXPECT_EQ(toast.bar().width(), 594_h);
  EXPECT_EQ(toast.bar().alpha(), 0.7);
  EXPECT_EQ(phone().vibrations, 2);

  toast.add("Second news", ToastStyle::white, {.startCallBack = {*this, [this] {
                                                                   log.push_back(toast.bar().fill() == white
                                                                                     ? "second start on white"
                                                                                     : "second start");
                                                                 }}});
  wait(4000ms);
  EXPECT_TRUE(sees("First news"));
  EXPECT_FALSE(sees("Second news"));
  toast.add("Third news", ToastStyle::black, {.endCallBack = {*this, [this] {
                                                                EXPECT_FALSE(toast.isVisible());
                                                                log.emplace_back("third end");
                                                              }}});
  // Five seconds after its bar has grown the first starts to go, and is gone 1.1 s later.
  wait(2200ms);
  EXPECT_THAT(takeLog(), ElementsAre("first start", "first end"));
  EXPECT_FALSE(toast.isVisible());
  EXPECT_EQ(toast.state(), ToastManager::State::ready);
  untilShown();
  EXPECT_TRUE(sees("Second news"));
  EXPECT_FALSE(sees("First news"));
  EXPECT_THAT(log, ElementsAre("second start on white"));
  EXPECT_EQ(toast.queue().size(), 2);
}

TEST_F(Toasts, ATapDismissesTheToastAndTellsItsOwner) {
  toast.add("Tap me", ToastStyle::black, noting("toast"));
  untilShown();
  tap("Tap me");
  EXPECT_EQ(toast.state(), ToastManager::State::hide);
  wait(1200ms);
  EXPECT_THAT(log, ElementsAre("toast start", "toast touch", "toast end"));
  EXPECT_FALSE(sees("Tap me"));
  EXPECT_THAT(toast.queue(), IsEmpty());
  EXPECT_EQ(toast.bar().width(), 1);
  EXPECT_EQ(toast.position(), toast.home());
}

TEST_F(Toasts, AShortSwipeBringsTheToastBackAndALongOneDismissesIt) {
  toast.add("Swipe me", ToastStyle::black, noting("toast"));
  untilShown();
  const Point home = toast.home();
  swipe({-4, -10, -30});
  EXPECT_EQ(followed, -30);
  wait(600ms);
  EXPECT_EQ(toast.x(), home.x);
  EXPECT_TRUE(sees("Swipe me"));
  EXPECT_EQ(toast.state(), ToastManager::State::show);

  swipe({4, 20, 31});
  wait(100ms);
  EXPECT_GT(toast.x(), home.x + 31);
  wait(1100ms);
  EXPECT_FALSE(sees("Swipe me"));
  EXPECT_EQ(toast.state(), ToastManager::State::ready);
  EXPECT_THAT(log, ElementsAre("toast start", "toast end"));
  EXPECT_EQ(toast.position(), home);
}

TEST_F(Toasts, AToastStepsBackFromAMapPage) {
  standInFor<MapRoute>(*this);
  ui().mc_home.go(MapRoute{});
  settle();
  toast.add("Arrived", ToastStyle::black, {});
  untilShown();
  EXPECT_EQ(ui().mc_home.getCurrentSceneName(), BlankRoute::path);
  EXPECT_TRUE(sees("Arrived"));
}

}  // namespace
}  // namespace rovido
