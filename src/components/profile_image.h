// A user's round picture, which leads to that user's home.
#pragma once

#include "base/id.h"
#include "engine/shapes.h"

namespace rovido {

struct Services;

// Each is its side in design units.
enum class ProfileSize { small = 72, middle = 96, big = 146 };

struct ProfileOptions {
  bool loadNow = true;
  bool link = true;  // a tap opens the user's home; one's own picture never takes touches
};

// Shows the default picture until, and unless, the server has a photo.
class ProfileImage final : public Group {
 public:
  ProfileImage(Group& parent, Services& app, Id user_id, ProfileSize size, ProfileOptions options);

  // Asks the server every time, since a user may change the photo.
  void show();

 private:
  void showPhoto(const PicturePtr& picture);

  Services& app_;
  Id user_id_;
  int side_;
  Image& img_profile_;
  Weak<Container> real_image_;
};

inline ProfileImage& getProfileImage(Group& parent, Services& app, const Id& user_id, ProfileSize size,
                                     ProfileOptions options = {}) {
  return parent.add<ProfileImage>(app, user_id, size, options);
}

}  // namespace rovido
