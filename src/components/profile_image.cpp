/*
 * Draws the default picture first and, when the fetched photo comes, lays it on top, cropped by a
 * mask bundled for its size.
 */
#include "components/profile_image.h"

#include "components/open_item.h"
#include "components/services.h"
#include "managers/image_cache.h"
#include "ui/images.h"
#include "ui/touch_manager.h"

namespace rovido {
namespace {

// Both sides use the vertical scale, so the picture stays square on a screen of any proportions.
Size square(int designUnits) { return Size{1, 1} * CVT(Axis::h, designUnits); }

// The size middle, whose side is 96, gives common/mask_96_96.png; a new ProfileSize needs a mask
// file of its own.
std::string maskPath(int side) {
  return G_IMG_DIR + "common/mask_" + std::to_string(side) + "_" + std::to_string(side) + ".png";
}

}  // namespace

ProfileImage::ProfileImage(Group& parent, Services& app, Id user_id, ProfileSize size, ProfileOptions options)
    : Group(parent),
      app_(app),
      user_id_(std::move(user_id)),
      side_(static_cast<int>(size)),
      img_profile_(newImage(*this, G_IMG_DIR + "common/img_profile.png")) {
  img_profile_.setSize(square(side_ + 2));
  if (options.loadNow) show();
  if (options.link && user_id_ && user_id_ != app.USER_INFO.user_id) {
    setAction(*this, [this] { openUserHome(app_, user_id_); });
  }
}

void ProfileImage::show() {
  if (!user_id_) return;
  app_.images.load(app_.RVN.userImageAddress(user_id_),
                   {*this, [this](const PicturePtr& picture) { showPhoto(picture); }},
                   {.is_recycle = false, .isCancel = false});
}

void ProfileImage::showPhoto(const PicturePtr& picture) {
  // show() can be called again, and the photo of the time before must not stay under the new one.
  if (real_image_) real_image_->remove();
  real_image_ = add<Container>(square(side_));
  auto& photo = real_image_->add<Image>(picture, picture->size(), app_.RVN.userImageAddress(user_id_));
  fitImage(photo, square(side_));
  real_image_->setMask(stage().pictures.bundled(maskPath(side_)));
  img_profile_.setVisible(false);  // or its rim would show around the photo
}

}  // namespace rovido
