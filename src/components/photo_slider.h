// The photos at the top of a detail screen: the default picture, until it is given photos to slide through.
#pragma once

#include "components/viewers.h"
#include "engine/shapes.h"

namespace rovido {

// As wide as the screen. It stands by its top-left corner.
class PhotoSlider final : public Container {
 public:
  PhotoSlider(Group& parent, Services& app);

  // To be called once. Each photo is fetched when its slide comes near, and a tap opens it in the viewer.
  void showPhotos(std::vector<std::string> urls, Pictures360 pictures360 = {});

 private:
  Services& app_;
  std::vector<std::string> urls_;
  Pictures360 pictures360_;
};

inline PhotoSlider& newPhotoSlider(Group& parent, Services& app) { return parent.add<PhotoSlider>(app); }

}  // namespace rovido
