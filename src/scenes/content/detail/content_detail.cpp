// One content in full. What the record holds is built at once; what must be fetched, the photos included,
// waits until the screen has slid in.
#include "components/photo_slider.h"
#include "components/save_toggle.h"
#include "routes/content.h"
#include "scenes/content/detail/sections.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

class ContentDetail final : public Screen<routes::ContentDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override {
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
  }

  void beganShow() override { btn_like_->refresh(); }

  void afterShow() override {
    if (isFirstShow()) offerPhotoComic();
    app.RVN.hit(ElementType::content, params.info.id);
    if (isFirstShow()) addDeferredBlocks(*page_);
  }

  void addDeferredBlocks(ContentPage& page) {
    addReviews(page);
    leaveOutOpeningCourse();
    addRelated(page);
    addNearby(page, [&page] {
      addReportRow(page);
      addFooter(page);
    });
    showPhotos();
  }

  void offerPhotoComic() {
    const ContentInfo& info = params.info;
    if (!info.image_toon.empty() && app.stores.APP_SETTING.is_phototoon_popup) {
      showPhototoon(app, info.image_toon, info.title);
    }
  }

  // The user has just come from there.
  void leaveOutOpeningCourse() {
    if (!params.course_info) return;
    ContentInfo& info = params.info;
    info.count_stamp -= static_cast<int>(std::erase(info.relation_stamp_ids, params.course_info->id));
    info.count_relation_course -=
        static_cast<int>(std::erase(info.relation_course_ids, params.course_info->id));
  }

  // The 360-degree photos come first, but never alone.
  void showPhotos() {
    const ContentInfo& info = params.info;
    if (info.image_general.empty()) return;
    std::vector<std::string> urls = info.image_360;
    urls.insert(urls.end(), info.image_general.begin(), info.image_general.end());
    photos_->showPhotos(
        std::move(urls),
        {.max_index = static_cast<int>(info.image_360.size()), .title = info.title, .content_id = info.id});
  }

  Weak<ContentPage> page_;
  Weak<PhotoSlider> photos_;
  Weak<SaveToggle> btn_like_;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::ContentDetail route) {
  return stack.newScene<ContentDetail>(app, std::move(route));
}

}  // namespace rovido
