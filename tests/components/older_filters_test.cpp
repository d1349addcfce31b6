// The older slide-down filter panels, on their hosts and by themselves: the rows of each kind, the sort that
// stays on, the types that may all be off, the area button, the slides and the back key, and the option table
// that outlives the panels.
#include "components/older_filters.h"
#include "harness/commands.h"
#include "harness/invariants.h"
#include "routes/search.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What one of the four filter hosts should show: its screen path, its picture folder and its
// buttons in order from left to right.
struct Kind {
  const char* path;
  const char* folder;
  std::vector<std::string> sorts;
  std::vector<std::string> types;  // picture names, in order
  // Kept apart from the picture names because the two differ: the "guesthouse" picture stands for
  // the code "guest_house", "sports" for "sport", and the travel types are plain numbers running
  // down from 6.
  std::string typeCodes;           // as the host shows them
};

// The tests of single kinds pick from this table by position (0 lodging, 1 course, 2 travel, 3
// goods), so its order matters.
const Kind kinds[] = {
    {"popup.filter.filter_accommodation",
     "accommodation",
     {"latest", "distance", "price"},
     {"pension", "guesthouse", "oldhouse", "etc"},
     "pension,guest_house,old_house,etc"},
    {"popup.filter.filter_course",
     "course",
     {"latest", "distance"},
     {"general", "festival"},
     "general,festival"},
    {"popup.filter.filter_travel",
     "travel",
     {"latest", "distance"},
     {"food", "shopping", "sports", "history", "culture", "nature"},
     "6,5,4,3,2,1"},
    {"popup.filter.filter_travel_goods",
     "experience",
     {"latest", "distance", "price"},
     {"food", "sports", "nature", "tour", "culture_arts", "etc"},
     "food,sport,nature,tour,culture_art,etc"},
};

class OlderFilters : public testing::Test {
 protected:
  // Has to run before `picture`, `apply` or any press by folder, since it sets the folder those
  // names are built from.
  void openHost(const Kind& kind, const Json& params = Json::object({})) {
    app.launch();
    standInFor<routes::ChooseRegion>(app);
    app.openScreen(kind.path, params);
    app.rest();
    ASSERT_EQ(app.topScreen(), kind.path);
    folder = std::string("filter/") + kind.folder + "/";
  }
  // The filter button both opens and closes the panel. Waiting for rest lets the slide finish, so
  // positions read afterwards are final.
  void toggle() {
    app.press("course_detail/btn_filter_a.png");
    app.rest();
  }
  std::optional<harness::Seen> picture(const std::string& name) const { return app.find(folder + name); }
  // Where the shown panel's top edge lies: under the title bar.
  double panelTop() const { return SCALE::SCENE_TITLE_HEIGHT; }
  void apply() {
    app.press("filter/course/btn_apply.png");
    app.rest();
  }
  // Finds the line in which the host prints the options handed to it, and gives an empty string
  // when nothing has been applied yet.
  std::string applied() const {
    for (const std::string& text : app.texts()) {
      if (text.starts_with("sort ")) return text;
    }
    return {};
  }

  TestApp app;
  std::string folder;
};

class EachKind : public OlderFilters, public testing::WithParamInterface<Kind> {};

TEST_P(EachKind, ShowsItsRowsAndStartsWithEveryTypeOnAndTheNearestFirst) {
  {
    const Kind& kind = GetParam();
    openHost(kind);
    EXPECT_FALSE(picture("category_sort.png"));  // hidden until the filter button
    toggle();
    ASSERT_TRUE(picture("category_sort.png"));
    // The first label stands 50 units below the title bar when the sort row is there; without that
    // row the type label stands at 80 instead.
    EXPECT_NEAR(picture("category_sort.png")->bounds.top - panelTop(), 50_h, 1);
    EXPECT_NEAR(picture("category_type.png")->bounds.top - picture("category_sort.png")->bounds.bottom, 90_h,
                1);
    EXPECT_TRUE(picture("category_area.png"));
    // Only the presence of each sort button matters here, so either state of its picture will do.
    for (const std::string& sort : kind.sorts)
      EXPECT_TRUE(picture("sort_" + sort + "_a.png") || picture("sort_" + sort + "_b.png")) << sort;
    // Kinds that list two sorts must not show a price button in either state.
    EXPECT_FALSE(kind.sorts.size() < 3 && (picture("sort_price_a.png") || picture("sort_price_b.png")));
    for (const std::string& type : kind.types) EXPECT_TRUE(picture("type_" + type + "_b.png")) << type;
    EXPECT_TRUE(picture("sort_distance_b.png"));
    apply();
    // Sorting by distance is written "local" in the options, and with no city chosen the line ends
    // right after "city ".
    EXPECT_EQ(applied(), "sort local / type " + kind.typeCodes + " / city ");
    EXPECT_FALSE(picture("category_sort.png"));  // apply hides the panel
  }
}
TEST_P(EachKind, PlacesEachRowByItsLabel) {
  const Kind& kind = GetParam();
  openHost(kind);
  toggle();
  const auto labelOf = [this](const std::string& name) {
    return picture("category_" + name + ".png")->bounds;
  };
  const Rect sort = labelOf("sort"), type = labelOf("type"), area = labelOf("area");
  for (const Rect& label : {sort, type, area}) EXPECT_NEAR(label.left, 40_w, 0.5);
  EXPECT_NEAR(area.top - type.bottom, 90_h, 0.5);

  // Buttons start at their label's right end, 20 apart.
  const auto expectRow = [](const std::vector<Rect>& buttons, const Rect& label, double centerY) {
    double left = label.right + 20_w;
    for (const Rect& button : buttons) {
      EXPECT_NEAR(button.left, left, 0.5);
      EXPECT_NEAR(button.center().y, centerY, 0.5);
      left = button.right + 20_w;
    }
  };
  std::vector<Rect> sorts;
  for (const std::string& name : kind.sorts) {
    // The sort that is on is drawn with its "_b" picture and the others with "_a", so both names
    // have to be tried.
    const auto on = picture("sort_" + name + "_b.png");
    sorts.push_back((on ? on : picture("sort_" + name + "_a.png"))->bounds);
  }
  // The buttons are centred on the top edge of the label, not on its middle.
  expectRow(sorts, sort, sort.top);
  expectRow({picture("area_choose_a.png")->bounds}, area, area.top);

  // Two rows of types: three above the label's top, the rest below it.
  std::vector<Rect> types;
  // Every type starts on, so the "_b" pictures can be taken for granted here.
  for (const std::string& name : kind.types) types.push_back(picture("type_" + name + "_b.png")->bounds);
  if (types.size() <= 3) {
    expectRow(types, type, type.top);
  } else {
    const std::vector<Rect> first(types.begin(), types.begin() + 3), second(types.begin() + 3, types.end());
    // The first row is centred 35 above the label's top. The second depends on the button's
    // height: for buttons 50 high it is centred 50 - 15 = 35 below the top.
    expectRow(first, type, type.top - 35_h);
    expectRow(second, type, type.top + second.front().height() - 15_h);
  }
}

TEST_P(EachKind, AnUnknownSortAndCitiesThatAreNoListCountAsNotGiven) {
  const Kind& kind = GetParam();
  // The sort is a word the panel does not know and the cities are a string rather than a list.
  // Both are ignored, so their rows stay and the usual defaults apply.
  openHost(kind, Json::decode(R"({"sort": "cheapest", "code_citys": "11"})"));
  toggle();
  EXPECT_TRUE(picture("category_sort.png"));
  EXPECT_TRUE(picture("category_area.png"));
  EXPECT_TRUE(picture("area_choose_a.png"));
  apply();
  EXPECT_EQ(applied(), "sort local / type " + kind.typeCodes + " / city ");
}
// The shown panel is what holds the back-key action: the two come and go together, and the monkey, which
// counts both, finds nothing amiss while a panel is open.
TEST_P(EachKind, TheShownPanelAndItsBackKeyActionAreOnePair) {
  openHost(GetParam());
  // The host is taken before the panel opens, as the back-key action is counted on this screen.
  const SceneObject& host = *app.app().topScreen();
  toggle();
  ASSERT_TRUE(picture("category_sort.png"));
  EXPECT_EQ(host.backActionCount(), 1U);
  EXPECT_EQ(harness::openOverlays(app), 1U);
  EXPECT_EQ(harness::brokenAtRest(app), "");
  EXPECT_THAT(harness::runCommand(app, "monkey 5 0 hostile"), testing::HasSubstr("0 events"));
  toggle();
  EXPECT_EQ(host.backActionCount(), 0U);
  EXPECT_EQ(harness::openOverlays(app), 0U);
  EXPECT_EQ(harness::brokenAtRest(app), "");
}
INSTANTIATE_TEST_SUITE_P(OlderFilters, EachKind, testing::ValuesIn(kinds),
                         [](const testing::TestParamInfo<Kind>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // folder names the case and not the path with its dots.
                           return std::string(info.param.folder);
                         });

TEST_F(OlderFilters, AGivenSortLeavesTheSortRowOutAndGivenCitiesTheAreaRow) {
  // A caller that has already settled the sort and the cities leaves only the types to choose, and
  // the given values must still come back when applied.
  openHost(kinds[0], Json::decode(R"({"sort": "price", "code_citys": ["11", "12"]})"));
  toggle();
  EXPECT_FALSE(picture("category_sort.png"));
  EXPECT_FALSE(picture("category_area.png"));
  EXPECT_FALSE(picture("area_choose_a.png"));
  // With the sort row gone the type row moves up to become the first, at its own distance of 80.
  EXPECT_NEAR(picture("category_type.png")->bounds.top - panelTop(), 80_h, 1);
  apply();
  EXPECT_EQ(applied(), "sort price / type pension,guest_house,old_house,etc / city 11,12");
}

TEST_F(OlderFilters, TheCourseAndTravelPanelsKeepTheirSortRowAndTheMainCoursesStartOnTheNewest) {
  // The course panel has no price sort to offer, so the given one neither hides the row nor is
  // taken over. `isMain` then makes it start on the newest instead of the nearest.
  openHost(kinds[1], Json::decode(R"({"sort": "price", "isMain": true})"));
  toggle();
  EXPECT_TRUE(picture("category_sort.png"));
  EXPECT_TRUE(picture("sort_latest_b.png"));
  EXPECT_TRUE(picture("sort_distance_a.png"));
  apply();
  EXPECT_EQ(applied(), "sort latest / type general,festival / city ");
}

TEST_F(OlderFilters, OneSortStaysOnAndEveryTypeMayBeTurnedOff) {
  openHost(kinds[0]);
  toggle();
  app.press(folder + "sort_distance_b.png");  // the one that is on
  EXPECT_TRUE(picture("sort_distance_b.png"));
  app.press(folder + "sort_price_a.png");
  // Choosing another sort turns the previous one off, so exactly one is on at a time.
  EXPECT_TRUE(picture("sort_price_b.png"));
  EXPECT_TRUE(picture("sort_distance_a.png"));
  EXPECT_FALSE(picture("sort_distance_b.png"));
  // Types are independent of each other and may all go off; the applied list is then empty, which
  // leaves two spaces after "type".
  for (const std::string& type : kinds[0].types) app.press(folder + "type_" + type + "_b.png");
  apply();
  EXPECT_EQ(applied(), "sort price / type  / city ");

  toggle();
  // The panel remembers its choices while hidden: all types are still off, so this press leaves
  // "old_house" as the only one, and the sort is still price.
  app.press(folder + "type_oldhouse_a.png");
  apply();
  EXPECT_EQ(applied(), "sort price / type old_house / city ");
}

TEST_F(OlderFilters, TheAreaButtonOpensThePickerAndTakesItsCodes) {
  openHost(kinds[2]);
  toggle();
  app.press(folder + "area_choose_a.png");
  app.rest();
  ASSERT_EQ(app.topScreen(), "scenes.sc_choose_region");
  auto* picker = app.ui().currentScene->getParam<routes::ChooseRegion>();
  // The pointer is empty if the top screen was not opened as a region picker, and it is used on
  // the next line.
  ASSERT_TRUE(picker);
  // Plays the part of the user's choice: the codes go back to the panel, and the picker closes so
  // that the filter host is on top again.
  picker->callBack(CityCodes{{"31"}, {"32"}});
  app.rest();
  EXPECT_EQ(app.topScreen(), "popup.filter.filter_travel");
  apply();
  EXPECT_EQ(applied(), "sort local / type 6,5,4,3,2,1 / city 31,32");
}

TEST_F(OlderFilters, TheBackKeyHidesAShownPanelAndLeavesNoActionBehind) {
  openHost(kinds[3]);
  SceneObject& host = *app.app().topScreen();
  toggle();
  EXPECT_EQ(host.backActionCount(), 1U);
  // The first back press is used up by the open panel, so the host screen stays where it is.
  app.pressBack();
  app.rest();
  EXPECT_EQ(app.topScreen(), "popup.filter.filter_travel_goods");
  EXPECT_FALSE(picture("category_sort.png"));
  EXPECT_EQ(host.backActionCount(), 0U);
  toggle();
  // The close button has to withdraw the back-key action as well; a leftover one would swallow the
  // next back press, which here must lead home.
  app.press("course_detail/btn_close.png");
  app.rest();
  EXPECT_FALSE(picture("category_sort.png"));
  EXPECT_EQ(host.backActionCount(), 0U);
  app.pressBack();
  app.rest();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

TEST_F(OlderFilters, ThePanelKeepsItsBackKeyActionOnItsOwnScreen) {
  // The picker opens while the panel is still sliding in: the action goes to the panel's screen.
  openHost(kinds[2]);
  SceneObject& host = *app.app().topScreen();
  // A bare tap and not `toggle`, which would wait until the slide had ended.
  app.tap("course_detail/btn_filter_a.png");
  // Part of the way through the slide: the panel can be seen and pressed, but it has not come to
  // rest.
  app.wait(300ms);
  ASSERT_TRUE(picture("category_sort.png"));
  app.tap(folder + "area_choose_a.png");
  app.rest();
  ASSERT_EQ(app.topScreen(), "scenes.sc_choose_region");
  // The slide ended while the picker was on top. Registering on whatever screen is topmost at that
  // moment would have put the action on the picker.
  EXPECT_EQ(app.app().topScreen()->backActionCount(), 0U);
  EXPECT_EQ(host.backActionCount(), 1U);

  app.pressBack();  // closes the picker
  EXPECT_EQ(app.topScreen(), "popup.filter.filter_travel");
  EXPECT_TRUE(picture("category_sort.png"));
  app.pressBack();  // hides the panel
  EXPECT_FALSE(picture("category_sort.png"));
  EXPECT_EQ(host.backActionCount(), 0U);
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

// The module by itself, on a blank screen.
class OlderFilterModule : public testing::Test {
 protected:
  void SetUp() override { screen_ = &launchOnBlankScreen(app); }

  // Puts the panel's resting top edge at 100. Applied options are recorded by address, which lets
  // a test tell one shared table from equal copies.
  void create(OlderFilterParams params = {}) {
    filter.create(*screen_, 100, std::move(params),
                  [this](const OlderFilterOptions& options) { applied.push_back(&options); });
  }

  TestApp app;
  SceneObject* screen_ = nullptr;
  // Built from the app alone, before any screen exists; the screen comes only with `create`, once
  // `SetUp` has launched it. Declared after the app, it is destroyed before it.
  OlderFilter filter{app.app(), OlderFilterKind::course};
  std::vector<const OlderFilterOptions*> applied;
};

TEST_F(OlderFilterModule, ShowAndHideSlideAndInterruptEachOther) {
  create();
  EXPECT_FALSE(filter.isVisible());
  // The transition has three states: true while sliding in, false while sliding out, and empty
  // when the panel stands still.
  EXPECT_EQ(filter.stateTransition(), std::nullopt);
  filter.show();
  EXPECT_TRUE(filter.isVisible());
  EXPECT_EQ(filter.stateTransition(), true);
  app.wait(100ms);
  filter.hide();  // cut short: no back-key action was registered
  EXPECT_EQ(filter.stateTransition(), false);
  // A panel on its way out still counts as visible until the slide is over.
  EXPECT_TRUE(filter.isVisible());
  app.wait(50ms);
  // Turns the panel round in the middle of its way out. It must still come to rest at the right
  // place and register one back-key action, not two.
  filter.show();
  app.rest();
  EXPECT_EQ(filter.stateTransition(), std::nullopt);
  EXPECT_EQ(filter.getRoot()->stageBounds().top, 100);
  EXPECT_EQ(screen_->backActionCount(), 1U);
  filter.hide();
  app.rest();
  EXPECT_FALSE(filter.isVisible());
  // Hidden means moved up by its own height, so that its bottom edge lies where its top edge was
  // when shown.
  EXPECT_EQ(filter.getRoot()->stageBounds().bottom, 100);
  EXPECT_EQ(screen_->backActionCount(), 0U);
}

TEST_F(OlderFilterModule, APanelRemovedWhileShownTakesItsBackKeyActionWithIt) {
  create();
  filter.show();
  app.rest();
  ASSERT_EQ(screen_->backActionCount(), 1U);
  // Removes the display group directly, without `hide`, as happens when something else clears it
  // away.
  filter.getRoot()->remove();
  EXPECT_EQ(screen_->backActionCount(), 0U);
  // With no action left behind, the key goes to the screen itself and leads home.
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
}

TEST_F(OlderFilterModule, TheOptionsAreOneTableThatOutlivesThePanels) {
  create({.code_citys = CityCodes{{"5"}}});
  // Starts from "general" and "festival". Taking out the first and adding "night" twice leaves
  // "festival" and one "night", since a value already present is not added again.
  filter.removeOption(&OlderFilterOptions::type, std::string("general"));
  filter.addOption(&OlderFilterOptions::type, std::string("night"));
  filter.addOption(&OlderFilterOptions::type, std::string("night"));
  EXPECT_THAT(filter.getOptions().type, ElementsAre("festival", "night"));
  filter.show();
  app.rest();
  app.press("filter/course/btn_apply.png");
  app.rest();
  // `getOptions` hands out the table itself, so this change is seen by the panel without any
  // further call.
  filter.getOptions().sort = Sort::latest;
  filter.show();
  app.rest();
  app.press("filter/course/btn_apply.png");
  ASSERT_EQ(applied.size(), 2U);
  // Compares addresses, not contents: both callbacks were given the very same table.
  EXPECT_EQ(applied[0], applied[1]);
  EXPECT_EQ(applied[0], &filter.getOptions());

  // The course panel keeps every panel it creates; destroying removes the newest.
  Group* first = filter.getRoot();
  // Creates a second panel without destroying the first; the newest becomes the current root.
  create();
  EXPECT_EQ(filter.rootRegister().size(), 2U);
  EXPECT_NE(filter.getRoot(), first);
  filter.destroy();
  EXPECT_EQ(filter.getRoot(), first);
  // Destroying the last panel leaves no root, but the options stay readable.
  filter.destroy();
  EXPECT_EQ(filter.getRoot(), nullptr);
  // The default type taken out earlier is back, at the end behind those that stayed, so the order
  // differs from the one the table began with.
  EXPECT_THAT(filter.getOptions().type, ElementsAre("festival", "night", "general"));
  filter.removeOption(&OlderFilterOptions::type, std::string("general"));
  EXPECT_THAT(filter.getOptions().city, ElementsAre(Id{"5"}));
  // Creating again keeps the types and puts the missing "general" back at the end, but the sort
  // chosen before is reset to the nearest.
  create();
  EXPECT_THAT(filter.getOptions().type, ElementsAre("festival", "night", "general"));
  EXPECT_EQ(filter.getOptions().sort, Sort::local);
}

}  // namespace
}  // namespace rovido
