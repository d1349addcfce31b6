// What the my page and another user's home both are: a white header with the user's picture, nickname and
// three counters, and further down the user's latest reviews.
#pragma once

#include "api/mypage.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace rovido {

class ProfileImage;
struct Services;

struct ProfileBodyOptions {
  UserProfileInfo user;
  double roomUnderCounters = 0;        // left free at the foot of the header
  bool opensEmptyFollowLists = false;  // instead of saying that there is nobody
  bool onlyArrowOpensMore = false;
};

// Goes into a list's content. It is as wide as the screen, and its origin is its top-left corner.
class ProfileBody final : public Group {
 public:
  ProfileBody(Group& parent, Services& app, ProfileBodyOptions options);

  // A group for a screen's own row, between the header and the reviews. Its origin is its top-left corner,
  // and it is white already.
  Group& addRow(double height);
  // Asks for the counters and the reviews, which then replace what is shown.
  void reload();

  // Builds the picture anew where the old one stood, with the same tap, so that it shows what the server now
  // holds, and removes the old one.
  ProfileImage& renewPicture();
  // The tap of the picture, for as long as the body lives; the my page's changes the picture.
  void setPictureAction(Action action);

  Rectangle& header;
  Weak<ProfileImage> picture;  // always one

 private:
  Text& addCounter(int column, std::string_view labelKey, Action action);
  void openCheckins();
  template <class Route>
  void openFollowList(const std::vector<FollowUserInfo>& users, std::string_view emptyKey);
  void openFollowers();
  void openFollowing();
  void show(const MypageInfo& info);
  void addNoReviewMark();
  DisplayObject& addMoreRow();

  ProfileImage& newPicture();

  Services& app_;
  ProfileBodyOptions options_;
  Action pictureAction_;
  Text& checkins_;
  Text& followers_;
  Text& following_;
  Group& reviews_;
};

struct ArrowRowOptions {
  Rect area;
  std::string_view labelKey;
  std::string arrowStem;
  Action action;
};

// A label at the left of the area and an arrow button at its right. Only the arrow acts.
void addLabelAndArrow(Group& row, const ArrowRowOptions& options);

}  // namespace rovido
