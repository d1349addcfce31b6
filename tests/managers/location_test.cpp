/*
 * Drives the location and permission managers with made-up positions, a location switch and
 * consents set on the simulated device. A move alone is not enough: the tests let time pass, or
 * the app come to rest, before they look at the position again. Permissions decide whether
 * positions arrive at all, which is why both managers are tested together. Android and the iPhone
 * often differ in what they should do, so many tests run once for each phone with its own
 * expectation.
 */
#include "harness/headless_phone.h"
#include "managers/location_manager.h"
#include "managers/permission_manager.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using desktop::centralSeoul;
using testing::IsEmpty;
using Consent = desktop::Device::Consent;

constexpr Position busan{35.1587, 129.1604};

void moveAndWait(TestApp& app, Position position, Millis time = 200ms) {
  app.moveTo(position);
  app.wait(time);
}

TEST(Location, FollowsThePhoneAndItsLocationSwitch) {
  for (const Os phone : {Os::android, Os::iphone}) {
    TestApp app({.phone = phone});
    const LocationManager& location = app.app().location;
    EXPECT_FALSE(location.is_gps_first_load());
    app.launch();
    EXPECT_EQ(location.position(), centralSeoul);
    EXPECT_TRUE(location.gpsState() && location.is_gps_first_load());

    app.setLocationOn(false);
    // The move happens while the switch is off, so Busan must not be reported yet.
    moveAndWait(app, busan);
    EXPECT_FALSE(location.gpsState());
    // Without a signal Android keeps the last position and its accuracy of 10, while the iPhone
    // forgets the position and reports -1.
    EXPECT_EQ(location.knownPosition(), phone == Os::android ? std::optional(centralSeoul) : std::nullopt);
    EXPECT_EQ(location.accuracy(), phone == Os::android ? 10 : -1);

    app.setLocationOn(true);
    // No further move is made: switching on must by itself bring the position reached meanwhile.
    app.rest();
    EXPECT_TRUE(location.gpsState());
    EXPECT_EQ(location.position(), busan);
  }
}

TEST(Location, IgnoresAnIphoneFixOutsideTheNorthEast) {
  TestApp app({.phone = Os::iphone});
  app.launch();
  // One position is too far south, one lies west of Greenwich, and one is on the equator, where a
  // latitude of exactly 0 counts as outside. Each is dropped without counting as a lost signal.
  for (const Position position : {Position{-33.9, 151.2}, Position{40.7, -74}, Position{0, 127}}) {
    moveAndWait(app, position);
    EXPECT_EQ(app.app().location.position(), centralSeoul);
    EXPECT_TRUE(app.app().location.gpsState());
  }
}

TEST(Location, PollsAMapViewInTheAdvancedMode) {
  TestApp app({.phone = Os::iphone});
  LocationManager& location = app.app().location;
  const LocationManager::Gps::Options advanced{.mode = LocationManager::Gps::Mode::advanced};
  location.GPS.start(advanced);
  // The first position is not there after 700 ms but is after 900 ms.
  app.wait(700ms);
  EXPECT_FALSE(location.gpsState());
  app.wait(200ms);
  EXPECT_EQ(location.position(), centralSeoul);

  location.GPS.pause();
  moveAndWait(app, busan, 2s);
  EXPECT_EQ(location.position(), centralSeoul);
  // Stopping and starting must clear the pause, which would otherwise carry over into the new
  // polling.
  location.GPS.stop();
  location.GPS.start(advanced);
  app.wait(1s);
  EXPECT_EQ(location.position(), busan) << "a new polling is not paused";

  // In this mode a position outside the area does turn the GPS state off, unlike in the ordinary
  // mode.
  moveAndWait(app, {-33.9, 151.2}, 1s);
  EXPECT_FALSE(location.gpsState());
}

TEST(Location, ResumesAndroidsGpsOnlyWithThePermission) {
  for (const Consent consent : {Consent::granted, Consent::refused}) {
    TestApp app;
    app.launch();
    app.suspend();
    // Consent changes while the app is suspended, so resuming is the first moment that can take
    // notice of it.
    app.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, consent);
    app.moveTo(busan);
    EXPECT_EQ(app.phone().phone.android->gpsManager.getGpsLocation()->position, centralSeoul);
    app.resume();
    // Granted again right after resume and before the rest, so the refused case stays in Seoul
    // only if the permission was looked at during resume itself.
    app.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, Consent::granted);
    app.rest();
    EXPECT_EQ(app.app().location.position(), consent == Consent::granted ? busan : centralSeoul);
  }
}

TEST(Permissions, AsksForThePositionOnTheHomeScreenAndStartsOnceAllowed) {
  for (const Os phone : {Os::android, Os::iphone}) {
    for (const std::string answer : {"Allow", "Don't allow"}) {
      TestApp app({.phone = phone});
      app.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, Consent::notAsked);
      app.launch();
      EXPECT_FALSE(app.app().location.knownPosition());
      // An explanation may stand before the actual question and has to be confirmed first.
      if (app.alert() == app.message("rovido_function_use_gps_on")) app.press("OK");
      app.press(answer);
      EXPECT_EQ(app.app().location.knownPosition().has_value(), answer == "Allow");
      EXPECT_THAT(app.alert(), IsEmpty());
    }
  }
}

TEST(Permissions, ExplainsEachOneAndPointsToTheSettingsAfterARefusal) {
  using enum Permission;
  TestApp app;
  PermissionManager& permissions = app.app().permissions;
  // Reading and writing the storage share one text.
  const std::pair<Permission, std::string> cases[] = {{ACCESS_COARSE_LOCATION, "permission_coarse_location"},
                                                      {CAMERA, "permission_camera"},
                                                      {READ_EXTERNAL_STORAGE, "permission_storage"},
                                                      {WRITE_EXTERNAL_STORAGE, "permission_storage"},
                                                      {CALL_PHONE, "permission_call"}};
  for (const auto& [permission, key] : cases) {
    EXPECT_TRUE(permissions.requestPermission(permission));
    EXPECT_THAT(app.alert(), IsEmpty());

    app.phone().device.setConsent(permission, Consent::notAsked);
    // The request returns false while the question is still open. The answer comes later and shows
    // in deniedPermission.
    EXPECT_FALSE(permissions.requestPermission(permission));
    EXPECT_EQ(app.alert(), app.message(key + "_rationale_description"));
    app.press("Don't allow");
    EXPECT_TRUE(permissions.deniedPermission(permission));
    // After a refusal the question is not put again, and the alert points to the settings instead.
    EXPECT_FALSE(permissions.requestPermission(permission));
    EXPECT_EQ(app.alert(), app.message(key + "_settings_redirect_description"));
    app.press("OK");
    // Agreeing to go to the settings grants nothing by itself.
    EXPECT_FALSE(permissions.grantedPermission(permission));
  }
}

TEST(Permissions, CountAsGrantedOnOtherPhones) {
  for (const Os phone : {Os::iphone, Os::desktop}) {
    TestApp app({.phone = phone});
    // The device refuses, which shows that its consent plays no part on these phones.
    app.phone().device.setConsent(Permission::CAMERA, Consent::refused);
    EXPECT_TRUE(app.app().permissions.requestPermission(Permission::CAMERA));
    EXPECT_TRUE(app.app().permissions.grantedPermission(Permission::CAMERA));
    EXPECT_FALSE(app.app().permissions.deniedPermission(Permission::CAMERA));
    EXPECT_THAT(app.alert(), IsEmpty());
  }
}

}  // namespace
}  // namespace rovido
