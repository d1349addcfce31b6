/*
 * Drives the small controls of the UI as a user would and checks the pure helpers beside them. The
 * widget tests put controls on the fixture's page, touch them by picture or by point, and let
 * their callbacks add words to a shared log. Comparing that log at the end checks the order and
 * number of the calls as well as the visible state. The colour, rounding and listing tests need no
 * page and compare plain return values.
 */
#include "support/widget_test.h"
#include "ui/check_box.h"
#include "ui/dim.h"
#include "ui/display.h"
#include "ui/pprint.h"
#include "ui/registries.h"
#include "ui/tab_row.h"
#include "ui/toggle_button.h"

namespace rovido {
namespace {

using SmallWidgets = WidgetTest;

TEST_F(SmallWidgets, ACheckBoxReportsOnlyPressesThatChangeIt) {
  auto& box =
      newChkBox(page(), offPicture, onPicture, [&](bool state) { log.push_back(state ? "on" : "off"); });
  box.setPosition(middle);
  tap(offPicture);
  tap(onPicture);
  // Switching the box on from code leaves no word in the log, unlike the two taps before it. The
  // locked box then ignores the last tap and stays on.
  box.checked();
  box.lock = true;
  tap(onPicture);
  EXPECT_TRUE(box.state());
  EXPECT_THAT(log, ElementsAre("on", "off"));
}

TEST_F(SmallWidgets, AToggleReportsEveryStepOfAPress) {
  newToggleButton(page(), {offPicture, onPicture, note("press"), note("cancel"), note("release"), note("on"),
                           note("off")})
      .setPosition(middle);
  // The finger slides 100 off the button, so the press ends in "cancel" and the picture does not
  // change. In a completed tap the new state is told before the release: "press", "on", "release".
  stroke(middle, {{100, 0}});
  EXPECT_FALSE(sees(onPicture));
  tap(offPicture);
  tap(onPicture);
  EXPECT_THAT(log, ElementsAre("press", "cancel", "press", "on", "release", "press", "off", "release"));
}

TEST_F(SmallWidgets, ATabShowsItsContentAlone) {
  auto& row = newTab(page(), {{offPicture, onPicture, note("1")}, {offPicture, onPicture, note("2")}});
  row.setPosition({80, 200});
  Group &first = page().add(), &second = page().add();
  row.addContent(first, 1);
  row.addContent(second, 2);
  EXPECT_FALSE(second.isVisible());
  tap(Point{310, 200});
  // The second tap lands on the tab that is already selected and still runs its action, hence "2"
  // twice. The later changeTab(2) succeeds without a third entry, and 3 is refused because the row
  // has two tabs.
  tap(Point{310, 200});
  EXPECT_FALSE(first.isVisible());
  EXPECT_TRUE(second.isVisible());
  EXPECT_TRUE(row.changeTab(2));
  EXPECT_FALSE(row.changeTab(3));
  EXPECT_THAT(log, ElementsAre("2", "2"));
}

TEST_F(SmallWidgets, TheDimTakesTouchesOnlyWhileItShows) {
  // This control fills the screen beneath the dim, so "press" and "tap" in the log show that a
  // touch got through.
  addControl(page(), Rect::at({}, screen().size()));
  Dim& dim = getAlphaBg(page());
  dim.setTapAction(note("dim tap"));
  dim.setTouchAction(note("dim touch"));
  dim.show();
  settle();
  tap(corner);
  // Without its actions the shown dim still swallows the tap: neither the dim nor the control
  // below logs anything.
  dim.removeAction();
  tap(corner);
  dim.show(1000ms);
  // Hiding straight after the start of a one second show must win, so that the last tap reaches
  // the control.
  dim.hide();
  settle();
  tap(corner);
  EXPECT_THAT(log, ElementsAre("dim touch", "dim touch", "dim tap", "press", "tap"));
}

TEST_F(SmallWidgets, RegistriesCancelOnlyTheirOwnKind) {
  Registries registries;
  registries.timerId["a"] = page().after(10ms, note("timer"));
  registries.transId["a"] = page().transitionTo({.onComplete = note("transition")});
  registries.cancelAllTimer();
  // Settling gives both the timer and the transition time to finish; the timer stays silent
  // because it was cancelled.
  settle();
  EXPECT_THAT(log, ElementsAre("transition"));
}

TEST_F(SmallWidgets, PicturesAreFittedByRatioOrByOverflow) {
  const auto fitted = [&](auto fit, Size size, Size box) {
    auto& shape = page().add<Rectangle>(size);
    fit(shape, box);
    return shape.size();
  };
  // The larger ratio counts here: 200/100 = 2 against 50/100 = 0.5, so the square covers the box
  // and stands out above and below.
  EXPECT_EQ(fitted(fitImage, {100, 100}, {200, 50}), (Size{200, 200}));
  EXPECT_EQ(fitted(scaleImage, {400, 200}, {100, 20}), (Size{100, 50}));
  // The width falls short by 50 and the height by 80, and the width decides: a factor of 2 gives
  // 100 x 40. Taking the larger ratio, 5, would have given 250 x 100.
  EXPECT_EQ(fitted(scaleImage, {50, 20}, {100, 100}), (Size{100, 40}));
}

TEST(Drawing, ColoursAreReadFromTexts) {
  EXPECT_EQ(Display::color("BLACK"), black);
  EXPECT_EQ(Display::color("#FF8000"), rgb(255, 128, 0));
  // In the short form each digit is doubled: f, 8 and 0 become ff, 88 and 00, which is 255, 136
  // and 0.
  EXPECT_EQ(Display::color("0xf80"), rgb(255, 136, 0));
  // The last text has six characters after the sign, but a minus is no hex digit and must not be
  // read as a negative channel.
  for (const char* bad : {"", "red", "FF8000", "#FF80", "#FF800G", "#-1-1-1"})
    EXPECT_THROW(Display::color(bad), std::invalid_argument) << bad;
  EXPECT_THROW(Display::color(0, 256, 0), std::invalid_argument);
}

TEST(Drawing, RoundingLeavesExactDecimalsAlone) {
  // In binary floating point 0.29 * 100 is slightly below 29 and 0.07 * 100 slightly above 7, so
  // bare rounding would give 0.28 and 0.08.
  EXPECT_EQ(math::floor(0.29, 2), 0.29);
  EXPECT_EQ(math::ceil(0.07, 2), 0.07);
  EXPECT_EQ(math::floor(-1.21, 1), -1.3);
  EXPECT_EQ(math::ceil(1.21, 1), 1.3);
}

TEST(Pprint, ListsNestedValues) {
  // Array entries are numbered from 1, strings are quoted, and each level indents by two spaces.
  EXPECT_EQ(listing(Json::decode(R"({"a": ["x", true], "b": 2})")),
            "{\n  a = {\n    1 = \"x\"\n    2 = true\n  }\n  b = 2\n}");
}

}  // namespace
}  // namespace rovido
