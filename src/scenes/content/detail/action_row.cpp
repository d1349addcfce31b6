// The three round buttons between the photos and the header: save, map and share.
#include "components/cards/card_parts.h"
#include "components/save_toggle.h"
#include "components/share_sheet.h"
#include "managers/permission_manager.h"
#include "routes/map.h"
#include "scenes/content/detail/sections.h"
#include "ui/buttons.h"

namespace rovido {
namespace {

void openMap(Services& app, const ContentInfo& info) {
  // A false answer ends the tap here, and no map screen is opened.
  if (!app.permissions.requestPermission(Permission::ACCESS_COARSE_LOCATION)) return;
  app.go(routes::MapTravel{.id = info.id, .title = info.title}, {.hold = app.LoadingLayer.hold()});
}

void share(Services& app, const ContentInfo& info) {
  showShare(app, {.share_type = ShareType::content,
                  .id = info.id,
                  .title = info.title,
                  .description = info.overview,
                  .picture = PRV::pictureOf(app, info)});
}

}  // namespace

// Hands back the save toggle so that the caller can refresh it later. The button actions hold the
// page by reference, which works because the buttons are children of the page's own content.
SaveToggle& addActionRow(ContentPage& page, double y) {
  Group& buttonGroup = page.content().add();
  auto& btn_like = newSaveToggle(buttonGroup, page.app, SaveKind::content, page.info.id);
  auto& btn_local = newButton(buttonGroup, G_IMG_DIR + "travel_detail/btn_local",
                              [&page] { openMap(page.app, page.info); });
  auto& btn_share =
      newButton(buttonGroup, G_IMG_DIR + "content_detail/btn_share", [&page] { share(page.app, page.info); });
  placeRightOf(btn_local, btn_like, 20_h);
  placeRightOf(btn_share, btn_local, 20_h);
  // Centred only after all three buttons are placed, since the group's extent depends on them. The
  // caller passes the photos' lower edge as y, so the row straddles it.
  buttonGroup.setCenter({screen().centerX, y});
  return btn_like;
}

}  // namespace rovido
