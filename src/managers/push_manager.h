// The proximity banner: a strip at the top that names the nearest content. It has nothing to do with push
// messages.
#pragma once

#include "base/id.h"
#include "managers/notice_manager.h"

namespace rovido {

class SceneLink;

struct ProximityBannerRecord {
  std::string contentDistance;  // the finished text
  Id contentID;
};

class PushManager final : public NoticeManager<ProximityBannerRecord> {
 public:
  PushManager(Ui& ui, SceneLink& SL);

  // Every frame: shows, replaces or makes way. It waits for popups where the top screen permits those.
  void request(PermitAlarm permit, bool popupIsDue);
  // `then` runs when the banner has timed out and left.
  void show(const Callback<>& then = {});

 private:
  SceneLink& SL_;
};

}  // namespace rovido
