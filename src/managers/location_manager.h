// The phone's position: polled from the native part on Android, heard from the location service on iPhones.
#pragma once

#include "engine/scheduler.h"
#include "platform/location.h"

namespace rovido {

class Enterprise;
class RuntimeManager;
struct Phone;

class LocationManager final : public Owner {
 public:
  // The iPhone's location module.
  class Gps {
   public:
    enum class Mode { standard, advanced, custom };
    struct Options {
      Mode mode = Mode::standard;
      Millis interval = 800ms;  // advanced: between two looks at a map view
      Action onStart, onStop;   // custom
    };

    explicit Gps(LocationManager& manager) : manager_(manager) {}

    void start(Options options);
    // These two hold the advanced mode's polling.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void stop();

   private:
    void listen();
    void onLocation(const LocationEvent& event);
    void pollMapView();

    LocationManager& manager_;
    Options options_;
    Scope listening_;
    Task polling_;
    bool paused_ = false;
  };

  LocationManager(const Phone& phone, Scheduler& scheduler, RuntimeManager& runtime, const Enterprise& EP);

  // The last position; (0, 0) until one has arrived.
  Position position() const { return position_; }
  // The same, but nothing for (0, 0).
  std::optional<Position> knownPosition() const;
  // As requests report it.
  Position reportedPosition() const { return gpsState_ ? position_ : knownPosition().value_or(Position{}); }
  // In metres; -1 after a location error.
  std::optional<double> accuracy() const { return accuracy_; }
  // Whether a usable source of positions is on, and whether one has ever given a position.
  bool gpsState() const { return gpsState_; }
  bool is_gps_first_load() const { return firstLoad_; }

  // Starts the phone's source of positions. Call it once requestGPS allows it.
  void start();
  // One step of the Android poll.
  void gpsEventHandler();

  Gps GPS{*this};

 private:
  void take(const LocationFix& fix);
  void forgetPosition();

  const Phone& phone_;
  Scheduler& scheduler_;
  const Enterprise& EP_;
  Position position_;
  std::optional<double> accuracy_;
  bool gpsState_ = false;
  bool firstLoad_ = false;
};

}  // namespace rovido
