/*
 * Exercises the layers that lie over the pages: loading shield, splash, transient picture and
 * maintenance page. Where touches matter, a control as large as the screen lies beneath, and an
 * empty log means that the layer took them.
 */
#include "support/widget_test.h"
#include "ui/server_down.h"

namespace rovido {
namespace {

using Overlays = WidgetTest;

TEST_F(Overlays, LoadingSwallowsTouchesUntilTheLastHoldIsGivenBack) {
  addControl(page(), Rect::at({}, screen().size()));
  Hold first = ui().LoadingLayer.hold();
  {
    const Hold second = ui().LoadingLayer.hold();
    first.release();
    // A second release of the same hold must not count, or it would give back the other hold and
    // let the tap through.
    first.release();
    tap(corner);
    EXPECT_TRUE(sees("icon_loading.png"));
    EXPECT_THAT(log, IsEmpty());
  }
  tap(corner);
  EXPECT_THAT(log, ElementsAre("press", "tap"));
}

TEST_F(Overlays, ASplashShownWhileTheLastOneFadesStays) {
  Splash& splash = ui().IntroLayer;
  // Hiding a splash that is not up, or showing one that is, drops the callback.
  splash.hide({*this, note("was not up")});
  splash.show({*this, note("shown")});
  splash.show({*this, note("was up")});
  settle();
  splash.hide({*this, note("hidden")});
  wait(700ms);
  splash.show();
  settle();
  EXPECT_THAT(log, ElementsAre("shown", "hidden"));
  EXPECT_EQ(splash.children().size(), 1);
  EXPECT_TRUE(sees("logo_title.png"));
}

TEST_F(Overlays, ANewTransientPictureReplacesTheOldAndThenGoes) {
  ui().TogglePopupLayer.show(offPicture);
  wait(200ms);
  ui().TogglePopupLayer.show(onPicture);
  wait(300ms);
  EXPECT_FALSE(sees(offPicture));
  EXPECT_TRUE(sees(onPicture));
  // By now the second picture has had 650ms. It was still there at 300ms, so it goes somewhere
  // between.
  wait(350ms);
  EXPECT_THAT(ui().TogglePopupLayer.children(), IsEmpty());
}

TEST_F(Overlays, TheMaintenancePageLeavesOnlyTheWayOut) {
  addControl(page(), Rect::at({}, screen().size()));
  showServerDown(ui(), {{"점검"}}, {{"잠시만요", "Back at noon"}});
  settle();
  // Of the last two texts passed in, only the second is displayed.
  EXPECT_THAT(texts(), ElementsAre("로비도 점검 안내", "Back at noon", "Done"));
  tap(corner);
  EXPECT_THAT(log, IsEmpty());
  tap("Done");
  EXPECT_TRUE(hasEnded());
}

}  // namespace
}  // namespace rovido
