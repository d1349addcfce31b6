// The sheet on which a stamp tour's gift is claimed: its terms, a picture, the receiver's name and phone when
// it is sent by delivery, and a confirmation before the claim goes to the server. It lies over the tour's
// screen and goes with it; the back key leaves both.
#pragma once

#include "api/stamp.h"
#include "base/id.h"
#include "engine/shapes.h"

namespace rovido {

class SceneObject;
struct Services;

namespace scenes {

struct GiftRequest {
  Id gift_id;             // of the reached tier
  const StampInfo& tour;  // the screen's, which its refetches replace; the claim is for its current run
  Action afterClaim;      // the screen refetches the tour
};

// A guest gets the guest gate instead. The tab bar stays off while the sheet is up.
void requestGift(SceneObject& detail, Services& app, GiftRequest request);

}  // namespace scenes
}  // namespace rovido
