// The buttons over the page: writing a review, the photo comic, and the check-in of test builds.
#include "components/gates.h"
#include "components/viewers.h"
#include "managers/tracking_manager.h"
#include "routes/review.h"
#include "scenes/content/detail/sections.h"
#include "ui/buttons.h"

namespace rovido {
namespace {

// The review is tied to the first check-in here that has none yet.
void writeReview(ContentPage& page) {
  Services& app = page.app;
  if (!requireMember(app)) return;
  const auto openWizard = [&page](const std::vector<CheckinInfo>& checkins) {
    const auto open = std::ranges::find(checkins, false, &CheckinInfo::is_review_write);
    page.app.go(routes::WriteReview{.travel_info = page.info,
                                    .activate_id = open == checkins.end() ? Id{} : open->id});
  };
  app.RVN.getTravelCheckInList(
      page.info.id,
      {.owner = page, .hold = app.LoadingLayer.hold(), .onOk = openWizard, .onErr = ignoreFailure});
}

Group& newDebugCheckIn(Group& parent, Services& app, Position position) {
  return parent.add<LabelButton>(LabelButtonOptions{
      .label = "CHECK-IN", .size = {180_h, 64_h}, .fill = grey(90), .action = [&app, position] {
        app.tracking.fakeCertification(position);
      }});
}

}  // namespace

void addFloatingButtons(Group& screenGroup, ContentPage& page) {
  Services& app = page.app;
  const ContentInfo& info = page.info;

  // What is on sale leaves room for a purchase bar.
  Group& btn_write_review =
      newButton(screenGroup, G_IMG_DIR + "travel_detail/btn_review", [&page] { writeReview(page); });
  btn_write_review.place(Anchor::bottomRight,
                         {screen().w - 32_h, screen().h - (info.is_sale ? 140_h : 54_h)});

  if (!info.image_toon.empty()) {
    newButton(screenGroup, G_IMG_DIR + "travel_detail/btn_phototoon", [&app, &info] {
      showPhototoon(app, info.image_toon, info.title);
    }).place(Anchor::bottomRight, {btn_write_review.left() - 10_h, btn_write_review.bottom()});
  }
  if (app.settings.IS_TEST && info.position) {
    newDebugCheckIn(screenGroup, app, *info.position).place(Anchor::left, {32_h, btn_write_review.centerY()});
  }
}

}  // namespace rovido
