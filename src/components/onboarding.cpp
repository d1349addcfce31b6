/*
 * Puts together the guest's screen: a pager of captioned pictures with dots below, and a pair of
 * account buttons. The buttons are placed first, since the pager is centred in the space they
 * leave. `newPictureCaption` builds the text of each page and can be used on its own.
 */
#include "components/onboarding.h"

#include "components/account_buttons.h"
#include "components/services.h"
#include "routes/account.h"
#include "ui/images.h"
#include "ui/slide_view.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

// The two keys are looked up as messages only when the caption is built.
struct Page {
  std::string picture;
  std::string_view titleKey;
  std::string_view textKey;
};

// The first picture comes from `G_IMG_DIR`, the others from the directory passed in.
std::vector<Page> pages(const std::string& IMG_DIR) {
  return {{G_IMG_DIR + "signup/img_login.png", "travel_easy", "new_login_str"},
          {IMG_DIR + "login/img_login_2.png", "new_login_3_title", "new_login_3_str"},
          {IMG_DIR + "login/img_login_3.png", "new_login_4_title", "new_login_4_str"},
          {IMG_DIR + "login/img_login_4.png", "new_login_5_title", "new_login_5_str"},
          {IMG_DIR + "login/img_login_5.png", "new_login_6_title", "new_login_6_str"}};
}

void addPage(SlideView& pager, const Page& page) {
  Group& slide = pager.addSlide(pager.size());
  Image& picture = newImage(slide, page.picture);
  // A slide's origin is its middle, so half the height upwards is its top edge: with 579_h, the
  // picture starts at -289.5_h.
  picture.setTop(-pager.size().height / 2);
  placeBelow(newPictureCaption(slide, {page.titleKey, page.textKey, 15_h}), picture);
}

// The pages over their dots.
Group& newPager(Group& parent, const std::string& IMG_DIR) {
  Group& group = parent.add();
  SlideView& slide = newSlideView(group, {.size = {screen().w, 579_h}, .gap = screen().w});
  for (const Page& page : pages(IMG_DIR)) addPage(slide, page);
  Indicator& dots = slide.getIndicator(group, Dots::coloured);
  placeBelow(dots, slide, 24_h);
  return group;
}

}  // namespace

Group& newOnboarding(Group& parent, Services& app, const OnboardingOptions& options) {
  Group& onboarding = parent.add();
  // The handlers keep a reference to `app`, which must outlive the buttons.
  const auto& btn_signup = newAccountButtonPair(onboarding, {"sign_up", [&app] { app.go(routes::Signup{}); }},
                                                {"log_in", [&app] { app.go(routes::Signin{}); }, accountGrey},
                                                options.bottomInset);
  newPager(onboarding, app.ui.IMG_DIR)
      .setCenter({screen().centerX, (options.topInset + btn_signup.top()) / 2});
  return onboarding;
}

Group& newPictureCaption(Group& parent, const CaptionOptions& options) {
  const Ui& ui = Ui::of(parent);
  Group& caption = parent.add();
  Text& title = getFixWidthText(
      caption, {.text = ui.getMessage(options.titleKey), .width = screen().w - 80_w, .fontSize = 22});
  // Puts the title's top on the group's origin, so that `placeBelow` can set the caption by its
  // upper edge.
  title.setTop(0);
  Text& text = getFixWidthText(caption, {.text = ui.getMessage(options.textKey),
                                         .width = 480_w,
                                         .fontSize = 16,
                                         .min_fontSize = 15,
                                         .color = COLOR::REVIEW_CONTENT});
  placeBelow(text, title, options.gap);
  return caption;
}

}  // namespace rovido
