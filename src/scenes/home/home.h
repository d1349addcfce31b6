// The home tab: one list of sections, built from the top as the server's answers come. Its first load ends
// the app's start-up, and a pull builds it again.
#pragma once

#include "routes/home.h"
#include "routes/search.h"
#include "scenes/screen.h"
#include "ui/list_view.h"
#include "ui/slide_view.h"

namespace rovido::scenes {

class Home final : public Screen<routes::Home> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void preHide() override;
  void afterHide() override;

  // ---- The sections, in their order. Every request belongs to the list, so a new build drops those of the
  // old.

  void build(Action onBuilt);
  void addTopSections(const std::vector<MainBanner>& banners);
  void addPreviews(const std::vector<PreviewElement>& elements);
  void complete(const std::vector<CourseInfo>& bestCourses);
  Group& page();
  void finishStartUp();

  // ---- Pull to refresh.

  void followPull();
  void onPulled();
  void rebuildUnderScreenshot();

  Weak<Image> icon_refresh_;
  Weak<Group> listHolder_;
  Weak<ListView> scroll_home_;
  Weak<SlideView> banners_;
  Action onBuilt_;
  Task spin_;
  Hold refreshing_;
};

}  // namespace rovido::scenes
