// One content in full. What the record holds is built at once; what must be fetched, the photos included,
// waits until the screen has slid in.
#pragma once

#include "components/photo_slider.h"
#include "components/save_toggle.h"
#include "routes/content.h"
#include "scenes/content/detail/page.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class ContentDetail final : public Screen<routes::ContentDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void addDeferredBlocks(ContentPage& page);
  void offerPhotoComic();
  // The user has just come from there.
  void leaveOutOpeningCourse();
  void showPhotos();

  Weak<ContentPage> page_;
  Weak<PhotoSlider> photos_;
  Weak<SaveToggle> btn_like_;
};

}  // namespace rovido::scenes
