/*
 * Fades in a sheet over the current screen with three ways to pass on a link to an item: a
 * messenger page opened in the browser, a post to a social feed, and a copy to the pasteboard.
 * showShare() lets one sheet up at a time and puts it on the popup layer with the top screen as
 * its opener. The links are made while the box is built, and a tap hides the sheet before it acts
 * on its link.
 */
#include "components/share_sheet.h"

#include "base/address.h"
#include "components/services.h"
#include "managers/published.h"
#include "managers/social_login.h"
#include "ui/buttons.h"
#include "ui/dim.h"
#include "ui/images.h"
#include "ui/overlay.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"

namespace rovido {
namespace {

constexpr Millis fadeTime = 150ms;

std::string nameOf(ShareType type) {
  // Indexed by the enum's value, so the order must follow ShareType's. The words become part of
  // both links, and changing one changes the addresses that are shared.
  constexpr const char* names[] = {"content", "course", "stamp"};
  return names[static_cast<size_t>(type)];
}

// Lets the feed post tell a missing description or picture from a text.
std::optional<std::string> unlessEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

class ShareSheet final : public Overlay {
 public:
  ShareSheet(Group& layer, Services& app, SceneObject& opener, ShareOptions options)
      : Overlay(layer, opener), app_(app), options_(std::move(options)) {
    // The dim goes in first so that the box lies over it. The sheet starts fully transparent
    // because enter() fades it up to 1.
    addDim();
    addBox(add());
    setAlpha(0);
    enter({.alpha = 1, .time = fadeTime});
  }

 private:
  using Share = void (ShareSheet::*)(const std::string& link);

  void addDim() {
    Dim& dim = getAlphaBg(*this);
    dim.setAlpha(0.6);
    dim.setTouchAction([this] { hide(); });
  }

  void addBox(Group& box) {
    box.setPosition(options_.position);
    // Without swallowing touches, a tap on the box's blank parts would reach the dim behind it and
    // close the sheet.
    const Rect frame = box.add<Rectangle>(Size{520_w, 310_h}, grey(234)).swallowTouches().bounds();
    // Being 2_w narrower and 2_h lower than the grey rectangle, the white one leaves a thin grey
    // rim.
    box.add<Rectangle>(Size{518_w, 308_h}, white);
    const double lineY = frame.top + 100_h;
    box.add<Line>(std::vector<Point>{{frame.left, lineY}, {frame.right, lineY}}, grey(242), 0.8);
    getFixWidthText(box, {.text = app_.getMessage("share_title"),
                          .width = frame.width(),
                          .fontSize = FONT_SIZE::TITLE_COURSE_DETAIL})
        .setY(frame.top + 50_h);
    getBackButton(box, BackButton::close, [this] {
      hide();
    }).place(Anchor::topRight, {frame.right, frame.top});

    const double top = lineY + 40_h;
    // The middle icon is built first because its width sets the step to its neighbours: a width of
    // 100_w puts them at -150_w and 150_w. The space between icons is 50_w only while all three
    // are equally wide.
    const double step =
        addTarget(box, "kakao", {0, top}, messengerPage(), &ShareSheet::openInBrowser).width() + 50_w;
    addTarget(box, "facebook", {-step, top}, viewerLink(), &ShareSheet::postToFeed);
    addTarget(box, "url", {step, top}, viewerLink(), &ShareSheet::copy);
  }

  // Returns the target's icon, which hangs from `top`.
  Image& addTarget(Group& box, const std::string& name, Point top, const std::string& link, Share share) {
    // Icon and label share one group, so that a tap on either counts.
    Group& target = box.add();
    Image& icon = newImage(target, G_IMG_DIR + "common/btn_share_" + name + ".png");
    icon.place(Anchor::top, top);
    Text& label = getFixWidthText(target, {.text = app_.getMessage("share_" + name + "_txt"),
                                           .width = 520_w,
                                           .fontSize = FONT_SIZE::TRAVEL_GENERAL_ORIGIN,
                                           .color = COLOR::TRAVEL_GENERAL_DETAIL_OVERVIEW});
    placeBelow(label, icon, 10_h).setX(top.x);
    const auto act = [this, link, share] {
      hide();
      // A host that is not set gives no link.
      link.empty() ? app_.alerts.show("net_error") : (this->*share)(link);
    };
    setAction(target, whileOpen(act));
    return icon;
  }

  std::string viewerLink() const {
    // For a content with id 42 the path is "/content/42/" and then the language key. The id is
    // encoded so that a slash or a space in it can't break the path.
    return addressOn(app_.settings.shareViewerHost, "/" + nameOf(options_.share_type) + "/" +
                                                        urlEncode(options_.id.text) + "/" + app_.langKey());
  }

  std::string messengerPage() const {
    // The same three values as in viewerLink(), but as query parameters: id 42 of a course gives
    // "id=42&viewer_type=course" and then the language.
    return addressOn(app_.settings.sharePageHost, "/kakao.html?id=" + urlEncode(options_.id.text) +
                                                      "&viewer_type=" + nameOf(options_.share_type) +
                                                      "&lang=" + app_.langKey());
  }

  void postToFeed(const std::string& link) {
    app_.social.feed({.name = app_.getMessage("share_facebook_name"),
                      .link = link,
                      .caption = options_.title,
                      .description = unlessEmpty(options_.description),
                      .picture = unlessEmpty(options_.picture)});
  }

  void openInBrowser(const std::string& link) { app_.phone.system.openUrl(link); }

  void copy(const std::string& link) {
    app_.phone.system.copyToPasteboard(link);
    app_.alerts.showText(app_.getMessage("share_copy_to_url"), {}, "yes_2");
  }

  // The way out mirrors the fade in the constructor, with the same time.
  void leave() override { leaveBy({.alpha = 0, .time = fadeTime}); }

  Services& app_;
  const ShareOptions options_;
};

}  // namespace

Overlay* showShare(Services& app, const ShareOptions& options) {
  SceneObject* opener = app.topScreen();
  // Returns null when a sheet is already up or no screen is there to open it, so callers must
  // check the result.
  if (app.published.isShare || !opener) return nullptr;
  auto& sheet = app.ui.TogglePopupLayer.add<ShareSheet>(app, *opener, options);
  // This record is what makes the test above turn down a second call.
  app.published.isShare = sheet;
  return &sheet;
}

}  // namespace rovido
