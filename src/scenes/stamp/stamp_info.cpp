/*
 * Lays out a tour's info page between its two ends: the start area is built first, and the top it
 * returns is where the web page or the overview has to stop. The tour's own flag chooses between
 * those two. Pressing start closes the page and hands over to the callback in the route's
 * parameters, so the page itself does not ask the server to start anything. A web page is created
 * empty and gets its address on each show.
 */
#include "scenes/stamp/stamp_info.h"

#include "components/slide_strip.h"
#include "components/viewers.h"
#include "components/web_image.h"
#include "routes/pages.h"
#include "ui/list_view.h"
#include "ui/native_page.h"
#include "ui/text_layout.h"

namespace rovido::scenes {
namespace {

double titleBarHeight() { return SCALE::SCENE_TITLE_HEIGHT; }
Size slidePicture() { return {screen().w, 420_h}; }

// Only for a tour that has no run and was never completed. A record without `is_complete` does not say
// so, and gets no start button either.
bool offersStart(const StampInfo& tour) {
  // Comparing with false, where a plain negation would look equal, is what keeps a record without
  // a value out.
  return tour.is_complete == false && !tour.target_stamp_history_id && tour.is_can_start;
}

}  // namespace

void StampInfoPage::create() {
  newBackdrop(*this, black);
  const double startTop = addStartArea();
  if (tour_.is_infoWebview) {
    addWebPage({0, titleBarHeight(), screen().w, startTop});
  } else {
    // addSlides builds the strip and at the same time yields the overview's upper edge.
    addOverview({0, addSlides(), screen().w, startTop});
  }
  addTitleBar();
}

void StampInfoPage::addTitleBar() {
  Group& close = newLightCloseButton(*this, [this] { stack().backScene(); });
  close.place(Anchor::left, {0, titleBarHeight() / 2});
  // The title is centred on the screen, so the close button's width is left free on both sides.
  getFixWidthText(*this, {.text = tour_.title,
                          .width = screen().w - 2 * close.width(),
                          .fontSize = FONT_SIZE::TITLE_COURSE_DETAIL,
                          .min_fontSize = FONT_SIZE::TITLE_COURSE_DETAIL,
                          .color = white})
      .setPosition({screen().centerX, close.centerY()});
}

double StampInfoPage::addStartArea() {
  if (!offersStart(tour_)) {
    // The room above reaches down to this.
    auto& placeholder = add<Rectangle>(Size{1, 1});
    placeholder.place(Anchor::bottomLeft, {0, screen().h}).setVisible(false);
    return placeholder.top();
  }
  const double width = screen().w - 40_h;
  Group& area = add();
  // Taps count over 110_h while only 70_h is painted, which adds 20_h above and below the button.
  newHitArea(area, {width, 110_h});
  area.add<Rectangle>(Size{width, 70_h}, COLOR::PRIMARY_DEEP);
  getFixWidthText(area, {.text = app.getMessage("stamp_detail_began_stamp"),
                         .width = width * 0.9,
                         .fontSize = FONT_SIZE::BUTTON_LABEL,
                         .color = white});
  setDimmingAction(area, 0.7, [this] { start(); });
  area.place(Anchor::bottom, {screen().centerX, screen().h});
  return area.top();
}

// The detail starts the tour; the page only gets out of its way.
void StampInfoPage::start() {
  // A copy, because backScene may take the page and its params away before the call. Without a
  // callback the page stays open.
  const Action startCallBack = params.startCallBack;
  if (!startCallBack) return;
  stack().backScene();
  startCallBack();
}

void StampInfoPage::addWebPage(const Rect& area) { page_ = newWebPanel(*this, *this, area); }

double StampInfoPage::addSlides() {
  // The video needs both its thumbnail and its address; with either missing, the pictures start at
  // the first slide.
  const bool video = !tour_.info_video_thumbnail.empty() && !tour_.info_video_url.empty();
  const int pictures = static_cast<int>(tour_.info_image.size());
  // Slides count from 1. With a video and three pictures there are 4: index 1 is the video and
  // index 4 is picture 3, kept at info_image[2]. Without a video, index and picture number agree.
  SlideStrip* strip =
      newSlideStrip(*this, {.count = video + pictures, .buildSlide = [this, video](Group& slide, int index) {
                              if (video && index == 1) return addVideoSlide(slide);
                              addPictureSlide(slide, index - (video ? 1 : 0));
                            }});
  if (!strip) return titleBarHeight();
  strip->setPosition({0, titleBarHeight()});
  return strip->bottom();
}

void StampInfoPage::addVideoSlide(Group& slide) {
  auto& picture = newWebImage(slide, app,
                              {.url_image = tour_.info_video_thumbnail,
                               .size = slidePicture(),
                               .is_justView = true,
                               .is_icon = true});
  newImage(slide, G_IMG_DIR + "stamp_info/btn_play.png");
  setAction(picture, [this] { app.go(routes::Webview{.url = tour_.info_video_url, .title = tour_.title}); });
}

void StampInfoPage::addPictureSlide(Group& slide, int number) {
  auto& picture = newWebImage(
      slide, app, {.url_image = tour_.info_image[number - 1], .size = slidePicture(), .is_justView = true});
  setAction(picture, [this, number] { showImageViewer(app, tour_.info_image, number); });
}

void StampInfoPage::addOverview(const Rect& area) {
  if (tour_.info_overview.empty()) return;
  auto& list = getScrollView(*this, {.frame = area, .bottomPadding = 30_h});
  myText::newText(list.content(), tour_.info_overview,
                  {.width = screen().w - 60_h,
                   .lineSpace = 5,
                   .color = white,
                   .size = FONT_SIZE::TRAVEL_GENERAL_DETAIL_OVERVIEW})
      .place(Anchor::topLeft, {30_h, 0});
}

void StampInfoPage::beganShow() {
  // Null for a tour that shows slides and an overview.
  if (!page_) return;
  page_->setVisible(true);
  page_->request(tour_.info_web_url);
}

void StampInfoPage::beganRemove() {
  // page_ is only a weak reference, so the panel is taken down explicitly, unless it is gone
  // already.
  if (page_) page_->remove();
}

}  // namespace rovido::scenes
