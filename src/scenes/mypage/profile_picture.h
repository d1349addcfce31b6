// The member's own picture on the my page is also the control that changes it: a photo from the library is
// cut to a square JPEG and uploaded, or the picture is deleted.
#pragma once

#include "api/review.h"
#include "components/profile_body.h"
#include "engine/display_object.h"
#include "platform/files.h"
#include "platform/graphics.h"

namespace rovido {

struct RequestEvent;
struct Services;

namespace scenes {

// Lies over the page and owns every step of a change: the chooser, the square being cut, the upload.
class ProfilePicture final : public Group {
 public:
  // `onRenewed` runs once a new picture stands where the old one stood.
  ProfilePicture(Group& page, Services& app, ProfileBody& body, Action onRenewed);

  // The picture's tap.
  void openChooser();
  void takeAlbum();
  void deletePicture();

  // Nothing in the app reaches these two: the chooser has no camera, and nothing crops.
  void takeCamera();
  // A dark page over the screen on which the part of `photo` that is kept is chosen.
  void cropImage(const PicturePtr& photo);

  // Where the chosen photo is put, and then the square cut from it.
  static FileRef workFile() { return {Folder::temporary, "img_profile.jpg"}; }

 private:
  void onChosen(const FileRef& file);
  // Writes what `object` shows within `area` of the stage to the work file, at the screen's sharpness.
  bool saveSquare(DisplayObject& object, const Rect& area);
  void upload();
  void onUploadEvent(const RequestEvent& event);
  void fadeAndRenew();
  void renew();

  Services& app_;
  ProfileBody& body_;
  Action onRenewed_;
  Hold uploadHold_;
};

}  // namespace scenes
}  // namespace rovido
