/*
 * Shows a folder's numbered pictures as pages in an overlay that slides up over the screen and
 * slides away on closing. The cross and the strip on the last page both call hide(), and leave()
 * then starts the way out and runs the caller's callback. showTutorialOnce() uses that callback to
 * set and save the visited flag, so the flag changes at closing and not at opening.
 */
#include "components/tutorial.h"

#include <algorithm>

#include "components/services.h"
#include "ui/buttons.h"
#include "ui/images.h"
#include "ui/overlay.h"
#include "ui/slide_view.h"

namespace rovido {
namespace {

constexpr int pageCount = 4;

class TutorialPager final : public Overlay {
 public:
  TutorialPager(Group& layer, Lifetime owner, const std::string& folder, Action input_callback)
      : Overlay(layer, std::move(owner)), input_callback_(std::move(input_callback)) {
    newBackdrop(*this, white);
    SlideView& pages = newSlideView(*this, {.is_sequens_load = true});
    pages.setPosition(screen().center());
    for (int number = 1; number <= pageCount; ++number) {
      // A page is as high as the screen; on a narrow one it must not reach into its neighbours.
      auto& page = pages.addSlide(screen().size()).add<Container>(screen().size());
      // The pages are 01.png to 04.png of the folder.
      const Image& picture = newImage(page, folder + "0" + std::to_string(number) + ".png");
      if (number == pageCount) addClosingStrip(page, picture);
    }
    getBackButton(*this, BackButton::close, [this] { hide(); }).place(Anchor::topLeft, {});

    // Starts one screen height down, so that the motion to 0 brings it up from below.
    setY(screen().h);
    enter({.y = 0, .time = 500ms, .easing = easing::outExpo});
  }

 private:
  void addClosingStrip(Group& page, const Image& picture) {
    auto& strip = newHitArea(page, {screen().w, 83_h});
    setAction(strip.setBottom(picture.bottom()), [this] { hide(); });
  }

  void leave() override {
    leaveBy({.y = screen().h, .time = 500ms, .easing = easing::outExpo});
    // Runs without waiting for the slide out to end.
    run(input_callback_);
  }

  Action input_callback_;
};

}  // namespace

void showTutorial(Services& app, Tutorial tutorial, Action input_callback) {
  const SceneObject* opener = app.topScreen();
  // A second tap while the first pager slides in would open another over it.
  const auto isOpen = [](const std::unique_ptr<DisplayObject>& child) {
    const auto* pager = dynamic_cast<const TutorialPager*>(child.get());
    return pager && pager->isOpen();
  };
  // With no screen to own the pager, or with one already open, the callback is dropped without
  // running.
  if (!opener || std::ranges::any_of(app.ui.TutorialLayer.children(), isOpen)) return;
  const std::string folder =
      app.ui.IMG_DIR + (tutorial == Tutorial::checkin ? "tutorial/checkin/" : "tutorial/stamptour/");
  app.ui.TutorialLayer.add<TutorialPager>(*opener, folder, std::move(input_callback));
}

void showTutorialOnce(Services& app, Tutorial tutorial) {
  AppSetting& setting = app.stores.APP_SETTING;
  // A reference into the app's stores, so the callback can still write through it after this
  // function has returned.
  bool& visited = tutorial == Tutorial::checkin ? setting.visited_home : setting.visited_stamp;
  if (visited) return;
  showTutorial(app, tutorial, [&app, &visited] {
    visited = true;
    app.stores.AppSettingManager.save();
  });
}

}  // namespace rovido
