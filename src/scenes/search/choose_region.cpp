/*
 * Lets the user pick cities through three levels: countries as tabs, the states of the country on
 * view on the left, and the bundles of the state on view on the right. Each tab, row and entry
 * registers a listener with changed_ that redraws it from country_, state_ and selection_. Taps
 * pass through changing(), which applies the change and then fires changed_, so the handlers alter
 * the data and leave the colours and marks to the listeners. Items are told apart by address, so
 * the region data must stay in place while the screen lives.
 */
#include "scenes/search/choose_region.h"

namespace rovido::scenes {
namespace {

constexpr Color lineColor = COLOR::REVIEW_FRAME_STROKE;
constexpr Color idleTabColor = grey(189);
constexpr Color idleLabelColor = grey(136);
constexpr Color entryShadow = grey(226);
constexpr double columnPadding = 10;
constexpr double markWidth = 4;  // of the bar that marks the state on view, as an underline marks the country

std::string orDash(const std::string& name) { return name.empty() ? "-" : name; }

// Scrolls back as well, so that a new list does not open at the old one's scroll position.
void clear(ListView& column) {
  column.removeSections();
  column.scrollToStart();
}

}  // namespace

void ChooseRegion::create() {
  auto& frame =
      newScreenFrame(*this, {.title = app.getMessage("sc_choose_region_title"), .button = BackButton::close});
  // changing() clears allOffByReset_ before it runs this action, so the value set here lasts until
  // the next action.
  frame.addBarButton(G_IMG_DIR + "choose_region/btn_reset", changing([this] {
                       selection_ = {};
                       allOffByReset_ = true;
                     }));

  const Rect body = frame.bodyArea();
  const Rect countryBar{0, body.top, body.right, body.top + 80_h};
  const Rect bottomBar{0, body.bottom - 130_h, body.right, body.bottom};
  addCountryBar(frame.body, countryBar);
  addPanel(frame.body, {screen().centerX - 300_w, countryBar.bottom + 10_h, screen().centerX + 300_w,
                        bottomBar.top - 10_h});
  addBottomBar(frame.body, bottomBar);
  // Needs the two columns that addPanel() creates. With no countries the columns stay empty.
  if (!countries_.empty()) showCountry(countries_.front());
  // showCountry() was called directly, not through changing(), so the listeners have to be fired
  // here to give everything its first colours and marks.
  changed_();
}

void ChooseRegion::addCountryBar(Group& body, const Rect& area) {
  body.add<Rectangle>(area.size(), lineColor).setPosition(area.center());
  // Two units less in height over the line-coloured rectangle leaves a line of one unit above and
  // below.
  const Size inner{area.width(), area.height() - 2};
  body.add<Rectangle>(inner).setPosition(area.center());
  auto& strip = newStrip(body, inner, 20_h);
  strip.setPosition(area.center());
  double left = 0;
  for (const RegionCountry& country : countries_) {
    // The next tab starts 30_h after the right edge of this one: with tabs 180_h wide, at 0, 210_h
    // and 420_h.
    left = newTab(strip, country).place(Anchor::topLeft, {left, 0}).right() + 30_h;
  }
}

Group& ChooseRegion::newTab(ListView& strip, const RegionCountry& country) {
  Group& tab = strip.content().add();
  newHitArea(tab, {180_h, strip.height()});
  auto& underline = tab.add<Rectangle>(Size{180_h, 3});
  underline.setBottom(strip.height() / 2);
  Text& label = getFixWidthText(tab, {.text = orDash(country.name), .width = 160_h, .fontSize = 14});
  // Compares addresses, not names, so two countries that both show as "-" are still told apart.
  changed_.listen(tab, [this, &country, &underline, &label] {
    underline.setFill(country_ == &country ? COLOR::PRIMARY_DEEP : white);
    label.setColor(country_ == &country ? COLOR::PRIMARY_DEEP : idleTabColor);
  });
  setAction(tab, changing([this, &country] { showCountry(country); }));
  return tab;
}

void ChooseRegion::addPanel(Group& body, const Rect& area) {
  body.add<Rectangle>(area.size()).setStroke(lineColor).setPosition(area.center());
  // Drawn in by one unit on each side, so that the columns do not cover the panel's outline.
  const Rect inner{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
  const double divide = inner.left + 200_h;
  body.add<Rectangle>(Size{1, inner.height()}, lineColor).place(Anchor::topLeft, {divide, inner.top});
  states_ = getScrollView(
      body, {.frame = {inner.left, inner.top, divide, inner.bottom}, .bottomPadding = columnPadding});
  bundles_ = getScrollView(
      body, {.frame = {divide + 20_h, inner.top + 20_h, inner.right - 20_h, inner.bottom - 20_h},
             .bottomPadding = columnPadding});
}

void ChooseRegion::addBottomBar(Group& body, const Rect& area) {
  body.add<Rectangle>(area.size()).setPosition(area.center());
  body.add<Rectangle>(Size{area.width(), 1}, lineColor).place(Anchor::topLeft, {0, area.top});
  // Hands the chosen city codes to the route's callback when tapped, and does not itself close the
  // screen.
  body.add<LabelButton>(LabelButtonOptions{.label = app.getMessage("complete"),
                                           .size = {600_w, 100_h},
                                           .cornerRadius = 2,
                                           .action = [this] { params.callBack(selection_.cityCodes()); }})
      .setPosition(area.center());
}

void ChooseRegion::showCountry(const RegionCountry& country) {
  // Stores the new country and compares the old one in a single step. A tap on the country on view
  // ends here and keeps its state and scroll positions.
  if (std::exchange(country_, &country) == &country) return;
  clear(*states_);
  clear(*bundles_);
  // The old state belongs to the country just left. Without this, a country with no states would
  // leave state_ pointing at it.
  state_ = nullptr;
  for (const RegionState& state : country.child) addStateRow(state);
  if (!country.child.empty()) showState(country.child.front());
}

void ChooseRegion::addStateRow(const RegionState& state) {
  const Size size{states_->width(), 65_h};
  Group& row = states_->content().add();
  auto& face = row.add<Rectangle>(size, COLOR::BACKGROUND);
  row.add<Rectangle>(Size{size.width, 1}, lineColor).setBottom(size.height / 2);
  states_->append(row, 0);

  // One unit shorter than the row and set at its top, so the dividing line at the bottom stays
  // visible.
  auto& mark = row.add<Rectangle>(Size{markWidth, size.height - 1}, COLOR::PRIMARY_DEEP);
  mark.place(Anchor::topLeft, {-size.width / 2, -size.height / 2});
  Text& label = getFixWidthText(row, {.text = orDash(state.name), .width = 180_h, .fontSize = 12});
  auto& dot = newImage(row, G_IMG_DIR + "choose_region/dot.png")
                  .place(Anchor::topRight, {label.left() - 5_h, label.top()});
  changed_.listen(row, [this, &state, &face, &mark, &label, &dot] {
    face.setFill(state_ == &state ? white : COLOR::BACKGROUND);
    mark.setVisible(state_ == &state);
    label.setColor(state_ == &state ? COLOR::PRIMARY_DEEP : idleLabelColor);
    // Follows the selection, not the state on view, so choices made under other states remain
    // visible in the left column.
    dot.setVisible(selection_.hasAny(state));
  });
  setAction(row, changing([this, &state] { showState(state); }));
}

void ChooseRegion::showState(const RegionState& state) {
  // As with the countries, a second tap on the state on view changes nothing. The entries belong
  // to one state and are built anew for each.
  if (std::exchange(state_, &state) == &state) return;
  clear(*bundles_);
  allOffByReset_ = false;
  addEntry(
      app.getMessage("sc_choose_region_all_select"),
      [this, &state] { return !allOffByReset_ && selection_.hasAll(state); },
      [this, &state] { selection_.toggleAll(state); });
  for (const RegionBundle& bundle : state.bundle) {
    addEntry(
        orDash(bundle.name), [this, &bundle] { return selection_.has(bundle); },
        [this, &bundle] { selection_.toggle(bundle); });
  }
}

void ChooseRegion::addEntry(const std::string& name, std::function<bool()> isOn, Action toggle) {
  const Size size{bundles_->width() - 40_h, 80_h};
  const double corner = 6_h;
  Group& entry = bundles_->content().add();
  // Added first and 2_h lower than the white face, so that its lower edge shows as a shadow.
  entry.add<Rectangle>(size, entryShadow, corner).setY(2_h);
  entry.add<Rectangle>(size, white, corner).setStroke(lineColor);
  auto& check = newImage(entry, G_IMG_DIR + "choose_region/check.png");
  check.place(Anchor::topRight, {size.width / 2 - 6_h, 6_h - size.height / 2});
  // The entry is already among the children when they are counted, so the first sees 1 and gets no
  // gap, and later ones get 10_h. This relies on clear() having emptied the column.
  bundles_->append(entry, bundles_->content().children().size() > 1 ? 10_h : 0);

  Text& label = getFixHeightText(
      entry, {.text = name, .width = size.width - 20_h, .height = size.height - 2 - 10_h, .fontSize = 11});
  changed_.listen(entry, [&check, &label, isOn = std::move(isOn)] {
    const bool on = isOn();
    check.setVisible(on);
    label.setColor(on ? COLOR::PRIMARY_DEEP : idleLabelColor);
  });
  setAction(entry, changing(std::move(toggle)));
}

// Wraps a change so that the screen follows it. The flag is cleared before the change, so that the
// reset can set it again, and changed_ fires after it, so that the listeners read the new state.
Action ChooseRegion::changing(Action change) {
  return [this, change = std::move(change)] {
    allOffByReset_ = false;
    change();
    changed_();
  };
}

}  // namespace rovido::scenes
