// The layer that flashes a picture in the middle of the screen.
#pragma once

#include <string>

#include "engine/display_object.h"

namespace rovido {

class TransientImage final : public Group {
 public:
  explicit TransientImage(Group& parent) : Group(parent) {}

  void show(const std::string& imagePath);

 private:
  Weak<DisplayObject> img_;
};

}  // namespace rovido
