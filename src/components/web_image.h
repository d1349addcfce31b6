// Pictures from the web: a box of the final size at once, and the picture fading in when it has come.
#pragma once

#include <optional>
#include <string>

#include "base/id.h"
#include "engine/shapes.h"
#include "ui/style.h"

namespace rovido {

struct Services;

enum class Fit {
  cover,       // fills the box
  byOverflow,  // as scaleImage does
  inside,      // shows the whole picture
};

struct WebImageOptions {
  std::string url_image;
  Size size = screen().size();
  std::optional<Size> file_size;  // the picture is taken to have these proportions, and covers the box
  bool is_justView = false;       // loads at once, without waiting for show()
  bool is_icon = false;           // the no-image icon lies on the placeholder
  bool is_mask = true;            // false lets the picture overflow the box
  Fit is_fit = Fit::cover;
  bool is_recycle = true;  // false downloads even a picture that is here
  double bg_alpha = 1;
  Color bg_color = COLOR::BACKGROUND_IMAGE;
  Action callBack;       // the picture has faded in
  bool isCancel = true;  // the download goes on the client's cancel list
};

// The placeholder stays for as long as no picture comes.
class WebImage final : public Container {
 public:
  WebImage(Group& parent, Services& app, WebImageOptions options);

  // Starts the loading, once.
  void show();
  bool is_load() const { return is_load_; }
  // Null until the picture has come.
  const Image* image() const { return image_; }

 private:
  void fadeIn(const PicturePtr& picture);
  void fit(Image& image) const;
  void hidePlaceholderUnder(const Image& image);

  Services& app_;
  WebImageOptions options_;
  Rectangle& bg_;
  Image* icon_ = nullptr;
  Image* image_ = nullptr;
  bool is_load_ = false;
};

inline WebImage& newWebImage(Group& parent, Services& app, WebImageOptions options) {
  return parent.add<WebImage>(app, std::move(options));
}

// A square that fills itself with the icon of one of the server's codes.
Group& newCodeIcon(Group& parent, Services& app, const std::string& code_type, const std::string& code_value);

}  // namespace rovido
