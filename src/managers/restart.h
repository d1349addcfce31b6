// The soft restart, by which a change of user or of language takes effect: under the splash every screen is
// dropped, and the start-up runs again.
#pragma once

#include "base/lifetime.h"

namespace rovido {

class SocialLogin;
class TrackingManager;
class Ui;
struct Published;

struct RestartOptions {
  bool stopsTracking = true;     // false for a change of language, where the user stays the same
  bool resetsLocalData = false;  // for log-out and account removal: the start-up signs up a new guest
};

class Restart {
 public:
  Restart(Ui& ui, Published& published, TrackingManager& tracking, SocialLogin& social)
      : ui_(ui), published_(published), tracking_(tracking), social_(social) {}

  // Once the server has confirmed the change, and the caller has stored what the answer carries.
  void softRestart(const RestartOptions& options = {});
  // In place of a restart when the start-up's own nickname screen is done: uncovers the tabs and builds
  // their roots anew, all but the stamp tab's.
  void reopenTabRoots();
  // Pauses the position reports, and drops the popups and banners that wait to be shown.
  void stopTracking();

 private:
  void underSplash(Action then);
  void resetLocalData();
  void clearStage();

  Ui& ui_;
  Published& published_;
  TrackingManager& tracking_;
  SocialLogin& social_;
  Scope pending_;            // a later restart takes the place of one that still waits for the splash,
  bool resetIsDue_ = false;  // but not of its reset
};

}  // namespace rovido
