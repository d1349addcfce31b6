/*
 * Provides the banner carousel and the pair of search tiles at the top of the home list, and the
 * rounded box that the tiles stand on. The carousel is filled once the banners are known, one
 * slide for each. Every tap action holds a reference to the services, which therefore must outlive
 * the slides and tiles.
 */
#include "components/gates.h"
#include "components/services.h"
#include "components/web_image.h"
#include "managers/scene_link.h"
#include "routes/search.h"
#include "scenes/home/sections.h"
#include "ui/images.h"
#include "ui/slide_view.h"
#include "ui/style.h"

namespace rovido::home {
namespace {

Group& addTile(Group& row, double width, const std::string& picture, Action action) {
  Group& tile = newRoundedBox(row, {width, 130_h});
  // Pictures scale with the height, so on a narrow screen this one would outgrow its tile.
  Image& label = newImage(tile, picture);
  // This leaves 12_w free on either side. Both dimensions shrink by one factor, which keeps the
  // proportions: a picture 400 wide with room for 300 is scaled by 0.75. One that fits is not
  // enlarged.
  const double room = width - 24_w;
  if (label.width() > room) label.setSize(label.size() * (room / label.width()));
  setAction(tile, std::move(action));
  return tile;
}

void searchAround(Services& app) {
  // The radar opens only when requirePosition returns true.
  if (requirePosition(app)) app.go(routes::Radar{});
}

// The picker stays open under the results.
void searchByRegion(Services& app) {
  const auto showResults = [&app](const CityCodes& cities) { app.go(routes::SearchRegion{cities}); };
  app.go(routes::ChooseRegion{.callBack = {app.ui, showResults}});
}

}  // namespace

Group& newRoundedBox(Group& parent, Size size) {
  Group& box = parent.add();
  box.add<Rectangle>(size, white, 5).setStroke(COLOR::REVIEW_FRAME_STROKE);
  return box;
}

void fillBanners(SlideView& carousel, Services& app, const std::vector<MainBanner>& banners) {
  for (const MainBanner& banner : banners) {
    Group& slide = carousel.addSlide(carousel.size());
    newWebImage(
        slide, app,
        {.url_image = banner.image_main_banner_thumbnail, .size = carousel.size(), .is_justView = true});
    // The banner is captured by value because a tap can come long after the vector of the answer
    // is gone.
    setAction(slide, [&app, banner] { app.SL.moveScene(banner.element_type, banner.id); });
  }
  // Here y counts from the carousel's middle, so the dots sit 40_h above its bottom edge.
  carousel.getIndicator(carousel, Dots::white).setY(carousel.size().height / 2 - 40_h);
}

Group& addTiles(Group& parent, Services& app) {
  Group& row = parent.add();
  const Group& radar =
      addTile(row, 380_w, app.ui.IMG_DIR + "home/btn_radar_text.png", [&app] { searchAround(app); });
  placeRightOf(
      addTile(row, 230_w, app.ui.IMG_DIR + "home/btn_local_text.png", [&app] { searchByRegion(app); }), radar,
      9_w);
  // Anchored only after both tiles stand, so that the centre is that of the whole row, 380_w + 9_w
  // + 230_w wide.
  row.setAnchor(Anchor::center);
  return row;
}

}  // namespace rovido::home
