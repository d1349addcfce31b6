/*
 * Fills a scrolling page in stages. The banners' reply triggers build(), which appends the
 * banners, two product strips and the near row in the order they appear, and each strip then sends
 * its own request for products. Taps on the strips and on the near row meet in openList(), which
 * turns a message key into text and hands over to the caller's callback.
 */
#include "components/catalogue.h"

#include "components/cards/card_strip.h"
#include "components/cards/picture_cards.h"
#include "components/services.h"
#include "managers/location_manager.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

class Catalogue final : public ListView {
 public:
  // The request reads its method from catalogue_, because `options` has been moved from by then.
  // The callback uses `this`, so it must not run once the page is gone.
  Catalogue(Group& parent, const Rect& frame, Services& app, CatalogueOptions options)
      : ListView(parent, ListViewOptions{.frame = frame, .bottomPadding = 77}),
        app_(app),
        catalogue_(std::move(options)) {
    (app.RVN.*catalogue_.banners)({.owner = *this, .onOk = [this](const auto& banners) { build(banners); }});
  }

 private:
  void build(const std::vector<FeaturedPreview>& banners) {
    for (const FeaturedPreview& banner : banners) {
      // A banner without a thumbnail is skipped.
      if (!banner.image_thumbnail.empty()) append(PRV::newFeatured(content(), app_, banner));
    }
    addStrip(catalogue_.popular, "common/icon_hot.png", Sort::hit);
    addStrip(catalogue_.latest, "common/icon_new.png", Sort::latest);
    addNearRow();
  }

  // A framed box across the page, all of which runs `action`.
  PRV::Card& addBox(double height, Action action) {
    auto& box = content().add<PRV::Card>(Size{screen().w, height}, std::move(action));
    PRV::newOutLineBg(box, box.size());
    append(box);
    return box;
  }

  void addStrip(const CatalogueOptions::Strip& options, const std::string& iconFile, Sort sort) {
    // Holds `options` by reference, so addStrip() must be given a strip that lives as long as the
    // page, as the members of catalogue_ do. The box and its arrow share this action.
    const auto more = [this, &options, sort] { openList(options.listTitle, sort); };
    PRV::Card& box = addBox(420_h, more);
    const Rect area = box.area();

    auto& icon =
        newImage(box, G_IMG_DIR + iconFile).place(Anchor::topLeft, {area.left + 40_h, area.top + 40_h});
    auto& arrow = newButton(box, G_IMG_DIR + "common/btn_more_arow", more)
                      .place(Anchor::right, {area.right, icon.centerY()});
    // The title gets what lies between icon and arrow, less the gap before it: with the icon
    // ending at -200, the arrow starting at 250 and a gap of 10, that is 440.
    const double room = arrow.left() - icon.right() - 10_h;
    placeRightOf(
        getFixWidthText(box, {.text = app_.getMessage(options.title), .width = room, .fontSize = 17}), icon,
        10_h);

    auto& strip = PRV::newCardStrip(box);
    strip.setTop(area.top + 110_h);
    // The strip stands empty until its reply comes, so the two strips may fill in either order.
    const auto fill = [this, &strip](const std::vector<ContentInfo>& products) {
      for (const ContentInfo& product : products) strip.addContent(app_, product);
    };
    (app_.RVN.*options.products)({.owner = strip, .onOk = fill});
  }

  void addNearRow() {
    const auto open = [this] { openNearList(); };
    PRV::Card& box = addBox(116_h, open);
    const Rect area = box.area();
    auto& arrow = newButton(box, G_IMG_DIR + "review_detail/btn_go", open)
                      .place(Anchor::topRight, {area.right, area.top + 4_h});
    const double left = area.left + 30_w;
    getFixWidthText(box, {.text = app_.getMessage(catalogue_.near.title),
                          .width = arrow.left() - left,
                          .fontSize = 16,
                          .align = Align::left,
                          .color = {0.2, 0.2, 0.2}})
        .place(Anchor::left, {left, 0});
  }

  void openNearList() {
    // Asked at each tap, so the row works as soon as location is turned on; until then a tap shows
    // the alert and opens no list.
    if (!app_.location.gpsState()) return app_.alerts.show(catalogue_.near.gpsOffAlert);
    openList(catalogue_.near.listTitle, Sort::local);
  }

  void openList(const std::string& titleKey, Sort sort) {
    // The callback must be set: calling an empty std::function throws.
    catalogue_.openList(app_.getMessage(titleKey), sort);
  }

  Services& app_;
  const CatalogueOptions catalogue_;
};

}  // namespace

ListView& newCatalogue(ScreenFrame& frame, Services& app, CatalogueOptions options) {
  return frame.body.add<Catalogue>(frame.bodyArea(), app, std::move(options));
}

}  // namespace rovido
