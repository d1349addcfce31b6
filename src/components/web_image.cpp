/*
 * Puts up a placeholder box of the wanted size, then loads the picture and fades it in on top.
 * show() starts the load, its callback runs fadeIn(), and the end of the fade hides the
 * placeholder if the picture is opaque and runs the caller's callback.
 */
#include "components/web_image.h"

#include "components/services.h"
#include "managers/image_cache.h"
#include "ui/images.h"

namespace rovido {

WebImage::WebImage(Group& parent, Services& app, WebImageOptions options)
    : Container(parent, options.size),
      app_(app),
      options_(std::move(options)),
      bg_(add<Rectangle>(options_.size, options_.bg_color.withAlpha(options_.bg_alpha))) {
  if (options_.is_icon) icon_ = &newImage(*this, G_IMG_DIR + "common/none_img_100.png");
  if (options_.is_justView) show();
}

void WebImage::show() {
  // A second call returns here, so calling show() again does not retry a load that brought
  // nothing.
  if (std::exchange(is_load_, true)) return;
  app_.images.load(options_.url_image, {*this, [this](const PicturePtr& picture) { fadeIn(picture); }},
                   {.is_recycle = options_.is_recycle, .isCancel = options_.isCancel});
}

void WebImage::fadeIn(const PicturePtr& picture) {
  image_ = &add<Image>(picture, options_.file_size.value_or(picture->size()), options_.url_image);
  fit(*image_);
  // Without the mask the box takes the size of its children, so it can change when the picture
  // comes.
  if (!options_.is_mask) setSize(childBounds().size());

  // A picture that is not opaque keeps the placeholder behind it.
  const auto onComplete = [this, opaque = picture->opaque()] {
    if (opaque) hidePlaceholderUnder(*image_);
    run(options_.callBack);
  };
  image_->setAlpha(0).transitionTo(
      {.alpha = 1, .time = 350ms, .easing = easing::outQuart, .onComplete = onComplete});
}

void WebImage::fit(Image& image) const {
  const Size box = options_.size, file = image.size();
  switch (options_.file_size ? Fit::cover : options_.is_fit) {
    case Fit::cover: return fitImage(image, box);
    case Fit::byOverflow: return scaleImage(image, box);
    // A file of 1000 x 500 in a box of 640 x 937 takes the factor 0.64 and becomes 640 x 320.
    case Fit::inside: return image.setSize(file * std::min(box.width / file.width, box.height / file.height));
  }
}

// What cannot be seen need not be painted.
void WebImage::hidePlaceholderUnder(const Image& image) {
  constexpr double roundingError = 0.01;
  // The inset keeps a rounding error at an edge from leaving the background painted.
  if (image.bounds().contains(bg_.bounds().inset(roundingError))) bg_.setVisible(false);
  if (icon_) icon_->setVisible(false);
}

Group& newCodeIcon(Group& parent, Services& app, const std::string& code_type,
                   const std::string& code_value) {
  auto& icon = parent.add<Container>(Size{150_h, 150_h});
  const auto showIcon = [&icon, &app](const CodeInfo& code) {
    newWebImage(icon, app, {.url_image = code.image_icon, .size = icon.size(), .is_justView = true});
  };
  // The square stays empty until the code's info arrives.
  app.RVN.getCodeInfo(code_type, code_value, {.owner = icon, .onOk = showIcon});
  return icon;
}

}  // namespace rovido
