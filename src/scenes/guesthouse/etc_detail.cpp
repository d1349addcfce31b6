#include "scenes/guesthouse/etc_detail.h"

#include <cmath>

#include "components/call_tel.h"
#include "components/cards/card_parts.h"
#include "components/cards/place_row.h"
#include "components/cards/room_cards.h"
#include "components/photo_slider.h"
#include "components/purchase/order_rows.h"
#include "platform/location.h"
#include "routes/content.h"
#include "routes/map.h"
#include "routes/pages.h"
#include "scenes/guesthouse/listing_boxes.h"

namespace rovido::scenes {
namespace {

constexpr int nearbyCount = 5;

struct StripBox {
  Group& box;
  Rectangle& band;
};

// A box with a title and an arrow, for a strip of cards; the arrow opens `target`.
StripBox newStripBox(Group& parent, const std::string& title, double height, const Action& target) {
  Group& box = parent.add();
  Rectangle& band = addBand(box, height);
  const DisplayObject& heading =
      newSectionTitle(box, title).place(Anchor::topLeft, {band.left() + 40_h, 40_h});
  newButton(box, G_IMG_DIR + "common/btn_more_arow", target)
      .setAnchor(Anchor::right)
      .setPosition({band.right(), heading.centerY()});
  return {box, band};
}

// Whether a tap on a strip box also asks that the page has not moved under the finger.
enum class PageStill : bool { no, yes };

// The strip, `top` below the box's top, and the box's taps. A touch on the strip's own layer, over its cards,
// is decided by the lists it stands in: a drag down the page scrolls the page, one across scrolls the strip.
// A touch on the rest of the box has the same outcome, the box handing a drag across to the strip. A lift
// before either opens `target`.
void addStrip(const StripBox& box, ListView& page, ListView& strip, double top, const Action& target,
              PageStill pageStill) {
  strip.place(Anchor::topLeft, {-screen().w / 2, top});
  TouchHooks hooks{.action = target};
  if (pageStill == PageStill::yes) {
    // A press that only stopped the flung page, or that the page moved under, opens nothing.
    auto startedAt = std::make_shared<double>(0);
    hooks.action = [&page, startedAt, target] {
      if (page.getContentPosition() == *startedAt) run(target);
    };
    hooks.beganAction = [&page, startedAt] { *startedAt = page.getContentPosition(); };
  }
  TouchManager::touch(newHitArea(strip, strip.size()), hooks);
  // The page takes a drag down before this is asked.
  hooks.movedAction = [&strip](const TouchEvent& event) {
    if (std::abs(event.moved().x) > ScrollView::dragThreshold) strip.takeFocus(event);
  };
  TouchManager::touch(box.band, hooks);
}

}  // namespace

void EtcDetail::create() {
  newBackdrop(*this, COLOR::BACKGROUND);
  auto& page = getScrollView(
      *this, {.frame = Rect::at({}, screen().size()), .bottomPadding = 2 * SCALE::SCROLL_BOTTOM_PADDING});
  page_ = page;

  PhotoSlider& photos = newPhotoSlider(page.content(), app);
  page.append(photos, 0);
  photos.showPhotos(info().photos());
  getBackButton(page.content(), BackButton::whiteArrow).setAnchor(Anchor::topLeft);

  page.append(newListingHeader(page.content(), info()), 0);
  addButtons(page, photos.bottom());
  page.append(newListingInfo(page.content(), app, info()));
  page.append(newListingDescription(page.content(), app, info()));
  addRooms(page);
  addPriceRow(page);
  addOptions(page);
  askNearby();
  addLiveChatBar();
}

void EtcDetail::beganShow() {
  btn_like_->refresh();
  page_->startHistory();
}

void EtcDetail::beganHide() { page_->stopHistory(); }

void EtcDetail::beganRemove() {
  if (optionStrip_) optionStrip_->remove();
  if (roomStrip_) roomStrip_->remove();
  page_->remove();
}

// Call, map and save, on the photos' lower edge.
void EtcDetail::addButtons(ListView& page, double y) {
  Group& row = page.content().add();
  DisplayObject* call = nullptr;
  if (!dialableNumber(info().booking_tel)) {
    call = &newImage(row, G_IMG_DIR + "travel_detail/btn_call_c.png");
  } else {
    call = &newButton(row, G_IMG_DIR + "travel_detail/btn_call",
                      [this] { callTel(*this, app, info().booking_tel); });
  }
  const auto openMap = [this] {
    app.go(routes::MapTravel{.id = params.id, .title = info().title}, {.hold = app.LoadingLayer.hold()});
  };
  auto& map = newButton(row, G_IMG_DIR + "travel_detail/btn_local", openMap);
  auto& save = newSaveToggle(row, app, SaveKind::etc, info().id);
  btn_like_ = save;
  placeRightOf(map, *call, 20_h);
  placeRightOf(save, map, 20_h);
  row.setCenter({screen().centerX, y});
}

void EtcDetail::addRooms(ListView& page) {
  const Action open = [this] { app.go(routes::EtcRoomDetail{.data = info()}); };
  const StripBox box = newStripBox(page.content(), app.getMessage("room_info"), 450_h, open);
  auto& rooms = box.box.add<PRV::RoomStrip>(app, PRV::RoomStripOptions{.cardHeight = 300_h});
  for (const TravelEtcRoom& room : info().room) rooms.addRoom(room);
  addStrip(box, page, rooms, 110_h, open, PageStill::yes);
  roomStrip_ = rooms;
  page.append(box.box);
}

// The price page is a web page of the listing's; without its address the row does nothing.
void EtcDetail::addPriceRow(ListView& page) {
  const std::string label = app.getMessage("price_url");
  if (label.empty()) return page.append(newEmptyStrip(page.content()));

  const auto open = [this] {
    if (info().price_url.empty()) return;
    app.go(routes::Webview{.url = info().price_url, .title = info().title});
  };
  Group& row = page.content().add();
  Rectangle& band = addBand(row, 115_h);
  newSectionTitle(row, label).place(Anchor::left, {band.left() + 40_h, band.centerY()});
  newButton(row, G_IMG_DIR + "common/btn_more_arow", open)
      .setAnchor(Anchor::right)
      .setPosition({band.right(), band.centerY()});
  setAction(band, open);
  page.append(row);
}

void EtcDetail::addOptions(ListView& page) {
  const Action open = [this] { app.go(routes::EtcOptionDetail{.data = info()}); };
  const StripBox box = newStripBox(page.content(), app.getMessage("guesthouse_option"), 400_h, open);
  auto& strip = PRV::newCardStrip(box.box, {.height = 300_h, .gap = 20_h});
  for (const TravelEtcOption& option : info().options) {
    if (!option.state) continue;
    fillOptionTile(strip.addCell({150_h, 200_h}), app, option);
  }
  addStrip(box, page, strip, 90_h, open, PageStill::no);
  optionStrip_ = strip;
  page.append(box.box);
}

void EtcDetail::askNearby() {
  if (!info().position) return;
  app.RVN.getNearbyTravel(
      *info().position, nearbyCount,
      {.owner = *this, .onOk = [this](const FirstThousand<ContentInfo>& places) { addNearby(places); }});
}

// The distance is the server's, in whole kilometres.
void EtcDetail::addNearby(const std::vector<ContentInfo>& places) {
  Group& box = page_->content().add();
  // The header has no ground of its own: the page shows through it.
  const Rect header = Rect::at({-screen().w / 2, 0}, {screen().w, 80_h});
  box.add<Rectangle>(header.size(), transparent).setPosition(header.center());
  newSectionTitle(box, app.getMessage("what_nealby")).setCenter(header.center());
  double bottom = header.bottom;
  for (size_t i = 0; i < places.size() && i < nearbyCount; ++i) {
    const ContentInfo& place = places[i];
    auto& row = PRV::newPlaceRow(
        box, app, place,
        {.distance = place.distance ? std::optional(std::round(*place.distance)) : std::nullopt,
         .useGPS = true});
    setAction(row, [this, place] { app.go(routes::ContentDetail{.info = place}); });
    bottom = row.place(Anchor::top, {0, i == 0 ? bottom : bottom + 2}).bottom();
  }
  page_->append(box);
}

// The bar stands over the page, at the screen's foot.
void EtcDetail::addLiveChatBar() {
  Group& bar = add();
  const double top = screen().h - 4_h - 130_h;
  purchase::addBarGround(bar, top, {.height = 130_h, .shadow = "menu/img_shadow.png"});
  auto& button = bar.add<Rectangle>(Size{600_w, 100_h}, COLOR::PRIMARY_DEEP, 5);
  button.place(Anchor::top, {screen().centerX, top + 10_h});
  bar.add<Text>(TextOptions{.text = "LIVE Chat",
                            .width = button.width() * 0.9,
                            .fontSize = FONT_SIZE::BUTTON_LABEL,
                            .align = Align::center})
      .setPosition(button.bounds().center());
  setDimmingAction(button, 0.7, [this] { startLiveChat(); });
}

// Only the Android part has a live chat to open; elsewhere the channel is asked for and left.
void EtcDetail::startLiveChat() {
  // An answer without an address is a refusal.
  const auto onOk = [this](const std::string& channel_url) {
    if (channel_url.empty()) return;
    if (app.phone.android) app.phone.android->myEnter.goLiveChat(info().id, channel_url, info().title);
  };
  app.RVN.getLiveChannel(
      info().id, {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = onOk, .onErr = ignoreFailure});
}

}  // namespace rovido::scenes
