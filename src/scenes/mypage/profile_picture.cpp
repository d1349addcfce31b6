#include "scenes/mypage/profile_picture.h"

#include "components/photo_picker.h"
#include "components/profile_image.h"
#include "components/services.h"
#include "ui/dialogs.h"
#include "ui/images.h"
#include "ui/overlay.h"
#include "ui/tab_bar.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"

namespace rovido::scenes {
namespace {

constexpr double jpegQuality = 0.8;

void setTabBarShown(Services& app, bool shown) {
  if (!app.ui.MENU) return;
  if (shown) {
    app.ui.MENU->enable();
  } else {
    app.ui.MENU->disable();
  }
}

// The dark page of the crop: the photo under a white square that marks what is kept.
class CropPopup final : public Overlay {
 public:
  CropPopup(Group& parent, Services& app, const PicturePtr& photo,
            std::function<bool(DisplayObject&, const Rect&)> save, Action onSaved)
      : Overlay(parent),
        app_(app),
        photo_(add<Image>(photo, photo->size(), "img_profile.jpg")),
        frame_(add<Rectangle>(Size{400_w, 400_w}, transparent)),
        save_(std::move(save)),
        onSaved_(std::move(onSaved)) {
    newBackdrop(*this, rgb(0, 0, 0)).swallowTouches().toBack();
    fitImage(photo_, {screen().w, screen().w * 0.9});
    photo_.setPosition(screen().center());
    frame_.setStroke(white, 2);
    frame_.setPosition(screen().center());
    addButton("cancel", screen().w * 0.25, [this] { close(false); });
    addButton("complete", screen().w * 0.75, [this] { close(true); });
    setTabBarShown(app_, false);
  }

 private:
  void addButton(std::string_view key, double x, Action action) {
    Group& button = add();
    newHitArea(button, {screen().w / 2, 100_h});
    getFixWidthText(button, {.text = app_.getMessage(key), .width = screen().w / 2 - 20_w, .fontSize = 16});
    button.setPosition({x, screen().h - 60_h});
    setDimmingAction(button, 0.7, whileOpen(std::move(action)));
  }

  // The engine has one finger, so the photo is kept at the size it opened with.
  void close(bool keep) {
    const bool saved = keep && save_(photo_, frame_.stageBounds());
    after(10ms, [this, saved] {
      hide();
      if (saved) run(onSaved_);
    });
  }

  void leave() override {
    setTabBarShown(app_, true);
    remove();
  }

  Services& app_;
  Image& photo_;
  Rectangle& frame_;
  std::function<bool(DisplayObject&, const Rect&)> save_;
  Action onSaved_;
};

}  // namespace

ProfilePicture::ProfilePicture(Group& page, Services& app, ProfileBody& body, Action onRenewed)
    : Group(page), app_(app), body_(body), onRenewed_(std::move(onRenewed)) {}

void ProfilePicture::openChooser() {
  setTabBarShown(app_, false);
  Dialog& chooser =
      getPopupSelect(*this, {{app_.getMessage("take_album"), [this](int) { takeAlbum(); }},
                             {app_.getMessage("delete_pic"), [this](int) { deletePicture(); }}});
  chooser.setHideCallBack([&app = app_] { setTabBarShown(app, true); });
}

void ProfilePicture::takeAlbum() {
  choosePhoto(app_, {.owner = *this,
                     .source = PhotoSource::library,
                     .destination = workFile,
                     .onChosen = [this](const FileRef& file) { onChosen(file); }});
}

void ProfilePicture::takeCamera() {
  choosePhoto(app_, {.owner = *this,
                     .source = PhotoSource::camera,
                     .asksPermission = false,
                     .destination = workFile,
                     .onChosen = [this](const FileRef& file) { onChosen(file); }});
}

void ProfilePicture::cropImage(const PicturePtr& photo) {
  if (!photo) return;
  toFront();
  add<CropPopup>(
      app_, photo, [this](DisplayObject& object, const Rect& area) { return saveSquare(object, area); },
      [this] { upload(); });
}

// The square is cut on the stage, at the centre of the screen, out of sight for as long as it takes.
void ProfilePicture::onChosen(const FileRef& file) {
  const PicturePtr photo = stage().pictures.open(app_.phone.files.fullPath(file));
  if (!photo) return;
  Container& square = add<Container>(Size{200, 200});
  square.setPosition(screen().center()).setVisible(false);
  Image& image = square.add<Image>(photo, photo->size(), file.name);
  fitImage(image, {202, 202});
  image.setVisible(false);
  square.after(100ms, [this, &square, &image] {
    square.setVisible(true);
    image.setVisible(true);
    const bool saved = saveSquare(square, square.stageBounds());
    square.remove();
    if (saved) upload();
  });
}

bool ProfilePicture::saveSquare(DisplayObject& object, const Rect& area) {
  const std::string jpeg = stage().capture(object, area)->takeJpeg(jpegQuality);
  return !jpeg.empty() && app_.phone.files.write(workFile(), jpeg);
}

void ProfilePicture::upload() {
  uploadHold_ = app_.LoadingLayer.hold();
  app_.RVN.uploadUserProfile(workFile(),
                             {*this, [this](const RequestEvent& event) { onUploadEvent(event); }});
}

void ProfilePicture::onUploadEvent(const RequestEvent& event) {
  if (event.isError) {
    uploadHold_.release();
    return app_.alerts.show("net_error");
  }
  if (event.phase != RequestEvent::Phase::ended) return;
  const UploadOutcome outcome = UploadOutcome::readProfile(event);
  if (outcome.ok) {
    after(1000ms, [this] {
      uploadHold_.release();
      fadeAndRenew();
    });
    return;
  }
  uploadHold_.release();
  if (outcome.message) return app_.alerts.showText(*outcome.message);
  app_.alerts.show("net_error");
}

void ProfilePicture::fadeAndRenew() {
  if (!body_.picture) return renew();
  body_.picture->transitionTo({.alpha = 0, .time = 200ms, .onComplete = [this] { renew(); }});
}

void ProfilePicture::deletePicture() {
  app_.RVN.removeProfile({.owner = *this,
                          .hold = app_.LoadingLayer.hold(),
                          .onOk = [this] { renew(); },
                          .onErr = ignoreFailure});
}

void ProfilePicture::renew() {
  body_.renewPicture();
  run(onRenewed_);
}

}  // namespace rovido::scenes
