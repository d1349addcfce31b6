/*
 * Builds the filter panels from a table with one row per kind, and writes taps straight into one
 * option table. `create` lays out a hidden panel, `show` and `hide` move the newest one through
 * `slideTo`, and the apply button passes the table to the callback before it hides the panel.
 * Pinning a button runs the same handler as tapping it on, so the layout itself sets the starting
 * options. Panels belong to their parent groups and are held here weakly, so each step looks up
 * the newest live one and does nothing without it.
 */
#include "components/older_filters.h"

#include <ranges>

#include "components/services.h"
#include "routes/search.h"
#include "ui/images.h"
#include "ui/touch_manager.h"

namespace rovido {

// What one kind of panel offers.
struct OlderFilterRow {
  // The two strings are separate because a picture's name and its code can differ: the picture
  // "guesthouse" goes with the code "guest_house". Only the code enters the options.
  struct Type {
    std::string image;  // between "type_" and "_a.png"
    std::string code;
  };

  std::string folder;                               // under "filter/"
  std::vector<std::pair<std::string, Sort>> sorts;  // between "sort_" and "_a.png", and the code
  bool sortParam = false;                           // the param `sort` leaves the row out
  std::vector<Type> types;
  size_t firstRow = 3;      // type buttons on the first row; the rest on the second
  bool keepsRoots = false;  // every panel created stays until it is destroyed
};

namespace {

// The name picks the picture and the value goes into the options, so the button drawn as
// "distance" sets `Sort::local`.
const std::pair<std::string, Sort> latest{"latest", Sort::latest}, distance{"distance", Sort::local},
    price{"price", Sort::price};

// The kind is used as an index, so the rows must stay in the order of `OlderFilterKind`; the
// fourth, `travel_goods`, has the folder "experience". The table is static because each filter
// keeps a reference to its row.
const OlderFilterRow& rowOf(OlderFilterKind kind) {
  static const OlderFilterRow rows[] = {
      {.folder = "accommodation",
       .sorts = {latest, distance, price},
       .sortParam = true,
       .types = {{"pension", "pension"},
                 {"guesthouse", "guest_house"},
                 {"oldhouse", "old_house"},
                 {"etc", "etc"}}},
      {.folder = "course",
       .sorts = {latest, distance},
       .types = {{"general", "general"}, {"festival", "festival"}},
       .firstRow = 2,
       .keepsRoots = true},
      {.folder = "travel",
       .sorts = {latest, distance},
       .types = {{"food", "6"},
                 {"shopping", "5"},
                 {"sports", "4"},
                 {"history", "3"},
                 {"culture", "2"},
                 {"nature", "1"}}},
      {.folder = "experience",
       .sorts = {latest, distance, price},
       .sortParam = true,
       .types = {{"food", "food"},
                 {"sports", "sport"},
                 {"nature", "nature"},
                 {"tour", "tour"},
                 {"culture_arts", "culture_art"},
                 {"etc", "etc"}}},
  };
  return rows[static_cast<size_t>(kind)];
}

double panelWidth() { return 640_w; }
double panelHeight() { return 467_h; }

}  // namespace

OlderFilterButton::OlderFilterButton(Group& parent, const std::string& offFile, const std::string& onFile,
                                     Kind kind, Handlers handlers)
    : Group(parent),
      off_(newImage(*this, offFile)),
      on_(newImage(*this, onFile)),
      kind_(kind),
      handlers_(std::move(handlers)) {
  showOn(false);
  // The look flips as soon as the press begins, so the state before it is saved first: `lift`
  // needs it to tell which way the tap goes, and a cancelled press goes back to it.
  TouchManager::touch(*this, {.action = [this] { lift(); },
                              .beganAction =
                                  [this] {
                                    pressedOn_ = isOn();
                                    showOn(!pressedOn_);
                                  },
                              .cancel = [this] { showOn(pressedOn_); }});
}

void OlderFilterButton::showOn(bool on) {
  on_.setVisible(on);
  off_.setVisible(!on);
}

// Pressing has already flipped the look. From on, it is off by now and `clicked` decides what
// follows. From off, a toggle keeps the on look, a push button drops it, and both run `onDefault`.
void OlderFilterButton::lift() {
  if (pressedOn_) {
    run(handlers_.clicked);
    return;
  }
  showOn(kind_ == Kind::toggle);
  run(handlers_.onDefault);
}

// Does not check whether the button is on already, so its `onDefault` must bear being run again.
void OlderFilterButton::pin() {
  showOn(true);
  run(handlers_.onDefault);
}

OlderFilter::OlderFilter(Services& app, OlderFilterKind kind) : app_(app), row_(rowOf(kind)) {}

OlderFilterButton& OlderFilter::createButton(Group& parent, const std::string& offFile,
                                             const std::string& onFile, OlderFilterButton::Kind kind,
                                             OlderFilterButton::Handlers handlers) {
  return parent.add<OlderFilterButton>(offFile, onFile, kind, std::move(handlers));
}

// For the course kind, "sort_latest_a.png" becomes `IMG_DIR` + "filter/course/sort_latest_a.png".
std::string OlderFilter::image(const std::string& name) const {
  return app_.ui.IMG_DIR + "filter/" + row_.folder + "/" + name;
}

void OlderFilter::create(Group& parent, double topLine, OlderFilterParams params, OnApply callBack) {
  // Kinds that do not keep their roots have at most one panel at a time. The option table is not
  // touched here.
  if (!row_.keepsRoots) destroy();
  params_ = std::move(params);
  callBack_ = std::move(callBack);
  topLine_ = topLine;

  OlderFilterPanel& root = parent.add<OlderFilterPanel>();
  roots_.emplace_back(root);
  // Added before the rows, so that it lies under the buttons and takes the touches that miss them.
  root.add<Rectangle>(Size{panelWidth(), panelHeight()}, black.withAlpha(0.7))
      .place(Anchor::topLeft, {})
      .swallowTouches();
  layout(root);
  addBottomPair(root);
  // With `topLine` at 100_h the panel starts at 100_h - 467_h = -367_h, and `show` brings its top
  // down to 100_h.
  root.setPosition({screen().centerX - panelWidth() / 2, topLine_ - panelHeight()});
  root.setVisible(false);
}

// A value fixed by the params goes straight into the options and its row is left out. A `sort`
// param counts only for kinds with `sortParam`; the others ignore it and keep their sort row.
void OlderFilter::layout(Group& root) {
  const bool hasSort = !(row_.sortParam && params_.sort);
  if (!hasSort) options_.sort = *params_.sort;
  if (params_.code_citys) options_.city = *params_.code_citys;

  double labelTop = hasSort ? 50_h : 80_h;
  // Each label moves `labelTop` on for the next, so the order of the calls below is the order of
  // the rows, and a row left out leaves no hole.
  const auto addLabel = [&](const std::string& name) -> DisplayObject& {
    DisplayObject& label = newImage(root, image(name)).place(Anchor::topLeft, {40_w, labelTop});
    labelTop = label.bottom() + 90_h;
    return label;
  };
  if (hasSort) addSortRow(root, addLabel("category_sort.png"));
  addTypeRows(root, addLabel("category_type.png"));
  if (!params_.code_citys) addAreaButton(root, addLabel("category_area.png"));
}

void OlderFilter::addSortRow(Group& root, const DisplayObject& label) {
  // One sort is always on: each releases the others, and a tap on the one that is on pins it again.
  auto buttons = std::make_shared<std::vector<OlderFilterButton*>>();
  double left = label.right() + 20_w;
  for (size_t index = 0; index < row_.sorts.size(); ++index) {
    const auto& [name, code] = row_.sorts[index];
    OlderFilterButton& button =
        createButton(root, image("sort_" + name + "_a.png"), image("sort_" + name + "_b.png"),
                     OlderFilterButton::Kind::toggle,
                     {.onDefault =
                          [this, buttons, index, code] {
                            for (size_t other = 0; other < buttons->size(); ++other) {
                              if (other != index) (*buttons)[other]->release();
                            }
                            options_.sort = code;
                          },
                      .clicked = [buttons, index] { (*buttons)[index]->pin(); }});
    buttons->push_back(&button);
    left = button.place(Anchor::left, {left, label.top()}).right() + 20_w;
  }
  // Only a course panel created with `isMain` starts on the latest. Pinning waits until all the
  // buttons exist and also writes `options_.sort`, replacing what an earlier panel left there.
  const Sort first = row_.keepsRoots && params_.isMain ? Sort::latest : Sort::local;
  for (size_t index = 0; index < row_.sorts.size(); ++index) {
    if (row_.sorts[index].second == first) (*buttons)[index]->pin();
  }
}

void OlderFilter::addTypeRows(Group& root, const DisplayObject& label) {
  // Nothing keeps a type on: every one may be off.
  const bool twoRows = row_.types.size() > row_.firstRow;
  double left = label.right() + 20_w;
  // With six types and three on the first row, the first row moves up by 35_h to make room for the
  // second. Two course types with `firstRow` 2 make a single row.
  double centerY = twoRows ? label.top() - 35_h : label.top();
  std::vector<OlderFilterButton*> buttons;
  for (size_t index = 0; index < row_.types.size(); ++index) {
    const OlderFilterRow::Type& type = row_.types[index];
    OlderFilterButton& button = createButton(
        root, image("type_" + type.image + "_a.png"), image("type_" + type.image + "_b.png"),
        OlderFilterButton::Kind::toggle,
        {.onDefault = [this, code = type.code] { addOption(&OlderFilterOptions::type, code); },
         .clicked = [this, code = type.code] { removeOption(&OlderFilterOptions::type, code); }});
    // The first button past the first row goes back to the left edge and down a line: with
    // `firstRow` 3, that is index 3.
    if (index == row_.firstRow) {
      left = label.right() + 20_w;
      centerY = label.top() + button.height() - 15_h;
    }
    left = button.place(Anchor::left, {left, centerY}).right() + 20_w;
    buttons.push_back(&button);
  }
  // Every panel starts with all its types on, and the pins put their codes into the options.
  for (OlderFilterButton* button : buttons) button->pin();
}

void OlderFilter::addAreaButton(Group& root, const DisplayObject& label) {
  createButton(root, image("area_choose_a.png"), image("area_choose_b.png"), OlderFilterButton::Kind::push,
               {.onDefault = [this, &root] { chooseRegion(root); }})
      .place(Anchor::left, {label.right() + 20_w, label.top()});
}

// The chosen cities go into the options at once, but the list hears of them only on apply. The
// current scene is looked up when the choice is made, and may be absent.
void OlderFilter::chooseRegion(Group& root) {
  const auto onChosen = [this](const CityCodes& cities) {
    options_.city = cities;
    if (app_.ui.currentScene) app_.ui.currentScene->backScene();
  };
  app_.go(routes::ChooseRegion{.callBack = {root, onChosen}});
}

// The close button is placed first because the apply button is measured from its top.
void OlderFilter::addBottomPair(Group& root) {
  auto& close = newImage(root, G_IMG_DIR + "course_detail/btn_close.png");
  close.place(Anchor::bottom, {panelWidth() / 2, panelHeight() - 20_h});
  setAction(close, [this] { hide(); });
  // Every kind takes this picture from the course folder, so `image` is not used. Both looks are
  // the same file, so a press changes nothing on screen.
  const std::string apply = app_.ui.IMG_DIR + "filter/course/btn_apply.png";
  createButton(root, apply, apply, OlderFilterButton::Kind::push,
               {.onDefault =
                    [this] {
                      run(callBack_, options_);
                      hide();
                    }})
      .place(Anchor::bottom, {panelWidth() / 2, close.top() - 20_h});
}

Group* OlderFilter::getRoot() const { return newest(); }

// Searches from the back and skips panels that went with their parents, so an older live panel is
// found when newer ones are gone.
OlderFilterPanel* OlderFilter::newest() const {
  for (const Weak<OlderFilterPanel>& root : roots_ | std::views::reverse) {
    if (OlderFilterPanel* alive = root.get()) return alive;
  }
  return nullptr;
}

std::vector<Group*> OlderFilter::rootRegister() const {
  std::vector<Group*> live;
  for (const Weak<OlderFilterPanel>& root : roots_) {
    if (Group* alive = root.get()) live.push_back(alive);
  }
  return live;
}

void OlderFilter::destroy() {
  // Dead entries go first, so that `back()` is sure to be a live panel.
  std::erase_if(roots_, [](const Weak<OlderFilterPanel>& root) { return !root.get(); });
  if (roots_.empty()) return;
  roots_.back()->remove();
  roots_.pop_back();
  slide_.cancel();
  stateTransition_.reset();
}

// Stays true while the panel slides out, since `hide` clears the visibility only when the slide
// ends.
bool OlderFilter::isVisible() const {
  const Group* root = getRoot();
  return root && root->isVisible();
}

void OlderFilter::show() {
  Group* root = getRoot();
  if (!root) return;
  // Made visible before the slide, so that the movement is seen.
  root->setVisible(true);
  // On the screen that holds the panel, whichever screen is on view when the slide ends.
  slideTo(topLine_, easing::outExpo, true, [this] {
    OlderFilterPanel* shown = newest();
    if (auto* scene = shown ? shown->ancestor<SceneObject>() : nullptr)
      shown->backKeyAction_ = scene->addBackKeyAction([this] { hide(); });
  });
}

void OlderFilter::hide() {
  // The end position is the one `create` gave the panel, so the next `show` drops from the same
  // place.
  slideTo(topLine_ - panelHeight(), easing::inOutExpo, false, [this] {
    if (OlderFilterPanel* root = newest()) {
      root->setVisible(false);
      root->backKeyAction_.release();
    }
  });
}

void OlderFilter::slideTo(double y, Easing easing, std::optional<bool> state, Action done) {
  Group* root = getRoot();
  if (!root) return;
  // A new slide replaces the running one, so `hide` during a slide in turns the panel round from
  // where it is.
  slide_.cancel();
  stateTransition_ = state;
  slide_ = root->transitionTo({.y = y, .easing = easing, .onComplete = [this, done = std::move(done)] {
                                 // Cleared before `done`, so that `done` already finds the panel
                                 // at rest.
                                 stateTransition_.reset();
                                 done();
                               }});
}

}  // namespace rovido
