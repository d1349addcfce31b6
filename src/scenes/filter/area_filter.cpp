/*
 * Builds the parts of an area filter and tells which areas are ticked. The constructor puts a
 * scrolling list under a title bar; headings and boxes are then appended to it in the order of the
 * calls, while the apply bar goes into the list's parent and so stays put as the list scrolls.
 * Each region with areas has an entry in regions_, through which the callbacks keep its "all" box
 * in step with its areas and from which areaCodes() reads the result.
 */
#include "scenes/filter/area_filter.h"

#include <algorithm>
#include <ranges>

#include "ui/images.h"
#include "ui/screen_frame.h"
#include "ui/text_fitting.h"
#include "ui/touch_manager.h"

namespace rovido::scenes {
namespace {

constexpr Color frameColor = grey(230);
constexpr Color lineColor = grey(210);

double boxWidth() { return 600_w; }
double barHeight() { return 130_h; }

}  // namespace

// body_ is read from list_, so list_ must stay declared before it. The callbacks set later capture
// this, so the object must not be moved or copied to another address; its screens build it in
// place with emplace(). The bottom padding of 170_h exceeds the apply bar's 130_h, which lets the
// last box scroll clear of it.
AreaFilter::AreaFilter(SceneObject& scene, Services& app, double topPadding)
    : app_(app),
      list_([&]() -> ListView& {
        auto& frame = newScreenFrame(scene, {.title = app.getMessage("filter"), .button = BackButton::close});
        return getScrollView(frame.body,
                             {.frame = frame.bodyArea(), .topPadding = topPadding, .bottomPadding = 170_h});
      }()),
      body_(*list_.parent()) {}

void AreaFilter::addHeading(const std::string& text, Color color, double gap) {
  Group& band = list_.content().add();
  // The unseen rectangle gives the band the list's full width and a fixed height, whatever the
  // length of the text.
  band.add<Rectangle>(Size{list_.width(), 70_h}, transparent);
  getFixHeightText(band, {.text = text,
                          .width = screen().w - 80_h,
                          .height = 70_h,
                          .fontSize = 16,
                          .align = Align::center,
                          .color = color});
  list_.append(band, gap);
}

Group& AreaFilter::addBox(double height, double gap) {
  Group& box = list_.content().add();
  box.add<Rectangle>(Size{boxWidth(), height}).setStroke(frameColor).place(Anchor::topLeft, {});
  list_.append(box, gap);
  return box;
}

void AreaFilter::addAreaBoxes(const std::vector<RegionEntry>& regions) {
  double gap = 0;
  for (const RegionEntry& region : regions) {
    if (region.area.empty()) continue;
    addRegionBox(region, gap);
    gap = 20_h;
  }
}

void AreaFilter::addRegionBox(const RegionEntry& region, double gap) {
  // The callbacks below keep a reference to this entry. A deque leaves its elements in place when
  // more are added at the end; a vector could move them and leave the references dangling.
  RegionBox& entry = regions_.emplace_back();
  Group& box = list_.content().add();
  auto& frame = box.add<Rectangle>(Size{boxWidth(), 1}).setStroke(frameColor);
  frame.place(Anchor::topLeft, {});
  getFixWidthText(box, {.text = region.title, .width = boxWidth() - 60_h, .fontSize = 15, .color = grey(70)})
      .place(Anchor::left, {30_h, 55_h});
  box.add<Rectangle>(Size{boxWidth(), 1}, frameColor).place(Anchor::topLeft, {0, 110_h});

  // Left and right column in turn; an item on the right ends its row.
  double rowTop = 110_h + 30_h;
  double bottom = rowTop;
  size_t place = 0;
  // With items 40_h high, "all" stands on the left at 140_h and the first area beside it on the
  // right, which moves rowTop to 180_h + 30_h = 210_h. A second area then starts the next row on
  // the left at 210_h, and the frame ends at 250_h + 60_h = 310_h.
  const auto next = [&](const std::string& label) -> CheckBox& {
    const bool right = place++ % 2 == 1;
    CheckBox& item = addItem(box, label, {right ? boxWidth() * 0.55 : 40_h, rowTop});
    bottom = item.parent()->bottom();
    if (right) rowTop = bottom + 30_h;
    return item;
  };
  CheckBox& all = next(app_.getMessage("filter_all"));
  entry.all = &all;
  // Areas are stored in the order they are shown, the region's last one first, and areaCodes()
  // keeps that order.
  for (const RegionEntry::Area& area : region.area | std::views::reverse) {
    entry.areas.push_back({next(area.name), area.code});
  }
  frame.setHeight(bottom + 60_h);

  all.onChange = [this, &entry](bool on) { onAll(entry, on); };
  for (const Area& area : entry.areas) area.box.onChange = [this, &entry](bool on) { onArea(entry, on); };
  list_.append(box, gap);
}

CheckBox& AreaFilter::addItem(Group& box, const std::string& label, Point topLeft) {
  Group& item = box.add();
  CheckBox& check =
      newChkBox(item, G_IMG_DIR + "common/btn_check_a.png", G_IMG_DIR + "common/btn_check_b.png");
  check.place(Anchor::topLeft, {});
  Text& text = getFixWidthText(item, {.text = label, .width = 180_w, .fontSize = 14, .color = grey(145)});
  text.place(Anchor::left, {check.right() + 14_h, check.centerY()});
  // Over both, so that a tap anywhere on the item flips it and a drag moves the list.
  auto& area = newHitArea(item, {text.right(), check.height()});
  area.place(Anchor::topLeft, {});
  setAction(area, [&check] { check.action(); });
  item.place(Anchor::topLeft, topLeft);
  return check;
}

void AreaFilter::onAll(RegionBox& region, bool on) {
  for (const Area& area : region.areas) area.box.setState(on);
}

// With A and B on out of three, ticking C completes the set and turns "all" on; clearing B
// afterwards turns "all" off but leaves A and C as they are.
void AreaFilter::onArea(RegionBox& region, bool on) {
  const bool every = std::ranges::all_of(region.areas, [](const Area& area) { return area.box.state(); });
  region.all->setState(on && every);
}

LabelButton& AreaFilter::addApplyBar(const std::string& label, Action apply) {
  // The last two values are the right and bottom edges, not a size.
  const Rect area{0, screen().h - barHeight(), screen().w, screen().h};
  // The bar takes every touch on it, so that no half-hidden row beneath is ticked.
  body_.add<Rectangle>(area.size(), frameColor).setPosition(area.center()).swallowTouches();
  body_.add<Rectangle>(Size{area.width(), 1}, lineColor).place(Anchor::topLeft, {0, area.top});
  auto& button = body_.add<LabelButton>(LabelButtonOptions{.label = label,
                                                           .size = {600_w, 100_h},
                                                           .cornerRadius = 2,
                                                           .action = std::move(apply),
                                                           .active = false});
  button.setPosition(area.center());
  return button;
}

// The "all" boxes add no code of their own: a fully ticked region gives the code of each of its
// areas. With nothing ticked the result is empty, and both screens that use it refuse to apply.
std::vector<Id> AreaFilter::areaCodes() const {
  std::vector<Id> codes;
  for (const RegionBox& region : regions_) {
    for (const Area& area : region.areas) {
      if (area.box.state()) codes.push_back(area.code);
    }
  }
  return codes;
}

}  // namespace rovido::scenes
