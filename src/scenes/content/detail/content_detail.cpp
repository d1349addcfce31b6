/*
 * Assembles the page in two passes. The first appends the sections that the record can fill, in
 * the order in which they are to stand; the second, on the first show, adds reviews, related and
 * nearby contents and then the photos. Later shows only refresh the save button and report another
 * hit.
 */
#include "scenes/content/detail/content_detail.h"

#include "components/purchase/purchase_panel.h"
#include "scenes/content/detail/sections.h"

namespace rovido::scenes {

void ContentDetail::create() {
  newBackdrop(*this, COLOR::BACKGROUND);
  ContentPage& page = add<ContentPage>(app, params.info);
  page_ = page;

  photos_ = newPhotoSlider(page.content(), app);
  page.append(*photos_, 0);
  getBackButton(page.content(), BackButton::whiteArrow).setAnchor(Anchor::topLeft);
  addHeader(page, params.course_info);
  btn_like_ = addActionRow(page, photos_->bottom());

  addGuideRow(page);
  addSaleOptions(page);
  addMascotComment(page);
  addUseSteps(page);
  addChecklist(page);
  addRooms(page);
  addFacilities(page);
  addTermsRows(page);
  addGeneralInfo(page);
  addOverviewRow(page);
  addMoreInfoRow(page);

  addFloatingButtons(*this, page);
  if (params.info.is_sale) newSaleFrame(*this, app, params.info).toFront();
}

// Runs on every show, so a save changed on another screen can be picked up on return.
void ContentDetail::beganShow() { btn_like_->refresh(); }

void ContentDetail::afterShow() {
  if (isFirstShow()) offerPhotoComic();
  app.RVN.hit(ElementType::content, params.info.id);
  if (isFirstShow()) addDeferredBlocks(*page_);
}

void ContentDetail::addDeferredBlocks(ContentPage& page) {
  addReviews(page);
  // Has to come before addRelated, which works from the same record and would otherwise still find
  // the course there.
  leaveOutOpeningCourse();
  addRelated(page);
  // The last two rows wait for addNearby's callback, so that they end up below its block.
  addNearby(page, [&page] {
    addReportRow(page);
    addFooter(page);
  });
  showPhotos();
}

void ContentDetail::offerPhotoComic() {
  const ContentInfo& info = params.info;
  if (!info.image_toon.empty() && app.stores.APP_SETTING.is_phototoon_popup) {
    showPhototoon(app, info.image_toon, info.title);
  }
}

void ContentDetail::leaveOutOpeningCourse() {
  if (!params.course_info) return;
  ContentInfo& info = params.info;
  // std::erase returns how many ids it removed, which keeps count and list in step: removing 7
  // from 4, 7, 9 takes the count from 3 to 2, and an id not in the list takes off nothing.
  info.count_stamp -= static_cast<int>(std::erase(info.relation_stamp_ids, params.course_info->id));
  info.count_relation_course -=
      static_cast<int>(std::erase(info.relation_course_ids, params.course_info->id));
}

// The 360-degree photos come first, but never alone.
void ContentDetail::showPhotos() {
  const ContentInfo& info = params.info;
  if (info.image_general.empty()) return;
  std::vector<std::string> urls = info.image_360;
  urls.insert(urls.end(), info.image_general.begin(), info.image_general.end());
  photos_->showPhotos(
      std::move(urls),
      {.max_index = static_cast<int>(info.image_360.size()), .title = info.title, .content_id = info.id});
}

}  // namespace rovido::scenes
