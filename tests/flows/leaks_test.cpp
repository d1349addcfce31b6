#include "components/open_item.h"
#include "managers/restart.h"
#include "routes/content.h"
#include "support/test_app.h"

namespace rovido {

namespace harness {
void PrintTo(const LiveCounts& counts, std::ostream* out) {
  *out << counts.objects << " objects, " << counts.timers << " timers, " << counts.listeners << " listeners";
}
}  // namespace harness

namespace {

// With no places nearby, or the home tab's ticker would come and go between two counts.
void launchQuietly(TestApp& app) {
  app.network().answer("tracking", Json::object({}));
  app.app().stores.APP_SETTING.is_phototoon_popup = false;
  app.launchAsMember();
}

TEST(Leaks, AThousandDetailsLeaveNothingBehind) {
  TestApp app;
  launchQuietly(app);
  const auto before = app.liveCounts();
  for (int visit = 0; visit < 1000; ++visit) {
    // Most are closed as soon as they stand, with their further requests still on the way.
    const bool lingers = visit % 20 == 0;
    openContent(app.app(), {lingers ? "moon-gate-house" : "haeundae"});
    do app.frame();
    while (app.ui().pageMoveState());
    if (lingers) app.rest();
    ASSERT_EQ(app.topScreen(), routes::ContentDetail::path);
    ASSERT_GT(app.liveCounts().listeners, before.listeners);
    app.pressBack();
  }
  EXPECT_EQ(app.liveCounts(), before);
}

TEST(Leaks, AHundredSoftRestartsLeaveNothingBehind) {
  TestApp app({.phone = Os::iphone});  // which listens for its location, where Android asks
  launchQuietly(app);
  const auto before = app.liveCounts();
  for (int restart = 0; restart < 100; ++restart) {
    app.app().restart.softRestart({.stopsTracking = restart % 2 == 0});
    app.rest();
  }
  EXPECT_EQ(app.network().count("getMainBanner"), 101);
  EXPECT_EQ(app.liveCounts(), before);
}

}  // namespace
}  // namespace rovido
