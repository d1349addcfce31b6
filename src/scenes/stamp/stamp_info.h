// What a stamp tour is about, before the user starts it: one web page, or slides and an overview; and the
// start button when the tour can be started.
#pragma once

#include "engine/native_views.h"
#include "routes/stamp.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class StampInfoPage final : public Screen<routes::StampInfoPage> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void beganRemove() override;

  void addTitleBar();
  // Returns the top of the start area, which is the bottom of the room above it.
  double addStartArea();
  void start();
  void addWebPage(const Rect& area);
  // Returns the bottom of the strip's index row, or of the title bar when there are no slides.
  double addSlides();
  void addVideoSlide(Group& slide);
  void addPictureSlide(Group& slide, int number);
  void addOverview(const Rect& area);

  const StampInfo& tour_ = params.info;
  Weak<WebView> page_;
};

}  // namespace rovido::scenes
