/*
 * Builds the bottom bar, switches the tab layers and moves the bar in and out. Taps and holds both
 * reach changeTab, which hides the other layers through their alpha, sends the marker to the
 * chosen tab and brings the bar back. A timer samples the watched list and calls show or hide on a
 * quick move; slide ignores a call that would not change state_, so such calls can be repeated.
 */
#include "ui/tab_bar.h"

#include <cmath>

#include "ui/images.h"
#include "ui/style.h"
#include "ui/touch_manager.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr Millis holdTime = 500ms;
constexpr double topZone = 3;     // a list this close to its start leaves the bar alone
constexpr double flickSpeed = 7;  // content units a frame

double showY() { return screen().h + 2; }

}  // namespace

// The bar's origin is its bottom-left corner.
TabBar::TabBar(Group& parent, const std::vector<MenuTab>& tabs) : Group(parent) {
  auto& bg = add<Rectangle>(Size{screen().w, SCALE::MENU_HEIGHT});
  bg.place(Anchor::bottomLeft, {}).swallowTouches();
  auto& shadow = newImage(*this, G_IMG_DIR + "menu/img_shadow.png");
  shadow.setSize({screen().w, 8_h});
  shadow.place(Anchor::bottomLeft, {0, bg.top()});

  for (const MenuTab& entry : tabs) addTab(entry);
  // There must be at least one tab. This only swaps the icon; the first tab's press action is not
  // run.
  tabs_.front().setSelected(true);

  const Group& first = tabs_.front().group;
  add<Rectangle>(Size{screen().w, 10_h}).place(Anchor::bottomLeft, {});
  targetor_ = add<Rectangle>(Size{first.width(), 10_h}, COLOR::PRIMARY_DEEP);
  targetor_->place(Anchor::bottom, {first.x(), 0});

  setY(showY());
  every(1ms, [this] { watchScroll(); });
}

void TabBar::addTab(const MenuTab& entry) {
  const size_t index = tabs_.size();
  Group& group = add();
  group.setPosition({80_w + 120_w * static_cast<double>(index), -SCALE::MENU_HEIGHT / 2});
  Image& off = newImage(group, entry.defaultFile);
  Image& on = newImage(group, entry.overFile);
  Image& bedge = newImage(group, G_IMG_DIR + "mypage/icon_bedge.png");
  bedge.place(Anchor::topRight, {off.width() / 3, -off.height() / 3}).setAlpha(0);
  tabs_.push_back({entry, group, off, on, bedge});
  tabs_.back().setSelected(false);

  // The index is captured, not a reference, since tabs_ may move its elements as it grows. After a
  // hold has selected the tab, lifting the finger calls this again and the state check prevents a
  // second selection.
  const auto select = [this, index] {
    tabs_[index].holdTimer.cancel();
    if (!tabs_[index].state) changeTab(static_cast<int>(index) + 1);
  };
  TouchManager::touch(
      group, {.action = select,
              .beganAction = [this, index, select] { tabs_[index].holdTimer = after(holdTime, select); },
              .cancel = [this, index] { tabs_[index].holdTimer.cancel(); }});
}

void TabBar::Tab::setSelected(bool selected) {
  state = selected;
  btn_on.setVisible(selected);
  btn_off.setVisible(!selected);
}

void TabBar::changeTab(int number) {
  Tab& chosen = tabs_.at(number - 1);
  currentTab_ = number;
  // Actions run in tab order: going from tab 1 to 3, release comes before press, and from 3 to 1
  // press comes first.
  for (Tab& tab : tabs_) {
    if (&tab != &chosen) {
      if (tab.state) run(tab.entry.release);
      tab.setSelected(false);
      tab.entry.obj.setAlpha(0);
      continue;
    }
    tab.setSelected(true);
    run(tab.entry.press);
    tab.entry.obj.setX(0).setAlpha(1);
    targetorMotion_.cancel();
    // state_ is read before show() sets it, so the marker waits 100 ms when the bar still has to
    // come up.
    targetorMotion_ = targetor_->transitionTo(
        {.x = tab.group.x(), .time = 500ms, .delay = state_ ? 0ms : 100ms, .easing = easing::outExpo});
    show();
  }
}

bool TabBar::rewind() {
  if (currentTab_ == 1) return false;
  changeTab(1);
  return true;
}

void TabBar::enable() {
  is_eanble_ = true;
  show();
}

void TabBar::disable() {
  is_eanble_ = false;
  hide();
}

void TabBar::slide(bool shown, bool atOnce) {
  if (std::exchange(state_, shown) == shown) return;
  const double y = shown ? showY() : screen().h + height();
  slide_.cancel();
  if (atOnce) {
    setY(y);
  } else {
    slide_ = transitionTo({.y = y, .time = 300ms, .easing = easing::outExpo});
  }
}

void TabBar::targetScroll(Weak<ScrollView> list) {
  // Naming the same list again keeps the last sample. A new list is first compared with its own
  // position, so the switch itself does not count as a flick.
  if (list.get() != watched_.get()) preY_.reset();
  watched_ = std::move(list);
}

void TabBar::watchScroll() {
  if (!watched_ || !is_eanble_) return;
  const double position = watched_->getContentPosition();
  if (!preY_) preY_ = position;
  if (position >= -topZone) return;
  // The position goes negative as the list scrolls on. From -100 to -110 gives 100 - 110 = -10,
  // past -7, and hides the bar; from -110 to -105 gives 5 and changes nothing.
  const double towardsStart = std::abs(*preY_) - std::abs(position);
  if (towardsStart < -flickSpeed) hide();
  if (towardsStart > flickSpeed) show();
  preY_ = position;
}

}  // namespace rovido
