// What must hold whenever the app is at rest, whatever the user and the server have done.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "harness/driver.h"

namespace rovido::harness {

// Lets the app come to rest, closing each alert by its last button. Gives the first invariant that is then
// broken; nothing when all hold, or when the app has ended or shows the maintenance page.
std::string brokenAtRest(Driver& driver);

// Dialogs, viewers, panels and the check-in popup: all that the back key would close.
size_t openOverlays(const Driver& driver);
bool showsMaintenancePage(const Driver& driver);
// In the layers above the screens, or nowhere on the stage.
size_t objectsOutsideScreens(const Driver& driver);

// What must hold over a whole run, which a look at the app at rest cannot tell: it hears every answer as it
// comes, after whatever else changes them, for as long as it lives.
class RoadWatch {
 public:
  explicit RoadWatch(Driver& driver);
  RoadWatch(const RoadWatch&) = delete;
  ~RoadWatch();

  // The first that is broken: a payment listener or billing flag that outlives its road, a socket that
  // outlives its room, or a draft photo that went in two uploads that the server took.
  std::string broken() const;

 private:
  void hear(const LoggedRequest& request, const RequestEvent& answer);

  Driver& driver_;
  std::function<Millis(const LoggedRequest&, RequestEvent&)> before_;  // the tampering it stands behind
  std::set<size_t> sentPhotos_;  // digests of the photos in the uploads that the server took
  std::string sentTwice_;        // the first upload that held one of them again
};

}  // namespace rovido::harness
