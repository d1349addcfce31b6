// The two full-screen area filters over the flat region list: the course filter with its sort and type, and
// the plain area chooser. Both ask for one area at least and hand the codes over box by box, last area first.
#include <QImage>

#include "routes/course.h"
#include "routes/search.h"
#include "support/blank_screen.h"
#include "ui/buttons.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Choice = routes::CourseFilterChoice;

Json area(const std::string& name, const std::string& code) {
  return Json::object({{"name", name}, {"code", code}});
}

// Seoul with three areas, an island without any, Busan with one and Jeju with four.
Json regions() {
  const Json seoul = Json::object(
      {{"title", "Seoul"},
       {"area", Json::array({area("Jongno", "11"), area("Mapo", "12"), area("Gangnam", "13")})}});
  // An empty area list, as opposed to a missing one, is what makes the filters leave out the whole
  // box.
  const Json island = Json::object({{"title", "Quiet Isle"}, {"area", Json::array({})}});
  const Json busan = Json::object({{"title", "Busan"}, {"area", Json::array({area("Haeundae", "21")})}});
  const Json jeju = Json::object({{"title", "Jeju"},
                                  {"area", Json::array({area("Aewol", "31"), area("Hallim", "32"),
                                                        area("Jocheon", "33"), area("Gujwa", "34")})}});
  return Json::object({{"region_info", Json::array({seoul, island, busan, jeju})}});
}

// Searches depth first and returns the first text with exactly that label, or null if there is
// none. The pointer belongs to the group and is good only as long as the screen is.
const Text* findText(const Group& group, const std::string& label) {
  for (const auto& child : group.children()) {
    if (const auto* text = dynamic_cast<const Text*>(child.get()); text && text->text() == label) return text;
    if (const Group* inner = child->asGroup()) {
      if (const Text* found = findText(*inner, label)) return found;
    }
  }
  return nullptr;
}

// Gives the "#rrggbb" form that colourAt returns, so the two can be compared as strings; full red,
// green and blue give "#ffffff".
std::string hexOf(Color color) {
  return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                          static_cast<float>(color.blue))
      .name()
      .toStdString();
}

// Keeps the order of the ids, since the tests check the order in which codes are handed over.
std::vector<std::string> codesOf(const std::vector<Id>& ids) {
  std::vector<std::string> codes;
  for (const Id& id : ids) codes.push_back(id.text);
  return codes;
}

// Opens either filter over a blank screen and collects what its callback hands over. The answers
// add up over a whole test, so one that applies twice expects sizes 1 and then 2, and an empty
// vector proves that no callback ran.
class AreaFilters : public testing::Test {
 protected:
  void SetUp() override {
    app.network().answer("getRegion", regions());
    opener = &launchOnBlankScreen(app);
  }

  void openCourseFilter() {
    app.open(routes::FilterCourse{
        .callBack = {*opener, [this](const Choice& given) { choices.push_back(given); }}});
    // A fatal assertion leaves this helper only; the test that called it runs on.
    ASSERT_EQ(app.topScreen(), "scenes.sc_filter_course");
  }
  void openAreaFilter() {
    app.open(routes::FilterArea{.callBack = {*opener, [this](const std::vector<Id>& given) {
                                               areaAnswers.push_back(codesOf(given));
                                             }}});
    ASSERT_EQ(app.topScreen(), "scenes.sc_filter_area");
  }
  // The row of that label in the region's box: the first below the region's title.
  harness::Seen row(const std::string& label, const std::string& region = "Seoul") {
    // The "all" label stands in every box, so scrolling to it could stop at the wrong region; the
    // region's title is the target instead.
    app.scrollTo(label == app.message("filter_all") ? region : label);
    const double below = app.find(region)->bounds.bottom;
    std::optional<harness::Seen> found;
    for (const auto& seen : app.seen()) {
      // For "all" in Busan, the row in Seoul's box lies above the title and is skipped, and of
      // those below it the one nearest to the title wins over Jeju's.
      if (seen.label == label && seen.bounds.top > below && (!found || seen.bounds.top < found->bounds.top)) {
        found = seen;
      }
    }
    EXPECT_TRUE(found) << label << " in " << region;
    // A missing row has been recorded as a failure above; the default value lets the test go on
    // without reading an empty optional.
    return found.value_or(harness::Seen{});
  }
  void tick(const std::string& label, const std::string& region = "Seoul") {
    // Taps the label, not the check box, and toggles: a second tick on the same row takes it off
    // again.
    app.tap(row(label, region).bounds.center());
  }
  void apply() {
    app.tap(app.message("wjrdydgkrl"));
    app.rest();
  }
  // The check box on that row.
  bool ticked(const std::string& label, const std::string& region = "Seoul") {
    const harness::Seen text = row(label, region);
    for (const auto& seen : app.seen()) {
      // The box must be level with the label and end less than 20 units to its left. Two rows can
      // share a line, as "all" and Gangnam do, and without the limit on the gap the tick of the
      // left one would count for the right one too.
      if (seen.label.ends_with("btn_check_b.png") &&
          std::abs(seen.bounds.center().y - text.bounds.center().y) < 2 &&
          seen.bounds.right <= text.bounds.left && text.bounds.left - seen.bounds.right < 20) {
        return true;
      }
    }
    return false;
  }
  // The colour of the screen at a point, as "#rrggbb".
  std::string colourAt(Point point) {
    const QImage image = app.paint();
    // Points are in screen units and the image in pixels. If 320 units were painted 640 pixels
    // wide, the factor would be 2 and the point (10, 20) would read the pixel (20, 40). The width
    // gives the factor for both axes.
    const double pixelsPerUnit = image.width() / screen().w;
    return image.pixelColor(QPoint(qRound(point.x * pixelsPerUnit), qRound(point.y * pixelsPerUnit)))
        .name()
        .toStdString();
  }
  // The rows of a box in reading order: by row, then left to right.
  std::vector<std::string> rowsBetween(double top, double bottom) const {
    std::vector<std::pair<Point, std::string>> rows;
    for (const auto& seen : app.seen()) {
      // Knows the labels of Seoul and Busan only; an area of Jeju would be left out of the result.
      const bool isRow = seen.kind == harness::Seen::Kind::text &&
                         (seen.label == app.message("filter_all") || seen.label == "Jongno" ||
                          seen.label == "Mapo" || seen.label == "Gangnam" || seen.label == "Haeundae");
      if (isRow && seen.bounds.top > top && seen.bounds.bottom < bottom) {
        // The rounded centre gives labels on one line the same y despite small fractions, so that
        // x decides their order.
        rows.emplace_back(Point{seen.bounds.left, std::round(seen.bounds.center().y)}, seen.label);
      }
    }
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
      return std::pair{a.first.y, a.first.x} < std::pair{b.first.y, b.first.x};
    });
    std::vector<std::string> labels;
    for (const auto& row : rows) labels.push_back(row.second);
    return labels;
  }

  TestApp app;
  // Points into app's blank screen, which stays at the bottom of the stack while the filters open
  // and close above it.
  SceneObject* opener = nullptr;
  std::vector<Choice> choices;
  std::vector<std::vector<std::string>> areaAnswers;
};

TEST_F(AreaFilters, ABoxShowsAllThenTheAreasLastFirstAndARegionWithoutAreasGetsNone) {
  openCourseFilter();
  app.scrollTo("Gangnam");
  // The answer lists Jongno, Mapo, Gangnam; the box shows them backwards after "all". The 200
  // units below the title take in Seoul's rows.
  EXPECT_THAT(rowsBetween(app.find("Seoul")->bounds.bottom, app.find("Seoul")->bounds.bottom + 200),
              ElementsAre(app.message("filter_all"), "Gangnam", "Mapo", "Jongno"));
  EXPECT_EQ(app.find(app.message("filter_all"))->bounds.center().y, app.find("Gangnam")->bounds.center().y);
  EXPECT_FALSE(app.sees("Quiet Isle"));
  app.scrollTo("Busan");
  EXPECT_TRUE(app.sees("Haeundae"));
}

TEST_F(AreaFilters, AllTicksEveryAreaOfItsBoxAndTheAreasTickAll) {
  openCourseFilter();
  tick(app.message("filter_all"));
  apply();
  ASSERT_EQ(choices.size(), 1U);
  // The "all" row adds no code of its own; it stands for the three areas, last first.
  EXPECT_THAT(codesOf(choices[0].area_code), ElementsAre("13", "12", "11"));
  EXPECT_EQ(app.topScreen(), "blank");

  // The filter opens with nothing ticked, whatever was applied before. Had the last choice been
  // kept, these taps would take areas off.
  openCourseFilter();
  tick("Mapo");
  tick("Gangnam");
  EXPECT_FALSE(ticked(app.message("filter_all")));
  tick("Jongno");
  EXPECT_TRUE(ticked(app.message("filter_all")));
  tick("Mapo");
  EXPECT_FALSE(ticked(app.message("filter_all")));
  EXPECT_TRUE(ticked("Jongno"));
  EXPECT_TRUE(ticked("Gangnam"));
  tick("Haeundae", "Busan");
  apply();
  ASSERT_EQ(choices.size(), 2U);
  // Neither the order of the taps nor Mapo's removal matters to the result: Seoul's remaining
  // areas come last first, then Busan's.
  EXPECT_THAT(codesOf(choices[1].area_code), ElementsAre("13", "11", "21"));
}

TEST_F(AreaFilters, TheCourseFilterHandsOverItsSortAndTheOneTypeThatIsOn) {
  openCourseFilter();
  tick("Haeundae", "Busan");
  apply();
  ASSERT_EQ(choices.size(), 1U);
  // Nothing but an area was touched, so these are the values the filter starts with.
  EXPECT_EQ(choices[0].sort_type, Choice::SortType::update_date);
  EXPECT_TRUE(choices[0].type.all && !choices[0].type.general && !choices[0].type.festival);

  openCourseFilter();
  app.scrollTo(app.message("distance_flag"));
  app.tap(app.message("distance_flag"));
  app.tap(app.message("distance_flag"));  // the one that is on stays on
  app.press("common/filter/btn_type_festival_a.png");
  app.press("common/filter/btn_type_festival_b.png");  // stays on
  tick("Haeundae", "Busan");
  apply();
  ASSERT_EQ(choices.size(), 2U);
  EXPECT_EQ(choices[1].sort_type, Choice::SortType::loc);
  EXPECT_TRUE(!choices[1].type.all && !choices[1].type.general && choices[1].type.festival);
}

TEST_F(AreaFilters, ApplyingWithoutAnAreaAlertsAndCallsNothing) {
  openCourseFilter();
  app.tap(app.message("distance_flag"));
  apply();
  EXPECT_TRUE(app.sees(app.message("must_select_area")));
  EXPECT_THAT(choices, IsEmpty());
  app.tap(app.message("yes"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_filter_course");
  tick("Haeundae", "Busan");
  apply();
  // One answer in all, so the apply that raised the alert handed nothing over, not even later.
  ASSERT_EQ(choices.size(), 1U);
  EXPECT_EQ(choices[0].sort_type, Choice::SortType::loc);  // kept through the alert

  openAreaFilter();
  app.tap(app.message("wjrdydgkrl"));
  EXPECT_TRUE(app.sees("지역을 1개이상 선택하셔야 합니다"));
  EXPECT_THAT(areaAnswers, IsEmpty());
  EXPECT_EQ(app.topScreen(), "scenes.sc_filter_area");
}

TEST_F(AreaFilters, TheAreaChooserFollowsTheSameRulesAndClosesAfterItsAnswer) {
  openAreaFilter();
  EXPECT_FALSE(app.sees("Quiet Isle"));
  tick("Jongno");
  tick("Mapo");
  tick("Gangnam");
  EXPECT_TRUE(ticked(app.message("filter_all")));
  tick("Haeundae", "Busan");
  // The three single ticks had switched "all" on, so this tap switches it off and takes the three
  // areas with it. Only Haeundae's 21 is left to hand over.
  tick(app.message("filter_all"));  // off again, with its areas
  EXPECT_FALSE(ticked("Mapo"));
  apply();
  EXPECT_THAT(areaAnswers, ElementsAre(ElementsAre("21")));
  EXPECT_EQ(app.topScreen(), "blank");
}

TEST_F(AreaFilters, TheCloseButtonsCallNothing) {
  for (const bool course : {true, false}) {
    course ? openCourseFilter() : openAreaFilter();
    // An area is ticked first so that there is a valid choice to drop; closing an empty filter
    // would prove less.
    tick("Haeundae", "Busan");
    app.press("common/btn_close_a.png");
    EXPECT_EQ(app.topScreen(), "blank");
  }
  EXPECT_THAT(choices, IsEmpty());
  EXPECT_THAT(areaAnswers, IsEmpty());
}

TEST_F(AreaFilters, TheAreaChooserEndsOnlyTheHoldItsOpenerHandedOver) {
  Hold others = app.app().LoadingLayer.hold();
  // The overlay stays up as long as one hold is left. The chooser ends the one passed to it here,
  // and others keeps the overlay up until its release.
  app.app().go(routes::FilterArea{}, {.hold = app.app().LoadingLayer.hold()});
  app.rest();
  EXPECT_TRUE(app.isLoading());  // someone else's overlay stays up
  others.release();
  EXPECT_FALSE(app.isLoading());

  app.pressBack();
  app.rest();
  app.app().go(routes::FilterArea{}, {.hold = app.app().LoadingLayer.hold()});
  // Now the opener's hold is the only one: the overlay still shows right after the call and goes
  // once the screen has settled.
  EXPECT_TRUE(app.isLoading());
  app.rest();
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.topScreen(), "scenes.sc_filter_area");
}

TEST_F(AreaFilters, TheApplyBarTakesTheTouchesOnItsGreyStrip) {
  // A strip of the bar lies above the button: a row moved under it is not ticked by a tap there.
  const double strip = screen().h - 123_h;
  for (const bool course : {true, false}) {
    SCOPED_TRACE(course ? "course filter" : "area chooser");
    course ? openCourseFilter() : openAreaFilter();
    // At the list's end, the last row lies above the bar; it is then moved back down under it.
    app.wheel(screen().center(), {0, -screen().h * 3});
    app.rest();
    // Aewol comes first in the answer's last region, so it is shown at the very end of the list.
    const harness::Seen aewol = row("Aewol", "Jeju");
    ASSERT_LT(aewol.bounds.center().y, strip);
    // Moves the list by the distance still missing: a row at 400 with the strip at 500 would need
    // +100. The check after it makes sure that the row really lies under the strip, or the tap
    // would prove nothing.
    app.wheel(screen().center(), {0, strip - aewol.bounds.center().y});
    app.rest();
    ASSERT_TRUE(app.find("Aewol"));
    EXPECT_NEAR(app.find("Aewol")->bounds.center().y, strip, 1);
    app.tap(Point{aewol.bounds.center().x, strip});
    // Looking up the tick scrolls the row back into view first, so the bar no longer covers it.
    EXPECT_FALSE(ticked("Aewol", "Jeju"));
    app.press("common/btn_close_a.png");
  }
}

TEST_F(AreaFilters, AnInactiveLabelButtonIsGreyAndIgnoresTaps) {
  int taps = 0;
  auto& button = opener->add<LabelButton>(LabelButtonOptions{
      .label = "Go", .size = {600_w, 100_h}, .action = [&taps] { ++taps; }, .active = false});
  button.setPosition(screen().center());
  // The button reaches 300_w to either side of the centre, so this point lies 20_w inside its left
  // edge.
  const Point corner{screen().centerX - 280_w, screen().centerY};  // clear of the label
  app.rest();
  EXPECT_FALSE(button.isActive());
  EXPECT_EQ(colourAt(corner), "#929394");
  app.tap(screen().center());
  EXPECT_EQ(taps, 0);

  button.setActive(true);
  app.rest();
  EXPECT_EQ(colourAt(corner), hexOf(COLOR::PRIMARY_DEEP));
  app.tap(screen().center());
  EXPECT_EQ(taps, 1);
}

TEST_F(AreaFilters, BothScreensMakeTheirApplyButtonActiveAtOnce) {
  const std::string active = hexOf(COLOR::PRIMARY_DEEP);
  for (const bool course : {true, false}) {
    course ? openCourseFilter() : openAreaFilter();
    // Beside the label, in the middle of the bar.
    EXPECT_EQ(colourAt({screen().centerX - 280_w, screen().h - 65_h}), active);
    app.press("common/btn_close_a.png");
  }
}

TEST_F(AreaFilters, TheCourseFilterColoursTheSortLabelOfTheSortThatIsOn) {
  openCourseFilter();
  const auto colourOf = [this](const char* key) {
    const Text* label = findText(*app.app().topScreen(), app.message(key));
    EXPECT_TRUE(label) << key;
    // A missing label fails the check above and yields a default colour here, so that null is
    // never read.
    return label ? label->color() : Color{};
  };
  // White marks the sort that is on, which is new_flag at the start.
  EXPECT_EQ(colourOf("new_flag"), white);
  EXPECT_EQ(colourOf("distance_flag"), COLOR::PRIMARY_DEEP);
  app.tap(app.message("distance_flag"));
  EXPECT_EQ(colourOf("new_flag"), COLOR::PRIMARY_DEEP);
  EXPECT_EQ(colourOf("distance_flag"), white);
  app.tap(app.message("distance_flag"));
  // A second tap on the sort that is on does not switch back to the other.
  EXPECT_EQ(colourOf("distance_flag"), white);
}

TEST(AreaFilterScreens, HideTheTabBarWhileTheyShow) {
  TestApp app;
  app.launch();
  ASSERT_TRUE(app.sees("menu/img_shadow.png"));
  app.open(routes::FilterCourse{});
  EXPECT_FALSE(app.sees("menu/img_shadow.png"));
  app.open(routes::FilterArea{});
  EXPECT_FALSE(app.sees("menu/img_shadow.png"));
  // The choosers are stacked, so it takes two steps back to reach the home screen and its tab bar.
  app.pressBack();
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_home");
  EXPECT_TRUE(app.sees("menu/img_shadow.png"));
}

TEST_F(AreaFilters, TheAreaChooserDropsInFromAboveAndLeavesUpwards) {
  app.app().go(routes::FilterArea{});
  SceneObject& chooser = *app.app().topScreen();
  // Checked before any time has passed: the screen starts one full height above its place.
  EXPECT_EQ(chooser.position(), (Point{0, -screen().h}));
  app.wait(100ms);
  EXPECT_EQ(chooser.x(), 0);
  // Strictly between start and end, so the screen is caught in motion; x stays 0 because it moves
  // straight down.
  EXPECT_GT(chooser.y(), -screen().h);
  EXPECT_LT(chooser.y(), 0);
  EXPECT_EQ(opener->position(), Point{});  // the screen below stays
  app.rest();
  EXPECT_EQ(chooser.position(), Point{});

  // A weak handle tells whether the screen still exists, which the plain reference cannot.
  const Weak<SceneObject> leaving = chooser;
  app.tap("common/btn_close_a.png");
  app.wait(200ms);
  // Fatal, because the lines below read through chooser, which must not be used once the screen is
  // gone.
  ASSERT_TRUE(leaving);
  EXPECT_EQ(chooser.x(), 0);
  EXPECT_LT(chooser.y(), 0);
  EXPECT_GT(chooser.y(), -screen().h);
  EXPECT_EQ(opener->position(), Point{});
  app.rest();
  // The screen lives until its way out is over and is destroyed by the time everything has
  // settled.
  EXPECT_FALSE(leaving);
  EXPECT_EQ(app.topScreen(), "blank");
  EXPECT_THAT(areaAnswers, IsEmpty());
}

}  // namespace
}  // namespace rovido
