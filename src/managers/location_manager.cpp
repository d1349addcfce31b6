/*
 * Keeps the last position from whichever source the phone has. Fixes from the Android step, the
 * iPhone listener and the map-view poll meet in take, which stores them and marks the source as
 * on; a location error goes through forgetPosition instead. The position outlives a source that is
 * merely switched off, so requests can still report it.
 */
#include "managers/location_manager.h"

#include "managers/enterprise.h"
#include "managers/runtime_manager.h"
#include "platform/phone.h"

namespace rovido {
namespace {

// A fix with a negative accuracy, or with either coordinate at zero or below, is passed over.
bool counts(const LocationFix& fix) {
  return fix.accuracy >= 0 && fix.position.lat > 0 && fix.position.lon > 0;
}

}  // namespace

LocationManager::LocationManager(const Phone& phone, Scheduler& scheduler, RuntimeManager& runtime,
                                 const Enterprise& EP)
    : phone_(phone), scheduler_(scheduler), EP_(EP) {
  if (phone.android) runtime.eventUpdate(*this, [this] { gpsEventHandler(); });
}

std::optional<Position> LocationManager::knownPosition() const {
  return position_.lat != 0 && position_.lon != 0 ? std::optional(position_) : std::nullopt;
}

void LocationManager::start() {
  if (phone_.android) phone_.android->gpsManager.active();
  if (phone_.system.info().OS == Os::iphone) GPS.start({});
}

void LocationManager::gpsEventHandler() {
  // Read anew at each step: with the source off, the position stays but gpsState_ falls. The step
  // needs an Android phone, which the constructor tests before it hooks this up.
  gpsState_ = EP_.getGpsState();
  if (const auto fix = gpsState_ ? phone_.android->gpsManager.getGpsLocation() : std::nullopt) take(*fix);
}

void LocationManager::take(const LocationFix& fix) {
  position_ = fix.position;
  accuracy_ = fix.accuracy;
  gpsState_ = firstLoad_ = true;
}

void LocationManager::forgetPosition() {
  position_ = {};
  accuracy_ = -1;
  gpsState_ = false;
}

void LocationManager::Gps::start(Options options) {
  if (!manager_.firstLoad_) manager_.forgetPosition();
  options_ = std::move(options);
  switch (options_.mode) {
    case Mode::standard: return listen();
    case Mode::custom: return run(options_.onStart);
    case Mode::advanced:
      // A poll that runs is left alone, so a new interval takes effect only after stop().
      if (polling_.running()) return;
      paused_ = false;
      polling_ = manager_.scheduler_.every(manager_, options_.interval, [this] { pollMapView(); });
  }
}

void LocationManager::Gps::stop() {
  if (options_.mode == Mode::custom) return run(options_.onStop);
  polling_.cancel();
}

void LocationManager::Gps::listen() {
  listening_.renew();
  manager_.phone_.location.listen({listening_, [this](const LocationEvent& event) { onLocation(event); }});
}

void LocationManager::Gps::onLocation(const LocationEvent& event) {
  if (!event.errorCode) {
    if (counts(event.fix)) manager_.take(event.fix);
    return;
  }
  manager_.forgetPosition();
  // Renewing ends the failed listener. The renewed scope also owns the retry, so a listen() within
  // those 100 ms drops it and one listener remains.
  listening_.renew();
  manager_.scheduler_.after(listening_, 100ms, [this] { listen(); });
}

void LocationManager::Gps::pollMapView() {
  const auto event = manager_.phone_.location.mapUserLocation();
  if (paused_ || !event || event->errorCode) return;
  if (counts(event->fix)) return manager_.take(event->fix);
  manager_.gpsState_ = false;
}

}  // namespace rovido
