/*
 * Decides on each request whether the banner is withdrawn, shown, replaced or left alone, and
 * builds it from the next queued record. A shown banner ends by its timer, its close button, a
 * tap, or a newer record.
 */
#include "managers/push_manager.h"

#include "managers/scene_link.h"
#include "routes/search.h"
#include "ui/buttons.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"

namespace rovido {
namespace {

constexpr DesignLength bannerHeight{Axis::h, 100};
constexpr Millis timeOnScreen = 6800ms;

}  // namespace

// Only the search screen has a native widget where the banner comes down.
PushManager::PushManager(Ui& ui, SceneLink& SL)
    : NoticeManager(
          ui, -bannerHeight,
          [](const SceneObject& top) { return top.entry().fileName == routes::SearchEngine::path; }),
      SL_(SL) {}

void PushManager::request(PermitAlarm permit, bool popupIsDue) {
  if (!permit.push) return withdraw();
  if (permit.pop && popupIsDue) return;
  if (!isShowing()) return show();
  // The next banner is built only once the old one has left; the isAnimateHiding() test keeps
  // later frames from starting a second hide meanwhile.
  if (queue.length() > 0 && !isAnimateHiding()) hide({*this, [this] { show(); }});
}

void PushManager::show(const Callback<>& then) {
  const ProximityBannerRecord* record = takeRecord();
  // With nothing queued, nothing is built and `then` does not run.
  if (!record) return;

  auto& strip = group->add<Rectangle>(Size{screen().w, bannerHeight}, black.withAlpha(0.7));
  strip.place(Anchor::topLeft, {});
  setAction(strip, [this, id = record->contentID] {
    forceHide();
    SL_.moveScene(ElementType::content, id);
  });
  getFixHeightText(*group, {.text = record->contentDistance,
                            .width = strip.width() - 200_w,
                            .height = strip.height() - 48_h,
                            .fontSize = FONT_SIZE::SCROLL_CONTENT_TRAVEL_TITLE,
                            .color = white})
      .setPosition(strip.bounds().center());
  newLightCloseButton(*group, [this] { hide(); }).place(Anchor::right, {strip.right(), strip.centerY()});

  // The timer is started from slideIn's callback, not when the strip is built.
  slideIn([this, then] { ui_.scheduler.after(onScreen_, timeOnScreen, [this, then] { hide(then); }); });
}

}  // namespace rovido
