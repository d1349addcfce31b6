// Reports the position every five seconds, and turns the answers into check-in popups and proximity banners.
#pragma once

#include "api/tracking.h"
#include "managers/pop_manager.h"
#include "managers/push_manager.h"

namespace rovido {

class LocationManager;
class RovidoNetwork;
class RuntimeManager;
struct BuildSettings;

class TrackingManager final : public Owner {
 public:
  TrackingManager(RovidoNetwork& RVN, Ui& ui, const BuildSettings& settings, const LocationManager& location,
                  RuntimeManager& runtime, SceneLink& SL);

  // Only the reports depend on these: what is queued goes on showing.
  void start() { started_ = true; }
  void stop() { started_ = false; }
  void resume() { start(); }
  void pause() { stop(); }
  // Drops every popup and banner: those that wait, those on view, and those of answers still on their way.
  void emptyQueues();

  // Reports a made-up position; in test builds only.
  void fakeCertification(Position position);
  // A debugging aid: stops the reports and adds a button that queues a sample popup.
  void testAlarm();

  std::vector<NearContent> NEAR_BY;  // of the last answer
  Signal<> CERTIFICATION_CALLBACK;   // there is a new check-in or a new stamp
  PopManager popup;
  PushManager banner;

 private:
  struct Tracked {
    NearContent content;  // as it was when it became the nearest
    bool isToastShow = false;
  };

  void report(std::optional<Position> position = {});
  void onAnswer(const TrackingAnswer& answer);
  void announceIfClose(Tracked& tracked);
  void arbitrate();

  RovidoNetwork& RVN_;
  Ui& ui_;
  const BuildSettings& settings_;
  const LocationManager& location_;
  bool started_ = false;
  Scope reports_;
  std::optional<Tracked> tracked_;
};

}  // namespace rovido
