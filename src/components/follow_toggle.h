// The check box that follows a user and stops following. It changes only when the server has agreed; a guest
// gets the guest gate instead, and stopping asks first.
#pragma once

#include "base/id.h"
#include "ui/check_box.h"

namespace rovido {

struct Services;

struct FollowToggleOptions {
  Id user_id;  // the user to follow
  std::string nickname;
  bool is_friends = false;  // on at first
  std::string offFile;
  std::string onFile;
  std::function<void(bool following)> onAgreed;  // after the server's yes, while the screen lives
};

// Its origin is its centre.
class FollowToggle final : public Group {
 public:
  // `owner`, the screen, owns the requests and the dialogs: an answer that comes after it has gone changes
  // nothing.
  FollowToggle(Group& parent, Services& app, DisplayObject& owner, FollowToggleOptions options);

  bool state() const { return box_.state(); }

 private:
  void onToggled(bool wanted);
  void confirmUnfollow();

  Services& app_;
  DisplayObject& owner_;
  FollowToggleOptions options_;
  CheckBox& box_;
};

inline FollowToggle& newFollowToggle(Group& parent, Services& app, DisplayObject& owner,
                                     FollowToggleOptions options) {
  return parent.add<FollowToggle>(app, owner, std::move(options));
}

}  // namespace rovido
