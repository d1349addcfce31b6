/*
 * Plays strokes, wheel turns and elapsed time against a row of slides and checks which slide comes
 * to rest in the middle. The fixture builds rows of 320 by 400 slides whose loaders log their
 * number, so the log shows both touches on controls and the order of loading. Some tests put the
 * row inside a vertical list to see which of the two gets a drag.
 */
#include "ui/slide_view.h"

#include "support/widget_test.h"
#include "ui/list_view.h"

namespace rovido {
namespace {

class Carousel : public WidgetTest {
 protected:
  SlideView& build(Group& parent, int count, SlideViewOptions options = {}) {
    options.size = {320, 400};
    auto& view = newSlideView(parent, options);
    view.setPosition(middle);
    for (int number = 1; number <= count; ++number) {
      const std::string name = std::to_string(number);
      // The loader logs the slide's number each time it runs. The vector is not cleared between
      // rows, so after a second build the first indexes still mean the first row.
      slides.push_back(&view.addSlide(options.size, [this, name](Group&) { log.push_back(name); }));
    }
    return view;
  }

  // The slide that stands exactly in the middle; 0 while the row is between two.
  int centred() const {
    for (size_t i = 0; i < slides.size(); ++i) {
      // An exact comparison, so a row that has stopped slightly off counts as between two.
      if (slides[i]->stageBounds().center().x == middle.x) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  std::vector<Group*> slides;
};

TEST_F(Carousel, ADragOfMoreThanThirtyTurnsOneSlideWithinTheEnds) {
  auto& view = build(page(), 3, {.gap = 10});
  const Text& pageText = view.getIndexText(page(), 12, " / ").label;
  // Each drag starts from where the last one left the row. A drag of 30 stays and 31 turns, 150
  // still turns only one slide, and a pull beyond either end changes nothing.
  const std::pair<double, int> drags[] = {{100, 1},  {-30, 1}, {-31, 2}, {-150, 3},
                                          {-150, 3}, {30, 3},  {31, 2}};
  for (const auto& [way, slide] : drags) {
    stroke(middle, {{way, 0}});
    EXPECT_EQ(centred(), slide) << way;
    EXPECT_EQ(pageText.text(), std::to_string(slide) + " / 3");
  }
}

TEST_F(Carousel, AControlOnASlideIsTappedOrHandsItsDragOver) {
  build(page(), 2);
  auto& card = addControl(*slides[0], Rect::around({}, {200, 200}));
  // A movement of 4 still counts as a tap, while the 20 below cancels the press and passes the
  // drag to the row.
  stroke(middle, {{-4, 0}});
  EXPECT_THAT(takeLog(), ElementsAre("press", "tap"));

  touch(TouchPhase::began, middle);
  touch(TouchPhase::moved, middle - Point{20, 0});
  card.remove();  // as when a loaded card replaces its placeholder
  touch(TouchPhase::ended, middle - Point{60, 0});
  settle();
  EXPECT_EQ(centred(), 2);
  EXPECT_THAT(log, ElementsAre("press", "cancel", "2"));
}

// A small control, like a writer's picture on a card, and the list under the carousel still gliding.
TEST_F(Carousel, AControlOnASlideHandsItsSidewaysDragsOverWhateverTheListDid) {
  auto& list = getScrollView(page(), {.frame = Rect::at({}, screen().size()), .bottomPadding = 1000});
  const SlideView& view = build(list.content(), 3);
  for (Group* slide : slides) addControl(*slide, Rect::around({}, {40, 40}));

  // The control reaches 20 to each side of the middle. Starting 18 left of it, the offset of 3 is
  // already outside at 21.
  stroke(middle - Point{18, 0}, {{-1, 0}, {-3, 0}, {-40, 0}});  // out over its edge before it counts
  EXPECT_EQ(centred(), 2);
  EXPECT_THAT(takeLog(), ElementsAre("press", "cancel", "2"));

  drag({160, 540}, {160, 490}, 100ms);
  wait(50ms);
  // Makes sure that the list is really gliding when the sideways stroke starts.
  ASSERT_TRUE(list.isMove());
  const int before = view.currentIndex();
  // The list has carried the slide away from the middle of the screen, so the stroke starts at its
  // present centre.
  stroke(slides[before - 1]->stageBounds().center(), {{-10, 0}, {-60, 0}});
  EXPECT_FALSE(list.isMove());
  EXPECT_EQ(centred(), before + 1);
  EXPECT_THAT(log, ElementsAre("press", "cancel", std::to_string(before + 1)));
}

TEST_F(Carousel, ADragThatGoesToTheListLeavesTheRowAndAutoSlideAlone) {
  auto& list = getScrollView(page(), {.frame = Rect::at({}, screen().size()), .bottomPadding = 1000});
  build(list.content(), 3).startAutoSlide();
  stroke(middle, {{6, -11}, {60, -41}});
  // The 11 moved before the list took the drag do not scroll it: 41 - 11 = 30.
  EXPECT_EQ(list.getContentPosition(), -30);

  addControl(*slides[0], Rect::around({}, {200, 200}));
  stroke(middle, {{6, -6}, {60, -36}});
  // Starting on a control makes no difference: 36 - 6 = 30 more, which gives 60.
  EXPECT_EQ(list.getContentPosition(), -60);
  EXPECT_EQ(centred(), 1);
  wait(5500ms);
  EXPECT_EQ(centred(), 2);
}

TEST_F(Carousel, AutoSlideGoesRoundAndWaitsAfreshAfterADrag) {
  auto& view = build(page(), 3);
  view.startAutoSlide();
  // Shifts the checks to 5900ms, 10900ms and 15900ms, so each comes 900ms after a turn is due and
  // the row has had time to settle.
  wait(900ms);
  for (const int slide : {2, 3, 1}) {
    wait(5000ms);
    EXPECT_EQ(centred(), slide);
  }
  touch(TouchPhase::began, middle);
  touch(TouchPhase::moved, middle + Point{10, 0});
  // Longer than one interval, yet nothing turns while the finger is down. The interval starts
  // again at the release: still slide 1 after 4900ms, slide 2 after 5300ms.
  wait(6000ms);
  touch(TouchPhase::ended, middle + Point{10, 0});
  wait(4900ms);
  EXPECT_EQ(centred(), 1);
  wait(400ms);
  view.stopAutoSlide();
  EXPECT_EQ(centred(), 2);
  wait(6000ms);
  EXPECT_EQ(centred(), 2);
}

TEST_F(Carousel, SequentialLoadRunsTwoSlidesAhead) {
  auto& once = build(page(), 6, {.is_sequens_load = true});
  EXPECT_THAT(takeLog(), ElementsAre("1", "2", "3"));
  once.goNext();
  EXPECT_THAT(log, IsEmpty());
  settle();
  // Arriving on slide n asks for n and n + 2. Slide 2 is already loaded, which leaves 4.
  EXPECT_THAT(takeLog(), ElementsAre("4"));

  build(page(), 5, {.is_sequens_load = true, .loadsOnce = false}).goSlide(3, {.is_fast = true});
  // Without loadsOnce the jump loads 3 a second time, then 3 + 2 = 5. Slide 4 is passed over.
  EXPECT_THAT(log, ElementsAre("1", "2", "3", "3", "5"));
}

TEST_F(Carousel, SlidesCloseUpAndAnEmptyRowIgnoresEverything) {
  auto& view = build(page(), 4, {.gap = 10});
  view.removeSlide(2);
  view.removeSlide(9);
  // Slides lie 320 + 10 = 330 apart, so the fourth, now third, stands at 2 * 330 = 660. Removing
  // number 9 had no effect.
  EXPECT_EQ(slides[3]->x(), 660);
  view.addSlide({100, 100}, {}, 1);
  // Positions are centres: half of the new slide, the gap and half of the old one give 50 + 10 +
  // 160 = 220.
  EXPECT_EQ(slides[0]->x(), 220);

  view.empty();
  view.startAutoSlide();
  stroke(middle, {{-100, 0}});
  wait(6000ms);
  EXPECT_EQ(view.getSlideNum(), 0);
  // The index stays at 1 even though there is no slide to point at.
  EXPECT_EQ(view.currentIndex(), 1);
}

TEST_F(Carousel, OneSidewaysTurnOfTheWheelIsOneSlideAndTheDotsFollow) {
  const Group& dots = build(page(), 3).getIndicator(page(), onPicture, offPicture);
  // Five events close together count as one turn. The later one, mostly vertical, does not move
  // the row.
  for (int i = 0; i < 5; ++i) wheel(middle, {-20, 2});
  settle();
  wheel(middle, {2, -20});
  settle();
  EXPECT_EQ(centred(), 2);

  std::vector<double> lit;
  // The last child lies on top in its dot, and its alpha tells whether that dot is lit.
  for (const auto& dot : dots.children()) lit.push_back(dot->asGroup()->children().back()->alpha());
  EXPECT_THAT(lit, ElementsAre(0, 1, 0));
}

}  // namespace
}  // namespace rovido
