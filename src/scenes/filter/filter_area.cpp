/*
 * Lets the user tick areas and hands their codes to the opener's callback. create() has to run
 * before the other methods, as they use the optional filter_ without a test.
 */
#include "scenes/filter/filter_area.h"

#include "managers/published.h"
#include "ui/dialogs.h"

namespace rovido::scenes {

void FilterArea::create() {
  filter_.emplace(*this, app, 0);
  filter_->addHeading(app.getMessage("select_area"), COLOR::TITLE_COLOR, 20_h);
  filter_->addAreaBoxes(app.published.REGION_DATA);
  filter_->addApplyBar(app.getMessage("wjrdydgkrl"), [this] { apply(); }).setActive(true);
}

void FilterArea::beganShow() { filter_->list().startHistory(); }
void FilterArea::beganHide() { filter_->list().stopHistory(); }
void FilterArea::beganRemove() { filter_->list().remove(); }

void FilterArea::apply() {
  const std::vector<Id> codes = filter_->areaCodes();
  if (codes.empty()) {
    showAlert(*this, {.text = "지역을 1개이상 선택하셔야 합니다"});
    return;
  }
  // The answer is given before going back, while this screen and its params are still in use.
  params.callBack(codes);
  if (app.ui.currentScene) app.ui.currentScene->backScene();
}

}  // namespace rovido::scenes
