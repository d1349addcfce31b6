/*
 * Builds the large boxes of a hub in two kinds and gives the paging rules of the lists they open.
 * A runs box tracks its touch by itself and must decide between a tap and a scroll, while a saved
 * box leaves that to TouchManager. In both, the box and its view button run the same action.
 */
#include "components/hub_box.h"

#include <cmath>

#include "components/services.h"
#include "components/web_image.h"
#include "engine/scroll_view.h"
#include "ui/buttons.h"
#include "ui/images.h"
#include "ui/labels.h"

namespace rovido {
namespace {

// How far the finger may move up or down on a box of runs before the hub scrolls instead.
constexpr double handOverDistance = 10;
constexpr Color noThumbnail = rgb(207, 210, 210);

Group& addViewButton(Group& box, const Action& open) {
  return newButton(box, G_IMG_DIR + "common/btn_view", open);
}

// A release that the scroll view has not taken opens the list.
void followTouch(Group& box, Action open) {
  // The flag pressing is the state of one touch: set when it begins, cleared when it is handed
  // over or ends. It lives in the closure, hence the mutable lambda.
  box.onTouch([&box, open = std::move(open), pressing = false](const TouchEvent& event) mutable {
    switch (event.phase) {
      case TouchPhase::began:
        pressing = true;
        box.stage().setFocus(box);
        break;
      case TouchPhase::moved:
        // A move of exactly 10 up or down is still a tap; 11 hands over. Sideways movement does
        // not count.
        if (!pressing || std::abs(event.moved().y) <= handOverDistance) break;
        pressing = false;
        // The box gives up the focus before the scroll view takes it. With pressing already false,
        // a later release reaching this box opens nothing.
        box.stage().releaseFocus();
        if (auto* scroll = box.ancestor<ScrollView>()) scroll->takeFocus(event);
        break;
      case TouchPhase::ended:
      case TouchPhase::cancelled:
        // Reads and clears the flag in one step, so a touch that was handed over is not finished
        // twice.
        if (!std::exchange(pressing, false)) break;
        box.stage().releaseFocus();
        // A cancelled touch gives back the focus as well, but opens nothing.
        if (event.phase == TouchPhase::ended) run(open);
        break;
    }
    return true;
  });
}

void buildRunsBox(Group& box, const HubBoxOptions& options) {
  Image& picture = newImage(box, G_IMG_DIR + options.picture);
  scaleImage(picture, {screen().w, screen().w});
  picture.place(Anchor::top, {});
  auto& titles =
      getTitleSet(box, {.title = options.title, .title_sub = std::to_string(options.count), .shadow = true});
  titles.setPosition(picture.bounds().center());
  addViewButton(box, options.open).place(Anchor::top, {0, titles.bottom() + 20_h});
  followTouch(box, options.open);
}

void buildSavedBox(Group& box, Services& app, const HubBoxOptions& options) {
  const Size size{screen().w, 420_h};
  if (options.picture.empty()) {
    box.add<Rectangle>(size, noThumbnail).place(Anchor::top, {});
  } else {
    newWebImage(box, app, {.url_image = options.picture, .size = size, .is_justView = true})
        .place(Anchor::top, {});
  }
  Group& texts = box.add();
  const double width = size.width * 0.9;
  auto& title = texts.add<Text>(
      TextOptions{.text = options.title, .width = width, .fontSize = 24, .align = Align::center});
  auto& count = texts.add<Text>(TextOptions{
      .text = std::to_string(options.count), .width = width, .fontSize = 18, .align = Align::center});
  placeBelow(count, title, 20_h);
  addViewButton(texts, options.open).place(Anchor::top, {0, count.centerY() + 60_h});
  // The title, count and button are centred as one block, half way down the 420_h picture.
  texts.setAnchor(Anchor::center).setPosition({0, size.height / 2});
  TouchManager::touch(box, {.action = options.open});
}

}  // namespace

Group& newHubBox(Group& parent, Services& app, const HubBoxOptions& options) {
  Group& box = parent.add();
  if (options.kind == HubBoxKind::runs) {
    buildRunsBox(box, options);
  } else {
    buildSavedBox(box, app, options);
  }
  box.setAnchor(Anchor::top);
  return box;
}

PagingRules hubListPaging(SceneObject& scene) {
  // The first page comes with the list, so every page that it fetches is one after the first.
  return {.overlaid = PagingRules::Pages::all,
          .onEndReached = [&scene] { scene.setTabBar(TabBarMode::disabled); }};
}

}  // namespace rovido
