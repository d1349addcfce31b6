// The phone's camera and photo library.
#pragma once

#include <string>

#include "base/lifetime.h"

namespace rovido {

enum class PhotoSource { camera, library };

class Camera {
 public:
  virtual ~Camera() = default;

  // A phone may have neither.
  virtual bool hasSource(PhotoSource source) const = 0;
  // Lets the user take or choose one picture, which is written to the file at `destinationPath`. `done` hears
  // true once it is there, or false when the user gave up; it is not called when the app is gone first.
  virtual void selectPhoto(PhotoSource source, const std::string& destinationPath, Callback<bool> done) = 0;
};

}  // namespace rovido
