/*
 * Builds a sheet of filter choices that waits above its place, slides down to show and slides up
 * again to hide. The constructor stacks button lines, an optional region line and the foot from
 * top to bottom, with nextTop_ carrying the next free height from one to the next. Taps pass
 * through onToggled or setRegions, which keep the boxes consistent, and getValue reads the answer
 * from the boxes and city_ whenever it is asked. The back key action doubles as the open flag, so
 * show and hide must go through it.
 */
#include "components/filter_panel.h"

#include <algorithm>

#include "components/services.h"
#include "routes/search.h"
#include "ui/images.h"
#include "ui/touch_manager.h"

namespace rovido {
namespace {

double buttonsLeft() { return 140_h; }

// Holding AllButtons instead of an index leaves the pointer null, and then the whole line starts
// on. With index 2, buttons 1 and 3 start off and button 2 starts on.
bool startsOn(const FilterLine& line, size_t number) {
  const auto* index = std::get_if<size_t>(&line.defaultIndex);
  return !index || *index == number;
}

}  // namespace

FilterPanel::FilterPanel(Group& parent, Services& app, const FilterOptions& options, OnSubmit callBack)
    : Container(parent, {}), app_(app), callBack_(std::move(callBack)), sheet_(add()) {
  auto& backdrop = sheet_.add<Rectangle>(Size{screen().w, 0}, black.withAlpha(0.8));
  backdrop.place(Anchor::topLeft, {}).swallowTouches();
  for (const FilterLine& line : options.lines) addButtonLine(line);
  if (!options.hideRegionButton) addRegionLine();
  addFoot();

  // The height is known once the foot is in. setSize has to come before parkedY, which reads it:
  // at a height of 400 the sheet shows at y -200 and parks at -600 less 10_h.
  backdrop.setHeight(sheet_.childBounds().bottom);
  setSize(backdrop.size());
  sheet_.setPosition({-screen().w / 2, parkedY()});
}

void FilterPanel::addButtonLine(const FilterLine& given) {
  // The handlers below keep a reference to this line. A deque leaves its elements in place when
  // more are added at the end; a vector could move them.
  Line& line = lines_.emplace_back(Line{given.keyName, given.type});
  Group& buttons = sheet_.add();
  for (const FilterButton& button : given.btns) {
    CheckBox& box = addBox(buttons, button.image);
    line.choices.push_back({button, box});
    // The choice is already in the list, so its size is this button's number, counted from 1 as
    // defaultIndex is.
    box.setState(startsOn(given, line.choices.size()));
    box.onChange = [this, &line, &box](bool) { onToggled(line, box); };
  }
  placeLine(buttons, given.imgLabel);
}

void FilterPanel::addRegionLine() {
  Group& buttons = sheet_.add();
  btn_all_ = addBox(buttons, "filter/btn_all_region");
  btn_choose_region_ = addBox(buttons, "filter/btn_region");
  // The new state is ignored: tapping this box while it is on clears the regions again and leaves
  // it on.
  btn_all_->onChange = [this](bool) { setRegions({}); };
  btn_choose_region_->onChange = [this](bool) { chooseRegions(); };
  setRegions({});
  placeLine(buttons, "filter/label_region.png");
}

void FilterPanel::addFoot() {
  auto& btn_submit = newImage(sheet_, app_.ui.IMG_DIR + "filter/btn_submit.png");
  btn_submit.place(Anchor::top, {screen().centerX, nextTop_});
  setDimmingAction(btn_submit, 0.5, [this] {
    run(callBack_, getValue());
    hide(200ms);
  });

  Group& btn_close = sheet_.add();
  newHitArea(btn_close, {screen().w, 57_h});
  newImage(btn_close, G_IMG_DIR + "common/btn_close_filter.png");
  btn_close.place(Anchor::top, {screen().centerX, btn_submit.bottom()});
  setAction(btn_close, [this] { hide(); });
}

// Beside the last one, or on a new row when there is no room.
CheckBox& FilterPanel::addBox(Group& buttons, const std::string& image) {
  // Read before the new box joins the group, or the box would be its own neighbour.
  const DisplayObject* last = buttons.children().empty() ? nullptr : buttons.children().back().get();
  CheckBox& box = newChkBox(buttons, app_.ui.IMG_DIR + image + "_a.png", app_.ui.IMG_DIR + image + "_b.png");
  box.setLeft(buttonsLeft());
  if (!last) return box;
  // An exact fit stays on the row: on a screen 640 wide, with 20 for the gap and the last box
  // ending at 500, a box of 120 fits and one of 121 wraps.
  if (last->right() + 20_h + box.width() <= screen().w) {
    placeRightOf(box, *last, 20_h);
  } else {
    placeBelow(box, *last, 20_h);
  }
  return box;
}

void FilterPanel::placeLine(Group& buttons, const std::string& label) {
  newImage(buttons, app_.ui.IMG_DIR + label).place(Anchor::left, {30_h, buttons.childBounds().center().y});
  nextTop_ = buttons.setTop(nextTop_).bottom() + 30_h;
}

void FilterPanel::onToggled(Line& line, CheckBox& box) {
  if (line.type == FilterLine::Type::radio) {
    // Sets the whole line from the tapped box, so tapping the one that is on keeps it on.
    for (const Choice& choice : line.choices) choice.box.setState(&choice.box == &box);
  } else if (std::ranges::none_of(line.choices, [](const Choice& choice) { return choice.box.state(); })) {
    // The tap switched off the last box that was on, so that one is put back and the user is told
    // why.
    box.checked();
    app_.alerts.show("pop_filter_checkbox_default_select_alert");
  }
}

void FilterPanel::chooseRegions() {
  setRegions(city_);  // a picker that is left without an answer changes nothing
  const auto onChosen = [this](const CityCodes& cities) {
    setRegions(cities);
    app_.ui.currentScene->backScene();
  };
  app_.go(routes::ChooseRegion{.callBack = {*this, onChosen}});
}

void FilterPanel::setRegions(CityCodes cities) {
  city_ = std::move(cities);
  btn_all_->setState(city_.empty());
  btn_choose_region_->setState(!city_.empty());
}

FilterValue FilterPanel::getValue() const {
  FilterValue value;
  for (const Line& line : lines_) {
    // A type line yields a list even before its codes are read; without such a line value.type
    // stays unset and string values are passed over.
    if (line.keyName == FilterLine::Key::type) value.type.emplace();
    for (const auto& [button, box] : line.choices) {
      if (!box.state()) continue;
      if (const auto* sort = std::get_if<Sort>(&button.value)) value.sort = *sort;
      if (const auto* code = std::get_if<std::string>(&button.value); code && value.type) {
        value.type->push_back(*code);
      }
    }
  }
  // Without a region line the city is left as FilterValue starts it. With one, an empty list means
  // all regions.
  if (btn_all_) value.city = city_;
  return value;
}

void FilterPanel::show(Millis time) {
  backKeyAction_ = ancestor<SceneObject>()->addBackKeyAction([this] { hide(); });
  for (const Line& line : lines_) {
    for (const auto& [button, box] : line.choices) {
      box.lock = button.valid && !button.valid();
      box.setAlpha(box.lock ? 0.5 : 1);
    }
  }
  slideTo(shownY(), time);
}

void FilterPanel::hide(Millis time) {
  // state() turns false here, while the sheet is still moving, so a tap on the bar button during
  // the slide opens it again.
  backKeyAction_.release();
  slideTo(parkedY(), time);
}

void FilterPanel::slideTo(double y, Millis time) {
  slide_.cancel();
  slide_ = sheet_.transitionTo({.y = y, .time = time, .easing = easing::outExpo});
}

FilterPanel& addFilterPanel(Group& parent, ScreenFrame& frame, Services& app, const FilterOptions& options,
                            FilterPanel::OnSubmit callBack) {
  auto& panel = parent.add<FilterPanel>(app, options, std::move(callBack));
  panel.place(Anchor::top, {screen().centerX, frame.bodyArea().top});
  frame.addBarButton(G_IMG_DIR + "course_detail/btn_filter",
                     [&panel] { panel.state() ? panel.hide() : panel.show(); });
  return panel;
}

}  // namespace rovido
