// The check-in popup: it fills the screen, congratulates, and offers a review and perhaps a stamp tour.
#pragma once

#include "api/content.h"
#include "managers/notice_manager.h"

namespace rovido {

class SceneLink;

struct CheckinPopupRecord {
  // A plain check-in, one that lets a stamp tour begin, and one that earned a stamp.
  enum class Type { standard, possible, stamp };

  ContentInfo certificated;
  Id activate_info;    // the new check-in, if there is one
  Id can_start_stamp;  // the tour, with `possible` only
  Type type = Type::standard;
};

class PopManager final : public NoticeManager<CheckinPopupRecord> {
 public:
  PopManager(Ui& ui, SceneLink& SL);

  // Every frame: shows, or makes way, as the top screen permits. A banner is sent off first.
  void request(PermitAlarm permit, SlidingNotice& banner);
  void show();

 private:
  void holdBackKey();
  void addTexts(const std::string& title);
  DisplayObject& addVisual(CheckinPopupRecord::Type type);
  void addButtons(const CheckinPopupRecord& record);
  // What a button does: `open` for a member, the guest gate for a guest.
  Action leavingTo(Action open);

  SceneLink& SL_;
  Weak<DisplayObject> backdrop_;
  Weak<SceneObject> backKeyScreen_;
};

}  // namespace rovido
