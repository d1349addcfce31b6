/*
 * Builds full-screen galleries over the current screen, along with the 360-degree mark and the
 * share button. A gallery first slides up with an empty carousel, and the end of that motion calls
 * onRisen(), where the derived viewer adds its pages and then the paging row. A page's picture
 * loads when the carousel builds its slide. The photo viewer also holds the loading overlay during
 * both slides, and is published through a weak reference that stops a second one from opening.
 */
#include "components/viewers.h"

#include "base/address.h"
#include "components/services.h"
#include "components/web_image.h"
#include "managers/published.h"
#include "routes/pages.h"
#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/images.h"
#include "ui/overlay.h"
#include "ui/slide_view.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

Motion slideTo(double y, Action onComplete = {}) {
  return {.y = y, .time = 500ms, .easing = easing::outExpo, .onComplete = std::move(onComplete)};
}

// A black page with a carousel, which rises from the screen's bottom edge.
class Gallery : public Overlay {
 protected:
  Gallery(Group& layer, Services& app, SceneObject& opener);

  Group& addPage(const std::string& url, double height);
  void addPaging();
  void leave() override { leaveBy(slideTo(screen().h)); }

  Services& app_;
  SlideView& slides_;

 private:
  // Called when the rise completes and not from the constructor, where the derived part would not
  // exist yet.
  virtual void onRisen() = 0;
  void stayWith(SceneObject& opener);
};

Gallery::Gallery(Group& layer, Services& app, SceneObject& opener)
    : Overlay(layer, opener),
      app_(app),
      slides_(newSlideView(*this, {.size = {640_w, 937_h}, .gap = 50, .is_sequens_load = true})) {
  // The carousel was added in the initialiser list, so the backdrop has to be sent behind it.
  newBackdrop(*this, black).toBack();
  slides_.setPosition(screen().center());
  newLightCloseButton(*this, [this] { hide(); }).setAnchor(Anchor::topLeft);

  stayWith(opener);
  setY(screen().h);
  enter(slideTo(0, [this] { onRisen(); }));
}

// The viewers' layer lies above every screen. When another screen opens, the 360-degree page for one, the
// gallery steps down into its opener, and is covered and uncovered with it.
void Gallery::stayWith(SceneObject& opener) {
  stage().frameEnded.listen(*this, [this, opener = Weak(opener)] {
    // The parent test keeps the move from being repeated on later frames, and the weak reference
    // lets the check do nothing once the opener is gone.
    if (opener && opener->stack().top() != opener.get() && parent() != opener.get()) moveTo(*opener);
  });
}

Group& Gallery::addPage(const std::string& url, double height) {
  const Size size{screen().w, height};
  // Made before the slide, whose builder refers to it, and then moved in. It does not load at
  // once, because is_justView is left false.
  auto& picture = newWebImage(
      *this, app_, {.url_image = url, .size = size, .is_icon = true, .is_fit = Fit::inside, .bg_alpha = 0});
  Group& slide = slides_.addSlide(size, [&picture](Group&) { picture.show(); });
  picture.moveTo(slide);
  return slide;
}

void Gallery::addPaging() {
  auto& text = slides_.getIndexText(*this, 16, " / ");
  text.setAlpha(0.8).setPosition({screen().centerX, screen().h - SCALE::SCENE_TITLE_HEIGHT / 2});
  const auto newArrow = [this](Action action) -> Group& {
    return newButton(*this, G_IMG_DIR + "common/btn_next_active.png", G_IMG_DIR + "common/btn_next_none.png",
                     std::move(action));
  };
  // The same picture turned by 180 degrees serves as the previous arrow.
  newArrow([this] { slides_.goPrevious(); }).setRotation(180).setRight(text.left()).setY(text.y());
  placeRightOf(newArrow([this] { slides_.goNext(); }), text);
}

// Holds the loading overlay while it moves.
class ImageViewer final : public Gallery {
 public:
  ImageViewer(Group& layer, Services& app, SceneObject& opener, std::vector<std::string> urls, int startIndex,
              Pictures360 pictures360)
      : Gallery(layer, app, opener),
        urls_(std::move(urls)),
        startIndex_(startIndex),
        pictures360_(std::move(pictures360)),
        moving_(app.LoadingLayer.hold()) {}

 private:
  void onRisen() override {
    for (const std::string& url : urls_) {
      Group& slide = addPage(url, 937_h);
      // The slide number just after adding is taken as the page's own: with max_index 2 and five
      // addresses, pages 1 and 2 are marked, and with the default of 0 none is.
      if (const int index = slides_.getSlideNum(); index <= pictures360_.max_index) {
        mark360(slide, app_, pictures360_, index);
      }
    }
    addPaging();
    // Comes after the loop because the start page has to exist.
    slides_.goSlide(startIndex_, {.is_fast = true});
    moving_.release();
  }

  void leave() override {
    moving_ = app_.LoadingLayer.hold();
    Gallery::leave();
  }

  void onRemoved() override {
    // Ends the hold taken in leave(), and also the first one if the gallery is removed before it
    // has risen.
    moving_.release();
    Gallery::onRemoved();
  }

  std::vector<std::string> urls_;
  int startIndex_;
  Pictures360 pictures360_;
  Hold moving_;
};

// Shows its title and switch from the start of the rise; the pages follow when it has ended.
class PhototoonViewer final : public Gallery {
 public:
  PhototoonViewer(Group& layer, Services& app, SceneObject& opener, std::vector<std::string> urls,
                  const std::string& title)
      : Gallery(layer, app, opener), urls_(std::move(urls)) {
    const double line = SCALE::SCENE_TITLE_HEIGHT / 2;
    getFixWidthText(
        *this,
        {.text = title, .width = screen().w - 278_w, .fontSize = FONT_SIZE::SCENE_TITLE, .color = white})
        .setPosition({screen().centerX, line});
    newPopupSwitch().place(Anchor::right, {screen().w - 27_w, line});
  }

 private:
  CheckBox& newPopupSwitch() {
    const auto save = [&stores = app_.stores](bool isOn) {
      stores.APP_SETTING.is_phototoon_popup = isOn;
      stores.AppSettingManager.save();
    };
    auto& box = newChkBox(*this, G_IMG_DIR + "common/phototoon_popup_off.png",
                          G_IMG_DIR + "common/phototoon_popup_on.png", save);
    // Starts the box from the stored setting that its callback writes.
    box.setState(app_.stores.APP_SETTING.is_phototoon_popup);
    return box;
  }

  void onRisen() override {
    for (const std::string& url : urls_) addPage(url, 917_h);
    addPaging();
  }

  std::vector<std::string> urls_;
};

}  // namespace

Group* showImageViewer(Services& app, const std::vector<std::string>& urls, int startIndex,
                       const Pictures360& pictures360) {
  Weak<Group>& isImageViewer = app.published.isImageViewer;
  SceneObject* opener = app.topScreen();
  if (isImageViewer || !opener) return nullptr;
  // The reference empties itself with the viewer, so no closing code has to reset it for the next
  // opening.
  isImageViewer = app.ui.ViewerLayer.add<ImageViewer>(app, *opener, urls, startIndex, pictures360);
  return isImageViewer.get();
}

void showPhototoon(Services& app, const std::vector<std::string>& urls, const std::string& title) {
  if (SceneObject* opener = app.topScreen()) {
    app.ui.ViewerLayer.add<PhototoonViewer>(app, *opener, urls, title);
  }
}

void mark360(Group& slide, Services& app, const Pictures360& pictures360, int index) {
  newImage(slide, G_IMG_DIR + "common/btn_360.png");
  // Copies the picture data, because the tap may come after the caller's value is gone. For
  // picture 2 the query carries index 2 with the content id and the language.
  setAction(slide, [&app, pictures360, index] {
    const std::string query = queryString({{"index", std::to_string(index)},
                                           {"content_id", pictures360.content_id.text},
                                           {"lang", app.langKey()}});
    app.go(routes::Webview{.url = addressOn(app.settings.viewer360Host, "/content_viewer" + query),
                           .title = pictures360.title,
                           .is_vr = true});
  });
}

Group* getShareButton(Group& parent, std::string_view kind, Action callback) {
  return kind == "facebook" ? &newButton(parent, G_IMG_DIR + "common/btn_share", std::move(callback))
                            : nullptr;
}

}  // namespace rovido
