/*
 * Lays out search results as one scrolling list: for each group a title, its cards and, when the
 * group counts more than the server sends, a bar to the rest. show() clears the list and appends
 * the items in that order, while newCard() picks the card and its tap by the element's type. The
 * taps set here hold copies of the id or the group, so they don't lean on the vector given to
 * show().
 */
#include "components/result_groups.h"

#include "components/cards/preview.h"
#include "components/cards/stamp_card.h"
#include "components/open_item.h"
#include "components/services.h"
#include "ui/images.h"
#include "ui/text_fitting.h"

namespace rovido {
namespace {

// The server sends this many cards of a group at most.
constexpr int previewCount = 3;

Group& newGroupTitle(Group& parent, const RadarGroup& group) {
  Group& title = parent.add();
  newHitArea(title, {screen().w, 90_h});
  getFixWidthText(title, {.text = group.name + "(" + std::to_string(group.count) + ")", .fontSize = 18})
      .setY(5_h);
  return title;
}

}  // namespace

ResultGroups::ResultGroups(Group& parent, Services& app, const ResultGroupsOptions& options)
    : ListView(parent, ListViewOptions{.frame = options.frame,
                                       .bottomPadding = options.bottomPadding,
                                       .callBack = options.onDrag}),
      app_(app),
      stampStack_(options.stampStack),
      onMore_(options.onMore) {}

void ResultGroups::show(const std::vector<RadarGroup>& groups) {
  removeSections();
  double gap = SCALE::SCROLL_CONTENT_GAP;
  // Each item is appended with the gap that the one before it asked for, and leaves its own for
  // the next. With G for SCROLL_CONTENT_GAP, a title and two cards get G, 0 and G; a title that
  // follows a card gets G, one that follows a bar 0.
  const auto addItem = [&](Group& item, double gapBelow) { append(item, std::exchange(gap, gapBelow)); };
  for (const RadarGroup& group : groups) {
    addItem(newGroupTitle(content(), group), 0);
    for (const PreviewElement& element : group.data) addItem(newCard(element), SCALE::SCROLL_CONTENT_GAP);
    // The total decides, not the number of cards received: a count of 3 gets no bar, a count of 4
    // does.
    if (group.count > previewCount) addItem(newMoreBar(group), 0);
  }
}

Group& ResultGroups::newCard(const PreviewElement& element) {
  // The group's title says that these are stamp tours, so their cards need no mark.
  if (const auto* tour = std::get_if<StampInfo>(&element)) {
    Group& card = forms::stamp(content(), app_, *tour);
    setAction(card, [this, id = tour->id] { openStamp(app_, id, stampStack_); });
    return card;
  }
  Group& card = PRV::newMainPreview(content(), app_, element);
  if (const auto* place = std::get_if<ContentInfo>(&element)) {
    setAction(card, [this, id = place->id] { openContent(app_, id, &app_.ui.mc_home); });
  }
  // An element of another kind gets no tap action here.
  return card;
}

Group& ResultGroups::newMoreBar(const RadarGroup& group) {
  Group& bar = PRV::newOutLineBg(content(), {SCALE::MAIN_SLIDE_WIDTH, 66_h});
  const auto& arrow = newImage(bar, G_IMG_DIR + "common/btn_search_more_a.png")
                          .place(Anchor::right, {SCALE::MAIN_SLIDE_WIDTH / 2, 0});
  getFixWidthText(bar, {.text = app_.getMessage("more"), .fontSize = 14})
      .place(Anchor::right, {arrow.left(), 0});
  setAction(bar, [this, group] { run(onMore_, group); });
  return bar;
}

}  // namespace rovido
