// Taking a photo with the camera or choosing one from the library, for a review or the profile picture.
#pragma once

#include "platform/camera.h"
#include "platform/files.h"

namespace rovido {

struct Services;

struct PhotoChoice {
  Lifetime owner;  // once it is gone, a picture that comes is dropped
  PhotoSource source = PhotoSource::library;
  // Android asks for the permissions first: for the camera, to use it and to write the storage; for the
  // library, to read the storage. Until the user allows them nothing opens, and the user taps again.
  bool asksPermission = true;
  // Once the phone is known to have the source. False ends the choice; it has told the user why.
  std::function<bool()> mayOpen;
  // Named when the camera or library opens.
  std::function<FileRef()> destination;
  // The picture is in the destination. Giving up on the picture calls nothing, and leaves no file.
  std::function<void(const FileRef&)> onChosen;
};

void choosePhoto(Services& app, PhotoChoice choice);

}  // namespace rovido
